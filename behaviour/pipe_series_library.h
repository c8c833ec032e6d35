// The user's library of pipe series as the series dialog changes it: a
// series saved from the dialog's texts, one of the ready ones added, one
// taken out. Each change is checked whole first and refused with the
// field, the row and what the user wrote, the library left as it was.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "messages.h"
#include "pipe_series.h"
#include "presetting_inputs.h"

// The dialog's texts for a series.
struct SeriesForm {
  std::string name;
  std::string source;
  std::string roughness;       // mm
  std::vector<FormRow> sizes;  // each size's name and inner diameter [mm]
};
// A series' texts, numbers written with the separator given.
SeriesForm FormOfSeries(const PipeSeries& series, std::string_view decimalSeparator);

struct SeriesLibraryChange {
  std::vector<PipeSeries> library;  // as it becomes (as it was, where refused)
  std::optional<Message> refusal;
  std::string said;                  // what was done, to show and to say to a screen reader
  std::optional<std::size_t> shown;  // the series the dialog shows next
};

// The dialog's texts as a series, in place of the one at `replacing` or
// added at the end. A size row with both texts empty is no size.
SeriesLibraryChange SaveSeries(std::vector<PipeSeries> library, const SeriesForm& form,
                               std::optional<std::size_t> replacing, std::string_view decimalSeparator);
// One of the ready series (ReadySeriesItems' position) added at the end.
SeriesLibraryChange AddReadySeries(std::vector<PipeSeries> library, std::size_t ready);
// The series at `position` taken out.
SeriesLibraryChange RemoveSeries(std::vector<PipeSeries> library, std::size_t position);
