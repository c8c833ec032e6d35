// Reading numbers from text and writing them back, with the decimal separator
// the caller passes (UTF-8, e.g. "," or "."). Nothing here depends on the C
// library's locale.
//
// Accepted form: optional white space (blank, tab, CR, LF) at either end; an
// optional sign; decimal digits with at most one decimal separator (digits may
// be absent on one side of it but not both); optionally E or e, an optional
// sign and digits. Nothing else (no grouping, no other separator, no inf/nan).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fixed4.h"

// The value rounded to the nearest double; nullopt when the text is not of the
// accepted form or its value lies beyond the double range. Values too small
// for a double read as zero.
std::optional<double> ReadNumber(std::string_view text, std::string_view decimalSeparator);

// The exact decimal value rounded to four places, ties to even; nullopt when
// the text is not numeric or the value lies outside the Fixed4 range.
std::optional<Fixed4> ReadFixed4(std::string_view text, std::string_view decimalSeparator);

// A double as a field that shows it reads it back, without writing the
// text: ShownValue(x) is ReadNumber(FormatNumber(x)) and ShownFixed4(x) is
// ReadFixed4(FormatNumber(x)), with any separator; nullopt where x is not
// finite (or, for ShownFixed4, lies outside the Fixed4 range).
std::optional<double> ShownValue(double value);
std::optional<Fixed4> ShownFixed4(double value);

// True exactly when ReadNumber accepts the text.
bool IsNumericText(std::string_view text, std::string_view decimalSeparator);

// The exact value with at most four fraction digits, trailing zeros dropped.
std::string FormatNumber(Fixed4 value, std::string_view decimalSeparator);
// Rounded to 15 significant digits, written without exponent.
std::string FormatNumber(double value, std::string_view decimalSeparator);
// Rounded to 7 significant digits, written without exponent.
std::string FormatNumber(float value, std::string_view decimalSeparator);
