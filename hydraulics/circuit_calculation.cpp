#include "circuit_calculation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "circuit_resolve.h"
#include "circuit_tree.h"
#include "formulas.h"
#include "hydraulic_limits.h"
#include "number_text.h"
#include "section_figures.h"

namespace {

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

std::optional<Problem> CheckCircuit(const Circuit& circuit, std::optional<std::size_t> changed) {
  const auto at = [](std::size_t section, Field field, Rule rule, std::string name = {}) {
    return Problem{field, rule, section, std::nullopt, std::move(name), std::nullopt};
  };
  // Distinct names, in one pass (a file may hold tens of thousands).
  std::unordered_set<std::string_view> names;
  names.reserve(circuit.valveTables.size());
  for (const ValveTable& table : circuit.valveTables) {
    if (std::optional<Problem> problem = CheckValveTable(table)) {
      return problem;
    }
    if (!names.insert(table.name).second) {
      return Problem{Field::TableName, Rule::TableNameTwice, std::nullopt,
                     std::nullopt,     table.name,           std::nullopt};
    }
  }
  std::unordered_set<std::string_view> seriesNames;
  seriesNames.reserve(circuit.pipeSeries.size());
  for (std::size_t i = 0; i < circuit.pipeSeries.size(); ++i) {
    const PipeSeries& series = circuit.pipeSeries[i];
    if (std::optional<Problem> problem = CheckPipeSeries(series)) {
      problem->series = i;
      return problem;
    }
    if (!seriesNames.insert(series.name).second) {
      return Problem{Field::SeriesName, Rule::SeriesNameTwice, std::nullopt, std::nullopt, series.name, i};
    }
  }
  for (std::size_t i = 0; i < circuit.sections.size(); ++i) {
    const std::optional<std::size_t>& parent = circuit.sections[i].parent;
    if (parent && *parent >= i) {
      return at(i, Field::Parent, Rule::ParentNotEarlier);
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
      return at(i, Field::Flow, Rule::TerminalWithoutFlow);
    }
    if (section.presetting && !tree.IsTerminal(i)) {
      return at(i, Field::Presetting, Rule::PresettingOnBranching);
    }
    if (section.presetting && TableNamed(circuit, section.presetting) == nullptr) {
      return at(i, Field::Presetting, Rule::NoSuchTable, *section.presetting);
    }
  }
  // A sum its branches carry out of range is told only where no branch is
  // refused: a branch's own fault is what the user wrote.
  std::optional<Problem> sum;
  for (std::size_t i = 0; i < circuit.sections.size(); ++i) {
    const Section& section = circuit.sections[i];
    if (!check[i]) {
      continue;
    }
    if (std::optional<Problem> problem =
            CheckSection(circuit, section, flows[i] ? flows[i] : std::optional<double>(-1))) {
      problem->section = i;
      if (problem->rule != Rule::BranchesSumRange) {
        return problem;
      }
      if (!sum) {
        sum = problem;
      }
    }
  }
  return sum;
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
        out.warnings.push_back({i, WarningCode::FlowBelowBranches, {own->ToDouble(), branches->ToDouble()}});
      }
    }
  }
  // The terminals, their presetting valves fully open, and the index circuit.
  for (const std::size_t t : tree.terminals) {
    TerminalFigures terminal{t, out.pathPa[t], 0, 0, std::nullopt};
    if (const ValveTable* table = TableNamed(circuit, circuit.sections[t].presetting)) {
      const double rho = out.sections[t].calculation.Density.ToDouble();
      terminal.openValveExactPa = ValveDropExactPa(out.sections[t].flow, FullyOpenKv(*table), rho);
      terminal.openValvePa = ValveDropPa(out.sections[t].flow, FullyOpenKv(*table), rho);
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
  // The loss the pump must overcome before it is rounded to whole pascals:
  // what each valve's required Kv follows from.
  const double totalExactPa = static_cast<double>(index.pathPa) + index.openValveExactPa;
  const std::vector<std::size_t> path = PathOf(circuit, index.section);
  for (const std::size_t section : path) {
    if (!out.largest || out.sections[section].totalPa > out.sections[*out.largest].totalPa) {
      out.largest = section;
    }
  }
  out.index = index.section;
  out.pumpHead = PumpHeadWithMargin(out.totalPa, circuit.marginPercent,
                                    out.sections[path.front()].calculation.Density.ToDouble());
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
    p.requiredKv = RequiredKv(figures.flow, totalExactPa - static_cast<double>(terminal.pathPa), rho);
    // The index circuit's valve is fully open, by construction.
    p.chosen = ChooseSetting(
        table, terminal.section == *out.index ? std::numeric_limits<double>::infinity() : p.requiredKv);
    p.dropPa = ValveDropPa(figures.flow, p.chosen.kv, rho);
    if (p.chosen.belowTable) {
      out.warnings.push_back(
          {terminal.section, WarningCode::ThrottleBeyondTable, {p.requiredKv, table.settings.front().kv}});
    }
    if (p.requiredDropPa > kMostQuietDropPa) {
      out.warnings.push_back(
          {terminal.section, WarningCode::NoiseRisk, {static_cast<double>(p.requiredDropPa)}});
    }
  }
  if (resolve) {
    Resolve(circuit, out);
  }
  // In list order of their sections, the circuit's own last; kept in the
  // order they came in otherwise.
  std::stable_sort(out.warnings.begin(), out.warnings.end(),
                   [](const CircuitWarning& a, const CircuitWarning& b) {
                     return a.section.value_or(SIZE_MAX) < b.section.value_or(SIZE_MAX);
                   });
  return out;
}
