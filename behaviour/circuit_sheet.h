// A circuit's printed sheet and what is copied of it, as data, for every
// face to draw: the program's name and version with the time, the
// circuit's name, fluid, fitting data and its source, margin, every
// section's row (the gradient on its band's colour, the largest
// contributor marked), the totals and the pump head. Copied, the table is
// tab-separated text and an HTML table, every figure its own cell.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "circuit.h"
#include "circuit_report.h"
#include "circuit_table.h"

struct CircuitSheet {
  std::string documentTitle;  // "Sorvane - Flow – körlap", as a PDF names it
  std::string creator;        // "Sorvane - Flow 1.0.0"
  std::string heading;        // the program's name and version
  std::string time;           // "Nyomtatás ideje: " and when
  std::string_view subtitle;
  CaptionedValues facts;
  std::vector<CircuitColumnInfo> columns;
  std::vector<std::vector<std::string>> rows;
  std::vector<RatingBand> bands;  // each row's, for its gradient's cell
  std::optional<std::size_t> largest;
  CaptionedValues totals;
};

CircuitSheet MakeCircuitSheet(const Circuit& circuit, const CircuitFigures& figures,
                              std::string_view decimalSeparator, std::string_view printedAt);

std::string CircuitTableText(const Circuit& circuit, const CircuitFigures& figures,
                             std::string_view decimalSeparator);
std::string CircuitTableHtml(const Circuit& circuit, const CircuitFigures& figures,
                             std::string_view decimalSeparator);
