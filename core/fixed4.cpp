#include "fixed4.h"

#include <cmath>

std::optional<Fixed4> Fixed4::FromDouble(double x) {
  const double scaled = std::nearbyint(x * 10000.0);  // default rounding: ties to even
  // The int64 range is [-2^63, 2^63); both bounds are exact doubles.
  constexpr double kLimit = 9223372036854775808.0;
  if (!(scaled >= -kLimit && scaled < kLimit)) {
    return std::nullopt;  // also rejects NaN
  }
  return Fixed4(static_cast<std::int64_t>(scaled));
}

std::optional<Fixed4> Fixed4::CheckedAdd(Fixed4 a, Fixed4 b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a.count_, b.count_, &sum)) {
    return std::nullopt;
  }
  return Fixed4(sum);
}

std::optional<Fixed4> Fixed4::CheckedMul(Fixed4 a, std::int64_t n) {
  std::int64_t product = 0;
  if (__builtin_mul_overflow(a.count_, n, &product)) {
    return std::nullopt;
  }
  return Fixed4(product);
}

Fixed4 Int(Fixed4 x) { return Fixed4::FromCount(x.Count() - x.Count() % Fixed4::kScale); }

double Int(double x) { return std::trunc(x); }
