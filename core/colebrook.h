// One pass of the relaxation that solves the Colebrook-White equation
//   1 / sqrt(lambda) = -2 log10(2.51 / (Re sqrt(lambda)) + 1 / (3.72 k))
// for the Darcy friction factor lambda. The calculation repeats it until the
// residual is small; the benchmark's floor repeats it a fixed number of times,
// so both run exactly this arithmetic.
#pragma once

#include <cmath>

// The roughness term 1 / (3.72 k) of a pipe with smoothness ratio k
// (inner diameter / absolute roughness). 3.72, not 3.71: see pressure_loss.h.
inline double ColebrookRoughnessTerm(double smoothnessRatio) { return 1.0 / (smoothnessRatio * 3.72); }

struct RelaxationPass {
  // s - W: the left side 1 / sqrt(lambda) (InvSqrtLambda, a double) less the
  // right side (ColebrookRhs, stored as float and widened back).
  double residual;
  // lambda + (s - W) / 1000, stored as float. With s < W this lowers lambda by
  // (W - s) / 1000, with s > W it raises it by (s - W) / 1000, and s == W
  // leaves it as it is: the two branches of the relaxation are this one update.
  float lambda;
};

// log10 is formed as 0.43429 times the natural logarithm, as the printed
// tables form it; the step is the fixed fraction 1/1000 of the residual.
inline RelaxationPass RelaxColebrook(float lambda, double reynolds, double roughnessTerm) {
  const double root = std::sqrt(static_cast<double>(lambda));
  const double s = 1.0 / root;
  const auto w = static_cast<float>(-2.0 * (0.43429 * std::log(2.51 / (reynolds * root) + roughnessTerm)));
  const double residual = s - w;
  return {residual, static_cast<float>(lambda + residual / 1000.0)};
}
