// A sweep of the calculation over the inputs the window admits: every fluid,
// every pipe size, flows from 0.01 to 100 m3/h and temperatures from 0 to
// 100 degrees C, with the flows just above the laminar limit where the
// relaxation is slowest. It checks each result and gathers figures.
#pragma once

#include <cstdint>
#include <string>

#include "pressure_loss.h"

struct SweepGrid {
  int flowSteps = 50;                // geometric steps from 0.01 to 100, both ends included
  int temperatureStepCount = 50000;  // in ten-thousandths of a degree; 0 and 100 always included
  int nearLimitSteps = 4;            // flows just above Re 2320 per fluid, size and temperature
};

struct SweepFigures {
  std::uint64_t cases = 0;
  std::uint64_t turbulent = 0;
  std::uint64_t faults = 0;  // not finite, out of the domain, over 437 passes or inconsistent
  std::string firstFault;
  int maxPasses = 0;
  std::string maxPassesCase;
  int medianTurbulentPasses = 0;
  double maxGradient = 0;
  std::string maxGradientCase;
  // FNV-1a over every case's ten texts and pass count, in order: equal on two
  // builds exactly when they show the same digits for every case.
  std::uint64_t textDigest = 14695981039346656037ULL;
};

inline constexpr int kMostPasses = 437;

// The coarse grid the tests sweep: every fluid, size and 24 geometric flows
// at 21 temperatures, with the flows just above the laminar limit.
inline constexpr SweepGrid kTestSweepGrid{
    .flowSteps = 24, .temperatureStepCount = 50000, .nearLimitSteps = 6};
// The dense grid of bench/sweep_report: 401 flows at 201 temperatures, and
// 40 flows stepping up from the laminar limit.
inline constexpr SweepGrid kDenseSweepGrid{
    .flowSteps = 400, .temperatureStepCount = 5000, .nearLimitSteps = 40};

SweepFigures Sweep(const SweepGrid& grid);

// What a result must satisfy for any inputs within the admitted ranges: no
// step out of its range, a finite positive friction factor and gradient, at
// most kMostPasses passes, and a band, too-high flag and gradient text that
// agree with the gradient. The reason, or nullptr when all hold.
const char* AdmittedResultFault(const CalcResults& r);
