#include "decimal_conversion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// An unsigned integer of any size: 32-bit limbs, least significant first,
// no leading zero limbs.
class BigUnsigned {
 public:
  explicit BigUnsigned(std::uint64_t value = 0) {
    while (value != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(value));
      value >>= 32U;
    }
  }

  [[nodiscard]] bool IsZero() const { return limbs_.empty(); }

  [[nodiscard]] int BitLength() const {
    if (limbs_.empty()) {
      return 0;
    }
    int bits = static_cast<int>(limbs_.size() - 1) * 32;
    for (std::uint32_t top = limbs_.back(); top != 0; top >>= 1U) {
      ++bits;
    }
    return bits;
  }

  // this = this * factor + add
  void MulAdd(std::uint32_t factor, std::uint32_t add) {
    std::uint64_t carry = add;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32U;
    }
    if (carry != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(carry));
    }
  }

  void MulPow10(std::int64_t n) {
    for (; n >= 9; n -= 9) {
      MulAdd(1000000000U, 0);
    }
    for (; n > 0; --n) {
      MulAdd(10, 0);
    }
  }

  void ShiftLeft(int bits) {
    if (IsZero() || bits == 0) {
      return;
    }
    const auto whole = static_cast<std::size_t>(bits / 32);
    const auto part = static_cast<unsigned>(bits % 32);
    if (part != 0) {
      std::uint32_t carry = 0;
      for (std::uint32_t& limb : limbs_) {
        const std::uint32_t next = limb >> (32U - part);
        limb = (limb << part) | carry;
        carry = next;
      }
      if (carry != 0) {
        limbs_.push_back(carry);
      }
    }
    limbs_.insert(limbs_.begin(), whole, 0U);
  }

  void ShiftRightOne() {
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << 31U : 0U;
      limbs_[i] = (limbs_[i] >> 1U) | high;
    }
    Trim();
  }

  // Bits [from, from + count) as a number; count at most 64.
  [[nodiscard]] std::uint64_t Bits(int from, int count) const {
    std::uint64_t out = 0;
    for (int i = count - 1; i >= 0; --i) {
      out = (out << 1U) | (Bit(from + i) ? 1U : 0U);
    }
    return out;
  }

  [[nodiscard]] bool AnyBitBelow(int count) const {
    for (int i = 0; i < count; i += 32) {
      const auto limb = static_cast<std::size_t>(i / 32);
      if (limb >= limbs_.size()) {
        return false;
      }
      std::uint32_t value = limbs_[limb];
      if (count - i < 32) {
        value &= (1U << static_cast<unsigned>(count - i)) - 1U;
      }
      if (value != 0) {
        return true;
      }
    }
    return false;
  }

  friend bool operator>=(const BigUnsigned& a, const BigUnsigned& b) {
    if (a.limbs_.size() != b.limbs_.size()) {
      return a.limbs_.size() > b.limbs_.size();
    }
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i]) {
        return a.limbs_[i] > b.limbs_[i];
      }
    }
    return true;
  }

  // this -= other, where this >= other.
  void Subtract(const BigUnsigned& other) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      const std::int64_t difference =
          std::int64_t{limbs_[i]} - (i < other.limbs_.size() ? std::int64_t{other.limbs_[i]} : 0) - borrow;
      borrow = difference < 0 ? 1 : 0;
      limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32U));
    }
    Trim();
  }

 private:
  [[nodiscard]] bool Bit(int i) const {
    const auto limb = static_cast<std::size_t>(i / 32);
    return limb < limbs_.size() && ((limbs_[limb] >> static_cast<unsigned>(i % 32)) & 1U) != 0;
  }

  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) {
      limbs_.pop_back();
    }
  }

  std::vector<std::uint32_t> limbs_;
};

// The exact value of a positive double's mantissa m (below 2^53) times
// 2^b, or times 5^-b where b < 0 (m * 2^b = m * 5^-b / 10^-b), as an
// integer kept in base 10^4 (least significant limb first), so that its
// digits need no division of a long number and every step fits 32 bits.
// The largest double has 309 digits; the longest, (2^53 - 1) * 5^1074 (just
// above the smallest normal double), has 767: 192 limbs. Formatting a result does this for every
// figure shown, so it allocates nothing.
class ExactMantissa {
 public:
  ExactMantissa(std::uint64_t mantissa, int binary) {
    for (; mantissa != 0; mantissa /= kBase) {
      limbs_[size_++] = static_cast<std::uint32_t>(mantissa % kBase);
    }
    if (binary >= 0) {
      for (; binary >= 18; binary -= 18) {
        Multiply(std::uint32_t{1} << 18U);
      }
      Multiply(std::uint32_t{1} << static_cast<unsigned>(binary));
      return;
    }
    int fives = -binary;
    for (; fives >= 8; fives -= 8) {
      Multiply(390625);  // 5^8
    }
    std::uint32_t rest = 1;
    for (; fives > 0; --fives) {
      rest *= 5;
    }
    Multiply(rest);
  }

  // Room for the leading digits rounding to 1 to 17 significant digits
  // reads: one more than kept, from whole limbs.
  static constexpr std::size_t kTopRoom = 24;

  // The first `wanted` (at most 18) decimal digits, or all of them when there
  // are fewer, into `room`; `lowerNonzero` tells whether a digit below those
  // written is not zero. `count` receives the number of digits in all.
  std::string_view TopDigits(std::size_t wanted, std::array<char, kTopRoom>& room, std::size_t& count,
                             bool& lowerNonzero) const {
    std::size_t at = 0;
    std::size_t i = size_;
    const std::uint32_t top = limbs_[--i];
    const std::size_t topCount = top >= 1000 ? 4 : top >= 100 ? 3 : top >= 10 ? 2 : 1;
    count = topCount + 4 * i;
    WriteLimb(top, topCount, room.data());
    at = topCount;
    for (; i > 0 && at < wanted; at += 4) {
      WriteLimb(limbs_[--i], 4, room.data() + at);
    }
    lowerNonzero = false;
    for (; i > 0 && !lowerNonzero;) {
      lowerNonzero = limbs_[--i] != 0;
    }
    return {room.data(), at};
  }

 private:
  static constexpr std::uint32_t kBase = 10000;

  // factor <= 5^8: limb * factor + carry stays below 2^32.
  void Multiply(std::uint32_t factor) {
    if (factor == 1) {
      return;
    }
    std::uint32_t carry = 0;
    for (std::size_t i = 0; i < size_; ++i) {
      const std::uint32_t product = limbs_[i] * factor + carry;
      limbs_[i] = product % kBase;
      carry = product / kBase;
    }
    for (; carry != 0; carry /= kBase) {
      limbs_[size_++] = carry % kBase;
    }
  }

  // The last `digits` decimal digits of `limb`, zeros leading.
  static void WriteLimb(std::uint32_t limb, std::size_t digits, char* out) {
    for (std::size_t d = digits; d-- > 0;) {
      out[d] = static_cast<char>('0' + limb % 10);
      limb /= 10;
    }
  }

  static constexpr std::size_t kLimbs = 192;

  // Only limbs below size_ hold the value; the rest are written before they
  // are read, so the room is not cleared for every figure.
  std::array<std::uint32_t, kLimbs> limbs_;
  std::size_t size_ = 0;
};

constexpr int kMantissaBits = 53;
constexpr int kMinExponent = -1022;  // of the leading bit of a normal double
constexpr int kMaxExponent = 1023;

// (top + a fraction) * 2^shift rounded to a double, ties to even; the
// fraction is nonzero exactly when `sticky`. nullopt beyond the largest
// double.
std::optional<double> RoundBinary(std::uint64_t top, int shift, bool sticky) {
  int length = 0;
  for (std::uint64_t rest = top; rest != 0; rest >>= 1U) {
    ++length;
  }
  const int lead = length - 1 + shift;  // the exponent of the leading bit
  if (lead > kMaxExponent) {
    return std::nullopt;
  }
  // Subnormal values keep fewer bits: their last one stands at 2^-1074.
  const int keep = lead >= kMinExponent ? kMantissaBits : kMantissaBits - (kMinExponent - lead);
  const int drop = length - keep;
  if (drop <= 0) {
    return std::ldexp(static_cast<double>(top), shift);  // exact
  }
  if (drop > 64) {
    return 0.0;  // below half the smallest double
  }
  std::uint64_t mantissa = drop == 64 ? 0 : top >> static_cast<unsigned>(drop);
  const bool half = ((top >> static_cast<unsigned>(drop - 1)) & 1U) != 0;
  const bool beyondHalf =
      sticky || (drop > 1 && (top & ((std::uint64_t{1} << static_cast<unsigned>(drop - 1)) - 1U)) != 0);
  if (half && (beyondHalf || (mantissa & 1U) != 0)) {
    ++mantissa;
  }
  const double value = std::ldexp(static_cast<double>(mantissa), shift + drop);
  if (std::isinf(value)) {
    return std::nullopt;
  }
  return value;
}

// The largest decimal exponents that matter: 10^309 is beyond every double,
// and below 10^-325 everything rounds to zero.
constexpr std::int64_t kOverflowExponent = 309;
constexpr std::int64_t kUnderflowExponent = -325;
// More significant digits than any double needs to be rounded right (767).
constexpr std::size_t kKeptDigits = 800;

}  // namespace

std::optional<double> DecimalToDouble(bool negative, std::string_view digits, std::int64_t exponent) {
  const double zero = negative ? -0.0 : 0.0;
  while (!digits.empty() && digits.front() == '0') {
    digits.remove_prefix(1);
  }
  while (!digits.empty() && digits.back() == '0') {
    digits.remove_suffix(1);
    ++exponent;
  }
  if (digits.empty()) {
    return zero;
  }
  const std::int64_t leading = static_cast<std::int64_t>(digits.size()) - 1 + exponent;
  if (leading >= kOverflowExponent) {
    return std::nullopt;
  }
  if (leading < kUnderflowExponent) {
    return zero;
  }
  // Digits beyond those that can matter only tell that the value lies above
  // the kept ones: one nonzero digit after them says the same.
  std::string kept(digits.substr(0, std::min(digits.size(), kKeptDigits)));
  if (digits.size() > kKeptDigits) {
    kept += '1';
    exponent += static_cast<std::int64_t>(digits.size()) - static_cast<std::int64_t>(kept.size());
  }
  BigUnsigned value;
  for (const char c : kept) {
    value.MulAdd(10, static_cast<std::uint32_t>(c - '0'));
  }

  std::uint64_t top = 0;
  int shift = 0;
  bool sticky = false;
  if (exponent >= 0) {
    value.MulPow10(exponent);
    const int length = value.BitLength();
    const int low = std::max(0, length - 64);
    top = value.Bits(low, std::min(length, 64));
    shift = low;
    sticky = value.AnyBitBelow(low);
  } else {
    // value / 10^k as a quotient of 63 or 64 bits and whether a remainder is
    // left.
    BigUnsigned divisor(1);
    divisor.MulPow10(-exponent);
    const int scale = divisor.BitLength() - value.BitLength() + 63;
    if (scale >= 0) {
      value.ShiftLeft(scale);
    } else {
      divisor.ShiftLeft(-scale);
    }
    shift = -scale;
    divisor.ShiftLeft(63);
    for (int bit = 63; bit >= 0; --bit) {
      if (value >= divisor) {
        value.Subtract(divisor);
        top |= std::uint64_t{1} << static_cast<unsigned>(bit);
      }
      divisor.ShiftRightOne();
    }
    sticky = !value.IsZero();
  }
  const std::optional<double> magnitude = RoundBinary(top, shift, sticky);
  if (!magnitude) {
    return std::nullopt;
  }
  return negative ? -*magnitude : *magnitude;
}

int RoundToSignificant(double value, std::span<char> digits) {
  value = std::fabs(value);
  const std::size_t count = digits.size();
  if (value == 0) {
    std::fill(digits.begin(), digits.end(), '0');
    return 0;
  }
  // value = mantissa * 2^binary exactly, read from its bits, with the
  // mantissa's trailing zero bits moved into the exponent (a short mantissa
  // needs fewer fives); then an integer times 10^decimal.
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);  // WebAssembly's library has no std::bit_cast
  const auto biased = static_cast<int>(bits >> 52U);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52U) - 1);
  int binary = -1074;  // of a subnormal
  if (biased != 0) {
    mantissa |= std::uint64_t{1} << 52U;
    binary = biased - 1075;
  }
  const int zeros = std::countr_zero(mantissa);
  mantissa >>= static_cast<unsigned>(zeros);
  binary += zeros;
  const ExactMantissa exact(mantissa, binary);
  const int decimal = std::min(binary, 0);
  std::array<char, ExactMantissa::kTopRoom> room;  // written before it is read
  std::size_t allCount = 0;
  bool lowerNonzero = false;
  const std::string_view all = exact.TopDigits(count + 1, room, allCount, lowerNonzero);
  int exponent = static_cast<int>(allCount) - 1 + decimal;
  if (all.size() <= count) {
    std::fill(std::copy(all.begin(), all.end(), digits.begin()), digits.end(), '0');
    return exponent;
  }
  std::copy_n(all.begin(), count, digits.begin());
  const char next = all[count];
  const bool beyondHalf = lowerNonzero || all.find_first_not_of('0', count + 1) != std::string_view::npos;
  const bool odd = ((digits[count - 1] - '0') & 1) != 0;
  if (next > '5' || (next == '5' && (beyondHalf || odd))) {
    std::size_t i = count;
    while (i > 0 && digits[i - 1] == '9') {
      digits[--i] = '0';
    }
    if (i == 0) {
      digits[0] = '1';  // 99…9 rounded up: 10…0, one place higher
      ++exponent;
    } else {
      ++digits[i - 1];
    }
  }
  return exponent;
}

SignificantDigits RoundToSignificant(double value, int significant) {
  SignificantDigits out;
  out.negative = std::signbit(value);
  out.digits.assign(static_cast<std::size_t>(significant), '0');
  out.exponent = RoundToSignificant(value, std::span<char>(out.digits));
  return out;
}
