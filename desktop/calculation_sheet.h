// The calculation sheet printed on one page, as the behaviour describes it
// (printed_sheet.h): the program's name and version, when the calculation
// ran, its inputs, its results with their units, the rating in words and as
// a coloured bar beside the legend, and the note that only straight pipe
// sections are calculated. The document is titled "Sorvane - Flow –
// számítási lap" and names the program as its creator.
#pragma once

class QPrinter;
struct CalculationRecord;

void PaintCalculationSheet(QPrinter& printer, const CalculationRecord& record);
