#include "fixed4.h"

#include <cmath>
#include <limits>

std::optional<Fixed4> Fixed4::FromDouble(double x) {
  const double scaled = std::nearbyint(x * 10000.0);  // default rounding: ties to even
  // The int64 range is [-2^63, 2^63); both bounds are exact doubles.
  constexpr double kLimit = 9223372036854775808.0;
  if (!(scaled >= -kLimit && scaled < kLimit)) {
    return std::nullopt;  // also rejects NaN
  }
  return Fixed4(static_cast<std::int64_t>(scaled));
}

// The overflow checks are plain comparisons, not compiler builtins, so that
// any standard compiler takes them.
std::optional<Fixed4> Fixed4::CheckedAdd(Fixed4 a, Fixed4 b) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  if ((b.count_ > 0 && a.count_ > kMax - b.count_) || (b.count_ < 0 && a.count_ < kMin - b.count_)) {
    return std::nullopt;
  }
  return Fixed4(a.count_ + b.count_);
}

std::optional<Fixed4> Fixed4::CheckedMul(Fixed4 a, std::int64_t n) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  const std::int64_t x = a.count_;
  if (x == 0 || n == 0) {
    return Fixed4(0);
  }
  const bool overflows = (x > 0 && n > 0 && x > kMax / n) || (x > 0 && n < 0 && n < kMin / x) ||
                         (x < 0 && n > 0 && x < kMin / n) || (x < 0 && n < 0 && x < kMax / n);
  if (overflows) {
    return std::nullopt;
  }
  return Fixed4(x * n);
}

Fixed4 Int(Fixed4 x) { return Fixed4::FromCount(x.Count() - x.Count() % Fixed4::kScale); }

double Int(double x) { return std::trunc(x); }
