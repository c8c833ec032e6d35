// What each size of a pipe type would give for the fluid, flow and
// temperature on the window: the velocity and gradient texts Calculate
// writes, and the rating band. The length plays no part. One Calculate a
// size; no formula of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <span>

#include "catalogue.h"
#include "fixed4.h"
#include "pipe_series.h"
#include "pressure_loss.h"

struct SizePreview {
  std::string velocity;  // m/s, as the window shows it
  std::string gradient;  // Pa/m, "-" from 10 000
  RatingBand band = RatingBand::Low;
  // The figures and the band in words, for screen readers:
  // "0,3315 m/s, 192 Pa/m, Megfelelő".
  std::string description;
};

// Each size of the pipe type at a list position (the catalogue's, then the
// series given); none for a position that is not a type.
std::vector<SizePreview> PreviewSizes(const FluidCoefficients& fluid, int pipeType,
                                      std::span<const PipeSeries> series, Fixed4 temperature, double flow,
                                      std::string_view decimalSeparator);
