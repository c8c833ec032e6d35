// The circuit's sheet on paper (A4, landscape): the program and the time,
// the circuit's facts, its sections' table (continued on further pages as
// long as it needs, its header again on each), the totals and pump head.
// The document is titled "Sorvane - Flow – körlap".
#pragma once

class QPrinter;
struct CircuitSheet;

void PaintCircuitSheet(QPrinter& printer, const CircuitSheet& sheet);
