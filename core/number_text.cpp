#include "number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

#include "decimal_conversion.h"

namespace {

// The parts of a text of the accepted form.
struct DecimalParts {
  bool negative = false;
  std::string_view intDigits;
  std::string_view fracDigits;
  // The exponent, saturated far beyond anything that could matter.
  std::int64_t exponent = 0;
};

constexpr std::int64_t kExponentCap = std::int64_t{1} << 40;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TakeDigits(std::string_view& rest) {
  std::size_t n = 0;
  while (n < rest.size() && IsDigit(rest[n])) {
    ++n;
  }
  const std::string_view digits = rest.substr(0, n);
  rest.remove_prefix(n);
  return digits;
}

std::optional<DecimalParts> Parse(std::string_view text, std::string_view separator) {
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsBlank(text.back())) {
    text.remove_suffix(1);
  }
  DecimalParts parts;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    parts.negative = text.front() == '-';
    text.remove_prefix(1);
  }
  parts.intDigits = TakeDigits(text);
  if (!separator.empty() && text.substr(0, separator.size()) == separator) {
    text.remove_prefix(separator.size());
    parts.fracDigits = TakeDigits(text);
  }
  if (parts.intDigits.empty() && parts.fracDigits.empty()) {
    return std::nullopt;
  }
  if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
    text.remove_prefix(1);
    bool expNegative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
      expNegative = text.front() == '-';
      text.remove_prefix(1);
    }
    const std::string_view expDigits = TakeDigits(text);
    if (expDigits.empty()) {
      return std::nullopt;
    }
    std::int64_t e = 0;
    for (const char c : expDigits) {
      e = std::min(e * 10 + (c - '0'), kExponentCap);
    }
    parts.exponent = expNegative ? -e : e;
  }
  if (!text.empty()) {
    return std::nullopt;
  }
  return parts;
}

// Digit i of the digit string int+frac, read as one sequence.
char DigitAt(const DecimalParts& p, std::int64_t i) {
  const auto n = static_cast<std::int64_t>(p.intDigits.size());
  return i < n ? p.intDigits[static_cast<std::size_t>(i)] : p.fracDigits[static_cast<std::size_t>(i - n)];
}

// The position of the first nonzero digit in int+frac, or the digit count
// when every digit is zero.
std::int64_t FirstSignificant(const DecimalParts& p) {
  const auto total = static_cast<std::int64_t>(p.intDigits.size() + p.fracDigits.size());
  std::int64_t first = 0;
  while (first < total && DigitAt(p, first) == '0') {
    ++first;
  }
  return first;
}

std::optional<double> ToDouble(const DecimalParts& p) {
  std::string digits;
  digits.reserve(p.intDigits.size() + p.fracDigits.size());
  digits += p.intDigits;
  digits += p.fracDigits;
  return DecimalToDouble(p.negative, digits, p.exponent - static_cast<std::int64_t>(p.fracDigits.size()));
}

// The exact decimal value of the parts rounded to four places, ties to
// even; nullopt outside the Fixed4 range.
std::optional<Fixed4> ToFixed4(const DecimalParts& p) {
  const auto total = static_cast<std::int64_t>(p.intDigits.size() + p.fracDigits.size());
  const std::int64_t first = FirstSignificant(p);
  if (first == total) {
    return Fixed4::FromCount(0);
  }
  // Digits [first, cut) form the whole count; cut is the position of the
  // separator after scaling by 10^4.
  const std::int64_t cut = static_cast<std::int64_t>(p.intDigits.size()) + p.exponent + 4;
  if (cut - first > 19) {
    return std::nullopt;  // at least 10^19 ten-thousandths
  }
  std::uint64_t count = 0;
  for (std::int64_t i = first; i < cut; ++i) {
    count = count * 10 + static_cast<std::uint64_t>(i < total ? DigitAt(p, i) - '0' : 0);
  }
  // Ties to even on the first dropped digit and whatever follows it.
  const int dropped = (cut >= 0 && cut < total) ? DigitAt(p, cut) - '0' : 0;
  bool sticky = false;
  for (std::int64_t i = std::max(cut + 1, first); i < total && !sticky; ++i) {
    sticky = DigitAt(p, i) != '0';
  }
  if (dropped > 5 || (dropped == 5 && (sticky || (count & 1U) != 0))) {
    ++count;
  }
  constexpr std::uint64_t kMaxPositive = std::numeric_limits<std::int64_t>::max();
  if (count > kMaxPositive + (p.negative ? 1 : 0)) {
    return std::nullopt;
  }
  if (p.negative) {
    return Fixed4::FromCount(static_cast<std::int64_t>(0 - count));
  }
  return Fixed4::FromCount(static_cast<std::int64_t>(count));
}

// The significant digits FormatNumber writes a double with.
constexpr int kShownDigits = 15;

// Writes sign, digits and separator for a value given as significant digits
// and the decimal exponent of the first one, dropping trailing fraction zeros.
// The text is sized first, so that it is allocated once.
std::string WritePlain(bool negative, std::string_view digits, int exponent, std::string_view separator) {
  while (!digits.empty() && digits.back() == '0') {
    digits.remove_suffix(1);
  }
  if (digits.empty()) {
    return "0";
  }
  const int intCount = exponent + 1;  // digits before the separator
  const std::size_t sign = negative ? 1 : 0;
  if (intCount <= 0) {  // 0,00ddd
    const auto zeros = static_cast<std::size_t>(-intCount);
    std::string out(sign + 1 + separator.size() + zeros + digits.size(), '0');
    char* at = out.data() + sign + 1;
    at = std::copy(separator.begin(), separator.end(), at) + zeros;
    std::copy(digits.begin(), digits.end(), at);
    if (negative) {
      out.front() = '-';
    }
    return out;
  }
  const auto n = static_cast<std::size_t>(intCount);
  if (digits.size() <= n) {  // ddd00
    std::string out(sign + n, '0');
    std::copy(digits.begin(), digits.end(), out.data() + sign);
    if (negative) {
      out.front() = '-';
    }
    return out;
  }
  std::string out(sign + digits.size() + separator.size(), '0');  // dd,ddd
  char* at = std::copy_n(digits.begin(), n, out.data() + sign);
  at = std::copy(separator.begin(), separator.end(), at);
  std::copy(digits.begin() + static_cast<std::ptrdiff_t>(n), digits.end(), at);
  if (negative) {
    out.front() = '-';
  }
  return out;
}

std::string FormatSignificant(double value, int significant, std::string_view separator) {
  if (std::isnan(value)) {
    return "nan";  // never displayed by the window
  }
  if (std::isinf(value)) {
    return "inf";
  }
  std::array<char, 17> room;  // written before it is read
  const std::span<char> digits(room.data(), static_cast<std::size_t>(significant));
  const int exponent = RoundToSignificant(value, digits);
  return WritePlain(std::signbit(value), std::string_view(digits.data(), digits.size()), exponent, separator);
}

}  // namespace

std::optional<double> ReadNumber(std::string_view text, std::string_view decimalSeparator) {
  const auto parts = Parse(text, decimalSeparator);
  if (!parts) {
    return std::nullopt;
  }
  return ToDouble(*parts);
}

bool IsNumericText(std::string_view text, std::string_view decimalSeparator) {
  return ReadNumber(text, decimalSeparator).has_value();
}

std::optional<Fixed4> ReadFixed4(std::string_view text, std::string_view decimalSeparator) {
  const auto parsed = Parse(text, decimalSeparator);
  if (!parsed || !ToDouble(*parsed)) {
    return std::nullopt;
  }
  return ToFixed4(*parsed);
}

std::optional<double> ShownValue(double value) {
  if (!std::isfinite(value)) {
    return std::nullopt;
  }
  std::array<char, kShownDigits> digits;  // written before it is read
  const int exponent = RoundToSignificant(value, digits);
  const std::string_view text(digits.data(), digits.size());
  if (text.find_first_not_of('0') == std::string_view::npos) {
    return 0.0;  // "0", whatever the sign
  }
  return DecimalToDouble(std::signbit(value), text, exponent - (kShownDigits - 1));
}

std::optional<Fixed4> ShownFixed4(double value) {
  if (!std::isfinite(value)) {
    return std::nullopt;
  }
  std::array<char, kShownDigits> digits;  // written before it is read
  const int exponent = RoundToSignificant(value, digits);
  DecimalParts parts;
  parts.negative = std::signbit(value);
  parts.intDigits = std::string_view(digits.data(), digits.size());
  parts.exponent = exponent - (kShownDigits - 1);
  if (!DecimalToDouble(parts.negative, parts.intDigits, parts.exponent)) {
    return std::nullopt;
  }
  return ToFixed4(parts);
}

std::string FormatNumber(Fixed4 value, std::string_view decimalSeparator) {
  const bool negative = value.Count() < 0;
  // Magnitude in unsigned arithmetic, so that the most negative count works.
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(value.Count()) : static_cast<std::uint64_t>(value.Count());
  // The digits from the last one back: at most 15 whole and 4 fraction.
  std::array<char, 24> room;  // written before it is read
  char* const end = room.data() + room.size();
  char* at = end;
  std::uint64_t fraction = magnitude % 10000;
  int fractionDigits = 4;
  for (; fraction != 0 && fraction % 10 == 0; fraction /= 10) {
    --fractionDigits;
  }
  if (fraction != 0) {
    for (int i = 0; i < fractionDigits; ++i, fraction /= 10) {
      *--at = static_cast<char>('0' + fraction % 10);
    }
  }
  char* const fractionStart = at;
  std::uint64_t whole = magnitude / 10000;
  do {
    *--at = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  std::string out;
  out.reserve((negative ? 1 : 0) + static_cast<std::size_t>(end - at) + decimalSeparator.size());
  if (negative) {
    out += '-';
  }
  out.append(at, fractionStart);
  if (fractionStart != end) {
    out += decimalSeparator;
    out.append(fractionStart, end);
  }
  return out;
}

std::string FormatNumber(double value, std::string_view decimalSeparator) {
  return FormatSignificant(value, kShownDigits, decimalSeparator);
}

std::string FormatNumber(float value, std::string_view decimalSeparator) {
  return FormatSignificant(static_cast<double>(value), 7, decimalSeparator);
}
