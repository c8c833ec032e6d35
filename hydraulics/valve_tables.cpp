#include "valve_tables.h"

#include <cmath>
#include <limits>

#include "hydraulic_limits.h"

namespace {

// The position on a continuous table's straight lines at a Kv, and the Kv
// at a position.
double Along(double from, double to, double fromValue, double toValue, double at) {
  return from + (at - fromValue) * (to - from) / (toValue - fromValue);
}

}  // namespace

std::optional<Problem> CheckValveTable(const ValveTable& table) {
  const auto refused = [](Field field, Rule rule, std::optional<std::size_t> row = std::nullopt) {
    return Problem{field, rule, std::nullopt, row, {}, std::nullopt};
  };
  const auto holdsNul = [](const std::string& text) { return text.find('\0') != std::string::npos; };
  if (table.name.empty()) {
    return refused(Field::TableName, Rule::Empty);
  }
  if (holdsNul(table.name)) {
    return refused(Field::TableName, Rule::NulInText);
  }
  if (table.source.empty()) {
    return refused(Field::TableSource, Rule::Empty);
  }
  if (holdsNul(table.source)) {
    return refused(Field::TableSource, Rule::NulInText);
  }
  if (table.settings.empty()) {
    return refused(Field::TableRows, Rule::TableWithoutRows);
  }
  for (std::size_t i = 0; i < table.settings.size(); ++i) {
    const ValveSetting& row = table.settings[i];
    if (!(row.kv > 0) || !std::isfinite(row.kv)) {
      return refused(Field::TableKv, Rule::KvNotPositive, i);
    }
    if (!(row.kv >= kLeastValveKv && row.kv <= kMostValveKv)) {
      return refused(Field::TableKv, Rule::KvRange, i);
    }
    if (i > 0 && !(row.kv > table.settings[i - 1].kv)) {
      return refused(Field::TableKv, Rule::KvNotIncreasing, i);
    }
    if (table.kind == ValveKind::Stepped && row.setting.empty()) {
      return refused(Field::TableSetting, Rule::Empty, i);
    }
    if (holdsNul(row.setting)) {
      return refused(Field::TableSetting, Rule::NulInText, i);
    }
    if (table.kind == ValveKind::Continuous &&
        (!std::isfinite(row.position) || (i > 0 && !(row.position > table.settings[i - 1].position)))) {
      return refused(Field::TableSetting, Rule::PositionNotIncreasing, i);
    }
  }
  return std::nullopt;
}

ChosenSetting ChooseSetting(const ValveTable& table, double requiredKv) {
  const std::vector<ValveSetting>& rows = table.settings;
  const std::size_t last = rows.size() - 1;
  if (!(requiredKv < rows[last].kv)) {
    return {last, rows[last].position, rows[last].kv,
            false};  // fully open: the index circuit's, by construction
  }
  if (requiredKv < rows.front().kv) {
    return {0, rows.front().position, rows.front().kv, true};
  }
  if (table.kind == ValveKind::Stepped) {
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
      if (std::fabs(rows[i].kv - requiredKv) < std::fabs(rows[nearest].kv - requiredKv)) {
        nearest = i;
      }
    }
    return {nearest, rows[nearest].position, rows[nearest].kv, false};
  }
  // The position on the line between the two rows around the Kv, to one
  // decimal; the Kv of that position on the line it falls on.
  std::size_t i = 0;
  while (i + 2 < rows.size() && requiredKv > rows[i + 1].kv) {
    ++i;
  }
  const double exact = Along(rows[i].position, rows[i + 1].position, rows[i].kv, rows[i + 1].kv, requiredKv);
  double position = std::floor(exact * 10.0 + 0.5) / 10.0;
  position = std::fmin(std::fmax(position, rows.front().position), rows[last].position);
  std::size_t j = 0;
  while (j + 2 < rows.size() && position > rows[j + 1].position) {
    ++j;
  }
  const double kv = Along(rows[j].kv, rows[j + 1].kv, rows[j].position, rows[j + 1].position, position);
  return {j, position, kv, false};
}
