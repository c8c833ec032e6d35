// sorvane-flow --circuit FILE [--json | --csv]: reads a circuit's file and
// prints its figures, without a display: a readable Hungarian table (the
// locale's decimal separator), one JSON object, or a table a spreadsheet
// opens. A file that cannot be read or is refused: its message on standard
// error, nothing on standard output, status 1.
#pragma once

#include <QString>

enum class CircuitOutput { Table, Json, Csv };

// The exit status.
int RunCircuitCommand(const QString& path, CircuitOutput output);
