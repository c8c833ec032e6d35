// Where a column of the circuit's table stands in the window's table, for
// window tests that read or set a cell by what the column holds.
#pragma once

#include <cstddef>

#include "circuit_table.h"

inline int ColumnOf(CircuitColumn column) {
  const auto& columns = CircuitViewColumns();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].column == column) {
      return static_cast<int>(i);
    }
  }
  return -1;
}
