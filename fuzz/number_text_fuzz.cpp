// Any byte string through the number-text functions and the field rules,
// with any decimal separator a locale can give: the comma, the point, the
// two-byte Arabic one, or one to four bytes taken from the input (anything
// but digits, signs, exponent letters and blanks, which no locale uses).
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "decimal_conversion.h"
#include "fuzz_check.h"
#include "input_checks.h"
#include "number_text.h"

namespace {

// An independent reading of a short accepted text into ten-thousandths, in
// 128-bit integers: nullopt when the text is too long for it to judge,
// and {false, _} when the value lies outside the Fixed4 range.
struct Oracle {
  bool fits;
  std::int64_t count;
};

std::optional<Oracle> ShortTextCount(std::string_view text, std::string_view sep) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && blank(text.back())) {
    text.remove_suffix(1);
  }
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  __int128 n = 0;
  int significant = 0;
  int fractionDigits = 0;
  bool inFraction = false;
  while (!text.empty()) {
    if (text.substr(0, sep.size()) == sep && !inFraction) {
      inFraction = true;
      text.remove_prefix(sep.size());
      continue;
    }
    const char c = text.front();
    if (c < '0' || c > '9') {
      break;
    }
    if (n != 0 || c != '0') {
      if (++significant > 30) {
        return std::nullopt;
      }
    }
    n = n * 10 + (c - '0');
    if (inFraction) {
      ++fractionDigits;
    }
    text.remove_prefix(1);
  }
  int exponent = 0;
  if (!text.empty()) {  // the exponent: e, an optional sign and digits
    text.remove_prefix(1);
    bool expNegative = false;
    if (text.front() == '-' || text.front() == '+') {
      expNegative = text.front() == '-';
      text.remove_prefix(1);
    }
    if (text.size() > 3) {
      return std::nullopt;
    }
    for (const char c : text) {
      exponent = exponent * 10 + (c - '0');
    }
    if (expNegative) {
      exponent = -exponent;
    }
  }
  const int scale = exponent - fractionDigits + 4;
  const __int128 limit = static_cast<__int128>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
  if (n == 0) {
    return Oracle{true, 0};
  }
  if (scale >= 0) {
    for (int i = 0; i < scale; ++i) {
      n *= 10;
      if (n > limit) {
        return Oracle{false, 0};
      }
    }
  } else if (-scale > 38) {
    n = 0;  // n < 10^30, below half of 10^-scale
  } else {
    __int128 divisor = 1;
    for (int i = 0; i < -scale; ++i) {
      divisor *= 10;
    }
    const __int128 q = n / divisor;
    const __int128 r = n % divisor;
    n = q + ((2 * r > divisor || (2 * r == divisor && (q & 1) != 0)) ? 1 : 0);
  }
  if (n > limit) {
    return Oracle{false, 0};
  }
  return Oracle{true, negative ? static_cast<std::int64_t>(-n) : static_cast<std::int64_t>(n)};
}

// The standard library's reading of an accepted text (blanks trimmed, the
// separator as a point), for texts short enough to hand to it; nullopt
// where it has none or finds the value beyond a double's range.
std::optional<double> LibraryReading(std::string_view text, std::string_view sep) {
  if (text.size() > 4000) {
    return std::nullopt;
  }
  std::string normal;
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i, sep.size()) == sep) {
      normal += '.';
      i += sep.size();
    } else {
      const char c = text[i++];
      if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '+') {
        normal += c;
      }
    }
  }
  double value = 0;
  const char* end = normal.data() + normal.size();
  const auto [ptr, ec] = std::from_chars(normal.data(), end, value);
  if (ec != std::errc() || ptr != end) {
    return std::nullopt;
  }
  return value;
}

// The standard library's digits of a double rounded to `significant`.
std::string LibraryDigits(double value, int significant) {
  char buffer[64];
  auto* const end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significant - 1)
          .ptr;
  return {buffer, end};
}

std::string OurDigits(double value, int significant) {
  const SignificantDigits d = RoundToSignificant(value, significant);
  std::string out = d.negative ? "-" : "";
  out += d.digits.substr(0, 1);
  if (significant > 1) {
    out += '.' + d.digits.substr(1);
  }
  char exponent[8];
  (void)std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  return out + exponent;
}

// The separator the first bytes choose, and the rest of the input as the
// text; nullopt when the chosen bytes could not be a locale's separator.
std::optional<std::pair<std::string, std::string_view>> SplitInput(std::string_view input) {
  if (input.empty()) {
    return std::nullopt;
  }
  const auto choice = static_cast<unsigned char>(input.front());
  input.remove_prefix(1);
  static constexpr std::string_view kLocaleSeparators[] = {",", ".", "٫"};
  if ((choice & 0x80U) == 0) {
    return std::pair{std::string(kLocaleSeparators[choice % std::size(kLocaleSeparators)]), input};
  }
  const std::size_t length = (choice & 3U) + 1;
  if (input.size() < length) {
    return std::nullopt;
  }
  std::string separator(input.substr(0, length));
  input.remove_prefix(length);
  for (const char c : separator) {
    if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E' || c == ' ' || c == '\t' ||
        c == '\r' || c == '\n') {
      return std::nullopt;
    }
  }
  return std::pair{separator, input};
}

// The field rules against their definition: not a number, or the value's
// range; the length also within what a Fixed4 holds.
void CheckFieldRules(std::string_view text, std::string_view sep, std::optional<double> v,
                     std::optional<Fixed4> f) {
  const std::optional<std::string_view> flow = RefusalOf(InputField::Flow, text, sep);
  const std::optional<std::string_view> temperature = RefusalOf(InputField::Temperature, text, sep);
  const std::optional<std::string_view> length = RefusalOf(InputField::Length, text, sep);
  if (!v) {
    FUZZ_CHECK(flow == kNotANumber && temperature == kNotANumber && length == kNotANumber);
    return;
  }
  FUZZ_CHECK(flow == ((*v >= 0.01 && *v <= 100) ? std::nullopt : std::optional(kFlowRange)));
  FUZZ_CHECK(temperature == ((*v >= 0 && *v <= 100) ? std::nullopt : std::optional(kTemperatureRange)));
  if (!(*v > 0)) {
    FUZZ_CHECK(length == kLengthNotPositive);
  } else {
    FUZZ_CHECK(length == (f ? std::nullopt : std::optional(kLengthTooLarge)));
  }
  // A refused field is never set back to a text its rule refuses, but for
  // the start-up text given.
  for (const InputField field : {InputField::Flow, InputField::Temperature, InputField::Length}) {
    const std::string restored = RestoredText(field, std::string(text), "start-up", sep);
    FUZZ_CHECK(restored == "start-up" || (restored == text && !RefusalOf(field, text, sep)));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto split = SplitInput(input);
  if (!split) {
    return 0;
  }
  const std::string& sep = split->first;
  const std::string_view text = split->second;

  const std::optional<double> v = ReadNumber(text, sep);
  FUZZ_CHECK(IsNumericText(text, sep) == v.has_value());
  const std::optional<Fixed4> f = ReadFixed4(text, sep);
  CheckFieldRules(text, sep, v, f);
  if (!v) {
    FUZZ_CHECK(!f.has_value());
  } else {
    FUZZ_CHECK(std::isfinite(*v));
    // The same double as the standard library reads.
    if (const std::optional<double> library = LibraryReading(text, sep)) {
      FUZZ_CHECK(*library == *v && std::signbit(*library) == std::signbit(*v));
    }
    if (const std::optional<Oracle> oracle = ShortTextCount(text, sep)) {
      FUZZ_CHECK(f.has_value() == oracle->fits);
      FUZZ_CHECK(!f || f->Count() == oracle->count);
    }
    if (f) {
      // Within half a ten-thousandth of the double reading.
      const double tolerance =
          0.5e-4 * (1 + 1e-9) + 4 * std::abs(*v) * std::numeric_limits<double>::epsilon();
      FUZZ_CHECK(std::abs(f->ToDouble() - *v) <= tolerance);
      FUZZ_CHECK(ReadFixed4(FormatNumber(*f, sep), sep) == f);
    }
  }

  if (text.size() >= 8) {
    std::int64_t count = 0;
    std::memcpy(&count, text.data(), sizeof count);
    const Fixed4 x = Fixed4::FromCount(count);
    FUZZ_CHECK(ReadFixed4(FormatNumber(x, sep), sep) == x);
    double d = 0;
    std::memcpy(&d, text.data(), sizeof d);
    if (std::isfinite(d)) {
      // The same digits as the standard library writes.
      for (const int significant : {7, 15, 17}) {
        FUZZ_CHECK(OurDigits(d, significant) == LibraryDigits(d, significant));
      }
    }
    if (std::isfinite(d) && std::abs(d) < 1e30) {
      // 15 significant digits read back within their rounding.
      const std::optional<double> back = ReadNumber(FormatNumber(d, sep), sep);
      FUZZ_CHECK(back.has_value());
      FUZZ_CHECK(std::abs(*back - d) <= std::abs(d) * 1e-14);
    }
  }
  return 0;
}
