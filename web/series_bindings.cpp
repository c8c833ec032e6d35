// The pipe series dialog's work for the page, on the browser's kept
// library text: each call reads the text, makes the change by the
// behaviour's rules and hands back the library's new text to keep (or the
// refusal, the text unchanged).
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "circuit_file.h"
#include "filled_text.h"
#include "form_behaviour.h"
#include "js_values.h"
#include "picture_files.h"
#include "pipe_series_library.h"
#include "pipe_series_texts.h"
#include "ready_pipe_series.h"
#include "series_values.h"
#include "window_lists.h"
#include "window_texts.h"

using emscripten::val;

namespace {

constexpr std::string_view kKeptName = "pipe-series.json";

// The names the dialog lists, and why the library cannot be read.
val SeriesLibraryValue(const std::string& text) {
  val out = val::object();
  out.set("names", Array(KeptSeries(text), [](const PipeSeries& series) { return series.name; }));
  out.set("problem", KeptSeriesProblem(text));
  return out;
}

val SeriesFormValue(const std::string& text, int position, const std::string& separator) {
  const std::vector<PipeSeries> library = KeptSeries(text);
  const SeriesForm form = position >= 0 && position < static_cast<int>(library.size())
                              ? FormOfSeries(library[static_cast<std::size_t>(position)], separator)
                              : SeriesForm{};
  val out = val::object();
  out.set("name", form.name);
  out.set("source", form.source);
  out.set("roughness", form.roughness);
  out.set("sizes", Array(form.sizes, [](const FormRow& row) {
            val r = val::array();
            r.set(0, row.first);
            r.set(1, row.second);
            return r;
          }));
  return out;
}

// A change as the page keeps it: {text (the library's new text; empty
// where refused), refusal, said, shown (-1: an empty form)}. A library that
// cannot be read is never written over.
val ChangeValue(const std::string& text, const SeriesLibraryChange& change) {
  val out = val::object();
  std::optional<Message> refusal = change.refusal;
  if (!refusal) {
    if (const std::string problem = KeptSeriesProblem(text); !problem.empty()) {
      refusal = Message{MessageIcon::Warning, kProgramName, Filled(kSeriesLibraryUnreadable, {problem})};
    }
  }
  out.set("refusal", OptionalMessage(refusal));
  out.set("text", refusal ? std::string() : WriteSeriesLibrary(change.library));
  out.set("said", change.said);
  out.set("shown", change.shown ? static_cast<int>(*change.shown) : -1);
  return out;
}

val SaveSeriesValue(const std::string& text, const std::string& name, const std::string& source,
                    const std::string& roughness, const val& rows, int replacing,
                    const std::string& separator) {
  SeriesForm form{name, source, roughness, {}};
  const auto count = rows["length"].as<unsigned>();
  for (unsigned i = 0; i < count && i < 1000; ++i) {
    form.sizes.push_back({rows[i][0].as<std::string>(), rows[i][1].as<std::string>()});
  }
  const std::optional<std::size_t> replaced =
      replacing >= 0 ? std::optional<std::size_t>(static_cast<std::size_t>(replacing)) : std::nullopt;
  return ChangeValue(text, SaveSeries(KeptSeries(text), form, replaced, separator));
}

val AddReadySeriesValue(const std::string& text, int ready) {
  return ChangeValue(text, AddReadySeries(KeptSeries(text), static_cast<std::size_t>(std::max(ready, 0))));
}

val RemoveSeriesValue(const std::string& text, int position) {
  return ChangeValue(text, RemoveSeries(KeptSeries(text), static_cast<std::size_t>(std::max(position, 0))));
}

val ReadySeriesValue() { return Array(ReadySeriesItems(), Text); }

// The main view's series: the kept library's, offered after the three types.
void SetFormSeries(FormBehaviour& form, const std::string& text) { form.SetPipeSeries(KeptSeries(text)); }
val FormPipeTypes(const FormBehaviour& form) { return PipeTypesValue(form.PipeSeriesOffered()); }

}  // namespace

std::vector<PipeSeries> KeptSeries(const std::string& text) {
  if (text.empty()) {
    return {};
  }
  ReadSeriesLibraryResult read = ReadSeriesLibrary(text, kKeptName);
  return read.series ? std::move(*read.series) : std::vector<PipeSeries>{};
}

std::string KeptSeriesProblem(const std::string& text) {
  return text.empty() ? std::string() : ReadSeriesLibrary(text, kKeptName).message;
}

val PipeTypesValue(std::span<const PipeSeries> series) {
  const std::vector<std::string_view> types = PipeTypeItems(series);
  val out = val::array();
  for (std::size_t i = 0; i < types.size(); ++i) {
    const int type = static_cast<int>(i);
    val t = val::object();
    t.set("name", Text(types[i]));
    const std::optional<PipePicture> picture = PictureOf(type);
    t.set("picture", picture ? Text(PictureFile(*picture)) : std::string());
    t.set("defaultSize", DefaultSizeOf(type, series));
    t.set("sizes", Array(SizeItems(type, series), Text));
    out.call<void>("push", t);
  }
  return out;
}

EMSCRIPTEN_BINDINGS(sorvane_flow_series) {
  emscripten::function("seriesLibrary", &SeriesLibraryValue);
  emscripten::function("seriesForm", &SeriesFormValue);
  emscripten::function("saveSeries", &SaveSeriesValue);
  emscripten::function("addReadySeries", &AddReadySeriesValue);
  emscripten::function("removeSeries", &RemoveSeriesValue);
  emscripten::function("readySeries", &ReadySeriesValue);
  emscripten::function("setFormSeries", &SetFormSeries);
  emscripten::function("formPipeTypes", &FormPipeTypes);
}
