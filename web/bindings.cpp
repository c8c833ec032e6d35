// The web page's view of the calculator: FormBehaviour, the catalogue, the
// result rows and the window's texts, handed to JavaScript through embind.
// The page keeps no rule, text or figure of its own: it shows what these
// return.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <string_view>

#include "calculation_record.h"
#include "catalogue.h"
#include "form_behaviour.h"
#include "program_version.h"
#include "window_colours.h"
#include "result_rows.h"
#include "window_texts.h"

namespace {

using emscripten::val;

// The page names the fields as the behaviour does: 0 flow, 1 temperature,
// 2 length.
InputField FieldAt(int field) { return static_cast<InputField>(field); }

std::string Text(std::string_view text) { return std::string(text); }

template <typename T, typename Convert>
val Array(const T& items, Convert convert) {
  val array = val::array();
  for (const auto& item : items) {
    array.call<void>("push", convert(item));
  }
  return array;
}

val MessageValue(const Message& message) {
  val out = val::object();
  out.set("icon", message.icon == MessageIcon::Warning ? "warning" : "information");
  out.set("title", Text(message.title));
  out.set("text", Text(message.text));
  return out;
}

val OptionalMessage(const std::optional<Message>& message) {
  return message ? MessageValue(*message) : val::null();
}

// The picture of a pipe type, as the file beside the page.
const char* PictureFile(PipePicture picture) {
  switch (picture) {
    case PipePicture::Copper:
      return "copper.svg";
    case PipePicture::Corrugated:
      return "corrugated.svg";
    case PipePicture::Galvanised:
      break;
  }
  return "steel.svg";
}

// Every text of the window the page shows, by the part it plays.
val Texts() {
  val t = val::object();
  t.set("programName", Text(kProgramName));
  t.set("version", Text(kProgramVersion));
  t.set("sizeOverview", Text(kSizeOverview));
  t.set("inputPanelTitle", Text(kInputPanelTitle));
  t.set("resultsPanelTitle", Text(kResultsPanelTitle));
  t.set("calculateButton", Text(kCalculateButton));
  t.set("bannerName", Text(kBannerName));
  t.set("distributorLine", Text(kDistributorLine));
  t.set("distributorAddress", Text(kDistributorAddress));
  t.set("straightSectionsNote", Text(kStraightSectionsNote));
  t.set("fluidCaption", Text(kFluidCaption));
  t.set("pipeTypeCaption", Text(kPipeTypeCaption));
  t.set("pipeSizeCaption", Text(kPipeSizeCaption));
  t.set("lengthCaption", Text(kLengthCaption));
  t.set("flowCaption", Text(kFlowCaption));
  t.set("temperatureCaption", Text(kTemperatureCaption));
  t.set("sizeColumn", Text(kSizeColumn));
  t.set("velocityColumn", Text(kVelocityColumn));
  t.set("gradientColumn", Text(kGradientColumn));
  t.set("copyResults", Text(kCopyResults));
  t.set("printSheet", Text(kPrintSheet));
  t.set("sheetName", Text(kSheetName));
  t.set("sheetSubtitle", Text(kSheetSubtitle));
  t.set("sheetTimeCaption", Text(kSheetTimeCaption));
  t.set("heatFlowTitle", Text(kHeatFlowTitle));
  t.set("heatFlowButton", Text(kHeatFlowButton));
  t.set("heatOutputCaption", Text(kHeatOutputCaption));
  t.set("temperatureDifferenceCaption", Text(kTemperatureDifferenceCaption));
  t.set("heatCapacityCaption", Text(kHeatCapacityCaption));
  t.set("densityCaption", Text(kDensityCaption));
  t.set("heatSourceNote", Text(kHeatSourceNote));
  t.set("takeFlow", Text(kTakeFlow));
  t.set("cancel", Text(kCancel));
  return t;
}

val Catalogue() {
  val out = val::object();
  out.set("fluids", Array(Fluids(), [](const FluidCoefficients& fluid) { return Text(fluid.name); }));
  out.set("pipeTypes", Array(PipeTypes(), [](const PipeType& type) {
            val t = val::object();
            t.set("name", Text(type.name));
            t.set("picture", PictureFile(type.picture));
            t.set("defaultSize", type.defaultSize);
            t.set("sizes", Array(type.sizes, [](const PipeSize& size) { return Text(size.text); }));
            return t;
          }));
  out.set("startupFluid", kStartupFluid);
  out.set("startupPipeType", kStartupPipeType);
  return out;
}

val ResultRowsValue() {
  return Array(ResultRows(), [](const ResultRow& row) {
    val r = val::object();
    r.set("caption", Text(row.caption));
    r.set("name", Text(row.name));
    r.set("quantity", Text(row.quantity));
    r.set("unit", Text(row.unit));
    r.set("gradient", row.text == &ResultTexts::Gradient);
    r.set("afterTooHighMessage", row.afterTooHighMessage);
    return r;
  });
}

std::string ColourText(RatingBand band) {
  const Rgb c = RatingColour(band);
  return "rgb(" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " + std::to_string(c.blue) +
         ")";
}

// The rating bands in the legend's order: the word and the colour of each.
val Legend() {
  return Array(kLegendBands, [](RatingBand band) {
    val b = val::object();
    b.set("band", static_cast<int>(band));
    b.set("words", Text(RatingWords(band)));
    b.set("colour", ColourText(band));
    return b;
  });
}

std::string StartupText(const FormBehaviour& form, int field) { return form.StartupText(FieldAt(field)); }
void FieldEdited(FormBehaviour& form, int field) { form.FieldEdited(FieldAt(field)); }
bool FieldChecked(const FormBehaviour& form, int field) { return form.FieldChecked(FieldAt(field)); }
void FieldEntered(FormBehaviour& form, int field, const std::string& text) {
  form.FieldEntered(FieldAt(field), text);
}

val FieldsToCheck(const FormBehaviour& form) {
  return Array(form.FieldsToCheck(), [](InputField field) { return static_cast<int>(field); });
}

// A refused text: the message and the text put back; null where it stands.
val RefusalValue(const std::optional<Refusal>& refusal) {
  if (!refusal) {
    return val::null();
  }
  val out = val::object();
  out.set("message", MessageValue(refusal->message));
  out.set("restoredText", refusal->restoredText);
  return out;
}

val CheckField(FormBehaviour& form, int field, const std::string& text) {
  return RefusalValue(form.CheckField(FieldAt(field), text));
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
  out.set("colour", ColourText(outcome.band));
  out.set("tooHigh", OptionalMessage(outcome.tooHigh));
  out.set("lossTooLarge", OptionalMessage(outcome.lossTooLarge));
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

// The heat-output dialog's fields are 0 (output) and 1 (difference).
HeatField HeatFieldAt(int field) { return static_cast<HeatField>(field); }

std::string HeatFieldText(const FormBehaviour& form, int field) {
  return form.HeatFieldText(HeatFieldAt(field));
}

val CheckHeatField(FormBehaviour& form, int field, const std::string& text) {
  return RefusalValue(form.CheckHeatField(HeatFieldAt(field), text));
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

// The last calculation's record: as the clipboard takes it, and its lines
// for the printed sheet; null before the first calculation.
val LastCalculation(const FormBehaviour& form) {
  const std::optional<CalculationRecord>& record = form.LastCalculation();
  if (!record) {
    return val::null();
  }
  val out = val::object();
  out.set("text", RecordText(*record));
  out.set("html", RecordHtml(*record));
  out.set("inputs", RecordLines(record->inputs));
  out.set("results", RecordLines(record->results));
  out.set("band", static_cast<int>(record->band));
  out.set("colour", ColourText(record->band));
  out.set("gradient", record->gradient);
  out.set("calculatedAt", record->calculatedAt);
  return out;
}

}  // namespace

EMSCRIPTEN_BINDINGS(sorvane_flow) {
  emscripten::function("texts", &Texts);
  emscripten::function("catalogue", &Catalogue);
  emscripten::function("resultRows", &ResultRowsValue);
  emscripten::function("legend", &Legend);
  emscripten::class_<FormBehaviour>("FormBehaviour")
      .constructor<std::string>()
      .function("startupText", &StartupText)
      .function("fieldEdited", &FieldEdited)
      .function("fieldChecked", &FieldChecked)
      .function("fieldsToCheck", &FieldsToCheck)
      .function("fieldEntered", &FieldEntered)
      .function("checkField", &CheckField)
      .function("calculate", &CalculateValue)
      .function("previewSizes", &PreviewSizesValue)
      .function("lastCalculation", &LastCalculation)
      .function("heatFieldText", &HeatFieldText)
      .function("checkHeatField", &CheckHeatField)
      .function("viewHeatFlow", &ViewHeatFlow)
      .function("takeHeatFlow", &TakeHeatFlow);
}
