// The results the window shows, one row each in the results panel's order.
// The window's value labels, the record on the clipboard, the calculation
// sheet and the web page all read this table: a new result is one more row.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "language.h"
#include "pressure_loss.h"

struct ResultRow {
  Wording caption;                 // as the window writes it: "Tömegáram [kg/s]:"
  Wording name;                    // for screen readers: "Tömegáram [kg/s]"
  Wording quantity;                // in the record and on the sheet: "Tömegáram"
  Wording unit;                    // "kg/s"; empty for a number without one
  std::string ResultTexts::*text;  // which of Calculate's texts it shows
  // Shown only once the too-high message is closed: until then the window
  // still shows the previous calculation's figure here.
  bool afterTooHighMessage = false;
};

std::span<const ResultRow> ResultRows();

// The position in ResultRows() of the row that shows this text.
std::size_t RowIndexOf(std::string ResultTexts::*text);

// The row's text of a calculation.
inline const std::string& RowText(const ResultRow& row, const ResultTexts& texts) { return texts.*row.text; }
