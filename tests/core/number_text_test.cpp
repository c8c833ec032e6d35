#include "number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

struct ReadCase {
  std::string text;
  std::string separator;
  bool numeric;
  double value = 0;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << '"' << c.text << "\" with \"" << c.separator << '"';
}

class ReadNumberTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, AcceptsExactlyTheListedForms) {
  const ReadCase& c = GetParam();
  const auto v = ReadNumber(c.text, c.separator);
  EXPECT_EQ(v.has_value(), c.numeric);
  EXPECT_EQ(IsNumericText(c.text, c.separator), c.numeric);
  if (c.numeric && v) {
    EXPECT_EQ(*v, c.value);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, ReadNumberTest,
    testing::Values(
        // Start-up texts of the multi-line fields, and white space at either end.
        ReadCase{"0,6\r\n", ",", true, 0.6}, ReadCase{"40\r\n", ",", true, 40},
        ReadCase{" \t 12,5 \n", ",", true, 12.5}, ReadCase{"0.6\r\n", ".", true, 0.6},
        // Signs, missing digits on one side, exponents.
        ReadCase{"-3", ",", true, -3}, ReadCase{"+3", ",", true, 3}, ReadCase{"1e2", ",", true, 100},
        ReadCase{"1E+2", ".", true, 100}, ReadCase{"2,5e-3", ",", true, 0.0025},
        ReadCase{",5", ",", true, 0.5}, ReadCase{"5,", ",", true, 5}, ReadCase{"-,5", ",", true, -0.5},
        ReadCase{"5,e1", ",", true, 50}, ReadCase{"007", ",", true, 7},
        // Correct rounding and the ends of the double range.
        ReadCase{"0,1", ",", true, 0.1}, ReadCase{"1e-400", ",", true, 0.0},
        ReadCase{"1,7976931348623157e308", ",", true, 1.7976931348623157e308}, ReadCase{"1e400", ",", false},
        ReadCase{"-1e400", ",", false}, ReadCase{"1,797693134862315808e308", ",", false},
        // Refused: empty, blanks, letters, lone or doubled separators, the other separator.
        ReadCase{"", ",", false}, ReadCase{"   \r\n", ",", false}, ReadCase{"abc", ",", false},
        ReadCase{",", ",", false}, ReadCase{".", ".", false}, ReadCase{"1,2,3", ",", false},
        ReadCase{"1.5", ",", false}, ReadCase{"1,5", ".", false}, ReadCase{"1 000", ",", false},
        ReadCase{"1\r\n2", ",", false}, ReadCase{"--3", ",", false}, ReadCase{"3-", ",", false},
        ReadCase{"(3)", ",", false}, ReadCase{"1e", ",", false}, ReadCase{"e5", ",", false},
        ReadCase{"1e+", ",", false}, ReadCase{"inf", ",", false}, ReadCase{"nan", ",", false},
        ReadCase{"0x10", ",", false}, ReadCase{"$5", ",", false}, ReadCase{"5 Ft", ",", false},
        ReadCase{"١٢", ",", false}, ReadCase{"é", ",", false}, ReadCase{std::string("1\0", 2), ",", false},
        // A separator of more than one byte.
        ReadCase{"1٫5", "٫", true, 1.5}, ReadCase{"1,5", "٫", false}));

TEST(ReadNumber, HandlesVeryLongTexts) {
  const std::string zeros(1000000, '0');
  EXPECT_EQ(ReadNumber("1" + zeros + "e-1000000", ","), 1.0);
  EXPECT_EQ(ReadNumber("0," + zeros + "25e1000002", ","), 25.0);
  EXPECT_EQ(ReadNumber(zeros + "1", ","), 1.0);
  EXPECT_FALSE(ReadNumber("1" + zeros, ","));  // 10^1000000
  EXPECT_EQ(ReadNumber("1e" + zeros + "1", ","), 10.0);
  EXPECT_EQ(ReadNumber("1e-99999999999999999999999", ","), 0.0);
  EXPECT_FALSE(ReadNumber("1e99999999999999999999999", ","));
  EXPECT_EQ(ReadNumber("0e99999999999999999999999", ","), 0.0);
}

TEST(ReadFixed4, RoundsTheExactDecimalTiesToEven) {
  struct Case {
    const char* text;
    std::int64_t count;
  };
  const Case cases[] = {
      {"40\r\n", 400000},
      {"40,00001", 400000},
      {"0,00005", 0},
      {"0,00015", 2},
      {"0,000150000001", 2},
      {"0,00025", 2},
      {"0,000250000001", 3},
      {"-0,00015", -2},
      {"20,302", 203020},
      {"1,23456e2", 1234560},
      {"123456e-7", 123},
      {"-0", 0},
      {"922337203685477,5807", INT64_MAX},
      {"-922337203685477,5808", INT64_MIN},
      {"-922337203685477,58085", INT64_MIN},
      // exact decimal halves, decided on the decimal text rather than a double
      {"0,12345", 1234},
      {"0,12355", 1236},
  };
  for (const Case& c : cases) {
    const auto v = ReadFixed4(c.text, ",");
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_EQ(v->Count(), c.count) << c.text;
  }
  EXPECT_FALSE(ReadFixed4("922337203685477,58075", ","));
  EXPECT_FALSE(ReadFixed4("-922337203685477,58085001", ","));
  EXPECT_FALSE(ReadFixed4("1e20", ","));
  EXPECT_FALSE(ReadFixed4("abc", ","));
  EXPECT_FALSE(ReadFixed4("1e400", ","));
  EXPECT_EQ(ReadFixed4("1e-400", ",")->Count(), 0);
  EXPECT_EQ(ReadFixed4("12.5", ".")->Count(), 125000);
}

TEST(FormatNumber, WritesFixed4Exactly) {
  EXPECT_EQ(FormatNumber(Fixed4::FromCount(1700), ","), "0,17");
  EXPECT_EQ(FormatNumber(Fixed4::FromWhole(40), ","), "40");
  EXPECT_EQ(FormatNumber(Fixed4::FromCount(9975000), ","), "997,5");
  EXPECT_EQ(FormatNumber(Fixed4::FromCount(10219000), ","), "1021,9");
  EXPECT_EQ(FormatNumber(Fixed4::FromCount(0), ","), "0");
  EXPECT_EQ(FormatNumber(Fixed4::FromCount(-5), ","), "-0,0005");
  EXPECT_EQ(FormatNumber(Fixed4::FromCount(3), "."), "0.0003");
  EXPECT_EQ(FormatNumber(Fixed4::Max(), ","), "922337203685477,5807");
  EXPECT_EQ(FormatNumber(Fixed4::Min(), ","), "-922337203685477,5808");
}

TEST(FormatNumber, WritesDoubleAndSingleRoundedToTheirDigits) {
  EXPECT_EQ(FormatNumber(0.29000000000000004, ","), "0,29");
  EXPECT_EQ(FormatNumber(1021.92, ","), "1021,92");
  EXPECT_EQ(FormatNumber(0.6, ","), "0,6");
  EXPECT_EQ(FormatNumber(0.6, "."), "0.6");
  EXPECT_EQ(FormatNumber(4117.0, ","), "4117");
  EXPECT_EQ(FormatNumber(123456789012345.6, ","), "123456789012346");
  EXPECT_EQ(FormatNumber(1e20, ","), "100000000000000000000");
  EXPECT_EQ(FormatNumber(0.000123456789012345678, ","), "0,000123456789012346");
  EXPECT_EQ(FormatNumber(-2.5, ","), "-2,5");
  EXPECT_EQ(FormatNumber(-0.0, ","), "0");
  EXPECT_EQ(FormatNumber(0.0312F, ","), "0,0312");
  EXPECT_EQ(FormatNumber(0.0865F, ","), "0,0865");
  EXPECT_EQ(FormatNumber(1234567.8F, ","), "1234568");
  EXPECT_EQ(FormatNumber(0.911F, ","), "0,911");
}

TEST(FormatNumber, ReadsBackAsTheSameValue) {
  for (const std::int64_t count : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-9999},
                                   std::int64_t{123456789}, INT64_MAX, INT64_MIN}) {
    for (const char* sep : {",", "."}) {
      const Fixed4 v = Fixed4::FromCount(count);
      EXPECT_EQ(ReadFixed4(FormatNumber(v, sep), sep), v) << count;
    }
  }
  for (const double x : {0.6, 0.01, 100.0, 0.065597, 1.0 / 3.0}) {
    const auto back = ReadNumber(FormatNumber(x, ","), ",");
    ASSERT_TRUE(back);
    EXPECT_EQ(FormatNumber(*back, ","), FormatNumber(x, ","));
  }
}

}  // namespace

namespace {

// The window's toolkit sets the C library's locale from the environment; a
// Hungarian one turns strtod's and printf's separator into a comma.
#ifdef _WIN32
constexpr const char* kHungarianLocale = "Hungarian_Hungary.1250";
#else
constexpr const char* kHungarianLocale = "hu_HU.UTF-8";
#endif

class UnderHungarianCLocale : public testing::Test {
 protected:
  void SetUp() override {
    // NOLINTNEXTLINE(concurrency-mt-unsafe): the tests run on one thread
    ASSERT_NE(std::setlocale(LC_ALL, kHungarianLocale), nullptr)
        << kHungarianLocale << " missing; run scripts/install-deps.sh";
    // NOLINTNEXTLINE(concurrency-mt-unsafe): the tests run on one thread
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  }
  void TearDown() override {
    // NOLINTNEXTLINE(concurrency-mt-unsafe): the tests run on one thread
    (void)std::setlocale(LC_ALL, "C");
  }
};

TEST_F(UnderHungarianCLocale, NumberTextIsUnchanged) {
  EXPECT_EQ(ReadNumber("0.6", "."), 0.6);
  EXPECT_EQ(ReadNumber("0,6\r\n", ","), 0.6);
  EXPECT_FALSE(ReadNumber("0,6", "."));
  EXPECT_EQ(ReadFixed4("20.302", ".")->Count(), 203020);
  EXPECT_EQ(FormatNumber(1021.92, "."), "1021.92");
  EXPECT_EQ(FormatNumber(0.0312F, "."), "0.0312");
  EXPECT_EQ(FormatNumber(1021.92, ","), "1021,92");
}

// A double as a field shows it and reads it back, without the text: the same
// value as the text's round trip, for edges (halves of the fourth decimal,
// 15-digit rounding, signs, zero, the Fixed4 range) and a spread of values
// from every binade the circuit's inputs use.
TEST(ShownValue, IsTheTextsRoundTrip) {
  std::vector<double> values = {0.0,
                                -0.0,
                                0.00005,
                                0.00015,
                                0.00025,
                                0.0001,
                                0.6,
                                0.1 + 0.2,
                                100.00000000000001,
                                99.999999999999986,
                                1e-300,
                                5e-324,
                                -0.00005,
                                2.5e-5,
                                1e15,
                                9.2233720368547758e14,
                                9.2233720368547758e18,
                                1e300,
                                -1e300,
                                40.00001,
                                0.065597,
                                12.345649999999999};
  std::uint64_t state = 0x9E3779B97F4A7C15ULL;
  for (int i = 0; i < 20000; ++i) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    const double unit = static_cast<double>(state >> 11) / 9007199254740992.0;
    const int binade = static_cast<int>((state >> 3) % 64) - 30;
    values.push_back(std::ldexp(unit, binade) * ((state & 1U) != 0 ? -1 : 1));
  }
  for (const double x : values) {
    const std::string text = FormatNumber(x, ",");
    EXPECT_EQ(ShownValue(x), ReadNumber(text, ",")) << text;
    const std::optional<Fixed4> viaText = ReadFixed4(text, ",");
    const std::optional<Fixed4> shown = ShownFixed4(x);
    ASSERT_EQ(shown.has_value(), viaText.has_value()) << text;
    if (shown) {
      EXPECT_EQ(shown->Count(), viaText->Count()) << text;
    }
  }
  EXPECT_FALSE(ShownValue(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(ShownFixed4(std::numeric_limits<double>::quiet_NaN()));
}

}  // namespace
