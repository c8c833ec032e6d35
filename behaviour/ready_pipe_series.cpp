#include "ready_pipe_series.h"

#include <array>
#include <span>
#include <string>

#include "language.h"
#include "window_texts.h"

namespace {

struct ReadySize {
  std::string_view name;  // as printed, with the decimal comma
  double innerDiameter;   // mm
};

struct Ready {
  Wording name;
  Wording source;
  double roughness;  // mm
  std::span<const ReadySize> sizes;
};

// Plastic bores are drawn smooth: an absolute roughness of 0.007 mm, the
// value plastic pipe makers give for their pressure-loss tables.
constexpr double kPlasticRoughness = 0.007;
// Threaded steel in service: 0.045 mm, commercial steel's usual value.
constexpr double kSteelRoughness = 0.045;

// PE-X to EN ISO 15875 and PE-RT to EN ISO 22391: outer diameter x wall,
// the inner diameter the outer less two walls.
constexpr std::array<ReadySize, 5> kPex{{
    {"14 x 2 mm", 10},
    {"16 x 2 mm", 12},
    {"17 x 2 mm", 13},
    {"18 x 2 mm", 14},
    {"20 x 2 mm", 16},
}};
constexpr std::array<ReadySize, 5> kPert{{
    {"12 x 1,3 mm", 9.4},
    {"14 x 2 mm", 10},
    {"16 x 2 mm", 12},
    {"17 x 2 mm", 13},
    {"20 x 2 mm", 16},
}};
// Multilayer PE-X/Al/PE-X to EN ISO 21003: outer diameter x wall.
constexpr std::array<ReadySize, 7> kMultilayer{{
    {"16 x 2 mm", 12},
    {"20 x 2 mm", 16},
    {"26 x 3 mm", 20},
    {"32 x 3 mm", 26},
    {"40 x 4 mm", 32},
    {"50 x 4,5 mm", 41},
    {"63 x 6 mm", 51},
}};
// Threaded steel tube, medium series, EN 10255: nominal size, outer
// diameter x wall.
constexpr std::array<ReadySize, 7> kThreadedSteel{{
    {"DN10 (17,2 x 2,3 mm)", 12.6},
    {"DN15 (21,3 x 2,6 mm)", 16.1},
    {"DN20 (26,9 x 2,6 mm)", 21.7},
    {"DN25 (33,7 x 3,2 mm)", 27.3},
    {"DN32 (42,4 x 3,2 mm)", 36},
    {"DN40 (48,3 x 3,2 mm)", 41.9},
    {"DN50 (60,3 x 3,6 mm)", 53.1},
}};

constexpr std::array<Ready, 4> kReady{{
    {{"PE-X cső", "PE-X pipe"},
     {"EN ISO 15875, szokásos méretek; a gyártó saját táblázata az irányadó",
      "EN ISO 15875, usual sizes; the maker's own table wins"},
     kPlasticRoughness,
     kPex},
    {{"PE-RT cső", "PE-RT pipe"},
     {"EN ISO 22391, szokásos méretek; a gyártó saját táblázata az irányadó",
      "EN ISO 22391, usual sizes; the maker's own table wins"},
     kPlasticRoughness,
     kPert},
    {{"Többrétegű cső (PE-X/Al/PE-X)", "Multilayer pipe (PE-X/Al/PE-X)"},
     {"EN ISO 21003, szokásos méretek; a gyártó saját táblázata az irányadó",
      "EN ISO 21003, usual sizes; the maker's own table wins"},
     kPlasticRoughness,
     kMultilayer},
    {{"Menetes acélcső, közepes sorozat", "Threaded steel pipe, medium series"},
     {"EN 10255, közepes sorozat; a gyártó saját táblázata az irányadó",
      "EN 10255, medium series; the maker's own table wins"},
     kSteelRoughness,
     kThreadedSteel},
}};

}  // namespace

std::vector<std::string_view> ReadySeriesItems() {
  std::vector<std::string_view> items;
  items.reserve(kReady.size());
  for (const Ready& ready : kReady) {
    items.push_back(ready.name.View());
  }
  return items;
}

std::optional<PipeSeries> ReadySeries(std::size_t position) {
  if (position >= kReady.size()) {
    return std::nullopt;
  }
  const Ready& ready = kReady[position];
  const bool english = CurrentLanguage() == Language::English;
  PipeSeries series{std::string(ready.name.View()), std::string(ready.source.View()), ready.roughness, {}};
  for (const ReadySize& size : ready.sizes) {
    series.sizes.push_back(
        {english ? WrittenWithSeparator(size.name, ".") : std::string(size.name), size.innerDiameter});
  }
  return series;
}
