// The calculation sheet as data, top to bottom, for every face to draw: the
// program's name and version with the time of the calculation, the
// subtitle, the inputs and the results under their panels' titles, the
// rating bar with the gradient, the legend with the band framed heavier,
// and the note that only straight pipe sections are calculated. The desktop
// paints it on a printer's page, the web page lays it out for its print
// style sheet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calculation_record.h"
#include "window_colours.h"

// A titled table of caption, value and unit. Numbers stand right-aligned in
// a column of their own, their units beside them; names stand left, each
// with its unit after it.
struct SheetTable {
  std::string_view title;
  std::vector<RecordLine> lines;
  bool numbers = false;
};

struct SheetSwatch {
  std::string_view words;
  RatingBand band = RatingBand::Low;
  Rgb colour{};
  bool chosen = false;  // the calculation's band: framed heavier, in bold
};

struct PrintedSheet {
  std::string documentTitle;  // "Sorvane - Flow – számítási lap", as a PDF names it
  std::string creator;        // "Sorvane - Flow 1.0.0"
  std::string heading;        // the program's name and version, two blanks between
  std::string time;           // "Számítás ideje: " and when it ran, beside the heading
  std::string_view subtitle;  // ruled off under it
  std::vector<SheetTable> tables;
  std::string bar;  // the gradient's caption and text, on the band's colour
  RatingBand band = RatingBand::Low;
  Rgb barColour{};
  std::vector<SheetSwatch> legend;
  std::string_view note;  // ruled off at the foot
};

PrintedSheet MakePrintedSheet(const CalculationRecord& record);
