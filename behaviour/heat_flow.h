// The flow a heating or cooling circuit needs to carry a heat output at a
// temperature difference:
//   Q [m3/h] = P [W] / (rho [kg/m3] * cp [J/(kg K)] * dT [K]) * 3600 s/h
// with rho the catalogue's density as Calculate stores it and cp
// (heat_capacity.h) at the mean fluid temperature, the one on the window.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fixed4.h"

// The heat-output dialog's two fields.
enum class HeatField { Output, Difference };

// The message for a text the field refuses (not a number, or not above
// zero), or nullopt when it accepts it.
std::optional<std::string_view> HeatRefusalOf(HeatField field, std::string_view text,
                                              std::string_view decimalSeparator);
// The same on a number as the field would hold its text.
std::optional<std::string_view> HeatRefusalOfNumber(HeatField field, double value);

struct HeatFlow {
  double heatCapacity = 0;  // J/(kg K)
  Fixed4 density;           // kg/m3, as Calculate stores it
  double flow = 0;          // m3/h
};

// The flow for a fluid at a list position, a mean temperature, a heat output
// [kW] and a temperature difference [K].
HeatFlow FlowFromHeat(int fluid, Fixed4 temperature, double outputKw, double differenceK);
