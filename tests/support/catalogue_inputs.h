// Calculation inputs for a fluid and a pipe size given by their catalogue
// positions, as the window builds them from its lists.
#pragma once

#include <cstddef>

#include "catalogue.h"
#include "fixed4.h"
#include "pressure_loss.h"

inline CalcInputs CatalogueInputs(std::size_t fluid, std::size_t type, std::size_t size, double flow,
                                  Fixed4 temperature, Fixed4 length) {
  const PipeSize& pipe = PipeTypes()[type].sizes[size];
  return CalcInputs{Fluids()[fluid], pipe.InnerDiameter, pipe.SmoothnessRatio, temperature, flow, length};
}
