// A pipe series of the user's own (a maker's table, or the sizes of a
// standard): its name, its source, the absolute roughness of its bore and
// its sizes, each named as printed on the pipe, with its inner diameter.
// A series size is calculated exactly as a catalogue pipe with the same two
// stored figures: the inner diameter [mm] and the smoothness ratio (inner
// diameter / absolute roughness), each stored to four decimals as the
// catalogue stores them.
//
// The pipe types a circuit or the main window offers are the catalogue's
// three, then the series in their order: a list position from
// PipeTypes().size() on is a series.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fixed4.h"
#include "problems.h"

struct SeriesSize {
  std::string name;          // as printed on the pipe: "16 x 2 mm"
  double innerDiameter = 0;  // mm, four decimals at most
  friend bool operator==(const SeriesSize&, const SeriesSize&) = default;
};

struct PipeSeries {
  std::string name;
  std::string source;             // the maker's table or the standard
  double roughness = 0;           // absolute roughness of the bore [mm], four decimals at most
  std::vector<SeriesSize> sizes;  // inner diameters increasing
  friend bool operator==(const PipeSeries&, const PipeSeries&) = default;
};

// Why a series cannot be used (its field, the rule, and the size where the
// fault lies); nullopt where it can: a name that is not a catalogue type's,
// a source, neither holding a NUL character; a roughness within
// kLeastRoughness to kMostRoughness; one to kMostSeriesSizes sizes, each
// named once, with inner diameters within kLeastSeriesDiameter to
// kMostSeriesDiameter, increasing from size to size; every figure to four
// decimals at most.
std::optional<Problem> CheckPipeSeries(const PipeSeries& series);

// The two figures the calculation takes for a pipe size.
struct PipeBore {
  Fixed4 innerDiameter;    // mm
  Fixed4 smoothnessRatio;  // inner diameter / absolute roughness
  friend bool operator==(const PipeBore&, const PipeBore&) = default;
};

// A series size's bore: d [mm] stored to four decimals, and the smoothness
// ratio d / roughness (both in mm, formed in double from the stored d)
// stored to four decimals, ties to even.
//   Example: 16 x 2 mm PE-X, d 12 mm, roughness 0.007 mm: 12 / 0.007 =
//   1714.285714..., stored 1714.2857.
PipeBore SeriesBore(const PipeSeries& series, std::size_t size);

// The first list position that is a series (the catalogue's types come
// first).
int FirstSeriesPosition();
// The series at a list position; null where the position is not one.
const PipeSeries* SeriesAt(std::span<const PipeSeries> series, int pipeType);
// The number of sizes of the pipe type at a list position (a catalogue
// type's or a series'); none for a position that is not a type.
std::optional<int> SizeCountAt(std::span<const PipeSeries> series, int pipeType);
// The bore at a list position and size; none where either is not one.
std::optional<PipeBore> BoreAt(std::span<const PipeSeries> series, int pipeType, int size);
