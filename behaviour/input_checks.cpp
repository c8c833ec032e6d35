#include "input_checks.h"

#include "number_text.h"

std::optional<std::string_view> RefusalOf(InputField field, std::string_view text,
                                          std::string_view decimalSeparator) {
  const std::optional<double> v = ReadNumber(text, decimalSeparator);
  if (!v) {
    return kNotANumber;
  }
  switch (field) {
    case InputField::Flow:
      if (*v >= 0.01 && *v <= 100) {
        return std::nullopt;
      }
      return kFlowRange;
    case InputField::Temperature:
      if (*v >= 0 && *v <= 100) {
        return std::nullopt;
      }
      return kTemperatureRange;
    case InputField::Length:
      if (!(*v > 0)) {
        return kLengthNotPositive;
      }
      // The calculation holds the length in a Fixed4.
      if (!ReadFixed4(text, decimalSeparator)) {
        return kLengthTooLarge;
      }
      return std::nullopt;
  }
  return kNotANumber;
}

std::string RestoredText(InputField field, std::string remembered, std::string startup,
                         std::string_view decimalSeparator) {
  return RefusalOf(field, remembered, decimalSeparator) ? std::move(startup) : std::move(remembered);
}
