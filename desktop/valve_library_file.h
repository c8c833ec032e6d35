// The user's valve tables on the desktop: a small file in the user's data
// folder ($XDG_DATA_HOME/sorvane-flow/valve-tables.json, else
// ~/.local/share/sorvane-flow/), kept for later circuits; a circuit that
// uses a table holds its own copy, so that its file stands alone. A
// library file that cannot be read is never written over.
#pragma once

#include <QString>
#include <vector>

#include "valve_tables.h"

QString ValveLibraryPath();

struct ValveLibrary {
  std::vector<ValveTable> tables;
  QString problem;  // why the file could not be read; empty where it could (or is not there yet)
};
ValveLibrary ReadValveLibraryFile();
// Empty where written, else why not (in Hungarian).
QString WriteValveLibraryFile(const std::vector<ValveTable>& tables);
