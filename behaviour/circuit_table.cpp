#include "circuit_table.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "circuit_texts.h"
#include "number_text.h"
#include "window_texts.h"

namespace {

constexpr std::array<CircuitColumnInfo, 17> kColumns{{
    {CircuitColumn::Label, "Szakasz", false, true},
    {CircuitColumn::PipeType, "Csőtípus", false, true},
    {CircuitColumn::Size, "Méret", false, true},
    {CircuitColumn::Length, "Hossz [m]", true, true},
    {CircuitColumn::Temperature, "Hőmérséklet [°C]", true, true},
    {CircuitColumn::Flow, "Térfogatáram [m3/h]", true, true},
    {CircuitColumn::HeatOutput, "Hőteljesítmény [kW]", true, true},
    {CircuitColumn::TemperatureDifference, "Hőfoklépcső [K]", true, true},
    {CircuitColumn::Velocity, "v [m/s]", true, false},
    {CircuitColumn::Gradient, "R [Pa/m]", true, false},
    {CircuitColumn::Friction, "Súrlódás [Pa]", true, false},
    {CircuitColumn::ZetaSum, "Σζ", true, false},
    {CircuitColumn::Local, "Helyi veszteség [Pa]", true, false},
    {CircuitColumn::Valves, "Szelepek [Pa]", true, false},
    {CircuitColumn::Components, "Berendezések [Pa]", true, false},
    {CircuitColumn::Total, "Összesen [Pa]", true, false},
    {CircuitColumn::Rating, "Minősítés", false, false},
}};

std::string Whole(std::int64_t value) { return std::to_string(value); }

}  // namespace

std::span<const CircuitColumnInfo> CircuitColumns() { return kColumns; }

std::string KilopascalText(std::int64_t pascals, std::string_view decimalSeparator) {
  const std::int64_t magnitude = std::llabs(pascals);
  std::string text = (pascals < 0 ? "-" : "") + std::to_string(magnitude / 1000);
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
  std::string name = std::to_string(index + 1) + ". szakasz";
  if (!section.label.empty()) {
    name += " („" + section.label + "”)";
  }
  return name;
}

std::string NewSectionLabel(std::size_t count) {
  return std::string(kNewSectionLabel) + " " + std::to_string(count + 1);
}

std::vector<std::string> SectionCells(const Section& section, const SectionFigures& figures,
                                      std::string_view decimalSeparator) {
  const std::string_view sep = decimalSeparator;
  std::vector<std::string> cells;
  cells.reserve(kColumns.size());
  for (const CircuitColumnInfo& column : kColumns) {
    switch (column.column) {
      case CircuitColumn::Label:
        cells.push_back(section.label);
        break;
      case CircuitColumn::PipeType:
        cells.emplace_back(PipeTypeText(section.pipeType));
        break;
      case CircuitColumn::Size:
        cells.emplace_back(SizeText(section.pipeType, section.size));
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
    }
  }
  return cells;
}
