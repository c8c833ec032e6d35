// The circuit's sections as the windows list them: the tree in the order a
// designer reads it (depth first, branches under their section), each row
// with its depth, whether it has branches and has them folded away, and
// whether it lies on the index circuit's path; a folded section's
// downstream sections are not listed. And the sections a section may be
// moved under, listed the same way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "circuit_document.h"

struct OutlineRow {
  std::size_t section = 0;
  int depth = 0;  // 0: fed by the pump
  bool branches = false;
  bool collapsed = false;
  bool onIndexPath = false;
};

// `collapsed` tells whether a section (by its identity) has its branches
// folded away.
std::vector<OutlineRow> OutlineOf(const CircuitDocument& document,
                                  const std::function<bool(std::uint64_t)>& collapsed);

// Where a section may go with its branches: under the pump (no section),
// or under any section not downstream of it, in reading order, each with
// its depth and its name ("3. szakasz („Felszálló 1”)").
struct MoveTarget {
  std::optional<std::size_t> parent;
  int depth = 0;
  std::string text;
};
std::vector<MoveTarget> MoveTargetsOf(const CircuitDocument& document, std::size_t section);
