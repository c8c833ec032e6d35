#include "form_behaviour.h"

#include <cstddef>

#include "number_language.h"
#include "number_text.h"
#include "result_rows.h"
#include "window_lists.h"
#include "window_texts.h"

namespace {

constexpr InputField kReadingOrder[] = {InputField::Temperature, InputField::Flow, InputField::Length};

std::size_t IndexOf(InputField field) { return static_cast<std::size_t>(field); }

// The result rows shown before the too-high message, or after it.
std::vector<std::size_t> RowsShown(bool afterTooHighMessage) {
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < ResultRows().size(); ++i) {
    if (ResultRows()[i].afterTooHighMessage == afterTooHighMessage) {
      rows.push_back(i);
    }
  }
  return rows;
}

OutcomeStep Step(ShowStep what, std::vector<std::size_t> rows = {}) {
  OutcomeStep step;
  step.what = what;
  step.rows = std::move(rows);
  return step;
}

OutcomeStep MessageStep(const Message& message) {
  OutcomeStep step;
  step.message = message;
  return step;
}

}  // namespace

FormBehaviour::FormBehaviour(std::string decimalSeparator, std::string messageSeparator)
    : separator_(std::move(decimalSeparator)), messageSeparator_(std::move(messageSeparator)) {}

std::string FormBehaviour::StartupValue(InputField field) const {
  switch (field) {
    case InputField::Flow:
      return FormatNumber(kStartupFlow, separator_);
    case InputField::Temperature:
      return FormatNumber(Fixed4::FromWhole(kStartupTemperature), separator_);
    case InputField::Length:
      break;
  }
  return FormatNumber(Fixed4{}, separator_);
}

std::string FormBehaviour::StartupText(InputField field) const {
  return StartupValue(field) + (field == InputField::Length ? "" : "\r\n");
}

void FormBehaviour::FieldEdited(InputField field) {
  checked_[IndexOf(field)] = false;
  if (field == InputField::Flow) {
    heatSource_.reset();  // changed by hand
  }
}

bool FormBehaviour::FieldChecked(InputField field) const { return checked_[IndexOf(field)]; }

std::vector<InputField> FormBehaviour::FieldsToCheck() const {
  std::vector<InputField> fields;
  for (const InputField field : kReadingOrder) {
    if (!FieldChecked(field)) {
      fields.push_back(field);
    }
  }
  return fields;
}

void FormBehaviour::FieldEntered(InputField field, std::string_view text) {
  const std::string readable = ReadableText(text, separator_);
  if (!FieldChecked(field)) {
    return;  // a text nobody has checked yet is not a value to remember
  }
  if (field == InputField::Flow) {
    flowRate_ = ReadNumber(readable, separator_).value_or(flowRate_);
  } else if (field == InputField::Temperature) {
    temperature_ = ReadFixed4(readable, separator_).value_or(temperature_);
  }
}

std::string FormBehaviour::RememberedText(InputField field) const {
  switch (field) {
    case InputField::Flow:
      return FormatNumber(flowRate_, separator_);
    case InputField::Temperature:
      return FormatNumber(temperature_, separator_);
    case InputField::Length:
      break;
  }
  return FormatNumber(pipeLength_, separator_);
}

std::optional<Refusal> FormBehaviour::CheckField(InputField field, std::string_view text) {
  checked_[IndexOf(field)] = true;
  const std::optional<std::string_view> refusal =
      RefusalOf(field, ReadableText(text, separator_), separator_);
  if (!refusal) {
    return std::nullopt;
  }
  return Refusal{InputMessage(*refusal),
                 RestoredText(field, RememberedText(field), StartupValue(field), separator_)};
}

void FormBehaviour::SetPipeSeries(std::vector<PipeSeries> series) { series_ = std::move(series); }

std::vector<std::string_view> FormBehaviour::PipeTypeItems() const { return ::PipeTypeItems(series_); }

std::vector<std::string_view> FormBehaviour::SizeItems(int pipeType) const {
  return ::SizeItems(pipeType, series_);
}

std::optional<PipeSeries> FormBehaviour::SeriesOf(int pipeType) const {
  if (const PipeSeries* series = SeriesAt(series_, pipeType)) {
    return *series;
  }
  return std::nullopt;
}

CalculateOutcome FormBehaviour::Calculate(const CalculateRequest& request) {
  CalculateOutcome out;
  if (!IsPipeType(request.pipeType, series_)) {
    out.stopped = Message{MessageIcon::Warning, kProgramName, std::string(kChoosePipeType)};
    out.steps = {MessageStep(*out.stopped)};
    return out;
  }
  out.pipeType = request.pipeType;
  out.steps.push_back(Step(ShowStep::PipePicture));
  const std::optional<PipeBore> bore = BoreAt(series_, request.pipeType, request.size);
  const bool sizeChosen = bore.has_value();
  if (bore) {
    innerDiameter_ = bore->innerDiameter;
    smoothnessRatio_ = bore->smoothnessRatio;
  }
  const FluidCoefficients* fluid = FluidAt(request.fluid);
  if (innerDiameter_.Count() <= 0 || fluid == nullptr) {
    return out;  // no size or fluid chosen yet: nothing to calculate
  }

  // The fields have passed their checks, so each reads as a number in range.
  temperature_ =
      ReadFixed4(ReadableText(request.temperatureText, separator_), separator_).value_or(temperature_);
  flowRate_ = ReadNumber(ReadableText(request.flowText, separator_), separator_).value_or(flowRate_);
  pipeLength_ = ReadFixed4(ReadableText(request.lengthText, separator_), separator_).value_or(pipeLength_);

  LastRun run{request.fluid,
              request.pipeType,
              sizeChosen ? request.size : -1,
              CalcInputs{*fluid, innerDiameter_, smoothnessRatio_, temperature_, flowRate_, pipeLength_},
              std::nullopt,
              request.calculatedAt,
              SeriesOf(request.pipeType)};
  // The heat output stands beside the flow while it still gives that flow.
  if (heatSource_ &&
      Fixed4::FromDouble(
          FlowFromHeat(request.fluid, temperature_, heatSource_->output, heatSource_->difference).flow) ==
          Fixed4::FromDouble(flowRate_)) {
    run.heat = heatSource_;
  }
  lastRun_ = std::move(run);
  const CalcResults r = RecordLastRun();
  out.calculated = true;
  out.texts = RowTexts(r);
  out.band = r.band;
  if (r.TooHigh) {
    out.tooHigh = InputMessage(kGradientTooHigh);
  }
  if (r.LossOverflow) {
    out.lossTooLarge = InputMessage(kLossTooLarge);
  }
  out.steps.push_back(Step(ShowStep::Rows, RowsShown(false)));
  if (out.tooHigh) {
    out.steps.push_back(MessageStep(*out.tooHigh));
  }
  out.steps.push_back(Step(ShowStep::RatingBar));
  out.steps.push_back(Step(ShowStep::Rows, RowsShown(true)));
  out.steps.push_back(Step(ShowStep::RecordCommands));
  if (out.lossTooLarge) {
    out.steps.push_back(MessageStep(*out.lossTooLarge));
  }
  return out;
}

CalcResults FormBehaviour::RecordLastRun() {
  const LastRun& run = *lastRun_;
  // The core's figures are a pure function of the inputs: calculated again,
  // they are the same, and only the texts follow the language and separator.
  CalcResults r = ::Calculate(run.inputs, separator_);
  // The series as it was calculated, though the library has changed since.
  std::vector<PipeSeries> series;
  int pipeType = run.pipeType;
  if (run.series) {
    series.push_back(*run.series);
    pipeType = FirstSeriesPosition();
  }
  const std::vector<std::string_view> sizes = ::SizeItems(pipeType, series);
  RecordedInputs inputs{
      std::string(FluidItems()[static_cast<std::size_t>(run.fluid)]),
      std::string(PipeTypeText(pipeType, series)),
      run.size >= 0 ? std::string(sizes[static_cast<std::size_t>(run.size)]) : std::string(),
      FormatNumber(run.inputs.PipeLength, separator_),
      FormatNumber(run.inputs.FlowRate, separator_),
      FormatNumber(run.inputs.Temperature, separator_),
      {},
      {}};
  if (run.heat) {
    inputs.heatOutput = FormatNumber(run.heat->output, separator_);
    inputs.temperatureDifference = FormatNumber(run.heat->difference, separator_);
  }
  record_ = MakeRecord(inputs, r.texts, r.band, run.calculatedAt);
  return r;
}

std::vector<std::string> FormBehaviour::RowTexts(const CalcResults& results) {
  std::vector<std::string> texts;
  for (const ResultRow& row : ResultRows()) {
    texts.push_back(RowText(row, results.texts));
  }
  return texts;
}

std::vector<std::string> FormBehaviour::ChangeSeparators(std::string decimalSeparator,
                                                         std::string messageSeparator) {
  const std::string before = separator_;
  separator_ = std::move(decimalSeparator);
  messageSeparator_ = std::move(messageSeparator);
  for (std::string& text : heatTexts_) {
    text = WithSeparator(text, before, separator_);
  }
  if (!lastRun_) {
    return {};
  }
  return RowTexts(RecordLastRun());
}

Message FormBehaviour::InputMessage(std::string_view text) const {
  return {MessageIcon::Information, kInputErrorTitle, WrittenWithSeparator(text, messageSeparator_)};
}

Fixed4 FormBehaviour::TemperatureOnWindow(std::string_view temperatureText) const {
  const std::string readable = ReadableText(temperatureText, separator_);
  return RefusalOf(InputField::Temperature, readable, separator_) ? temperature_
                                                                  : *ReadFixed4(readable, separator_);
}

std::vector<SizePreview> FormBehaviour::PreviewSizes(int fluid, int pipeType, std::string_view flowText,
                                                     std::string_view temperatureText) const {
  const FluidCoefficients* coefficients = FluidAt(fluid);
  if (coefficients == nullptr) {
    return {};
  }
  return ::PreviewSizes(*coefficients, pipeType, series_, TemperatureOnWindow(temperatureText),
                        FlowOnWindow(flowText), separator_);
}

double FormBehaviour::FlowOnWindow(std::string_view flowText) const {
  const std::string readable = ReadableText(flowText, separator_);
  return RefusalOf(InputField::Flow, readable, separator_) ? flowRate_ : *ReadNumber(readable, separator_);
}

Section FormBehaviour::SectionFromInputs(int fluid, int pipeType, int size, std::string_view temperatureText,
                                         std::string_view flowText, std::string_view lengthText) const {
  const std::string length = ReadableText(lengthText, separator_);
  Section section;
  section.pipeType = pipeType;
  section.size = size;
  section.temperature = TemperatureOnWindow(temperatureText).ToDouble();
  section.flow = FlowOnWindow(flowText);
  section.length = RefusalOf(InputField::Length, length, separator_) ? pipeLength_.ToDouble()
                                                                     : *ReadNumber(length, separator_);
  if (heatSource_ && FluidAt(fluid) != nullptr &&
      Fixed4::FromDouble(FlowFromHeat(fluid, TemperatureOnWindow(temperatureText), heatSource_->output,
                                      heatSource_->difference)
                             .flow) == Fixed4::FromDouble(section.flow)) {
    section.heat = HeatInput{heatSource_->output, heatSource_->difference};
  }
  return section;
}
