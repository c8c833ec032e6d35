#include "heat_flow.h"

#include <cstddef>

#include "catalogue.h"
#include "heat_capacity.h"
#include "number_text.h"
#include "window_texts.h"

std::optional<std::string_view> HeatRefusalOf(HeatField field, std::string_view text,
                                              std::string_view decimalSeparator) {
  const std::optional<double> v = ReadNumber(text, decimalSeparator);
  if (!v) {
    return kNotANumber;
  }
  if (*v > 0) {
    return std::nullopt;
  }
  return field == HeatField::Output ? kHeatOutputNotPositive : kTemperatureDifferenceNotPositive;
}

HeatFlow FlowFromHeat(int fluid, Fixed4 temperature, double outputKw, double differenceK) {
  HeatFlow out;
  out.heatCapacity = HeatCapacity(fluid, temperature);
  out.density =
      Fixed4::FromDouble(Density(Fluids()[static_cast<std::size_t>(fluid)], temperature)).value_or(Fixed4{});
  const double watts = outputKw * 1000.0;
  out.flow = watts / (out.density.ToDouble() * out.heatCapacity * differenceK) * 3600.0;
  return out;
}
