// The rating bands in words, as the legend under the rating bar names them.
#pragma once

#include <string_view>

#include "pressure_loss.h"

inline std::string_view RatingWords(RatingBand band) {
  switch (band) {
    case RatingBand::Low:
      return "Alacsony";
    case RatingBand::Adequate:
      return "Megfelelő";
    case RatingBand::SlightlyHigh:
      return "Enyhén magas";
    case RatingBand::High:
      return "Magas";
  }
  return "Megfelelő";
}
