// Decimal fixed-point number with four decimal places: a signed 64-bit count
// of ten-thousandths. Most quantities of the calculation are stored in it, and
// every store rounds to the nearest ten-thousandth, ties to even.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>

class Fixed4 {
 public:
  static constexpr std::int64_t kScale = 10000;

  constexpr Fixed4() = default;

  // count of ten-thousandths
  static constexpr Fixed4 FromCount(std::int64_t count) { return Fixed4(count); }
  // n * 10000, exact; n must lie within the range divided by 10000
  static constexpr Fixed4 FromWhole(std::int64_t n) { return Fixed4(n * kScale); }
  // round(x * 10000) ties to even, the product formed in double;
  // nullopt when that lies outside the range or x is not finite
  static std::optional<Fixed4> FromDouble(double x);

  static constexpr Fixed4 Max() { return Fixed4(INT64_MAX); }
  static constexpr Fixed4 Min() { return Fixed4(INT64_MIN); }

  [[nodiscard]] constexpr std::int64_t Count() const { return count_; }
  [[nodiscard]] double ToDouble() const { return static_cast<double>(count_) / 10000.0; }

  // Exact integer operations on the counts. The plain operators require the
  // result to be in range; the Checked forms report an overflow instead.
  constexpr Fixed4 operator-() const { return Fixed4(-count_); }
  friend constexpr Fixed4 operator+(Fixed4 a, Fixed4 b) { return Fixed4(a.count_ + b.count_); }
  friend constexpr Fixed4 operator*(Fixed4 a, std::int64_t n) { return Fixed4(a.count_ * n); }
  friend constexpr Fixed4 operator*(std::int64_t n, Fixed4 a) { return a * n; }
  static std::optional<Fixed4> CheckedAdd(Fixed4 a, Fixed4 b);
  static std::optional<Fixed4> CheckedMul(Fixed4 a, std::int64_t n);

  friend constexpr bool operator==(Fixed4 a, Fixed4 b) = default;
  friend constexpr auto operator<=>(Fixed4 a, Fixed4 b) = default;  // NOLINT(modernize-use-nullptr)

 private:
  constexpr explicit Fixed4(std::int64_t count) : count_(count) {}
  std::int64_t count_ = 0;
};

// Whole part: the fraction dropped (toward zero).
Fixed4 Int(Fixed4 x);
double Int(double x);
