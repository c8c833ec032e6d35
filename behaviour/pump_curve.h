// A pump's curve from its maker's points at the chosen speed: head =
// a + b·Q + c·Q², fitted by least squares (through the points exactly
// where there are three).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "circuit.h"

// Why a pump's points cannot be used: the key of the file format, the
// point (0-based) where the fault lies, and the message; nullopt where
// they can (a source, three or more points, none negative, of increasing
// flow).
struct PumpProblem {
  std::string key;
  std::optional<std::size_t> entry;
  std::string message;
};
std::optional<PumpProblem> CheckPump(const Pump& pump);

struct PumpCurve {
  double a = 0;  // m, at no flow
  double b = 0;  // m per m3/h
  double c = 0;  // m per (m3/h)²
  [[nodiscard]] double HeadAt(double flow) const { return a + (b + c * flow) * flow; }
  [[nodiscard]] double Slope(double flow) const { return b + 2 * c * flow; }
};

// The curve through (or nearest to) the points; three or more, of
// increasing flow.
PumpCurve FitPumpCurve(const std::vector<PumpPoint>& points);
