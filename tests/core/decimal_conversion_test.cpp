// The exact decimal conversions: hand-picked edges everywhere, and, where the
// standard library has floating-point to_chars/from_chars, the same results
// as those over many random values.
#include "decimal_conversion.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

std::string Scientific(const SignificantDigits& d) {
  return (d.negative ? "-" : "") + d.digits + "e" + std::to_string(d.exponent);
}

TEST(DecimalToDouble, RoundsToNearestTiesToEven) {
  struct Case {
    const char* digits;
    std::int64_t exponent;
    double expected;
  };
  const Case cases[] = {
      {"6", -1, 0.6},
      {"29000000000000004", -17, 0.29000000000000004},
      {"0001021920", -3, 1021.92},
      {"9007199254740993", 0, 9007199254740992.0},  // 2^53 + 1: a tie, to even
      {"9007199254740995", 0, 9007199254740996.0},  // 2^53 + 3: a tie, to even
      {"17976931348623157", 292, std::numeric_limits<double>::max()},
      {"4940656458412465441765687928682213723651", -363, std::numeric_limits<double>::denorm_min()},
      {"2470328229206232720882538", -348, 0.0},  // just below half the smallest: zero
      {"2470328229206232720882844", -348, std::numeric_limits<double>::denorm_min()},
      // between the largest subnormal and the smallest normal, nearer the first
      {"22250738585072011", -324, std::nextafter(std::numeric_limits<double>::min(), 0.0)},
      {"22250738585072014", -324, std::numeric_limits<double>::min()},
      {"1", -400, 0.0},
      {"0", 5000, 0.0},
  };
  for (const Case& c : cases) {
    const std::optional<double> value = DecimalToDouble(false, c.digits, c.exponent);
    ASSERT_TRUE(value.has_value()) << c.digits;
    EXPECT_EQ(*value, c.expected) << c.digits << "e" << c.exponent;
  }
  EXPECT_TRUE(std::signbit(*DecimalToDouble(true, "1", -400)));
  EXPECT_EQ(*DecimalToDouble(true, "25", -1), -2.5);
}

TEST(DecimalToDouble, BeyondTheLargestDoubleIsNothing) {
  EXPECT_FALSE(DecimalToDouble(false, "1", 309).has_value());
  EXPECT_FALSE(DecimalToDouble(false, "17976931348623159", 292).has_value());  // rounds to infinity
  EXPECT_TRUE(DecimalToDouble(false, "17976931348623158", 292).has_value());
  EXPECT_FALSE(DecimalToDouble(true, "1", std::int64_t{1} << 40).has_value());
}

// A long text's far digits still decide a tie: 0.5 ulp above 1, and a hair
// above it a million digits later.
TEST(DecimalToDouble, FarDigitsBreakATie) {
  const std::string tie = "10000000000000001110223024625156540423631668090820312500";  // 1 + 2^-53
  EXPECT_EQ(*DecimalToDouble(false, tie, -55), 1.0);
  std::string above = tie + std::string(1000000, '0') + "1";
  EXPECT_EQ(*DecimalToDouble(false, above, -1000056), 1.0000000000000002);
}

TEST(RoundToSignificant, WritesTheExactValueRoundedTiesToEven) {
  struct Case {
    double value;
    int significant;
    const char* expected;
  };
  const Case cases[] = {
      {0.29000000000000004, 15, "290000000000000e-1"},
      {1021.92, 15, "102192000000000e3"},
      {static_cast<double>(0.0312F), 7, "3120000e-2"},
      {0.125, 2, "12e-1"},  // an exact tie, to even
      {0.375, 2, "38e-1"},
      {9.9999999, 3, "100e1"},
      {-2.5, 1, "-2e0"},
      {0.0, 4, "0000e0"},
      {std::numeric_limits<double>::denorm_min(), 15, "494065645841247e-324"},
      {std::numeric_limits<double>::max(), 17, "17976931348623157e308"},
      {4.4501477170144023e-308, 17, "44501477170144023e-308"},  // the longest exact value: 767 digits
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Scientific(RoundToSignificant(c.value, c.significant)), c.expected) << c.value;
  }
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

// The same digits as the standard library's, for random bit patterns and
// random decimal texts.
SignificantDigits FromToChars(double value, int significant) {
  char buffer[64];
  auto* const end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significant - 1)
          .ptr;
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  SignificantDigits d;
  d.negative = text.front() == '-';
  if (d.negative) {
    text.remove_prefix(1);
  }
  const std::size_t e = text.find('e');
  for (const char c : text.substr(0, e)) {
    if (c != '.') {
      d.digits += c;
    }
  }
  d.exponent = std::stoi(std::string(text.substr(e + 1)));
  return d;
}

TEST(DecimalConversion, AgreesWithTheStandardLibrary) {
  std::mt19937_64 random(20261213);  // NOLINT(cert-msc51-cpp): the same cases on every run
  for (int i = 0; i < 20000; ++i) {
    double value = 0;
    const std::uint64_t bits = random();
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) {
      continue;
    }
    for (const int significant : {7, 15, 17}) {
      ASSERT_EQ(Scientific(RoundToSignificant(value, significant)),
                Scientific(FromToChars(value, significant)))
          << value;
    }
    const auto single = static_cast<float>(value);
    if (std::isfinite(single)) {
      ASSERT_EQ(Scientific(RoundToSignificant(single, 7)), Scientific(FromToChars(single, 7))) << single;
    }
  }
  std::uniform_int_distribution<int> length(1, 40);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> exponent(-360, 330);
  for (int i = 0; i < 20000; ++i) {
    std::string digits;
    for (int n = length(random); n > 0; --n) {
      digits += static_cast<char>('0' + digit(random));
    }
    const int e = exponent(random);
    const std::string text = digits + "e" + std::to_string(e);
    double expected = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), expected);
    const std::optional<double> value = DecimalToDouble(false, digits, e);
    if (ec == std::errc::result_out_of_range) {
      // beyond the largest double: nothing; below the smallest: zero
      ASSERT_TRUE(!value || *value == 0) << text;
      continue;
    }
    ASSERT_TRUE(value.has_value()) << text;
    ASSERT_EQ(*value, expected) << text;
  }
}

#endif

}  // namespace
