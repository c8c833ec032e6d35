// A pump's curve from its maker's points at the chosen speed: head =
// a + b·Q + c·Q², fitted by least squares (through the points exactly
// where there are three).
#pragma once

#include <vector>

#include "circuit.h"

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
