#include "section_figures.h"

#include <cmath>

#include "catalogue_positions.h"
#include "formulas.h"
#include "heat_flow.h"
#include "hydraulic_limits.h"
#include "number_text.h"

namespace {

// A number of the circuit as the window's field would hold its text.
std::optional<Fixed4> AsFixed4(double value) { return ShownFixed4(value); }

Problem Refused(Field field, Rule rule) {
  return Problem{field, rule, std::nullopt, std::nullopt, {}, std::nullopt};
}

// The rules of the window's fields, on a number as the field would hold its
// text.
std::optional<Rule> LengthRefusal(double value) {
  const std::optional<double> v = ShownValue(value);
  if (!v) {
    return Rule::NotANumber;
  }
  if (!(*v > 0)) {
    return Rule::LengthNotPositive;
  }
  if (!ShownFixed4(value)) {
    return Rule::LengthTooLarge;  // the calculation holds the length in a Fixed4
  }
  return std::nullopt;
}

std::optional<Rule> TemperatureRefusal(double value) {
  const std::optional<double> v = ShownValue(value);
  if (!v) {
    return Rule::NotANumber;
  }
  return *v >= kLeastTemperature && *v <= kMostTemperature ? std::nullopt
                                                           : std::optional<Rule>(Rule::TemperatureRange);
}

std::optional<Rule> PositiveRefusal(double value) {
  const std::optional<double> v = ShownValue(value);
  if (!v) {
    return Rule::NotANumber;
  }
  return *v > 0 ? std::nullopt : std::optional<Rule>(Rule::NotPositive);
}

bool WithinFlowRange(double flow) {
  const std::optional<double> v = ShownValue(flow);
  return v && *v >= kLeastCircuitFlow && *v <= kMostCircuitFlow;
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
  const std::optional<PipeBore> bore = BoreAt(circuit.pipeSeries, section.pipeType, section.size);
  const std::optional<double> flow = carried ? carried : SectionFlow(circuit.fluid, section);
  const std::optional<Fixed4> temperature = AsFixed4(section.temperature);
  const std::optional<Fixed4> length = AsFixed4(section.length);
  if (fluid == nullptr || !bore || !flow || !temperature || !length) {
    return out;
  }
  out.flow = *flow;
  const CalcInputs inputs{*fluid, bore->innerDiameter, bore->smoothnessRatio, *temperature, *flow, *length};
  out.calculation = texts ? Calculate(inputs, ".") : CalculateFigures(inputs);
  const CalcResults& r = out.calculation;
  out.frictionPa = r.LossOverflow
                       ? 0
                       : Int(r.PressureLoss + Fixed4::FromCount(Fixed4::kScale / 2)).Count() / Fixed4::kScale;
  out.gradientShown = Int(static_cast<double>(r.Gradient) + 0.5);
  out.reynoldsShown = Int(r.Reynolds + Fixed4::FromCount(Fixed4::kScale / 2)).ToDouble();

  const double reynolds = r.Reynolds.ToDouble();
  for (const FittingCount& fitting : section.fittings) {
    const double k = LossCoefficient(circuit.fittingData, fitting.kind, reynolds, bore->innerDiameter);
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
    valves += ValveDropExactPa(*flow, valve.value, rho);
  }
  double components = 0;
  for (const NamedFigure& component : section.components) {
    components += component.value * 1000.0;
  }
  out.localPa = WholePascals(LocalLossPa(out.zetaSum, rho, v)).value_or(0);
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
                                    std::optional<double> carried) {
  const std::optional<int> sizes = SizeCountAt(circuit.pipeSeries, section.pipeType);
  if (!sizes) {
    return Refused(Field::PipeType, Rule::NoSuchPipeType);
  }
  if (section.size < 0 || section.size >= *sizes) {
    return Refused(Field::Size, Rule::NoSuchSize);
  }
  if (const std::optional<Rule> rule = LengthRefusal(section.length)) {
    return Refused(Field::Length, *rule);
  }
  if (const std::optional<Rule> rule = TemperatureRefusal(section.temperature)) {
    return Refused(Field::Temperature, *rule);
  }
  if (section.heat) {
    if (const std::optional<Rule> rule = PositiveRefusal(section.heat->output)) {
      return Refused(Field::HeatOutput, *rule);
    }
    if (const std::optional<Rule> rule = PositiveRefusal(section.heat->difference)) {
      return Refused(Field::TemperatureDifference, *rule);
    }
  }
  const Field flowField = section.heat ? Field::HeatOutput : Field::Flow;
  const std::optional<double> flow = carried ? carried : SectionFlow(circuit.fluid, section);
  if (!flow || !WithinFlowRange(*flow)) {
    // A sum is what the branches give, not a figure of the section's.
    return section.flowFromBranches ? Refused(Field::BranchesSum, Rule::BranchesSumRange)
                                    : Refused(flowField, Rule::FlowRange);
  }
  for (const FittingCount& fitting : section.fittings) {
    if (fitting.count < 1) {
      return Refused(Field::Count, Rule::CountTooSmall);
    }
  }
  for (const NamedFigure& zeta : section.zetas) {
    if (!(zeta.value >= 0)) {
      return Refused(Field::Zeta, Rule::Negative);
    }
  }
  for (const NamedFigure& valve : section.valves) {
    if (!(valve.value > 0)) {
      return Refused(Field::Kv, Rule::KvNotPositive);
    }
  }
  for (const NamedFigure& component : section.components) {
    if (!(component.value >= 0)) {
      return Refused(Field::PressureDrop, Rule::Negative);
    }
  }
  const SectionFigures figures = CalculateSection(circuit, section, flow);
  if (figures.calculation.LossOverflow) {
    return Refused(Field::Length, Rule::LossTooLarge);
  }
  // A flow so small in so wide a pipe that the velocity the calculation
  // holds (four decimals of m/s) is none.
  if (figures.calculation.Velocity.Count() <= 0 || figures.calculation.Reynolds.Count() <= 0) {
    return Refused(flowField, Rule::FlowTooSmallForPipe);
  }
  // A series' bore the calculation holds no figures for at this flow (a
  // roughness near the diameter itself).
  if (figures.calculation.OutOfDomain) {
    return Refused(flowField, Rule::OutsideCalculation);
  }
  // Each part of the loss within what the window's loss holds, and so the
  // section's total within four of them.
  double zetaSum = 0;
  for (std::size_t i = 0; i < section.fittings.size(); ++i) {
    zetaSum += static_cast<double>(section.fittings[i].count) * figures.fittingK[i];
  }
  const double rho = figures.calculation.Density.ToDouble();
  const double v = figures.calculation.Velocity.ToDouble();
  if (!WholePascals(LocalLossPa(zetaSum, rho, v))) {
    return Refused(Field::Count, Rule::FiguresTooLarge);
  }
  if (!WholePascals(LocalLossPa(figures.zetaSum, rho, v))) {
    return Refused(Field::Zeta, Rule::FiguresTooLarge);
  }
  double valves = 0;
  for (const NamedFigure& valve : section.valves) {
    valves += ValveDropExactPa(*flow, valve.value, rho);
  }
  if (!WholePascals(valves)) {
    return Refused(Field::Kv, Rule::FiguresTooLarge);
  }
  double components = 0;
  for (const NamedFigure& component : section.components) {
    components += component.value * 1000.0;
  }
  if (!WholePascals(components)) {
    return Refused(Field::PressureDrop, Rule::FiguresTooLarge);
  }
  return std::nullopt;
}

std::vector<double> KindsK(const Circuit& circuit, const SectionFigures& figures, const Section& section) {
  std::vector<double> k;
  const std::optional<PipeBore> bore = BoreAt(circuit.pipeSeries, section.pipeType, section.size);
  if (!bore || figures.calculation.Reynolds.Count() <= 0) {
    return k;
  }
  const Fixed4 diameter = bore->innerDiameter;
  for (std::size_t kind = 0; kind < kFittingKindCount; ++kind) {
    k.push_back(LossCoefficient(circuit.fittingData, static_cast<FittingKind>(kind),
                                figures.calculation.Reynolds.ToDouble(), diameter));
  }
  return k;
}
