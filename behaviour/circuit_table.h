// The circuit's table, one row a section, as every face shows it (the
// desktop's window, the web page, the sheet, the command line): the columns
// with their captions, and each section's texts in them, numbers written
// with the separator given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "caption_text.h"
#include "circuit.h"
#include "circuit_figures.h"
#include "formulas.h"
#include "language.h"

enum class CircuitColumn {
  Label,
  PipeType,
  Size,
  Length,
  Temperature,
  Flow,
  HeatOutput,
  TemperatureDifference,
  Velocity,
  Gradient,
  Friction,
  ZetaSum,
  Local,
  Valves,
  Components,
  Total,
  Rating,
  // Shown by the windows only, not in the report, the sheet or the copy:
  Share,            // the section's part of the circuit's loss [%]
  Setting,          // a terminal's presetting: the position chosen on its valve's table
  RequiredKv,       // the Kv its valve needs at the design flow [m3/h]
  ValveDrop,        // its valve's drop at that setting [Pa]
  ResolvedPercent,  // the flow it gets with every valve as set, of its design flow [%]
};

struct CircuitColumnInfo {
  CircuitColumn column;
  Wording caption;     // "Súrlódás [Pa]", also the column's accessible name
  bool number = true;  // right-aligned
  bool input = false;  // typed or chosen by the user; the others are figures
  Wording heading;     // the caption where a window has little room: "L [m]"
};

// How a column's cell is given: a figure the circuit calculates, typed,
// or chosen from the pipe types' or the section's pipe type's sizes' list.
enum class CellInput { Figure, Typed, PipeTypeList, SizeList };
CellInput InputOf(CircuitColumn column);

// The sections' table as the report, the sheet and the copy write it.
std::span<const CircuitColumnInfo> CircuitColumns();
// The table as the windows show it: the report's columns, then the ones
// only shown (a column's position is its CircuitColumn's value).
std::span<const CircuitColumnInfo> CircuitViewColumns();

// A section's row: one text for each column, in CircuitColumns() order.
// The heat output and difference are empty where the section has its own
// flow; the gradient is "-" from 10 000 Pa/m, as the window writes it.
std::vector<std::string> SectionCells(const Section& section, std::span<const PipeSeries> series,
                                      const SectionFigures& figures, std::string_view decimalSeparator);

// The same with the texts of the windows' own columns after them, in
// CircuitViewColumns() order: the share of the circuit's loss, and for a
// terminal (given) its presetting and (resolved) the share of its design
// flow it gets; empty where there are none.
std::vector<std::string> SectionViewCells(const Circuit& circuit, const CircuitFigures& figures,
                                          std::size_t section, const TerminalFigures* terminal,
                                          const ResolvedTerminal* resolved,
                                          std::string_view decimalSeparator);
// A part of a whole in per cent, to one decimal: "71,1"; "0" of nothing.
std::string ShareText(std::int64_t part, std::int64_t whole, std::string_view decimalSeparator);

// The terminals' table: each terminal's flow and path loss, and its
// presetting (the valve's table, the drop and Kv it needs, the setting and
// its Kv, the valve's drop at that setting), and the flow it gets with
// every valve as set (and its percentage of the design flow), as every
// face shows it.
enum class TerminalColumn {
  Section,
  Flow,
  PathLoss,
  Table,
  RequiredDrop,
  RequiredKv,
  Setting,
  SettingKv,
  ValveDrop,
  ResolvedFlow,
  ResolvedPercent,
};

struct TerminalColumnInfo {
  TerminalColumn column;
  Wording caption;
  bool number = true;
};

std::span<const TerminalColumnInfo> TerminalColumns();
// A terminal's texts, in TerminalColumns() order; the presetting's empty
// for a terminal without a presetting valve.
std::vector<std::string> TerminalCells(const Circuit& circuit, const CircuitFigures& figures,
                                       const TerminalFigures& terminal, std::string_view decimalSeparator);
// A percentage to one decimal: "112,4".
std::string PercentText(double percent, std::string_view decimalSeparator);
// A Kv [m3/h] to three decimals ("–" for one beyond any valve's).
std::string KvText(double kv, std::string_view decimalSeparator);

// Whole pascals as kilopascals: 25471 is "25,471".
std::string KilopascalText(std::int64_t pascals, std::string_view decimalSeparator);
// The pump head in metres, two decimals at most.
std::string PumpHeadText(double metres, std::string_view decimalSeparator);
// A sum of loss coefficients or a K, to two decimals (half up).
std::string ZetaText(double zeta, std::string_view decimalSeparator);
// A section as messages and marks name it: "2. szakasz („Kazán – osztó”)".
std::string SectionName(std::size_t index, const Section& section);
// The label a new section gets in a circuit of `count` sections: "Szakasz 3".
std::string NewSectionLabel(std::size_t count);
