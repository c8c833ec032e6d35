#include "circuit_table.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "circuit_figures.h"
#include "circuit_texts.h"
#include "filled_text.h"
#include "formulas.h"
#include "number_text.h"
#include "valve_table_texts.h"
#include "window_lists.h"
#include "window_texts.h"

namespace {

constexpr std::array<CircuitColumnInfo, 22> kColumns{{
    {CircuitColumn::Label, {"Szakasz", "Section"}, false, true, {"Szakasz", "Section"}},
    {CircuitColumn::PipeType, {"Csőtípus", "Pipe type"}, false, true, {"Csőtípus", "Pipe type"}},
    {CircuitColumn::Size, {"Méret", "Size"}, false, true, {"Méret", "Size"}},
    {CircuitColumn::Length, {"Hossz [m]", "Length [m]"}, true, true, {"L [m]", "L [m]"}},
    {CircuitColumn::Temperature, {"Hőmérséklet [°C]", "Temperature [°C]"}, true, true, {"t [°C]", "t [°C]"}},
    {CircuitColumn::Flow, {"Térfogatáram [m3/óra]", "Flow [m³/h]"}, true, true, {"Q [m3/óra]", "Q [m³/h]"}},
    {CircuitColumn::HeatOutput,
     {"Hőteljesítmény [kW]", "Heat output [kW]"},
     true,
     true,
     {"P [kW]", "P [kW]"}},
    {CircuitColumn::TemperatureDifference,
     {"Hőfoklépcső [K]", "Temperature difference [K]"},
     true,
     true,
     {"ΔT [K]", "ΔT [K]"}},
    {CircuitColumn::Velocity, {"v [m/s]", "v [m/s]"}, true, false, {"v [m/s]", "v [m/s]"}},
    {CircuitColumn::Gradient, {"R [Pa/m]", "R [Pa/m]"}, true, false, {"R [Pa/m]", "R [Pa/m]"}},
    {CircuitColumn::Friction,
     {"Súrlódás [Pa]", "Friction [Pa]"},
     true,
     false,
     {"Súrlódás [Pa]", "Friction [Pa]"}},
    {CircuitColumn::ZetaSum, {"Σζ", "Σζ"}, true, false, {"Σζ", "Σζ"}},
    {CircuitColumn::Local,
     {"Helyi veszteség [Pa]", "Local loss [Pa]"},
     true,
     false,
     {"Helyi [Pa]", "Local [Pa]"}},
    {CircuitColumn::Valves, {"Szelepek [Pa]", "Valves [Pa]"}, true, false, {"Szelepek [Pa]", "Valves [Pa]"}},
    {CircuitColumn::Components,
     {"Berendezések [Pa]", "Components [Pa]"},
     true,
     false,
     {"Berend. [Pa]", "Comp. [Pa]"}},
    {CircuitColumn::Total, {"Összesen [Pa]", "Total [Pa]"}, true, false, {"Összesen [Pa]", "Total [Pa]"}},
    {CircuitColumn::Rating, {"Minősítés", "Rating"}, false, false, {"Minősítés", "Rating"}},
    {CircuitColumn::Share, {"Részarány [%]", "Share [%]"}, true, false, {"Rész [%]", "Share [%]"}},
    {CircuitColumn::Setting, {"Beállítás", "Setting"}, true, false, {"Beállítás", "Setting"}},
    {CircuitColumn::RequiredKv,
     {"Szükséges Kv [m3/h]", "Required Kv [m³/h]"},
     true,
     false,
     {"Szükséges Kv [m3/h]", "Required Kv [m³/h]"}},
    {CircuitColumn::ValveDrop,
     {"Szelep Δp [Pa]", "Valve Δp [Pa]"},
     true,
     false,
     {"Szelep Δp [Pa]", "Valve Δp [Pa]"}},
    {CircuitColumn::ResolvedPercent,
     {"A tervezett %-a", "% of design"},
     true,
     false,
     {"Kapott [%]", "Obtained [%]"}},
}};
constexpr std::size_t kReportColumns = 17;

std::string Whole(std::int64_t value) { return std::to_string(value); }

constexpr std::array<TerminalColumnInfo, 11> kTerminalColumns{{
    {TerminalColumn::Section, {"Fogyasztó", "Terminal"}, false},
    {TerminalColumn::Flow, {"Térfogatáram [m3/óra]", "Flow [m³/h]"}, true},
    {TerminalColumn::PathLoss, {"Út vesztesége [Pa]", "Path loss [Pa]"}, true},
    {TerminalColumn::Table, {"Szelep táblázata", "Valve table"}, false},
    {TerminalColumn::RequiredDrop, {"Szükséges nyomásesés [Pa]", "Required pressure drop [Pa]"}, true},
    {TerminalColumn::RequiredKv, {"Szükséges Kv [m3/h]", "Required Kv [m³/h]"}, true},
    {TerminalColumn::Setting, {"Beállítás", "Setting"}, true},
    {TerminalColumn::SettingKv, {"Kv a beállításon [m3/h]", "Kv at the setting [m³/h]"}, true},
    {TerminalColumn::ValveDrop, {"Szelep Δp [Pa]", "Valve Δp [Pa]"}, true},
    {TerminalColumn::ResolvedFlow,
     {"Beállítva kapott térfogatáram [m3/óra]", "Flow obtained as set [m³/h]"},
     true},
    {TerminalColumn::ResolvedPercent, {"A tervezett %-a", "% of design"}, true},
}};

}  // namespace

CellInput InputOf(CircuitColumn column) {
  switch (column) {
    case CircuitColumn::PipeType:
      return CellInput::PipeTypeList;
    case CircuitColumn::Size:
      return CellInput::SizeList;
    default:
      return CircuitViewColumns()[static_cast<std::size_t>(column)].input ? CellInput::Typed
                                                                          : CellInput::Figure;
  }
}

std::span<const CircuitColumnInfo> CircuitColumns() {
  return std::span<const CircuitColumnInfo>(kColumns).first(kReportColumns);
}

std::span<const CircuitColumnInfo> CircuitViewColumns() { return kColumns; }

std::string ShareText(std::int64_t part, std::int64_t whole, std::string_view decimalSeparator) {
  if (whole <= 0) {
    return "0";
  }
  // Tenths of a per cent, rounded half up.
  const auto tenths = static_cast<std::int64_t>(
      std::floor(static_cast<double>(part) * 1000.0 / static_cast<double>(whole) + 0.5));
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) {
    text += std::string(decimalSeparator) + std::to_string(tenths % 10);
  }
  return text;
}

std::string KilopascalText(std::int64_t pascals, std::string_view decimalSeparator) {
  const std::int64_t magnitude = std::llabs(pascals);
  std::string text(pascals < 0 ? "-" : "");
  text += std::to_string(magnitude / 1000);
  std::string fraction = std::to_string(1000 + magnitude % 1000).substr(1);
  while (!fraction.empty() && fraction.back() == '0') {
    fraction.pop_back();
  }
  if (!fraction.empty()) {
    text += std::string(decimalSeparator) + fraction;
  }
  return text;
}

std::string PumpHeadText(double metres, std::string_view decimalSeparator) {
  return FormatNumber(metres, decimalSeparator);
}

std::string ZetaText(double zeta, std::string_view decimalSeparator) {
  return FormatNumber(std::floor(zeta * 100.0 + 0.5) / 100.0, decimalSeparator);
}

std::string SectionName(std::size_t index, const Section& section) {
  std::string name = Filled(kSectionPlace, {std::to_string(index + 1)});
  if (!section.label.empty()) {
    name += Filled(kQuotedLabel, {section.label});
  }
  return name;
}

std::span<const TerminalColumnInfo> TerminalColumns() { return kTerminalColumns; }

std::string PercentText(double percent, std::string_view decimalSeparator) {
  return FormatNumber(std::floor(percent * 10.0 + 0.5) / 10.0, decimalSeparator);
}

std::string KvText(double kv, std::string_view decimalSeparator) {
  if (!std::isfinite(kv)) {
    return "–";
  }
  return FormatNumber(std::floor(kv * 1000.0 + 0.5) / 1000.0, decimalSeparator);
}

std::vector<std::string> TerminalCells(const Circuit& circuit, const CircuitFigures& figures,
                                       const TerminalFigures& terminal, std::string_view decimalSeparator) {
  std::vector<std::string> cells;
  cells.reserve(kTerminalColumns.size());
  const std::optional<PresettingFigures>& p = terminal.presetting;
  const ResolvedTerminal* resolved = nullptr;
  for (const ResolvedTerminal& r : figures.resolution.terminals) {
    resolved = r.section == terminal.section ? &r : resolved;
  }
  for (const TerminalColumnInfo& column : kTerminalColumns) {
    switch (column.column) {
      case TerminalColumn::Section:
        cells.push_back(SectionName(terminal.section, circuit.sections[terminal.section]));
        break;
      case TerminalColumn::Flow:
        cells.push_back(FormatNumber(figures.sections[terminal.section].flow, decimalSeparator));
        break;
      case TerminalColumn::PathLoss:
        cells.push_back(Whole(terminal.pathPa));
        break;
      case TerminalColumn::Table:
        cells.push_back(p ? circuit.valveTables[p->table].name : std::string());
        break;
      case TerminalColumn::RequiredDrop:
        cells.push_back(p ? Whole(p->requiredDropPa) : std::string());
        break;
      case TerminalColumn::RequiredKv:
        cells.push_back(p ? KvText(p->requiredKv, decimalSeparator) : std::string());
        break;
      case TerminalColumn::Setting:
        cells.push_back(p ? SettingText(circuit.valveTables[p->table], p->chosen, decimalSeparator)
                          : std::string());
        break;
      case TerminalColumn::SettingKv:
        cells.push_back(p ? KvText(p->chosen.kv, decimalSeparator) : std::string());
        break;
      case TerminalColumn::ValveDrop:
        cells.push_back(p ? Whole(p->dropPa) : std::string());
        break;
      case TerminalColumn::ResolvedFlow:
        cells.push_back(resolved != nullptr ? FormatNumber(resolved->flow, decimalSeparator) : std::string());
        break;
      case TerminalColumn::ResolvedPercent:
        cells.push_back(resolved != nullptr ? PercentText(resolved->percent, decimalSeparator)
                                            : std::string());
        break;
    }
  }
  return cells;
}

std::string NewSectionLabel(std::size_t count) {
  return std::string(kNewSectionLabel) + " " + std::to_string(count + 1);
}

std::vector<std::string> SectionCells(const Section& section, std::span<const PipeSeries> series,
                                      const SectionFigures& figures, std::string_view decimalSeparator) {
  const std::string_view sep = decimalSeparator;
  std::vector<std::string> cells;
  cells.reserve(kColumns.size());
  for (const CircuitColumnInfo& column : CircuitColumns()) {
    switch (column.column) {
      case CircuitColumn::Label:
        cells.push_back(section.label);
        break;
      case CircuitColumn::PipeType:
        cells.emplace_back(PipeTypeText(section.pipeType, series));
        break;
      case CircuitColumn::Size:
        cells.emplace_back(SizeText(section.pipeType, section.size, series));
        break;
      case CircuitColumn::Length:
        cells.push_back(FormatNumber(section.length, sep));
        break;
      case CircuitColumn::Temperature:
        cells.push_back(FormatNumber(section.temperature, sep));
        break;
      case CircuitColumn::Flow:
        cells.push_back(FormatNumber(figures.flow, sep));
        break;
      case CircuitColumn::HeatOutput:
        cells.push_back(section.heat ? FormatNumber(section.heat->output, sep) : std::string());
        break;
      case CircuitColumn::TemperatureDifference:
        cells.push_back(section.heat ? FormatNumber(section.heat->difference, sep) : std::string());
        break;
      case CircuitColumn::Velocity:
        cells.push_back(FormatNumber(figures.calculation.Velocity, sep));
        break;
      case CircuitColumn::Gradient:
        cells.push_back(GradientText(figures.calculation.Gradient, sep));
        break;
      case CircuitColumn::Friction:
        cells.push_back(Whole(figures.frictionPa));
        break;
      case CircuitColumn::ZetaSum:
        cells.push_back(ZetaText(figures.zetaSum, sep));
        break;
      case CircuitColumn::Local:
        cells.push_back(Whole(figures.localPa));
        break;
      case CircuitColumn::Valves:
        cells.push_back(Whole(figures.valvesPa));
        break;
      case CircuitColumn::Components:
        cells.push_back(Whole(figures.componentsPa));
        break;
      case CircuitColumn::Total:
        cells.push_back(Whole(figures.totalPa));
        break;
      case CircuitColumn::Rating:
        cells.emplace_back(RatingWords(figures.calculation.band));
        break;
      default:
        break;  // the windows' own
    }
  }
  return cells;
}

std::vector<std::string> SectionViewCells(const Circuit& circuit, const CircuitFigures& figures,
                                          std::size_t section, const TerminalFigures* terminal,
                                          const ResolvedTerminal* resolved,
                                          std::string_view decimalSeparator) {
  const SectionFigures& own = figures.sections[section];
  std::vector<std::string> cells =
      SectionCells(circuit.sections[section], circuit.pipeSeries, own, decimalSeparator);
  cells.push_back(ShareText(own.totalPa, figures.totalPa, decimalSeparator));
  const PresettingFigures* p = terminal != nullptr && terminal->presetting ? &*terminal->presetting : nullptr;
  if (p != nullptr) {
    cells.push_back(SettingText(circuit.valveTables[p->table], p->chosen, decimalSeparator));
    cells.push_back(KvText(p->requiredKv, decimalSeparator));
    cells.push_back(Whole(p->dropPa));
  } else {
    cells.insert(cells.end(), 3, std::string());
  }
  cells.push_back(resolved != nullptr ? PercentText(resolved->percent, decimalSeparator) : std::string());
  return cells;
}
