#include "pipe_series.h"

#include <cmath>
#include <string_view>
#include <unordered_set>

#include "catalogue.h"
#include "hydraulic_limits.h"

namespace {

// The figure is written with four decimals at most: stored to four
// decimals, it is the same double.
bool FourDecimals(double value) {
  const std::optional<Fixed4> stored = Fixed4::FromDouble(value);
  return stored && stored->ToDouble() == value;
}

bool HoldsNul(const std::string& text) { return text.find('\0') != std::string::npos; }

Fixed4 Stored(double value) { return Fixed4::FromDouble(value).value_or(Fixed4()); }

}  // namespace

std::optional<Problem> CheckPipeSeries(const PipeSeries& series) {
  const auto refused = [](Field field, Rule rule, std::optional<std::size_t> size = std::nullopt) {
    return Problem{field, rule, std::nullopt, size, {}, std::nullopt};
  };
  if (series.name.empty()) {
    return refused(Field::SeriesName, Rule::Empty);
  }
  if (HoldsNul(series.name)) {
    return refused(Field::SeriesName, Rule::NulInText);
  }
  for (const PipeType& type : PipeTypes()) {
    if (series.name == type.name) {
      Problem problem = refused(Field::SeriesName, Rule::NameOfCatalogueType);
      problem.name = series.name;
      return problem;
    }
  }
  if (series.source.empty()) {
    return refused(Field::SeriesSource, Rule::Empty);
  }
  if (HoldsNul(series.source)) {
    return refused(Field::SeriesSource, Rule::NulInText);
  }
  if (!(series.roughness >= kLeastRoughness && series.roughness <= kMostRoughness)) {
    return refused(Field::SeriesRoughness, Rule::RoughnessRange);
  }
  if (!FourDecimals(series.roughness)) {
    return refused(Field::SeriesRoughness, Rule::MoreThanFourDecimals);
  }
  if (series.sizes.empty()) {
    return refused(Field::SeriesSizes, Rule::SeriesWithoutSizes);
  }
  if (series.sizes.size() > kMostSeriesSizes) {
    return refused(Field::SeriesSizes, Rule::TooManySizes);
  }
  std::unordered_set<std::string_view> names;
  for (std::size_t i = 0; i < series.sizes.size(); ++i) {
    const SeriesSize& size = series.sizes[i];
    if (size.name.empty()) {
      return refused(Field::SeriesSizeName, Rule::Empty, i);
    }
    if (HoldsNul(size.name)) {
      return refused(Field::SeriesSizeName, Rule::NulInText, i);
    }
    if (!names.insert(size.name).second) {
      Problem problem = refused(Field::SeriesSizeName, Rule::SizeTwice, i);
      problem.name = size.name;
      return problem;
    }
    if (!(size.innerDiameter >= kLeastSeriesDiameter && size.innerDiameter <= kMostSeriesDiameter)) {
      return refused(Field::SeriesDiameter, Rule::DiameterRange, i);
    }
    if (!FourDecimals(size.innerDiameter)) {
      return refused(Field::SeriesDiameter, Rule::MoreThanFourDecimals, i);
    }
    if (i > 0 && !(size.innerDiameter > series.sizes[i - 1].innerDiameter)) {
      return refused(Field::SeriesDiameter, Rule::DiameterNotIncreasing, i);
    }
  }
  return std::nullopt;
}

PipeBore SeriesBore(const PipeSeries& series, std::size_t size) {
  const Fixed4 diameter = Stored(series.sizes[size].innerDiameter);
  const Fixed4 roughness = Stored(series.roughness);
  return {diameter, Stored(diameter.ToDouble() / roughness.ToDouble())};
}

int FirstSeriesPosition() { return static_cast<int>(PipeTypes().size()); }

const PipeSeries* SeriesAt(std::span<const PipeSeries> series, int pipeType) {
  const int index = pipeType - FirstSeriesPosition();
  if (index < 0 || index >= static_cast<int>(series.size())) {
    return nullptr;
  }
  return &series[static_cast<std::size_t>(index)];
}

std::optional<int> SizeCountAt(std::span<const PipeSeries> series, int pipeType) {
  if (pipeType >= 0 && pipeType < FirstSeriesPosition()) {
    return static_cast<int>(PipeTypes()[static_cast<std::size_t>(pipeType)].sizes.size());
  }
  if (const PipeSeries* own = SeriesAt(series, pipeType)) {
    return static_cast<int>(own->sizes.size());
  }
  return std::nullopt;
}

std::optional<PipeBore> BoreAt(std::span<const PipeSeries> series, int pipeType, int size) {
  const std::optional<int> count = SizeCountAt(series, pipeType);
  if (!count || size < 0 || size >= *count) {
    return std::nullopt;
  }
  if (const PipeSeries* own = SeriesAt(series, pipeType)) {
    return SeriesBore(*own, static_cast<std::size_t>(size));
  }
  const PipeSize& catalogue =
      PipeTypes()[static_cast<std::size_t>(pipeType)].sizes[static_cast<std::size_t>(size)];
  return PipeBore{catalogue.InnerDiameter, catalogue.SmoothnessRatio};
}
