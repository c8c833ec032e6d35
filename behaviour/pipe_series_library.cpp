#include "pipe_series_library.h"

#include <utility>

#include "circuit_texts.h"
#include "filled_text.h"
#include "hydraulic_wording.h"
#include "number_language.h"
#include "number_text.h"
#include "pipe_series_texts.h"
#include "ready_pipe_series.h"
#include "window_lists.h"
#include "window_texts.h"

namespace {

Message Refused(std::string text) { return {MessageIcon::Information, kInputErrorTitle, std::move(text)}; }

// The field's caption in the dialog.
std::string_view CaptionOf(Field field) {
  switch (field) {
    case Field::SeriesName:
      return kSeriesNameCaption;
    case Field::SeriesSource:
      return kSeriesSourceCaption;
    case Field::SeriesRoughness:
      return kRoughnessCaption;
    case Field::SeriesSizeName:
      return kSizeNameColumn;
    case Field::SeriesDiameter:
      return kInnerDiameterColumn;
    default:
      return kSeriesListCaption;
  }
}

// "Caption, row 3: “what was written”: the rule", the caption's colon left
// out.
std::string Where(Field field, std::optional<std::size_t> row, std::string_view written) {
  std::string caption(CaptionOf(field));
  if (!caption.empty() && caption.back() == ':') {
    caption.pop_back();
  }
  if (row) {
    caption += ", " + Filled(kRowPlace, {std::to_string(*row + 1)});
  }
  return caption + (written.empty() ? std::string() : ": „" + std::string(written) + "”");
}

// The text the user wrote for a problem's field.
std::string_view Written(const SeriesForm& form, const std::vector<std::size_t>& rows,
                         const Problem& problem) {
  switch (problem.field) {
    case Field::SeriesName:
      return form.name;
    case Field::SeriesSource:
      return form.source;
    case Field::SeriesRoughness:
      return form.roughness;
    case Field::SeriesSizeName:
    case Field::SeriesDiameter:
      if (problem.entry && *problem.entry < rows.size()) {
        const FormRow& row = form.sizes[rows[*problem.entry]];
        return problem.field == Field::SeriesSizeName ? row.first : row.second;
      }
      return {};
    default:
      return {};
  }
}

// The library with a series put in, if no other series has its name.
SeriesLibraryChange Put(std::vector<PipeSeries> library, PipeSeries series,
                        std::optional<std::size_t> replacing, const std::string& place) {
  SeriesLibraryChange change;
  // The catalogue's English names too: the lists show those in English.
  if (IsCatalogueTypeName(series.name)) {
    change.refusal =
        Refused(place + ": " +
                ProblemText({Field::SeriesName, Rule::NameOfCatalogueType, {}, {}, series.name, {}}, ","));
    change.library = std::move(library);
    return change;
  }
  for (std::size_t i = 0; i < library.size(); ++i) {
    if (i != replacing && library[i].name == series.name) {
      change.refusal =
          Refused(place + ": " +
                  ProblemText({Field::SeriesName, Rule::SeriesNameTwice, {}, {}, series.name, {}}, ","));
      change.library = std::move(library);
      return change;
    }
  }
  change.said = Filled(kSeriesKept, {series.name});
  if (replacing && *replacing < library.size()) {
    library[*replacing] = std::move(series);
    change.shown = replacing;
  } else {
    library.push_back(std::move(series));
    change.shown = library.size() - 1;
  }
  change.library = std::move(library);
  return change;
}

}  // namespace

SeriesForm FormOfSeries(const PipeSeries& series, std::string_view decimalSeparator) {
  SeriesForm form{series.name, series.source, FormatNumber(series.roughness, decimalSeparator), {}};
  for (const SeriesSize& size : series.sizes) {
    form.sizes.push_back({size.name, FormatNumber(size.innerDiameter, decimalSeparator)});
  }
  return form;
}

SeriesLibraryChange SaveSeries(std::vector<PipeSeries> library, const SeriesForm& form,
                               std::optional<std::size_t> replacing, std::string_view decimalSeparator) {
  SeriesLibraryChange refused;
  const auto refuse = [&](const std::string& text) {
    refused.refusal = Refused(WrittenWithSeparator(text, decimalSeparator));
    refused.library = std::move(library);
    return std::move(refused);
  };
  PipeSeries series{form.name, form.source, 0, {}};
  const std::optional<double> roughness =
      ReadNumber(ReadableText(form.roughness, decimalSeparator), decimalSeparator);
  if (!roughness) {
    return refuse(Where(Field::SeriesRoughness, std::nullopt, form.roughness) + ": " +
                  std::string(kNotANumber));
  }
  series.roughness = *roughness;
  std::vector<std::size_t> rows;  // the form's row of each size
  for (std::size_t i = 0; i < form.sizes.size(); ++i) {
    const std::string& name = form.sizes[i].first;
    const std::string& diameter = form.sizes[i].second;
    if (name.empty() && diameter.empty()) {
      continue;
    }
    const std::optional<double> read = ReadNumber(ReadableText(diameter, decimalSeparator), decimalSeparator);
    if (!read) {
      return refuse(Where(Field::SeriesDiameter, i, diameter) + ": " + std::string(kNotANumber));
    }
    series.sizes.push_back({name, *read});
    rows.push_back(i);
  }
  if (const std::optional<Problem> problem = CheckPipeSeries(series)) {
    std::optional<std::size_t> row;
    if (problem->entry && *problem->entry < rows.size()) {
      row.emplace(rows[*problem->entry]);
    }
    return refuse(Where(problem->field, row, Written(form, rows, *problem)) + ": " +
                  ProblemText(*problem, ","));
  }
  return Put(std::move(library), std::move(series), replacing,
             Where(Field::SeriesName, std::nullopt, form.name));
}

SeriesLibraryChange AddReadySeries(std::vector<PipeSeries> library, std::size_t ready) {
  std::optional<PipeSeries> series = ReadySeries(ready);
  if (!series) {
    SeriesLibraryChange unchanged;
    unchanged.library = std::move(library);
    return unchanged;
  }
  const std::string place = Where(Field::SeriesName, std::nullopt, series->name);
  return Put(std::move(library), std::move(*series), std::nullopt, place);
}

SeriesLibraryChange RemoveSeries(std::vector<PipeSeries> library, std::size_t position) {
  SeriesLibraryChange change;
  if (position < library.size()) {
    change.said = Filled(kSeriesRemoved, {library[position].name});
    library.erase(library.begin() + static_cast<std::ptrdiff_t>(position));
    if (!library.empty()) {
      change.shown = position < library.size() ? position : library.size() - 1;
    }
  }
  change.library = std::move(library);
  return change;
}
