#include "circuit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "circuit_resolve.h"
#include "circuit_table.h"
#include "circuit_texts.h"
#include "circuit_tree.h"
#include "filled_text.h"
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

SectionFigures CalculateSection(const Circuit& circuit, const Section& section,
                                std::optional<double> carried) {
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
  out.calculation = Calculate(
      CalcInputs{*fluid, size.InnerDiameter, size.SmoothnessRatio, *temperature, *flow, *length}, ".");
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

namespace {

// A figure of the warnings: a flow [m3/h], a Kv [m3/h] to three decimals, a
// pressure drop in kPa.
std::string FlowText(double flow) { return FormatNumber(flow, ","); }
std::string KvText(double kv) { return FormatNumber(std::floor(kv * 1000.0 + 0.5) / 1000.0, ","); }

const ValveTable* TableNamed(const Circuit& circuit, const std::optional<std::string>& name) {
  if (!name) {
    return nullptr;
  }
  for (const ValveTable& table : circuit.valveTables) {
    if (table.name == *name) {
      return &table;
    }
  }
  return nullptr;
}

// The flow each section carries: its own, or (for one that carries its
// branches') the sum of its branches' flows, each as the flow field would
// read it, to four decimals, summed exactly; none where a flow is missing.
std::vector<std::optional<double>> CarriedFlows(const Circuit& circuit, const CircuitTree& tree) {
  const std::size_t count = circuit.sections.size();
  std::vector<std::optional<double>> flows(count);
  for (std::size_t i = count; i-- > 0;) {
    const Section& section = circuit.sections[i];
    if (!section.flowFromBranches || tree.IsTerminal(i)) {
      flows[i] = SectionFlow(circuit.fluid, section);
      continue;
    }
    std::int64_t sum = 0;
    bool whole = true;
    for (const std::size_t branch : tree.branches[i]) {
      const std::optional<Fixed4> flow = flows[branch] ? ShownFixed4(*flows[branch]) : std::nullopt;
      whole = whole && flow && flow->Count() <= Fixed4::FromWhole(1000000).Count();
      sum += whole ? flow->Count() : 0;
    }
    if (whole) {
      flows[i] = Fixed4::FromCount(sum).ToDouble();
    }
  }
  return flows;
}

// The sum of a section's branches' flows, to compare with its own.
std::optional<Fixed4> BranchesSum(const CircuitTree& tree, const std::vector<std::optional<double>>& flows,
                                  std::size_t section) {
  std::int64_t sum = 0;
  for (const std::size_t branch : tree.branches[section]) {
    const std::optional<Fixed4> flow = flows[branch] ? ShownFixed4(*flows[branch]) : std::nullopt;
    if (!flow) {
      return std::nullopt;
    }
    sum += flow->Count();
  }
  return Fixed4::FromCount(sum);
}

}  // namespace

std::optional<Problem> CheckCircuit(const Circuit& circuit, std::string_view decimalSeparator,
                                    std::optional<std::size_t> changed) {
  const auto at = [](std::size_t section, std::string key, std::string message) {
    return Problem{std::move(key), std::move(message), section};
  };
  std::vector<std::string_view> names;
  for (const ValveTable& table : circuit.valveTables) {
    if (std::optional<ValveTableProblem> problem = CheckValveTable(table)) {
      return Problem{problem->key, problem->message, std::nullopt};
    }
    if (std::find(names.begin(), names.end(), table.name) != names.end()) {
      return Problem{"name", Filled(kTableNameTwice, {table.name}), std::nullopt};
    }
    names.push_back(table.name);
  }
  for (std::size_t i = 0; i < circuit.sections.size(); ++i) {
    const std::optional<std::size_t>& parent = circuit.sections[i].parent;
    if (parent && *parent >= i) {
      return at(i, "parent", std::string(kParentNotEarlier));
    }
  }
  const CircuitTree tree = TreeOf(circuit);
  const std::vector<std::optional<double>> flows = CarriedFlows(circuit, tree);
  std::vector<bool> check(circuit.sections.size(), !changed);
  if (changed && *changed < circuit.sections.size()) {
    for (const std::size_t section : PathOf(circuit, *changed)) {
      check[section] = true;
    }
  }
  for (std::size_t i = 0; i < circuit.sections.size(); ++i) {
    const Section& section = circuit.sections[i];
    if (tree.IsTerminal(i) && section.flowFromBranches) {
      return at(i, "flow_m3h", std::string(kTerminalWithoutFlow));
    }
    if (section.presetting && !tree.IsTerminal(i)) {
      return at(i, "presetting", std::string(kPresettingOnBranching));
    }
    if (section.presetting && TableNamed(circuit, section.presetting) == nullptr) {
      return at(i, "presetting", Filled(kNoSuchTable, {*section.presetting}));
    }
  }
  for (std::size_t i = 0; i < circuit.sections.size(); ++i) {
    const Section& section = circuit.sections[i];
    if (!check[i]) {
      continue;
    }
    if (std::optional<Problem> problem = CheckSection(circuit, section, decimalSeparator,
                                                      flows[i] ? flows[i] : std::optional<double>(-1))) {
      problem->section = i;
      return problem;
    }
  }
  return std::nullopt;
}

CircuitFigures CalculateCircuit(const Circuit& circuit, bool resolve) {
  CircuitFigures out;
  const std::size_t count = circuit.sections.size();
  const CircuitTree tree = TreeOf(circuit);
  const std::vector<std::optional<double>> flows = CarriedFlows(circuit, tree);
  out.sections.reserve(count);
  out.pathPa.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const Section& section = circuit.sections[i];
    out.sections.push_back(flows[i] ? CalculateSection(circuit, section, flows[i]) : SectionFigures{});
    const std::optional<std::size_t> parent = ParentOf(circuit, i);
    out.pathPa.push_back(out.sections.back().totalPa + (parent ? out.pathPa[*parent] : 0));
    // A flow of its own below what its branches carry.
    if (!tree.IsTerminal(i) && !section.flowFromBranches && flows[i]) {
      const std::optional<Fixed4> own = ShownFixed4(*flows[i]);
      const std::optional<Fixed4> branches = BranchesSum(tree, flows, i);
      if (own && branches && *own < *branches) {
        out.warnings.push_back({i, WarningCode::FlowBelowBranches,
                                SectionName(i, section) + ": " +
                                    Filled(kWarnFlowBelowBranches,
                                           {FlowText(own->ToDouble()), FlowText(branches->ToDouble())})});
      }
    }
  }
  // The terminals, their presetting valves fully open, and the index circuit.
  for (const std::size_t t : tree.terminals) {
    TerminalFigures terminal{t, out.pathPa[t], 0, std::nullopt};
    if (const ValveTable* table = TableNamed(circuit, circuit.sections[t].presetting)) {
      terminal.openValvePa = ValveDropPa(out.sections[t].flow, FullyOpenKv(*table),
                                         out.sections[t].calculation.Density.ToDouble());
      PresettingFigures presetting;
      presetting.table = static_cast<std::size_t>(table - circuit.valveTables.data());
      terminal.presetting = presetting;
    }
    if (!out.index || terminal.pathPa + terminal.openValvePa >
                          out.terminals[*out.index].pathPa + out.terminals[*out.index].openValvePa) {
      out.index = out.terminals.size();
    }
    out.terminals.push_back(terminal);
  }
  if (!out.index) {
    return out;
  }
  const TerminalFigures& index = out.terminals[*out.index];
  out.totalPa = index.pathPa + index.openValvePa;
  const std::vector<std::size_t> path = PathOf(circuit, index.section);
  for (const std::size_t section : path) {
    if (!out.largest || out.sections[section].totalPa > out.sections[*out.largest].totalPa) {
      out.largest = section;
    }
  }
  out.index = index.section;
  const double rho = out.sections[path.front()].calculation.Density.ToDouble();
  if (rho > 0) {
    const double head = static_cast<double>(out.totalPa) * (1.0 + circuit.marginPercent / 100.0) / 9.81 / rho;
    out.pumpHead = std::floor(head * 100.0) / 100.0;
  }
  // Each terminal's presetting: the drop its valve must take so that its
  // path comes to the circuit's loss, and the setting that takes it.
  for (TerminalFigures& terminal : out.terminals) {
    if (!terminal.presetting) {
      continue;
    }
    PresettingFigures& p = *terminal.presetting;
    const ValveTable& table = circuit.valveTables[p.table];
    const SectionFigures& figures = out.sections[terminal.section];
    const double rho = figures.calculation.Density.ToDouble();
    p.requiredDropPa = out.totalPa - terminal.pathPa;
    p.requiredKv =
        p.requiredDropPa > 0
            ? figures.flow * std::sqrt(100000.0 * rho / 1000.0 / static_cast<double>(p.requiredDropPa))
            : std::numeric_limits<double>::infinity();
    p.chosen = ChooseSetting(table, p.requiredKv);
    p.dropPa = ValveDropPa(figures.flow, p.chosen.kv, rho);
    const std::string name = SectionName(terminal.section, circuit.sections[terminal.section]) + ": ";
    if (p.chosen.belowTable) {
      out.warnings.push_back({terminal.section, WarningCode::ThrottleBeyondTable,
                              name + Filled(kWarnThrottleBeyondTable, {table.name, KvText(p.requiredKv),
                                                                       KvText(table.settings.front().kv)})});
    }
    if (p.requiredDropPa > kMostQuietDropPa) {
      out.warnings.push_back({terminal.section, WarningCode::NoiseRisk,
                              name + Filled(kWarnNoiseRisk, {KilopascalText(p.requiredDropPa, ",")})});
    }
  }
  if (resolve) {
    Resolve(circuit, out);
  }
  std::stable_sort(out.warnings.begin(), out.warnings.end(),
                   [](const CircuitWarning& a, const CircuitWarning& b) {
                     return a.section.value_or(SIZE_MAX) < b.section.value_or(SIZE_MAX);
                   });
  return out;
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
