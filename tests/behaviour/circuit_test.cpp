// The circuit: K of every fitting by both data sets, worked circuits whose
// figures were checked by hand (water and a mixture, both data sets, a
// section whose flow follows from a heat output, valves, components,
// margin), the window's digits for every section, the file's strict reader
// (one row a rule, its message), and write, read and write again alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "circuit.h"
#include "circuit_calculation.h"
#include "circuit_figures.h"
#include "circuit_file.h"
#include "circuit_report.h"
#include "circuit_table.h"
#include "fitting_texts.h"
#include "fittings.h"
#include "form_behaviour.h"
#include "kept_circuits.h"
#include "number_text.h"

namespace {

// The constants as Silverberg & Darby (1999) and Hooper (1981) print them.
TEST(Fittings, ConstantsAreThePublishedOnes) {
  struct Row {
    FittingKind kind;
    FittingConstants darby;
    FittingConstants hooper;
  };
  const Row rows[] = {
      {FittingKind::Elbow90, {800, 0.14, 4.0}, {800, 0.40, 0}},
      {FittingKind::Bend90, {800, 0.071, 4.2}, {800, 0.20, 0}},
      {FittingKind::Elbow45, {500, 0.071, 4.2}, {500, 0.20, 0}},
      {FittingKind::Bend180, {1000, 0.10, 4.0}, {1000, 0.30, 0}},
      {FittingKind::TeeBranch, {500, 0.274, 4.0}, {500, 0.70, 0}},
      {FittingKind::TeeRun, {200, 0.091, 4.0}, {200, 0.10, 0}},
      {FittingKind::GateValve, {300, 0.037, 3.9}, {300, 0.10, 0}},
      {FittingKind::BallValve, {300, 0.017, 3.5}, {300, 0.10, 0}},
      {FittingKind::GlobeValve, {1500, 1.7, 3.6}, {1500, 4.0, 0}},
      {FittingKind::SwingCheck, {1500, 0.46, 4.0}, {1500, 1.5, 0}},
  };
  ASSERT_EQ(FittingKinds().size(), std::size(rows));
  for (const Row& row : rows) {
    const FittingConstants darby = ConstantsOf(FittingData::Darby3K, row.kind);
    const FittingConstants hooper = ConstantsOf(FittingData::Hooper2K, row.kind);
    EXPECT_EQ(darby.k1, row.darby.k1) << InfoOf(row.kind).key;
    EXPECT_EQ(darby.ki, row.darby.ki) << InfoOf(row.kind).key;
    EXPECT_EQ(darby.kd, row.darby.kd) << InfoOf(row.kind).key;
    EXPECT_EQ(hooper.k1, row.hooper.k1) << InfoOf(row.kind).key;
    EXPECT_EQ(hooper.ki, row.hooper.ki) << InfoOf(row.kind).key;
    EXPECT_EQ(FittingKindOf(InfoOf(row.kind).key), row.kind);
  }
  EXPECT_EQ(FittingDataOf("darby-3k"), FittingData::Darby3K);
  EXPECT_EQ(FittingDataOf("hooper-2k"), FittingData::Hooper2K);
  EXPECT_FALSE(FittingDataOf("crane"));
}

// K at a few diameters and Reynolds numbers, worked out by hand:
// Darby K1/Re + Ki (1 + Kd / D^0.3), Hooper K1/Re + Kinf (1 + 1/D), D in inches.
TEST(Fittings, LossCoefficientFollowsReynoldsAndDiameter) {
  struct Case {
    FittingData data;
    FittingKind kind;
    double reynolds;
    std::int64_t diameterTenThousandths;  // mm
    double k;
  };
  const Case cases[] = {
      {FittingData::Darby3K, FittingKind::Elbow90, 1e5, 254000, 0.008 + 0.14 * 5.0},    // D 1": 0.708
      {FittingData::Hooper2K, FittingKind::Elbow90, 1e5, 254000, 0.008 + 0.40 * 2.0},   // 0.808
      {FittingData::Hooper2K, FittingKind::GlobeValve, 1000, 508000, 1.5 + 4.0 * 1.5},  // D 2": 7.5
      {FittingData::Darby3K, FittingKind::GateValve, 1000, 508000,
       0.45421},  // 0.3 + 0.037 (1 + 3.9 / 1.23114)
      {FittingData::Darby3K, FittingKind::TeeBranch, 500, 127000,
       1.0 + 0.274 * (1 + 4.0 / 0.812252)},  // D 0.5"
      {FittingData::Hooper2K, FittingKind::BallValve, 2000, 127000, 0.15 + 0.10 * 3.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(LossCoefficient(c.data, c.kind, c.reynolds, Fixed4::FromCount(c.diameterTenThousandths)), c.k,
                5e-5)
        << InfoOf(c.kind).key << " by " << InfoOf(c.data).key;
  }
}

struct SectionExpected {
  std::int64_t friction;
  double zetaSum;
  std::int64_t local;
  std::int64_t valves;
  std::int64_t components;
  std::int64_t total;
};

struct WorkedCircuit {
  const char* file;
  std::vector<SectionExpected> sections;
  std::int64_t totalPa;
  double pumpHead;
  std::size_t largest;
};

// Checked by hand from each section's stored density, velocity and
// Reynolds number (the window's for the same inputs) and its shown loss.
TEST(Circuit, WorkedCircuitsComeToTheFiguresCheckedByHand) {
  const WorkedCircuit circuits[] = {
      // Water at 70 degrees C, Darby: 1,2 m3/h in copper 28 x 1 with a boiler of
      // 12 kPa; a radiator branch in copper 18 x 1 whose 0,196 m3/h follows from
      // 4,5 kW at 20 K, with a thermostatic valve of Kv 0,9; 10 % margin.
      {"heating-v1.kor",
       {{995, 3.48927, 678, 0, 12000, 13673}, {553, 9.23324, 334, 4678, 0, 5565}},
       19238,
       2.18,
       0},
      // The 40 % mixture at 10 degrees C, Hooper: 3,5 m3/h in galvanised 42 x 1,5
      // with a plate exchanger of 18,5 kPa; a fan-coil branch in DN25 whose
      // 1,1313 m3/h follows from 6 kW at 5 K, with a valve of Kv 2,5; 25 % margin.
      {"cooling-v1.kor",
       {{3934, 5.12936, 1766, 0, 18500, 24200}, {10715, 5.73316, 1164, 21281, 0, 33160}},
       57360,
       7.03,
       1},
  };
  for (const WorkedCircuit& worked : circuits) {
    const Circuit circuit = ReadCircuitText(KeptText(worked.file));
    const CircuitFigures figures = CalculateCircuit(circuit);
    ASSERT_EQ(figures.sections.size(), worked.sections.size()) << worked.file;
    for (std::size_t i = 0; i < worked.sections.size(); ++i) {
      const SectionFigures& got = figures.sections[i];
      const SectionExpected& want = worked.sections[i];
      EXPECT_EQ(got.frictionPa, want.friction) << worked.file << " section " << i + 1;
      EXPECT_NEAR(got.zetaSum, want.zetaSum, 5e-6) << worked.file << " section " << i + 1;
      EXPECT_EQ(got.localPa, want.local) << worked.file << " section " << i + 1;
      EXPECT_EQ(got.valvesPa, want.valves) << worked.file << " section " << i + 1;
      EXPECT_EQ(got.componentsPa, want.components) << worked.file << " section " << i + 1;
      EXPECT_EQ(got.totalPa, want.total) << worked.file << " section " << i + 1;
    }
    EXPECT_EQ(figures.totalPa, worked.totalPa) << worked.file;
    EXPECT_DOUBLE_EQ(figures.pumpHead, worked.pumpHead) << worked.file;
    EXPECT_EQ(figures.largest, worked.largest) << worked.file;
  }
}

// Every section's friction is the window's Calculate for the same inputs,
// texts and band alike; a flow from a heat output is the one Átvesz puts in.
TEST(Circuit, EachSectionShowsTheWindowsDigits) {
  for (const char* file : {"heating-v1.kor", "cooling-v1.kor"}) {
    const Circuit circuit = ReadCircuitText(KeptText(file));
    const CircuitFigures figures = CalculateCircuit(circuit);
    for (std::size_t i = 0; i < circuit.sections.size(); ++i) {
      const Section& section = circuit.sections[i];
      FormBehaviour window(".");
      std::string flow = FormatNumber(section.flow, ".");
      if (section.heat) {
        ASSERT_FALSE(window.CheckHeatField(HeatField::Output, FormatNumber(section.heat->output, ".")));
        ASSERT_FALSE(
            window.CheckHeatField(HeatField::Difference, FormatNumber(section.heat->difference, ".")));
        flow = window.TakeHeatFlow(circuit.fluid, FormatNumber(section.temperature, ".")).flowText;
      }
      const CalculateOutcome shown = window.Calculate({circuit.fluid, section.pipeType, section.size,
                                                       FormatNumber(section.temperature, "."), flow,
                                                       FormatNumber(section.length, "."), ""});
      ASSERT_TRUE(shown.calculated);
      const ResultTexts& t = figures.sections[i].calculation.texts;
      EXPECT_EQ(shown.texts,
                (std::vector<std::string>{t.MassFlow, t.Velocity, t.Density, t.DynViscosity, t.KinViscosity,
                                          t.Reynolds, t.Lambda, t.Gradient, t.PressureLoss, t.Head}))
          << file << " section " << i + 1;
      EXPECT_EQ(shown.band, figures.sections[i].calculation.band);
      EXPECT_EQ(ReadNumber(flow, ".").value_or(-1), figures.sections[i].flow);
    }
  }
}

// A gradient from 10 000 Pa/m on is flagged as the window flags it, and
// still a number in the report.
TEST(Circuit, ATooHighGradientIsFlaggedAndStillCounted) {
  Circuit circuit;
  circuit.fluid = 0;
  Section section;
  section.pipeType = 0;
  section.size = 0;  // copper 12 x 1
  section.length = 10;
  section.temperature = 20;
  section.flow = 1;  // 14 442 Pa/m
  circuit.sections.push_back(section);
  const CircuitFigures figures = CalculateCircuit(circuit);
  EXPECT_TRUE(figures.sections[0].calculation.TooHigh);
  EXPECT_EQ(figures.sections[0].gradientShown, 14442);
  EXPECT_EQ(figures.sections[0].frictionPa, 144424);
  EXPECT_EQ(SectionCells(section, {}, figures.sections[0], ",")[9], "-");
  EXPECT_NE(CircuitReportJson(circuit, figures).find("\"gradient_Pa_m\": 14442,"), std::string::npos);
  EXPECT_NE(CircuitReportJson(circuit, figures).find("\"tooHigh\": true,"), std::string::npos);
}

TEST(Circuit, AnEmptyCircuitIsValidAndNeedsNoHead) {
  const Circuit circuit = ReadCircuitText(R"({"format": "sorvane-flow-circuit", "version": 1, "name": "",
      "fluid": "Víz", "fittingData": "darby-3k", "marginPercent": 0, "sections": []})");
  const CircuitFigures figures = CalculateCircuit(circuit);
  EXPECT_EQ(figures.totalPa, 0);
  EXPECT_EQ(figures.pumpHead, 0);
  EXPECT_FALSE(figures.largest);
}

// Each rule of the reader, with the message naming the file, the section
// and the key.
TEST(CircuitFile, RefusesWhatTheFormatOrTheWindowsRulesDoNotAllow) {
  const std::string head =
      R"({"format": "sorvane-flow-circuit", "version": 1, "name": "K", "fluid": "Víz", "fittingData": "darby-3k", "marginPercent": 10, "sections": [)";
  const std::string good =
      R"({"label": "A", "pipeType": "Vörösrézcső", "size": "22 x 1 mm", "length_m": 10, "temperature_C": 60, "flow_m3h": 1.5})";
  // The second section as given, after a good first one.
  const auto second = [&head, &good](const std::string& section) {
    return head + good + "," + section + "]}";
  };
  const std::string where = "„kor.kor”: 2. szakasz („B”), ";
  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"{\"format\": ", "„kor.kor”: nem JSON formátumú (a hiba a(z) 1. sorban van)"},
      {"{\n\"a\": 1,\n\"b\": 1e400}", "„kor.kor”: „b”: túl nagy szám (nagyobb a legnagyobb ábrázolhatónál)"},
      {"[]", "„kor.kor”: nem körfájl (a „format” nem „sorvane-flow-circuit”)"},
      {R"({"format": "other", "version": 1})",
       "„kor.kor”: nem körfájl (a „format” nem „sorvane-flow-circuit”)"},
      {R"({"format": "sorvane-flow-circuit", "version": 4, "future": true})",
       "„kor.kor”: a program egy újabb változatának formátuma (4. változat); ez a program az 1., a 2. és a "
       "3. "
       "változatot olvassa"},
      {R"({"format": "sorvane-flow-circuit", "version": 1.5})",
       "„kor.kor”: „version”: egész számnak kell lennie"},
      {R"({"format": "sorvane-flow-circuit"})", "„kor.kor”: „version”: hiányzik"},
      {head + "], \"extra\": 1}", "„kor.kor”: „extra”: ismeretlen kulcs"},
      {R"({"format": "sorvane-flow-circuit", "version": 1, "name": "K", "fluid": "Víz", "fittingData": "darby-3k", "sections": []})",
       "„kor.kor”: „marginPercent”: hiányzik"},
      {R"({"format": "sorvane-flow-circuit", "version": 1, "name": 7, "fluid": "Víz", "fittingData": "darby-3k", "marginPercent": 10, "sections": []})",
       "„kor.kor”: „name”: szövegnek kell lennie"},
      {R"({"format": "sorvane-flow-circuit", "version": 1, "name": "K", "fluid": "Olaj", "fittingData": "darby-3k", "marginPercent": 10, "sections": []})",
       "„kor.kor”: „fluid”: „Olaj” nincs a lista elemei között"},
      {R"({"format": "sorvane-flow-circuit", "version": 1, "name": "K", "fluid": "Víz", "fittingData": "crane", "marginPercent": 10, "sections": []})",
       "„kor.kor”: „fittingData”: „crane” nincs a lista elemei között"},
      {R"({"format": "sorvane-flow-circuit", "version": 1, "name": "K", "fluid": "Víz", "fittingData": "darby-3k", "marginPercent": 120, "sections": []})",
       "„kor.kor”: „marginPercent”: A ráhagyás 0 és 100% között lehet!"},
      {R"({"format": "sorvane-flow-circuit", "version": 1, "name": "K", "fluid": "Víz", "fittingData": "darby-3k", "marginPercent": 10, "sections": {}})",
       "„kor.kor”: „sections”: listának kell lennie"},
      {second("7"), "„kor.kor”: 2. szakasz: objektumnak kell lennie"},
      {second(
           R"({"label": "B", "pipeType": "Vörösrézcső", "size": "22 x 1 mm", "temperature_C": 60, "flow_m3h": 1.5})"),
       where + "„length_m”: hiányzik"},
      {second(
           R"({"label": "B", "pipeType": "Rézcső", "size": "22 x 1 mm", "length_m": 1, "temperature_C": 60, "flow_m3h": 1})"),
       where + "„pipeType”: „Rézcső” nincs a lista elemei között"},
      {second(
           R"({"label": "B", "pipeType": "Vörösrézcső", "size": "DN25", "length_m": 1, "temperature_C": 60, "flow_m3h": 1})"),
       where + "„size”: „DN25” nem mérete a választott csőtípusnak"},
      {second(
           R"({"label": "B", "pipeType": "Vörösrézcső", "size": "22 x 1 mm", "length_m": "10", "temperature_C": 60, "flow_m3h": 1})"),
       where + "„length_m”: számnak kell lennie"},
      {second(
           R"({"label": "B", "pipeType": "Vörösrézcső", "size": "22 x 1 mm", "length_m": 0, "temperature_C": 60, "flow_m3h": 1})"),
       where + "„length_m”: A csőhossz pozitív kell legyen!"},
      {second(
           R"({"label": "B", "pipeType": "Vörösrézcső", "size": "22 x 1 mm", "length_m": 1e15, "temperature_C": 60, "flow_m3h": 1})"),
       where + "„length_m”: A csőhossz túl nagy!"},
      {second(
           R"({"label": "B", "pipeType": "Vörösrézcső", "size": "12 x 1 mm", "length_m": 1e13, "temperature_C": 0, "flow_m3h": 100})"),
       where + "„length_m”: Túl nagy a csővezeték nyomásvesztesége! Adjon meg rövidebb csőhosszt!"},
      {second(
           R"({"label": "B", "pipeType": "Vörösrézcső", "size": "22 x 1 mm", "length_m": 1, "temperature_C": 101, "flow_m3h": 1})"),
       where + "„temperature_C”: A hőmérséklet 0 és 100°C között lehet!"},
      {second(
           R"({"label": "B", "pipeType": "Vörösrézcső", "size": "22 x 1 mm", "length_m": 1, "temperature_C": 60, "flow_m3h": 0.0005})"),
       where + "„flow_m3h”: A térfogatáram 0,001 és 1000 m3/h között lehet!"},
      {second(
           R"({"label": "B", "pipeType": "Vörösrézcső", "size": "22 x 1 mm", "length_m": 1, "temperature_C": 60})"),
       "„kor.kor”: 2. szakasz („B”): pontosan az egyik kell: „flow_m3h”, vagy „heatOutput_kW” és "
       "„temperatureDifference_K”"},
      {second(
           R"({"label": "B", "pipeType": "Vörösrézcső", "size": "22 x 1 mm", "length_m": 1, "temperature_C": 60, "flow_m3h": 1, "heatOutput_kW": 5, "temperatureDifference_K": 20})"),
       "„kor.kor”: 2. szakasz („B”): pontosan az egyik kell: „flow_m3h”, vagy „heatOutput_kW” és "
       "„temperatureDifference_K”"},
      {second(
           R"({"label": "B", "pipeType": "Vörösrézcső", "size": "22 x 1 mm", "length_m": 1, "temperature_C": 60, "heatOutput_kW": 5})"),
       "„kor.kor”: 2. szakasz („B”): pontosan az egyik kell: „flow_m3h”, vagy „heatOutput_kW” és "
       "„temperatureDifference_K”"},
      {second(
           R"({"label": "B", "pipeType": "Vörösrézcső", "size": "22 x 1 mm", "length_m": 1, "temperature_C": 60, "heatOutput_kW": 0, "temperatureDifference_K": 20})"),
       where + "„heatOutput_kW”: A hőteljesítmény pozitív kell legyen!"},
      {second(
           R"({"label": "B", "pipeType": "Vörösrézcső", "size": "22 x 1 mm", "length_m": 1, "temperature_C": 60, "heatOutput_kW": 5000, "temperatureDifference_K": 1})"),
       where + "„heatOutput_kW”: A térfogatáram 0,001 és 1000 m3/h között lehet!"},
      {second(
           R"({"label": "B", "pipeType": "Vörösrézcső", "size": "22 x 1 mm", "length_m": 1, "temperature_C": 60, "flow_m3h": 1, "fittings": [{"kind": "elbow90", "count": 0}]})"),
       where + "„fittings” 1. elem, „count”: A darabszám legalább 1 kell legyen!"},
      {second(
           R"({"label": "B", "pipeType": "Vörösrézcső", "size": "22 x 1 mm", "length_m": 1, "temperature_C": 60, "flow_m3h": 1, "fittings": [{"kind": "elbow90", "count": 1.5}]})"),
       where + "„fittings” 1. elem, „count”: egész számnak kell lennie"},
      {second(
           R"({"label": "B", "pipeType": "Vörösrézcső", "size": "22 x 1 mm", "length_m": 1, "temperature_C": 60, "flow_m3h": 1, "fittings": [{"kind": "elbow90", "count": 1}, {"kind": "elbow", "count": 1}]})"),
       where + "„fittings” 2. elem, „kind”: „elbow” nincs a lista elemei között"},
      {second(
           R"({"label": "B", "pipeType": "Vörösrézcső", "size": "22 x 1 mm", "length_m": 1, "temperature_C": 60, "flow_m3h": 1, "fittings": [{"kind": "elbow90"}]})"),
       where + "„fittings” 1. elem, „count”: hiányzik"},
      {second(
           R"({"label": "B", "pipeType": "Vörösrézcső", "size": "22 x 1 mm", "length_m": 1, "temperature_C": 60, "flow_m3h": 1, "valves": [{"name": "V", "kv_m3h": 0}]})"),
       where + "„kv_m3h”: A Kv pozitív kell legyen!"},
      {second(
           R"({"label": "B", "pipeType": "Vörösrézcső", "size": "22 x 1 mm", "length_m": 1, "temperature_C": 60, "flow_m3h": 1, "valves": [{"name": "V", "kv_m3h": 1e-9}]})"),
       where + "„kv_m3h”: Túl nagy a szakasz nyomásvesztesége!"},
      {second(
           R"({"label": "B", "pipeType": "Vörösrézcső", "size": "22 x 1 mm", "length_m": 1, "temperature_C": 60, "flow_m3h": 1, "zetas": [{"name": "Z", "zeta": -1}]})"),
       where + "„zeta”: A ζ nem lehet negatív!"},
      {second(
           R"({"label": "B", "pipeType": "Vörösrézcső", "size": "22 x 1 mm", "length_m": 1, "temperature_C": 60, "flow_m3h": 1, "components": [{"name": "K", "pressureDrop_kPa": -2}]})"),
       where + "„pressureDrop_kPa”: A nyomásesés nem lehet negatív!"},
      {second(
           R"({"label": "B", "pipeType": "Vörösrézcső", "size": "22 x 1 mm", "length_m": 1, "temperature_C": 60, "flow_m3h": 1, "components": {}})"),
       where + "„components”: listának kell lennie"},
      {second(
           R"({"label": "B", "pipeType": "Vörösrézcső", "size": "22 x 1 mm", "length_m": 1, "temperature_C": 60, "flow_m3h": 1, "valves": [{"name": "V", "kv_m3h": 1, "dn": 20}]})"),
       where + "„valves” 1. elem, „dn”: ismeretlen kulcs"},
      {second(
           R"({"label": "B", "pipeType": "Vörösrézcső", "size": "22 x 1 mm", "length_m": 1, "temperature_C": 60, "flow_m3h": 1, "colour": "red"})"),
       where + "„colour”: ismeretlen kulcs"},
  };
  for (const Case& c : cases) {
    const ReadCircuitResult read = ReadCircuit(c.text, "kor.kor");
    EXPECT_FALSE(read.circuit.has_value()) << c.text;
    EXPECT_EQ(read.message, c.message) << c.text;
  }
}

// What could exhaust the reader or slip past it is refused with the usual
// message before anything is built: a value nested 120 000 levels deep (a
// stack overflow once), a key given twice, a NUL in a text, more fittings
// than the window takes, a file beyond the size read.
TEST(CircuitFile, RefusesDepthDuplicatesNulAndSizeBeforeBuilding) {
  const std::string head =
      R"({"format": "sorvane-flow-circuit", "version": 1, "name": "K", "fluid": "Víz", "fittingData": "darby-3k", "marginPercent": 10, "sections": [)";
  const auto section = [](const std::string& extra) {
    return R"({"label": "A", "pipeType": "Vörösrézcső", "size": "22 x 1 mm", "length_m": 10, "temperature_C": 60, "flow_m3h": 1.5)" +
           extra + "}";
  };
  std::string deep = R"({"format": "sorvane-flow-circuit", "x": )";
  deep += std::string(120000, '[') + std::string(120000, ']') + R"(, "version": 1})";
  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {deep, "„kor.kor”: „x” 1. elem: túl mélyen egymásba ágyazott értékek (legfeljebb 8 szint)"},
      {head + section(R"(, "zetas": [{"name": "Z", "zeta": [[[[1]]]]}])") + "]}",
       "„kor.kor”: 1. szakasz, „zetas” 1. elem, „zeta” 1. elem: túl mélyen egymásba ágyazott értékek "
       "(legfeljebb 8 szint)"},
      {R"({"format": "sorvane-flow-circuit", "version": 1, "fluid": "Víz", "fluid": "Víz"})",
       "„kor.kor”: „fluid”: kétszer szerepel"},
      {head + section("") + "," + section(R"(, "label": "B")") + "]}",
       "„kor.kor”: 2. szakasz, „label”: kétszer szerepel"},
      {head + section(R"(, "valves": [{"name": "V", "kv_m3h": 1, "kv_m3h": 2}])") + "]}",
       "„kor.kor”: 1. szakasz, „valves” 1. elem, „kv_m3h”: kétszer szerepel"},
      {head +
           R"({"label": "A\u0000B", "pipeType": "Vörösrézcső", "size": "22 x 1 mm", "length_m": 10, "temperature_C": 60, "flow_m3h": 1.5}]})",
       "„kor.kor”: 1. szakasz, „label”: nem tartalmazhat NUL karaktert"},
      {head + section(R"(, "fittings": [{"kind": "elbow90", "count": 1000000001}])") + "]}",
       "„kor.kor”: 1. szakasz („A”), „fittings” 1. elem, „count”: Túl nagy a szakasz nyomásvesztesége!"},
      {R"({"format": "sorvane-flow-circuit", "version": 0})", "„kor.kor”: „version”: legalább 1 kell legyen"},
      {head + section(R"(, "zetas": [{"name": "Z", "zeta": -1e999}])") + "]}",
       "„kor.kor”: 1. szakasz, „zetas” 1. elem, „zeta”: túl nagy szám (nagyobb a legnagyobb ábrázolhatónál)"},
      {head + section("") + "]}" + std::string(kMostCircuitFileBytes, ' '),
       "„kor.kor”: túl nagy: a körfájl legfeljebb 8 MiB lehet"},
  };
  for (const Case& c : cases) {
    const ReadCircuitResult read = ReadCircuit(c.text, "kor.kor");
    EXPECT_FALSE(read.circuit.has_value()) << c.text.substr(0, 200);
    EXPECT_EQ(read.message, c.message) << c.text.substr(0, 200);
  }
  // A file just within the size is read.
  std::string within = head + section("") + "]}";
  within += std::string(kMostCircuitFileBytes - within.size(), ' ');
  EXPECT_TRUE(ReadCircuit(within, "kor.kor").circuit.has_value());
}

// What is written reads back to the same circuit and is written again
// letter for letter; a whole number stays whole, any other keeps its value.
// Files near the size limit with many keys, many tables or a key given
// twice at the end: each is read or refused in one pass (the checks of
// keys and names given twice look each up, not each against all before
// it; bench/circuit_bench.cpp measures them).
TEST(CircuitFile, ManyKeysAndTablesAreReadOrRefusedWhole) {
  std::string keys = R"({"format": "sorvane-flow-circuit", "version": 1, "x": {)";
  for (int i = 0; i < 300000; ++i) {
    keys += "\"k" + std::to_string(i) + "\": 0,";
  }
  keys += R"("last": 0}})";
  ASSERT_LE(keys.size(), kMostCircuitFileBytes);
  EXPECT_EQ(ReadCircuit(keys, "kor.kor").message,
            "„kor.kor”: „k64”: túl sok kulcs egy objektumban (legfeljebb 64)");
  std::string some = R"({"format": "sorvane-flow-circuit", "version": 1, "x": {)";
  for (int i = 0; i < 64; ++i) {
    some += "\"k" + std::to_string(i) + "\": 0,";
  }
  EXPECT_EQ(ReadCircuit(some + R"("k7": 0}})", "kor.kor").message, "„kor.kor”: „k7”: kétszer szerepel");

  std::string library = R"({"format": "sorvane-flow-valve-tables", "version": 1, "valveTables": [)";
  constexpr int kTables = 60000;
  for (int i = 0; i < kTables; ++i) {
    library += R"({"name": "T)" + std::to_string(i) +
               R"(", "source": "S", "kind": "stepped", "settings": [{"setting": "1", "kv_m3h": 0.1}]},)";
  }
  const std::string named =
      library + R"({"name": "T59999", "source": "S", "kind": "stepped", "settings": []}]})";
  library.back() = ']';
  library += "}";
  ASSERT_LE(named.size(), kMostCircuitFileBytes);
  const ReadValveLibraryResult read = ReadValveLibrary(library, "szelepek.json");
  ASSERT_TRUE(read.tables) << read.message;
  EXPECT_EQ(read.tables->size(), static_cast<std::size_t>(kTables));
  EXPECT_EQ(ReadValveLibrary(named, "szelepek.json").message,
            "„szelepek.json”: „valveTables” 60001. elem, „settings”: legalább egy állás kell");
}

TEST(CircuitFile, WriteReadWriteChangesNothing) {
  for (const char* file : {"heating-v2.kor", "cooling-v2.kor", "tree-v2.kor"}) {
    const std::string kept = KeptText(file);
    const Circuit circuit = ReadCircuitText(kept);
    EXPECT_EQ(WriteCircuit(circuit), kept) << file;  // the files were written by this version
    std::string text = WriteCircuit(circuit);
    for (int round = 0; round < 3; ++round) {
      text = WriteCircuit(ReadCircuitText(text));
    }
    EXPECT_EQ(text, kept) << file;
  }
  Circuit odd;
  odd.marginPercent = 0.1 + 0.2;  // 0.30000000000000004
  Section section;
  section.length = 12.345678901234567;
  section.temperature = 1e-4;
  section.flow = 0.1;
  section.valves = {{"szelep \"A\"\n", 2.5}};
  odd.sections.push_back(section);
  const Circuit back = ReadCircuitText(WriteCircuit(odd));
  EXPECT_EQ(back.marginPercent, odd.marginPercent);
  EXPECT_EQ(back.sections[0].length, section.length);
  EXPECT_EQ(back.sections[0].temperature, section.temperature);
  EXPECT_EQ(back.sections[0].valves[0].name, section.valves[0].name);
  EXPECT_EQ(WriteCircuit(back), WriteCircuit(odd));
}

// The command line's table and spreadsheet rows hold the same texts as the
// faces, with the locale's separator.
TEST(CircuitReport, TableAndCsvWriteTheCircuitsFigures) {
  const Circuit circuit = ReadCircuitText(KeptText("heating-v1.kor"));
  const CircuitFigures figures = CalculateCircuit(circuit);
  const std::string text = CircuitReportText(circuit, figures, ",");
  for (const char* expected :
       {"A kör neve: Lakás fűtési köre\n", "Összes nyomásveszteség [kPa]: 19,238\n",
        "Szivattyú emelőmagasság [m]: 2,18\n", "Legnagyobb hozzájárulás: 1. szakasz („Kazán – osztó”)\n",
        "0,6278", "13673"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " not in\n" << text;
  }
  const std::string csv = CircuitReportCsv(circuit, figures, ",");
  EXPECT_NE(
      csv.find("Osztó – radiátor;Vörösrézcső;18 x 1 mm;8;70;0,196;4,5;20;0,2708;69;553;9,23;334;4678;0;5565;"
               "Alacsony\r\n"),
      std::string::npos)
      << csv;
  EXPECT_NE(
      CircuitReportCsv(circuit, figures, ".").find("Kazán – osztó,Vörösrézcső,28 x 1 mm,6,70,1.2,,,0.6278,"),
      std::string::npos);
  EXPECT_EQ(KilopascalText(19238, ","), "19,238");
  EXPECT_EQ(KilopascalText(19000, ","), "19");
  EXPECT_EQ(KilopascalText(19030, "."), "19.03");
}

}  // namespace
