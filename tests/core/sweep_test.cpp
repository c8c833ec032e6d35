#include "sweep.h"

#include <gtest/gtest.h>

// A coarse grid with the flows just above the laminar limit, where the
// relaxation is slowest; bench/sweep_report runs a dense one.
TEST(Sweep, AdmittedInputsGiveFiniteConsistentResultsWithinThePassBound) {
  const SweepFigures f = Sweep(kTestSweepGrid);
  EXPECT_EQ(f.faults, 0U) << f.firstFault;
  EXPECT_LE(f.maxPasses, kMostPasses) << f.maxPassesCase;
  EXPECT_GT(f.maxPasses, 400) << "the slow corner near Re 2320 was not reached";
  EXPECT_GT(f.turbulent, 0U);
  EXPECT_LT(f.maxGradient, 1.2e8) << f.maxGradientCase;
}
