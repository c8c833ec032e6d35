// The web page's view of the calculator: FormBehaviour, the lists, the
// result rows, the printed sheet and the window's texts, handed to
// JavaScript through embind, with the behaviour's enums as JavaScript
// enums (module.InputField.Flow, ...). The page keeps no rule, text or
// figure of its own: it shows what these return.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <string_view>

#include "calculation_record.h"
#include "css_colour.h"
#include "form_behaviour.h"
#include "js_values.h"
#include "number_language.h"
#include "page_texts.h"
#include "picture_files.h"
#include "printed_sheet.h"
#include "window_lists.h"
#include "window_texts.h"

namespace {

using emscripten::val;

// Every text of the window the page shows, by the name the page knows it by.
val Texts() {
  val t = val::object();
  for (const PageText& text : PageTexts()) {
    t.set(Text(text.name), Text(text.text));
  }
  return t;
}

// The page's language ("hu" or "en"): every text the module gives from now
// on is in it.
void SetPageLanguage(const std::string& tag) {
  SetLanguage(LanguageOfTag(tag).value_or(Language::Hungarian));
}

// A typed number's text written with another separator; any other text as
// it was typed.
std::string NumberWithSeparator(const std::string& text, const std::string& from, const std::string& to) {
  return WithSeparator(text, from, to);
}

// What the lists offer: the fluids, and each pipe type with its sizes, the
// size chosen with it and its picture.
val Catalogue() {
  val out = val::object();
  out.set("fluids", Array(FluidItems(), Text));
  const std::vector<std::string_view> types = PipeTypeItems();
  val pipeTypes = val::array();
  for (std::size_t i = 0; i < types.size(); ++i) {
    const int type = static_cast<int>(i);
    val t = val::object();
    t.set("name", Text(types[i]));
    t.set("picture", Text(PictureFile(*PictureOf(type))));
    t.set("defaultSize", DefaultSizeOf(type));
    t.set("sizes", Array(SizeItems(type), Text));
    pipeTypes.call<void>("push", t);
  }
  out.set("pipeTypes", pipeTypes);
  out.set("startupFluid", kStartupFluid);
  out.set("startupPipeType", kStartupPipeType);
  return out;
}

// A band's colour as the page's style sheet names it.
std::string ColourText(RatingBand band) { return CssVariable(RatingColourName(band)); }

void FieldEntered(FormBehaviour& form, InputField field, const std::string& text) {
  form.FieldEntered(field, text);
}

val FieldsToCheck(const FormBehaviour& form) {
  return Array(form.FieldsToCheck(), [](InputField field) { return val(field); });
}

val CheckField(FormBehaviour& form, InputField field, const std::string& text) {
  return RefusalValue(form.CheckField(field, text));
}

// The steps of showing the outcome, in their order.
val Steps(const std::vector<OutcomeStep>& steps) {
  return Array(steps, [](const OutcomeStep& step) {
    val s = val::object();
    s.set("what", step.what);
    s.set("message", step.what == ShowStep::Message ? MessageValue(step.message) : val::null());
    s.set("rows", Array(step.rows, [](std::size_t row) { return static_cast<int>(row); }));
    return s;
  });
}

val CalculateValue(FormBehaviour& form, int fluid, int pipeType, int size, const std::string& temperature,
                   const std::string& flow, const std::string& length, const std::string& calculatedAt) {
  const CalculateOutcome outcome =
      form.Calculate({fluid, pipeType, size, temperature, flow, length, calculatedAt});
  val out = val::object();
  out.set("stopped", OptionalMessage(outcome.stopped));
  out.set("pipeType", outcome.pipeType);
  out.set("calculated", outcome.calculated);
  out.set("texts", Array(outcome.texts, [](const std::string& text) { return text; }));
  out.set("band", static_cast<int>(outcome.band));
  out.set("bandWords", Text(RatingWords(outcome.band)));
  out.set("colour", ColourText(outcome.band));
  out.set("tooHigh", OptionalMessage(outcome.tooHigh));
  out.set("lossTooLarge", OptionalMessage(outcome.lossTooLarge));
  out.set("steps", Steps(outcome.steps));
  return out;
}

val PreviewSizesValue(const FormBehaviour& form, int fluid, int pipeType, const std::string& flow,
                      const std::string& temperature) {
  return Array(form.PreviewSizes(fluid, pipeType, flow, temperature), [](const SizePreview& preview) {
    val row = val::object();
    row.set("velocity", preview.velocity);
    row.set("gradient", preview.gradient);
    row.set("band", static_cast<int>(preview.band));
    row.set("colour", ColourText(preview.band));
    row.set("bandWords", Text(RatingWords(preview.band)));
    row.set("description", preview.description);
    return row;
  });
}

val RecordLines(const std::vector<RecordLine>& lines) {
  return Array(lines, [](const RecordLine& line) {
    val l = val::object();
    l.set("caption", line.caption);
    l.set("value", line.value);
    l.set("unit", line.unit);
    return l;
  });
}

val HeatFieldsToCheck(const FormBehaviour& form) {
  return Array(form.HeatFieldsToCheck(), [](HeatField field) { return val(field); });
}

val CheckHeatField(FormBehaviour& form, HeatField field, const std::string& text) {
  return RefusalValue(form.CheckHeatField(field, text));
}

val ViewHeatFlow(const FormBehaviour& form, int fluid, const std::string& temperature,
                 const std::string& output, const std::string& difference) {
  const HeatFlowView view = form.ViewHeatFlow(fluid, temperature, output, difference);
  val out = val::object();
  out.set("flow", view.flow);
  out.set("heatCapacity", view.heatCapacity);
  out.set("density", view.density);
  out.set("fluid", view.fluid);
  return out;
}

val TakeHeatFlow(FormBehaviour& form, int fluid, const std::string& temperature) {
  const TakenFlow taken = form.TakeHeatFlow(fluid, temperature);
  val out = val::object();
  out.set("refusal", OptionalMessage(taken.refusal));
  out.set("flowText", taken.flowText);
  return out;
}

// The printed sheet, as the behaviour lays it out.
val SheetValue(const CalculationRecord& record) {
  const PrintedSheet sheet = MakePrintedSheet(record);
  val out = val::object();
  out.set("heading", sheet.heading);
  out.set("time", sheet.time);
  out.set("subtitle", Text(sheet.subtitle));
  out.set("tables", Array(sheet.tables, [](const SheetTable& table) {
            val t = val::object();
            t.set("title", Text(table.title));
            t.set("numbers", table.numbers);
            t.set("lines", RecordLines(table.lines));
            return t;
          }));
  out.set("bar", sheet.bar);
  out.set("barColour", ColourText(sheet.band));
  out.set("legend", Array(sheet.legend, [](const SheetSwatch& swatch) {
            val s = val::object();
            s.set("words", Text(swatch.words));
            s.set("colour", ColourText(swatch.band));
            s.set("chosen", swatch.chosen);
            return s;
          }));
  out.set("note", Text(sheet.note));
  return out;
}

// The last calculation's record: as the clipboard takes it, and its printed
// sheet; null before the first calculation.
val LastCalculation(const FormBehaviour& form) {
  const std::optional<CalculationRecord>& record = form.LastCalculation();
  if (!record) {
    return val::null();
  }
  val out = val::object();
  out.set("text", RecordText(*record));
  out.set("html", RecordHtml(*record));
  out.set("sheet", SheetValue(*record));
  return out;
}

}  // namespace

EMSCRIPTEN_BINDINGS(sorvane_flow) {
  emscripten::enum_<InputField>("InputField")
      .value("Flow", InputField::Flow)
      .value("Temperature", InputField::Temperature)
      .value("Length", InputField::Length);
  emscripten::enum_<HeatField>("HeatField")
      .value("Output", HeatField::Output)
      .value("Difference", HeatField::Difference);
  emscripten::enum_<ShowStep>("ShowStep")
      .value("Message", ShowStep::Message)
      .value("PipePicture", ShowStep::PipePicture)
      .value("Rows", ShowStep::Rows)
      .value("RatingBar", ShowStep::RatingBar)
      .value("RecordCommands", ShowStep::RecordCommands);
  emscripten::function("setLanguage", &SetPageLanguage);
  emscripten::function("withSeparator", &NumberWithSeparator);
  emscripten::function("texts", &Texts);
  emscripten::function("catalogue", &Catalogue);
  emscripten::class_<FormBehaviour>("FormBehaviour")
      .constructor<std::string>()
      .constructor<std::string, std::string>()
      .function("startupValue", &FormBehaviour::StartupValue)
      .function("fieldEdited", &FormBehaviour::FieldEdited)
      .function("fieldChecked", &FormBehaviour::FieldChecked)
      .function("fieldsToCheck", &FieldsToCheck)
      .function("fieldEntered", &FieldEntered)
      .function("checkField", &CheckField)
      .function("calculate", &CalculateValue)
      .function("previewSizes", &PreviewSizesValue)
      .function("lastCalculation", &LastCalculation)
      .function("heatDialogOpened", &FormBehaviour::HeatDialogOpened)
      .function("heatFieldText", &FormBehaviour::HeatFieldText)
      .function("heatFieldEdited", &FormBehaviour::HeatFieldEdited)
      .function("heatFieldChecked", &FormBehaviour::HeatFieldChecked)
      .function("heatFieldsToCheck", &HeatFieldsToCheck)
      .function("checkHeatField", &CheckHeatField)
      .function("viewHeatFlow", &ViewHeatFlow)
      .function("takeHeatFlow", &TakeHeatFlow);
}
