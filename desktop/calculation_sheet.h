// The calculation sheet: one printed page with the program's name and
// version, when the calculation ran, its inputs, its results with their
// units, the rating in words and as a coloured bar beside the legend, and
// the note that only straight pipe sections are calculated.
#pragma once

class QPrinter;
struct CalculationRecord;

void PaintCalculationSheet(QPrinter& printer, const CalculationRecord& record);
