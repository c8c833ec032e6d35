// Pipe series: a series size is calculated as a catalogue pipe with the
// same two stored figures, and a series breaking a rule is refused with its
// field, rule and size.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "catalogue.h"
#include "circuit.h"
#include "circuit_calculation.h"
#include "hydraulic_limits.h"
#include "pipe_series.h"
#include "pressure_loss.h"
#include "problems.h"
#include "section_figures.h"

namespace {

PipeSeries Series(double roughness, std::vector<SeriesSize> sizes) {
  return {"Saját sorozat", "gyártói táblázat", roughness, std::move(sizes)};
}

Circuit WithSection(int fluid, std::vector<PipeSeries> series, int pipeType, int size, double flow) {
  Circuit circuit;
  circuit.fluid = fluid;
  circuit.pipeSeries = std::move(series);
  Section section;
  section.pipeType = pipeType;
  section.size = size;
  section.length = 10;
  section.temperature = 70;
  section.flow = flow;
  section.fittings = {{FittingKind::Elbow90, 4}, {FittingKind::TeeBranch, 1}};
  circuit.sections = {section};
  return circuit;
}

// The stored figures, by hand: d to four decimals, d / roughness to four.
TEST(PipeSeries, TheBoreIsStoredAsTheCatalogueStoresIt) {
  struct Case {
    double diameter;
    double roughness;
    std::int64_t diameterCount;  // ten-thousandths of a mm
    std::int64_t ratioCount;     // ten-thousandths
  } const cases[] = {
      {12, 0.007, 120000, 17142857},    // 1714.285714...
      {9.4, 0.007, 94000, 13428571},    // 1342.857142...
      {27.3, 0.045, 273000, 6066667},   // 606.666666...
      {53.1, 0.045, 531000, 11800000},  // 1180 exactly
      {16.4, 1.64, 164000, 100000},     // 10, the corrugated DN16's
      {1, 5, 10000, 2000},              // 0.2: the roughest the rules allow
  };
  for (const Case& c : cases) {
    const PipeBore bore = SeriesBore(Series(c.roughness, {{"a", c.diameter}}), 0);
    EXPECT_EQ(bore.innerDiameter.Count(), c.diameterCount) << c.diameter << " / " << c.roughness;
    EXPECT_EQ(bore.smoothnessRatio.Count(), c.ratioCount) << c.diameter << " / " << c.roughness;
  }
}

// A series size's figures are the core's for its two stored numbers, and a
// series matching a catalogue size (corrugated DN16: 16.4 mm, ratio 10;
// DN32: 34.4 mm, ratio 32) gives that size's figures to the last bit.
TEST(PipeSeries, ASeriesSizeIsCalculatedAsTheCatalogueSizeOfTheSameBore) {
  struct Case {
    PipeSeries series;
    int fluid;
    double flow;
    std::optional<int> catalogueSize;  // of the corrugated pipe, where it matches
  } const cases[] = {
      {Series(0.007, {{"14 x 2 mm", 10}, {"16 x 2 mm", 12}}), 0, 0.15, std::nullopt},
      {Series(0.007, {{"12 x 1,3 mm", 9.4}}), 4, 0.02, std::nullopt},  // laminar
      {Series(0.045, {{"DN25", 27.3}}), 0, 2.5, std::nullopt},
      {Series(1.64, {{"DN16", 16.4}}), 0, 0.6, 0},
      {Series(1.075, {{"DN32", 34.4}}), 3, 1.8, 3},
  };
  for (const Case& c : cases) {
    const int last = static_cast<int>(c.series.sizes.size()) - 1;
    const Circuit circuit = WithSection(c.fluid, {c.series}, FirstSeriesPosition(), last, c.flow);
    ASSERT_EQ(CheckCircuit(circuit), std::nullopt) << c.series.sizes.back().name;
    const SectionFigures figures = CalculateSection(circuit, circuit.sections[0]);
    const PipeBore bore = SeriesBore(c.series, static_cast<std::size_t>(last));
    const CalcResults core =
        Calculate({Fluids()[static_cast<std::size_t>(c.fluid)], bore.innerDiameter, bore.smoothnessRatio,
                   Fixed4::FromWhole(70), c.flow, Fixed4::FromWhole(10)},
                  ".");
    EXPECT_EQ(figures.calculation.texts.Gradient, core.texts.Gradient) << c.series.sizes.back().name;
    EXPECT_EQ(figures.calculation.Lambda, core.Lambda) << c.series.sizes.back().name;
    EXPECT_EQ(figures.calculation.PressureLoss, core.PressureLoss) << c.series.sizes.back().name;
    EXPECT_EQ(figures.calculation.Reynolds, core.Reynolds) << c.series.sizes.back().name;
    if (c.catalogueSize) {
      const Circuit catalogue = WithSection(c.fluid, {}, 1, *c.catalogueSize, c.flow);
      const SectionFigures same = CalculateSection(catalogue, catalogue.sections[0]);
      EXPECT_EQ(figures.calculation.texts.Lambda, same.calculation.texts.Lambda);
      EXPECT_EQ(figures.frictionPa, same.frictionPa);
      EXPECT_EQ(figures.fittingK, same.fittingK);
      EXPECT_EQ(figures.totalPa, same.totalPa);
    }
  }
}

TEST(PipeSeries, ASeriesBreakingARuleIsRefusedWithItsFieldAndSize) {
  std::vector<SeriesSize> many;
  for (int i = 0; i <= static_cast<int>(kMostSeriesSizes); ++i) {
    many.push_back({std::to_string(i), 1.0 + i});
  }
  PipeSeries noSource = Series(0.007, {{"a", 10}});
  noSource.source.clear();
  PipeSeries catalogueName = Series(0.007, {{"a", 10}});
  catalogueName.name = std::string(PipeTypes()[0].name);
  struct Case {
    const char* what;
    PipeSeries series;
    Field field;
    Rule rule;
    std::optional<std::size_t> size;
  } const cases[] = {
      {"no source", noSource, Field::SeriesSource, Rule::Empty, std::nullopt},
      {"a catalogue type's name", catalogueName, Field::SeriesName, Rule::NameOfCatalogueType, std::nullopt},
      {"no sizes", Series(0.007, {}), Field::SeriesSizes, Rule::SeriesWithoutSizes, std::nullopt},
      {"too many sizes", Series(0.007, many), Field::SeriesSizes, Rule::TooManySizes, std::nullopt},
      {"a size twice", Series(0.007, {{"a", 10}, {"b", 12}, {"a", 14}}), Field::SeriesSizeName,
       Rule::SizeTwice, 2},
      {"not increasing", Series(0.007, {{"a", 10}, {"b", 10}}), Field::SeriesDiameter,
       Rule::DiameterNotIncreasing, 1},
      {"below 1 mm", Series(0.007, {{"a", 0.9999}}), Field::SeriesDiameter, Rule::DiameterRange, 0},
      {"above 1000 mm", Series(0.007, {{"a", 10}, {"b", 1000.0001}}), Field::SeriesDiameter,
       Rule::DiameterRange, 1},
      {"five decimals", Series(0.007, {{"a", 10.00001}}), Field::SeriesDiameter, Rule::MoreThanFourDecimals,
       0},
      {"too smooth", Series(0.00009, {{"a", 10}}), Field::SeriesRoughness, Rule::RoughnessRange,
       std::nullopt},
      {"too rough", Series(5.0001, {{"a", 10}}), Field::SeriesRoughness, Rule::RoughnessRange, std::nullopt},
      {"roughness to five decimals", Series(0.00015, {{"a", 10}}), Field::SeriesRoughness,
       Rule::MoreThanFourDecimals, std::nullopt},
      {"an empty size name", Series(0.007, {{"", 10}}), Field::SeriesSizeName, Rule::Empty, 0},
  };
  for (const Case& c : cases) {
    const std::optional<Problem> problem = CheckPipeSeries(c.series);
    ASSERT_TRUE(problem.has_value()) << c.what;
    EXPECT_EQ(problem->field, c.field) << c.what;
    EXPECT_EQ(problem->rule, c.rule) << c.what;
    EXPECT_EQ(problem->entry, c.size) << c.what;
  }
  // The ends of the ranges are within them.
  EXPECT_EQ(CheckPipeSeries(Series(0.0001, {{"a", 1}, {"b", 1000}})), std::nullopt);
  EXPECT_EQ(CheckPipeSeries(Series(5, {{"a", 1}})), std::nullopt);
  many.pop_back();
  EXPECT_EQ(CheckPipeSeries(Series(0.007, many)), std::nullopt);
}

// A circuit's series: two of one name are refused, naming the second; a
// section's size beyond its series is no size.
TEST(PipeSeries, ACircuitsSeriesAreCheckedWithIt) {
  Circuit circuit = WithSection(0, {Series(0.007, {{"a", 10}}), Series(0.045, {{"b", 20}})}, 3, 0, 0.5);
  const std::optional<Problem> twice = CheckCircuit(circuit);
  ASSERT_TRUE(twice.has_value());
  EXPECT_EQ(twice->rule, Rule::SeriesNameTwice);
  EXPECT_EQ(twice->series, 1U);
  circuit.pipeSeries[1].name = "Másik";
  EXPECT_EQ(CheckCircuit(circuit), std::nullopt);
  circuit.sections[0].pipeType = 4;
  circuit.sections[0].size = 1;
  const std::optional<Problem> noSize = CheckCircuit(circuit);
  ASSERT_TRUE(noSize.has_value());
  EXPECT_EQ(noSize->rule, Rule::NoSuchSize);
  circuit.sections[0].pipeType = 5;
  EXPECT_EQ(CheckCircuit(circuit)->rule, Rule::NoSuchPipeType);
}

// Where a bore so rough gives the calculation no figures at a flow, the
// section is refused for it, never shown with figures that are none.
TEST(PipeSeries, ABoreTheCalculationHoldsNoFiguresForIsRefused) {
  const Circuit circuit = WithSection(0, {Series(5, {{"a", 1}})}, 3, 0, 0.01);
  const std::optional<Problem> problem = CheckCircuit(circuit);
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(problem->rule, Rule::OutsideCalculation);
  EXPECT_EQ(problem->field, Field::Flow);
  EXPECT_EQ(problem->section, 0U);
}

}  // namespace
