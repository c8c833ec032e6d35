// The circuit's sheet on paper (A4, landscape): the program and the time,
// the circuit's facts, its sections' table (continued on further pages as
// long as it needs, its header again on each), the totals and pump head,
// then each section's fittings, own loss coefficients, valves and
// components; every page numbered ("1/3. oldal"). The document is titled
// after the circuit ("Lakás fűtési köre – körlap"), as a PDF saved from it
// is named.
#pragma once

class QPrinter;
struct CircuitSheet;

void PaintCircuitSheet(QPrinter& printer, const CircuitSheet& sheet);
