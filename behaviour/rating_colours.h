// The rating bar's colour for each band, the same as its legend's swatch.
#pragma once

#include "pressure_loss.h"

struct Rgb {
  int red;
  int green;
  int blue;
};

constexpr Rgb RatingColour(RatingBand band) {
  switch (band) {
    case RatingBand::Low:
      return {192, 192, 255};
    case RatingBand::Adequate:
      return {128, 255, 128};
    case RatingBand::SlightlyHigh:
      return {255, 128, 0};
    case RatingBand::High:
      return {255, 0, 0};
  }
  return {128, 255, 128};
}
