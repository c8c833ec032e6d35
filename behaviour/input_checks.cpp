#include "input_checks.h"

#include "number_text.h"

namespace {

// The field's rule on the value read from its text; `length` is that text
// read into the Fixed4 the calculation holds it in.
std::optional<std::string_view> RangeRefusal(InputField field, double v, std::optional<Fixed4> length) {
  switch (field) {
    case InputField::Flow:
      if (v >= 0.01 && v <= 100) {
        return std::nullopt;
      }
      return kFlowRange;
    case InputField::Temperature:
      if (v >= 0 && v <= 100) {
        return std::nullopt;
      }
      return kTemperatureRange;
    case InputField::Length:
      if (!(v > 0)) {
        return kLengthNotPositive;
      }
      // The calculation holds the length in a Fixed4.
      if (!length) {
        return kLengthTooLarge;
      }
      return std::nullopt;
  }
  return kNotANumber;
}

}  // namespace

std::optional<std::string_view> RefusalOf(InputField field, std::string_view text,
                                          std::string_view decimalSeparator) {
  const std::optional<double> v = ReadNumber(text, decimalSeparator);
  if (!v) {
    return kNotANumber;
  }
  return RangeRefusal(field, *v,
                      field == InputField::Length ? ReadFixed4(text, decimalSeparator) : std::nullopt);
}

std::optional<std::string_view> RefusalOfNumber(InputField field, double value) {
  const std::optional<double> v = ShownValue(value);
  if (!v) {
    return kNotANumber;
  }
  return RangeRefusal(field, *v, field == InputField::Length ? ShownFixed4(value) : std::nullopt);
}

std::string RestoredText(InputField field, std::string remembered, std::string startup,
                         std::string_view decimalSeparator) {
  return RefusalOf(field, remembered, decimalSeparator) ? std::move(startup) : std::move(remembered);
}
