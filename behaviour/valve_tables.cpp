#include "valve_tables.h"

#include <cmath>
#include <limits>

#include "circuit_texts.h"
#include "number_text.h"

namespace {

// The position on a continuous table's straight lines at a Kv, and the Kv
// at a position.
double Along(double from, double to, double fromValue, double toValue, double at) {
  return from + (at - fromValue) * (to - from) / (toValue - fromValue);
}

}  // namespace

std::string_view ValveKindKey(ValveKind kind) {
  return kind == ValveKind::Stepped ? "stepped" : "continuous";
}

std::optional<ValveKind> ValveKindOf(std::string_view key) {
  if (key == "stepped") {
    return ValveKind::Stepped;
  }
  if (key == "continuous") {
    return ValveKind::Continuous;
  }
  return std::nullopt;
}

std::optional<ValveTableProblem> CheckValveTable(const ValveTable& table) {
  if (table.name.empty()) {
    return ValveTableProblem{"name", std::nullopt, std::string(kTableNameEmpty)};
  }
  if (table.source.empty()) {
    return ValveTableProblem{"source", std::nullopt, std::string(kTableSourceEmpty)};
  }
  if (table.settings.empty()) {
    return ValveTableProblem{"settings", std::nullopt, std::string(kTableWithoutRows)};
  }
  for (std::size_t i = 0; i < table.settings.size(); ++i) {
    const ValveSetting& row = table.settings[i];
    if (!(row.kv > 0) || !std::isfinite(row.kv)) {
      return ValveTableProblem{"kv_m3h", i, std::string(kKvNotPositive)};
    }
    if (i > 0 && !(row.kv > table.settings[i - 1].kv)) {
      return ValveTableProblem{"kv_m3h", i, std::string(kKvNotIncreasing)};
    }
    if (table.kind == ValveKind::Stepped && row.setting.empty()) {
      return ValveTableProblem{"setting", i, std::string(kSettingEmpty)};
    }
    if (table.kind == ValveKind::Continuous &&
        (!std::isfinite(row.position) || (i > 0 && !(row.position > table.settings[i - 1].position)))) {
      return ValveTableProblem{"setting", i, std::string(kPositionNotIncreasing)};
    }
  }
  return std::nullopt;
}

std::string SettingText(const ValveTable& table, const ChosenSetting& chosen,
                        std::string_view decimalSeparator) {
  if (table.kind == ValveKind::Stepped) {
    return chosen.row < table.settings.size() ? table.settings[chosen.row].setting : std::string();
  }
  return FormatNumber(chosen.position, decimalSeparator);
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
