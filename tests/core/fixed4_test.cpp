#include "fixed4.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

TEST(Fixed4, FromDoubleRoundsTiesToEven) {
  struct Case {
    double x;
    std::int64_t count;
  };
  const Case cases[] = {
      {0.03125, 312},         // 312.5: exact half, down to even
      {0.09375, 938},         // 937.5: exact half, up to even
      {0.41291170833, 4129},  //
      {1.3262923127, 13263},  //
      {-0.03125, -312},       //
      {2.5e-5, 0},            // 0.25 of the last place
      {1021.92360001, 10219236},
      {0.0, 0},
  };
  for (const Case& c : cases) {
    const auto v = Fixed4::FromDouble(c.x);
    ASSERT_TRUE(v.has_value()) << c.x;
    EXPECT_EQ(v->Count(), c.count) << c.x;
  }
}

TEST(Fixed4, FromDoubleRefusesWhatDoesNotFit) {
  EXPECT_FALSE(Fixed4::FromDouble(922337203685477.6));  // scaled: 2^63 after rounding
  EXPECT_FALSE(Fixed4::FromDouble(1e300));
  EXPECT_FALSE(Fixed4::FromDouble(-1e300));
  EXPECT_FALSE(Fixed4::FromDouble(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(Fixed4::FromDouble(std::numeric_limits<double>::quiet_NaN()));
  // -2^63 / 10^4 scales to exactly -2^63, the smallest count.
  const auto lowest = Fixed4::FromDouble(-922337203685477.5808);
  ASSERT_TRUE(lowest.has_value());
  EXPECT_EQ(lowest->Count(), std::numeric_limits<std::int64_t>::min());
  // The largest double below 2^63 fits.
  const auto high = Fixed4::FromDouble(922337203685477.5);
  ASSERT_TRUE(high.has_value());
  EXPECT_EQ(high->Count(), 9223372036854774784);  // the product rounded to a double
}

TEST(Fixed4, ArithmeticIsExactOnCounts) {
  const Fixed4 a = Fixed4::FromCount(10219236);  // 1021.9236
  EXPECT_EQ((a * 100).Count(), 1021923600);
  EXPECT_EQ((a + Fixed4::FromCount(5000)).Count(), 10224236);
  EXPECT_EQ((-a).Count(), -10219236);
  EXPECT_EQ(Fixed4::FromWhole(40).Count(), 400000);
  EXPECT_DOUBLE_EQ(a.ToDouble(), 1021.9236);
  EXPECT_LT(Fixed4::FromCount(1), Fixed4::FromCount(2));
  EXPECT_FALSE(Fixed4::CheckedAdd(Fixed4::Max(), Fixed4::FromCount(1)));
  EXPECT_FALSE(Fixed4::CheckedAdd(Fixed4::Min(), Fixed4::FromCount(-1)));
  EXPECT_FALSE(Fixed4::CheckedMul(Fixed4::FromWhole(100000000000000), 100));
  EXPECT_EQ(Fixed4::CheckedAdd(Fixed4::Max(), Fixed4::FromCount(-1))->Count(), INT64_MAX - 1);
}

TEST(Fixed4, IntDropsTheFraction) {
  EXPECT_EQ(Int(Fixed4::FromCount(29999)), Fixed4::FromWhole(2));
  EXPECT_EQ(Int(Fixed4::FromCount(4999)), Fixed4::FromWhole(0));
  EXPECT_EQ(Int(Fixed4::FromWhole(7)), Fixed4::FromWhole(7));
  EXPECT_EQ(Int(2.9999), 2.0);
  EXPECT_EQ(Int(0.4999), 0.0);
  EXPECT_EQ(Int(102192.36), 102192.0);
}

#ifdef __SIZEOF_INT128__
__extension__ typedef __int128 Wide;  // NOLINT(modernize-use-using): __extension__ needs typedef

// The checked operations against 128-bit arithmetic, over every pair of a
// set of counts around the edges of the range.
TEST(Fixed4, CheckedOperationsAgreeWithWideArithmetic) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  const std::int64_t counts[] = {0,          1,          -1,          2,           -2,         3,
                                 -3,         10000,      -10000,      100,         kMax,       kMin,
                                 kMax - 1,   kMin + 1,   kMax / 2,    kMin / 2,    kMax / 3,   kMin / 3,
                                 3037000499, 3037000500, -3037000499, -3037000500, 4294967296, -4294967296};
  for (const std::int64_t a : counts) {
    for (const std::int64_t b : counts) {
      const Wide sum = static_cast<Wide>(a) + b;
      const auto checkedSum = Fixed4::CheckedAdd(Fixed4::FromCount(a), Fixed4::FromCount(b));
      ASSERT_EQ(checkedSum.has_value(), sum >= kMin && sum <= kMax) << a << " + " << b;
      if (checkedSum) {
        EXPECT_EQ(checkedSum->Count(), static_cast<std::int64_t>(sum));
      }
      const Wide product = static_cast<Wide>(a) * b;
      const auto checkedProduct = Fixed4::CheckedMul(Fixed4::FromCount(a), b);
      ASSERT_EQ(checkedProduct.has_value(), product >= kMin && product <= kMax) << a << " * " << b;
      if (checkedProduct) {
        EXPECT_EQ(checkedProduct->Count(), static_cast<std::int64_t>(product));
      }
    }
  }
}
#endif
