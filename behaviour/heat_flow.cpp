#include "heat_flow.h"

#include <cstddef>

#include "catalogue.h"
#include "heat_capacity.h"
#include "number_text.h"
#include "window_texts.h"

namespace {

std::optional<std::string_view> HeatRangeRefusal(HeatField field, std::optional<double> v) {
  if (!v) {
    return kNotANumber;
  }
  if (*v > 0) {
    return std::nullopt;
  }
  return field == HeatField::Output ? kHeatOutputNotPositive : kTemperatureDifferenceNotPositive;
}

}  // namespace

std::optional<std::string_view> HeatRefusalOf(HeatField field, std::string_view text,
                                              std::string_view decimalSeparator) {
  return HeatRangeRefusal(field, ReadNumber(text, decimalSeparator));
}

std::optional<std::string_view> HeatRefusalOfNumber(HeatField field, double value) {
  return HeatRangeRefusal(field, ShownValue(value));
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
