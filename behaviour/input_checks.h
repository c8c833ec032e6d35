// The rules by which the three typed fields are accepted when the focus
// leaves them. Plain functions of the text, so the window and the tests share
// them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class InputField { Flow, Temperature, Length };

inline constexpr std::string_view kNotANumber = "Kérem adjon meg számot!";
inline constexpr std::string_view kFlowRange = "A térfogatáram 0,01 és 100 m3/h között lehet!";
inline constexpr std::string_view kTemperatureRange = "A hőmérséklet 0 és 100°C között lehet!";
inline constexpr std::string_view kLengthNotPositive = "A csőhossz pozitív kell legyen!";
inline constexpr std::string_view kLengthTooLarge = "A csőhossz túl nagy!";

// The message for a text the field refuses, or nullopt when it accepts it.
// The range is tested on the double read from the text, before any rounding.
std::optional<std::string_view> RefusalOf(InputField field, std::string_view text,
                                          std::string_view decimalSeparator);

// The text a refused field is set back to: the remembered value's text, or
// the field's start-up text where the field's own rule would refuse the
// remembered one (a value put back is never one the field refuses, but for
// the length, whose start-up text 0 is all there is before a calculation).
std::string RestoredText(InputField field, std::string remembered, std::string startup,
                         std::string_view decimalSeparator);
