// Runs the sweep over the admitted inputs on a dense grid and prints its
// figures: cases, faults, the most and median relaxation passes and the
// largest gradient, each with the inputs where it occurred.
#include <chrono>
#include <cstdio>

#include "sweep.h"

int main() {
  const auto start = std::chrono::steady_clock::now();
  const SweepFigures f = Sweep(kDenseSweepGrid);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("cases %llu (turbulent %llu) in %.1f s\n", static_cast<unsigned long long>(f.cases),
              static_cast<unsigned long long>(f.turbulent), took.count());
  std::printf("faults %llu %s\n", static_cast<unsigned long long>(f.faults), f.firstFault.c_str());
  std::printf("max passes %d at %s\n", f.maxPasses, f.maxPassesCase.c_str());
  std::printf("median passes (turbulent) %d\n", f.medianTurbulentPasses);
  std::printf("max gradient %.6g Pa/m at %s\n", f.maxGradient, f.maxGradientCase.c_str());
  return f.faults == 0 && f.maxPasses <= kMostPasses ? 0 : 1;
}
