#include "circuit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "circuit_table.h"
#include "circuit_texts.h"
#include "heat_flow.h"
#include "input_checks.h"
#include "number_text.h"
#include "window_texts.h"

namespace {

// A number of the circuit as the window's field would hold its text.
std::optional<Fixed4> AsFixed4(double value) { return ShownFixed4(value); }

// Whole pascals, rounded half up; beyond kMostPascals (or not finite), none.
std::optional<std::int64_t> WholePascals(double pascals) {
  if (!(std::fabs(pascals) <= kMostPascals)) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(std::floor(pascals + 0.5));
}

Problem RuleProblem(std::string key, std::string_view message, std::string_view separator) {
  return {std::move(key), WrittenWithSeparator(message, separator), std::nullopt};
}

// The rules of one field of the window, on the number as the field would
// hold its text.
std::optional<std::string_view> WindowRefusal(InputField field, double value) {
  return RefusalOfNumber(field, value);
}

}  // namespace

std::optional<double> SectionFlow(int fluid, const Section& section) {
  if (section.flowFromBranches) {
    return std::nullopt;
  }
  if (!section.heat) {
    return section.flow;
  }
  const std::optional<Fixed4> temperature = AsFixed4(section.temperature);
  if (!temperature || FluidAt(fluid) == nullptr) {
    return std::nullopt;
  }
  const HeatFlow heat = FlowFromHeat(fluid, *temperature, section.heat->output, section.heat->difference);
  const std::optional<Fixed4> flow = Fixed4::FromDouble(heat.flow);
  if (!flow) {
    return std::nullopt;
  }
  return flow->ToDouble();
}

namespace {

SectionFigures SectionCalculated(const Circuit& circuit, const Section& section,
                                 std::optional<double> carried, bool texts) {
  SectionFigures out;
  const FluidCoefficients* fluid = FluidAt(circuit.fluid);
  const PipeType* type = PipeTypeAt(section.pipeType);
  const std::optional<double> flow = carried ? carried : SectionFlow(circuit.fluid, section);
  const std::optional<Fixed4> temperature = AsFixed4(section.temperature);
  const std::optional<Fixed4> length = AsFixed4(section.length);
  if (fluid == nullptr || type == nullptr || section.size < 0 ||
      section.size >= static_cast<int>(type->sizes.size()) || !flow || !temperature || !length) {
    return out;
  }
  const PipeSize& size = type->sizes[static_cast<std::size_t>(section.size)];
  out.flow = *flow;
  const CalcInputs inputs{*fluid, size.InnerDiameter, size.SmoothnessRatio, *temperature, *flow, *length};
  out.calculation = texts ? Calculate(inputs, ".") : CalculateFigures(inputs);
  const CalcResults& r = out.calculation;
  out.frictionPa = r.LossOverflow
                       ? 0
                       : Int(r.PressureLoss + Fixed4::FromCount(Fixed4::kScale / 2)).Count() / Fixed4::kScale;
  out.gradientShown = Int(static_cast<double>(r.Gradient) + 0.5);
  out.reynoldsShown = Int(r.Reynolds + Fixed4::FromCount(Fixed4::kScale / 2)).ToDouble();

  const double reynolds = r.Reynolds.ToDouble();
  for (const FittingCount& fitting : section.fittings) {
    const double k = LossCoefficient(circuit.fittingData, fitting.kind, reynolds, size.InnerDiameter);
    out.fittingK.push_back(k);
    out.zetaSum += static_cast<double>(fitting.count) * k;
  }
  for (const NamedFigure& zeta : section.zetas) {
    out.zetaSum += zeta.value;
  }
  const double rho = r.Density.ToDouble();
  const double v = r.Velocity.ToDouble();
  double valves = 0;
  for (const NamedFigure& valve : section.valves) {
    const double ratio = *flow / valve.value;
    valves += ratio * ratio * 100000.0 * rho / 1000.0;
  }
  double components = 0;
  for (const NamedFigure& component : section.components) {
    components += component.value * 1000.0;
  }
  out.localPa = WholePascals(out.zetaSum * rho * v * v / 2.0).value_or(0);
  out.valvesPa = WholePascals(valves).value_or(0);
  out.componentsPa = WholePascals(components).value_or(0);
  out.totalPa = out.frictionPa + out.localPa + out.valvesPa + out.componentsPa;
  return out;
}

}  // namespace

SectionFigures CalculateSection(const Circuit& circuit, const Section& section,
                                std::optional<double> carried) {
  return SectionCalculated(circuit, section, carried, true);
}

SectionFigures CalculateSectionFigures(const Circuit& circuit, const Section& section,
                                       std::optional<double> carried) {
  return SectionCalculated(circuit, section, carried, false);
}

std::optional<Problem> CheckSection(const Circuit& circuit, const Section& section,
                                    std::string_view decimalSeparator, std::optional<double> carried) {
  const auto problem = [&decimalSeparator](std::string key, std::string_view message) {
    return RuleProblem(std::move(key), message, decimalSeparator);
  };
  const PipeType* type = PipeTypeAt(section.pipeType);
  if (type == nullptr) {
    return problem("pipeType", kNoSuchPipeType);
  }
  if (section.size < 0 || section.size >= static_cast<int>(type->sizes.size())) {
    return problem("size", kNoSuchSize);
  }
  if (const auto refusal = WindowRefusal(InputField::Length, section.length)) {
    return problem("length_m", *refusal);
  }
  if (const auto refusal = WindowRefusal(InputField::Temperature, section.temperature)) {
    return problem("temperature_C", *refusal);
  }
  if (section.heat) {
    if (const auto refusal = HeatRefusalOfNumber(HeatField::Output, section.heat->output)) {
      return problem("heatOutput_kW", *refusal);
    }
    if (const auto refusal = HeatRefusalOfNumber(HeatField::Difference, section.heat->difference)) {
      return problem("temperatureDifference_K", *refusal);
    }
  }
  const std::optional<double> flow = carried ? carried : SectionFlow(circuit.fluid, section);
  if (!flow || WindowRefusal(InputField::Flow, *flow)) {
    return problem(section.heat ? "heatOutput_kW" : "flow_m3h", kFlowRange);
  }
  for (const FittingCount& fitting : section.fittings) {
    if (fitting.count < 1) {
      return problem("count", kCountTooSmall);
    }
  }
  for (const NamedFigure& zeta : section.zetas) {
    if (!(zeta.value >= 0)) {
      return problem("zeta", kZetaNegative);
    }
  }
  for (const NamedFigure& valve : section.valves) {
    if (!(valve.value > 0)) {
      return problem("kv_m3h", kKvNotPositive);
    }
  }
  for (const NamedFigure& component : section.components) {
    if (!(component.value >= 0)) {
      return problem("pressureDrop_kPa", kPressureDropNegative);
    }
  }
  const SectionFigures figures = CalculateSection(circuit, section, flow);
  if (figures.calculation.LossOverflow) {
    return problem("length_m", kLossTooLarge);
  }
  // Each part of the loss within what the window's loss holds, and so the
  // section's total within four of them.
  double zetaSum = 0;
  for (std::size_t i = 0; i < section.fittings.size(); ++i) {
    zetaSum += static_cast<double>(section.fittings[i].count) * figures.fittingK[i];
  }
  const double dynamic = figures.calculation.Density.ToDouble() * figures.calculation.Velocity.ToDouble() *
                         figures.calculation.Velocity.ToDouble() / 2.0;
  if (!WholePascals(zetaSum * dynamic)) {
    return problem("count", kFiguresTooLarge);
  }
  if (!WholePascals(figures.zetaSum * dynamic)) {
    return problem("zeta", kFiguresTooLarge);
  }
  double valves = 0;
  for (const NamedFigure& valve : section.valves) {
    const double ratio = *flow / valve.value;
    valves += ratio * ratio * 100000.0 * figures.calculation.Density.ToDouble() / 1000.0;
  }
  if (!WholePascals(valves)) {
    return problem("kv_m3h", kFiguresTooLarge);
  }
  double components = 0;
  for (const NamedFigure& component : section.components) {
    components += component.value * 1000.0;
  }
  if (!WholePascals(components)) {
    return problem("pressureDrop_kPa", kFiguresTooLarge);
  }
  return std::nullopt;
}

std::int64_t ValveDropPa(double flow, double kv, double rho) {
  const double ratio = flow / kv;
  return WholePascals(ratio * ratio * 100000.0 * rho / 1000.0).value_or(0);
}

std::vector<double> KindsK(const Circuit& circuit, const SectionFigures& figures, const Section& section) {
  std::vector<double> k;
  const PipeType* type = PipeTypeAt(section.pipeType);
  if (type == nullptr || section.size < 0 || section.size >= static_cast<int>(type->sizes.size()) ||
      figures.calculation.Reynolds.Count() <= 0) {
    return k;
  }
  const Fixed4 diameter = type->sizes[static_cast<std::size_t>(section.size)].InnerDiameter;
  for (const FittingKindInfo& kind : FittingKinds()) {
    k.push_back(
        LossCoefficient(circuit.fittingData, kind.kind, figures.calculation.Reynolds.ToDouble(), diameter));
  }
  return k;
}
