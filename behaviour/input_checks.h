// The rules by which the three typed fields are accepted when the focus
// leaves them. Plain functions of the text, so the window and the tests share
// them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "window_texts.h"

enum class InputField { Flow, Temperature, Length };

// The message for a text the field refuses, or nullopt when it accepts it.
// The range is tested on the double read from the text, before any rounding.
std::optional<std::string_view> RefusalOf(InputField field, std::string_view text,
                                          std::string_view decimalSeparator);

// The same rule on a number as the field would hold its text (the text
// FormatNumber writes), without writing it: for the numbers a circuit keeps.
std::optional<std::string_view> RefusalOfNumber(InputField field, double value);

// The text a refused field is set back to: the remembered value's text, or
// the field's start-up text where the field's own rule would refuse the
// remembered one (a value put back is never one the field refuses, but for
// the length, whose start-up text 0 is all there is before a calculation).
std::string RestoredText(InputField field, std::string remembered, std::string startup,
                         std::string_view decimalSeparator);
