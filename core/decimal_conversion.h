// Exact conversions between decimal digits and IEEE binary64, in plain
// integer arithmetic: the same digits from every compiler and library (the
// WebAssembly build's library has no floating-point to_chars/from_chars, and
// C library conversions follow the C locale or differ between platforms).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The double nearest to digits x 10^exponent, ties to even. digits holds
// decimal digits only (leading zeros allowed, at least one digit). nullopt
// when the value rounds beyond the largest double; a value that rounds
// below the smallest one is zero (with the sign).
std::optional<double> DecimalToDouble(bool negative, std::string_view digits, std::int64_t exponent);

// A finite double rounded to `significant` decimal digits (1 to 17), ties to
// even on its exact binary value, as printf's %.*e writes it.
struct SignificantDigits {
  bool negative = false;
  std::string digits;  // exactly `significant` digits; all zero for zero
  int exponent = 0;    // the decimal exponent of the first digit
};
SignificantDigits RoundToSignificant(double value, int significant);

// The same without a string, for writing many figures without allocating:
// as many digits as `digits` holds (1 to 17) into it, the sign left out;
// returns the decimal exponent of the first.
int RoundToSignificant(double value, std::span<char> digits);
