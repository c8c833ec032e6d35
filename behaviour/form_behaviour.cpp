#include "form_behaviour.h"

#include <cstddef>

#include "number_text.h"
#include "result_rows.h"
#include "window_texts.h"

namespace {

constexpr InputField kReadingOrder[] = {InputField::Temperature, InputField::Flow, InputField::Length};

std::size_t IndexOf(InputField field) { return static_cast<std::size_t>(field); }

const PipeType* PipeTypeAt(int position) {
  if (position < 0 || position >= static_cast<int>(PipeTypes().size())) {
    return nullptr;
  }
  return &PipeTypes()[static_cast<std::size_t>(position)];
}

const FluidCoefficients* FluidAt(int position) {
  if (position < 0 || position >= static_cast<int>(Fluids().size())) {
    return nullptr;
  }
  return &Fluids()[static_cast<std::size_t>(position)];
}

}  // namespace

FormBehaviour::FormBehaviour(std::string decimalSeparator) : separator_(std::move(decimalSeparator)) {}

std::string FormBehaviour::StartupText(InputField field) const {
  switch (field) {
    case InputField::Flow:
      return FormatNumber(kStartupFlow, separator_) + "\r\n";
    case InputField::Temperature:
      return FormatNumber(Fixed4::FromWhole(kStartupTemperature), separator_) + "\r\n";
    case InputField::Length:
      break;
  }
  return FormatNumber(Fixed4{}, separator_);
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
  if (!FieldChecked(field)) {
    return;  // a text nobody has checked yet is not a value to remember
  }
  if (field == InputField::Flow) {
    FlowRate = ReadNumber(text, separator_).value_or(FlowRate);
  } else if (field == InputField::Temperature) {
    Temperature = ReadFixed4(text, separator_).value_or(Temperature);
  }
}

std::string FormBehaviour::RememberedText(InputField field) const {
  switch (field) {
    case InputField::Flow:
      return FormatNumber(FlowRate, separator_);
    case InputField::Temperature:
      return FormatNumber(Temperature, separator_);
    case InputField::Length:
      break;
  }
  return FormatNumber(PipeLength, separator_);
}

std::optional<Refusal> FormBehaviour::CheckField(InputField field, std::string_view text) {
  checked_[IndexOf(field)] = true;
  const std::optional<std::string_view> refusal = RefusalOf(field, text, separator_);
  if (!refusal) {
    return std::nullopt;
  }
  // The start-up text without its line break, for a remembered value the
  // field itself would refuse.
  std::string startup = StartupText(field);
  while (!startup.empty() && (startup.back() == '\n' || startup.back() == '\r')) {
    startup.pop_back();
  }
  return Refusal{Message{MessageIcon::Information, kInputErrorTitle, *refusal},
                 RestoredText(field, RememberedText(field), std::move(startup), separator_)};
}

CalculateOutcome FormBehaviour::Calculate(const CalculateRequest& request) {
  CalculateOutcome out;
  const PipeType* pipe = PipeTypeAt(request.pipeType);
  if (pipe == nullptr) {
    out.stopped = Message{MessageIcon::Warning, kProgramName, kChoosePipeType};
    return out;
  }
  out.pipeType = request.pipeType;
  const bool sizeChosen = request.size >= 0 && request.size < static_cast<int>(pipe->sizes.size());
  if (sizeChosen) {
    const PipeSize& size = pipe->sizes[static_cast<std::size_t>(request.size)];
    InnerDiameter = size.InnerDiameter;
    SmoothnessRatio = size.SmoothnessRatio;
  }
  const FluidCoefficients* fluid = FluidAt(request.fluid);
  if (InnerDiameter.Count() <= 0 || fluid == nullptr) {
    return out;  // no size or fluid chosen yet: nothing to calculate
  }

  // The fields have passed their checks, so each reads as a number in range.
  Temperature = ReadFixed4(request.temperatureText, separator_).value_or(Temperature);
  FlowRate = ReadNumber(request.flowText, separator_).value_or(FlowRate);
  PipeLength = ReadFixed4(request.lengthText, separator_).value_or(PipeLength);

  const CalcResults r = ::Calculate(
      CalcInputs{*fluid, InnerDiameter, SmoothnessRatio, Temperature, FlowRate, PipeLength}, separator_);
  out.calculated = true;
  for (const ResultRow& row : ResultRows()) {
    out.texts.push_back(RowText(row, r.texts));
  }
  out.band = r.band;
  if (r.TooHigh) {
    out.tooHigh = Message{MessageIcon::Information, kInputErrorTitle, kGradientTooHigh};
  }
  if (r.LossOverflow) {
    out.lossTooLarge = Message{MessageIcon::Information, kInputErrorTitle, kLossTooLarge};
  }
  const std::string sizeText =
      sizeChosen ? std::string(pipe->sizes[static_cast<std::size_t>(request.size)].text) : std::string();
  RecordedInputs inputs{std::string(fluid->name),
                        std::string(pipe->name),
                        sizeText,
                        FormatNumber(PipeLength, separator_),
                        FormatNumber(FlowRate, separator_),
                        FormatNumber(Temperature, separator_)};
  if (heatSource_) {
    inputs.heatOutput = heatSource_->first;
    inputs.temperatureDifference = heatSource_->second;
  }
  record_ = MakeRecord(inputs, r.texts, r.band, request.calculatedAt);
  return out;
}

Fixed4 FormBehaviour::TemperatureOnWindow(std::string_view temperatureText) const {
  return RefusalOf(InputField::Temperature, temperatureText, separator_)
             ? Temperature
             : *ReadFixed4(temperatureText, separator_);
}

std::string FormBehaviour::HeatFieldText(HeatField field) const {
  return heatTexts_[static_cast<std::size_t>(field)];
}

std::optional<Refusal> FormBehaviour::CheckHeatField(HeatField field, std::string_view text) {
  const std::optional<std::string_view> refusal = HeatRefusalOf(field, text, separator_);
  if (!refusal) {
    heatTexts_[static_cast<std::size_t>(field)] = std::string(text);
    return std::nullopt;
  }
  return Refusal{Message{MessageIcon::Information, kInputErrorTitle, *refusal}, HeatFieldText(field)};
}

HeatFlowView FormBehaviour::ViewHeatFlow(int fluid, std::string_view temperatureText,
                                         std::string_view outputText, std::string_view differenceText) const {
  HeatFlowView view;
  const FluidCoefficients* coefficients = FluidAt(fluid);
  if (coefficients == nullptr) {
    return view;
  }
  const Fixed4 temperature = TemperatureOnWindow(temperatureText);
  const std::optional<double> output = ReadNumber(outputText, separator_);
  const std::optional<double> difference = ReadNumber(differenceText, separator_);
  const bool ready = !HeatRefusalOf(HeatField::Output, outputText, separator_) &&
                     !HeatRefusalOf(HeatField::Difference, differenceText, separator_);
  const HeatFlow heat = FlowFromHeat(fluid, temperature, ready ? *output : 0, ready ? *difference : 1);
  const std::optional<Fixed4> flow = Fixed4::FromDouble(heat.flow);
  view.flow = ready && flow ? FormatNumber(*flow, separator_) : "-";
  view.heatCapacity = FormatNumber(Int(heat.heatCapacity + 0.5), separator_);
  view.density = FormatNumber(Int(heat.density * 100).ToDouble() / 100.0, separator_);
  view.fluid = std::string(coefficients->name) + ", " + FormatNumber(temperature, separator_) + " °C";
  if (fluid != 0) {
    view.fluid += " " + std::string(kHeatFluidNote);
  }
  return view;
}

TakenFlow FormBehaviour::TakeHeatFlow(int fluid, std::string_view temperatureText) {
  const Refusal outside{Message{MessageIcon::Information, kInputErrorTitle, kFlowRange}, {}};
  if (FluidAt(fluid) == nullptr) {
    return {outside.message, {}};
  }
  const double output = *ReadNumber(heatTexts_[0], separator_);
  const double difference = *ReadNumber(heatTexts_[1], separator_);
  const HeatFlow heat = FlowFromHeat(fluid, TemperatureOnWindow(temperatureText), output, difference);
  const std::optional<Fixed4> flow = Fixed4::FromDouble(heat.flow);
  const std::string text = flow ? FormatNumber(*flow, separator_) : std::string();
  if (RefusalOf(InputField::Flow, text, separator_)) {
    return {outside.message, {}};
  }
  checked_[IndexOf(InputField::Flow)] = true;
  heatSource_ = {FormatNumber(output, separator_), FormatNumber(difference, separator_)};
  return {std::nullopt, text};
}

std::vector<SizePreview> FormBehaviour::PreviewSizes(int fluid, int pipeType, std::string_view flowText,
                                                     std::string_view temperatureText) const {
  const PipeType* type = PipeTypeAt(pipeType);
  const FluidCoefficients* coefficients = FluidAt(fluid);
  if (type == nullptr || coefficients == nullptr) {
    return {};
  }
  const double flow =
      RefusalOf(InputField::Flow, flowText, separator_) ? FlowRate : *ReadNumber(flowText, separator_);
  const Fixed4 temperature = RefusalOf(InputField::Temperature, temperatureText, separator_)
                                 ? Temperature
                                 : *ReadFixed4(temperatureText, separator_);
  return ::PreviewSizes(*coefficients, *type, temperature, flow, separator_);
}
