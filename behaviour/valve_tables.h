// A presetting valve's table, as its maker's data sheet (or a measurement)
// gives it: the valve's positions in order of increasing Kv [m3/h]. For a
// thermostatic radiator valve, the Kv the maker gives at 2 K proportional
// band, not its Kvs. A stepped valve has named positions ("1" ... "8",
// "N"); a continuous one (a handwheel) numbered positions between which Kv
// varies in a straight line.
//
// A terminal's setting is found on its table from the Kv it needs: on a
// stepped table the row whose Kv is nearest; on a continuous one the
// position on the straight line between the two rows around the Kv,
// rounded to one decimal, with the Kv of that rounded position on the same
// line (below the first row: the first; above the last: the last).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class ValveKind { Stepped, Continuous };

struct ValveSetting {
  std::string setting;  // the position as the table names it: "4", "N", "2.5"
  double position = 0;  // a continuous table's position as a number
  double kv = 0;        // m3/h
  friend bool operator==(const ValveSetting&, const ValveSetting&) = default;
};

struct ValveTable {
  std::string name;
  std::string source;  // the maker's data sheet, or a measurement
  ValveKind kind = ValveKind::Stepped;
  std::vector<ValveSetting> settings;  // Kv strictly increasing
  friend bool operator==(const ValveTable&, const ValveTable&) = default;
};

// How a kind is written in the file.
std::string_view ValveKindKey(ValveKind kind);
std::optional<ValveKind> ValveKindOf(std::string_view key);

// Why a table cannot be used: the key of the file format and the message;
// nullopt where it can. `entry` is the row (0-based) where the fault lies.
struct ValveTableProblem {
  std::string key;
  std::optional<std::size_t> entry;
  std::string message;
};
std::optional<ValveTableProblem> CheckValveTable(const ValveTable& table);

// The setting of a table for a required Kv [m3/h] (infinite: fully open).
struct ChosenSetting {
  std::size_t row = 0;      // a stepped table's row
  double position = 0;      // a continuous table's position, to one decimal
  double kv = 0;            // m3/h, at that setting
  bool belowTable = false;  // the Kv required is below the table's smallest
  friend bool operator==(const ChosenSetting&, const ChosenSetting&) = default;
};
ChosenSetting ChooseSetting(const ValveTable& table, double requiredKv);
// The setting as the table names it ("4"), or the position to one decimal
// with the separator given ("2,5").
std::string SettingText(const ValveTable& table, const ChosenSetting& chosen,
                        std::string_view decimalSeparator);
// The Kv of a valve fully open: its table's last row.
inline double FullyOpenKv(const ValveTable& table) { return table.settings.back().kv; }
