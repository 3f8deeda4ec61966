/*
 * Does fixed-point arithmetic on raw values, whole numbers of ten-billionths. Multiplying,
 * dividing and rounding work on unsigned magnitudes with the sign kept aside: products and scaled
 * dividends are formed in 256 bits, divided back to 128 and rounded once by RoundQuotient.
 * FromSignedMagnitude then clamps and puts the sign back. Decimal text and binary floating point
 * are both read as digits and scaled to raw. The code relies on raw values within plus or minus
 * kMaxRaw, since the lowest 128-bit value has no positive counterpart.
 */
#include "core/decimal.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace core {
namespace {

constexpr Int128 kMaxRaw = static_cast<Int128>(~static_cast<UInt128>(0) >> 1);
constexpr UInt128 kMaxMagnitude = static_cast<UInt128>(kMaxRaw);
constexpr UInt128 kScaleU = static_cast<UInt128>(Decimal::kScale);

// 256-bit unsigned value, just enough for exact products and quotients.
struct U256 {
  UInt128 hi = 0;
  UInt128 lo = 0;
};

U256 MulWide(UInt128 a, UInt128 b) {
  const UInt128 mask = ~static_cast<std::uint64_t>(0);
  const UInt128 a0 = a & mask;
  const UInt128 a1 = a >> 64;
  const UInt128 b0 = b & mask;
  const UInt128 b1 = b >> 64;
  const UInt128 p00 = a0 * b0;
  const UInt128 p01 = a0 * b1;
  const UInt128 p10 = a1 * b0;
  const UInt128 p11 = a1 * b1;
  // Three terms below 2^64 cannot overflow 128 bits. The low half of mid goes to lo and its carry,
  // at most 2, to hi.
  const UInt128 mid = (p00 >> 64) + (p01 & mask) + (p10 & mask);
  U256 r;
  r.lo = (p00 & mask) | (mid << 64);
  r.hi = p11 + (p01 >> 64) + (p10 >> 64) + (mid >> 64);
  return r;
}

// Long division of a 256-bit value by a non-zero 128-bit divisor.
U256 DivWide(U256 n, UInt128 d, UInt128& remainder) {
  U256 q;
  UInt128 r = 0;
  for (int i = 255; i >= 0; --i) {
    const UInt128 bit = i >= 128 ? (n.hi >> (i - 128)) & 1 : (n.lo >> i) & 1;
    // When d is above 2^127 the shift can push a bit out of r. The true value is then at least
    // 2^128 and so above d, and the wrapping subtraction still gives the right remainder.
    const bool carry = (r >> 127) != 0;
    r = (r << 1) | bit;
    if (carry || r >= d) {
      r -= d;
      if (i >= 128) {
        q.hi |= static_cast<UInt128>(1) << (i - 128);
      } else {
        q.lo |= static_cast<UInt128>(1) << i;
      }
    }
  }
  remainder = r;
  return q;
}

// The same for a divisor that fits 64 bits: four limb steps instead of 256.
U256 DivWide(U256 n, std::uint64_t d, UInt128& remainder) {
  const UInt128 limbs[4] = {n.hi >> 64, n.hi & ~static_cast<std::uint64_t>(0), n.lo >> 64,
                            n.lo & ~static_cast<std::uint64_t>(0)};
  UInt128 q[4] = {};
  UInt128 r = 0;
  for (int i = 0; i < 4; ++i) {
    const UInt128 cur = (r << 64) | limbs[i];  // r < d, so cur / d fits 64 bits
    q[i] = cur / d;
    r = cur % d;
  }
  remainder = r;
  return U256{(q[0] << 64) | q[1], (q[2] << 64) | q[3]};
}

// Rounds q + r/d to a whole number; r < d.
UInt128 RoundQuotient(UInt128 q, UInt128 r, UInt128 d, RoundingMode mode) {
  // r < d <= 2^128-1, compare 2r with d without overflow.
  const UInt128 half_up = d - r;  // 2r > d  <=>  r > d - r
  if (r > half_up) return q + 1;
  // 25 / 10 has q 2 and r 5, an exact half: HalfToEven keeps 2, AwayFromZero gives 3. For 35 / 10,
  // q is 3 and odd, so both give 4.
  if (r == half_up && (mode == RoundingMode::AwayFromZero || (q & 1) != 0)) return q + 1;
  return q;
}

UInt128 Magnitude(Int128 raw) {
  return raw < 0 ? static_cast<UInt128>(-raw) : static_cast<UInt128>(raw);
}

Decimal FromSignedMagnitude(bool negative, UInt128 magnitude) {
  // Clamping first keeps the cast inside the signed range. A negative zero comes out as plain
  // zero.
  if (magnitude > kMaxMagnitude) magnitude = kMaxMagnitude;
  const Int128 raw = static_cast<Int128>(magnitude);
  return Decimal::FromRaw(negative ? -raw : raw);
}

// n must be at most 38, as 10^39 does not fit 128 bits.
UInt128 Pow10(int n) {
  UInt128 p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// digits * 10^shift as a raw value, rounded half-to-even; saturates.
UInt128 ScaleDigits(UInt128 digits, int shift) {
  if (shift >= 0) {
    for (int i = 0; i < shift; ++i) {
      if (digits > kMaxMagnitude / 10) return kMaxMagnitude;
      digits *= 10;
    }
    return digits;
  }
  if (-shift > 38) return 0;  // digits < 10^38 / 2 here: rounds to zero
  const UInt128 d = Pow10(-shift);
  return RoundQuotient(digits / d, digits % d, d, RoundingMode::HalfToEven);
}

// Goes through decimal text so that 0.1 becomes the decimal 0.1 and not its nearest binary value.
// With 15 digits it is 10^14 with exponent -1, so shift is -1 - 14 + 10 = -5 and the raw value is
// 10^9.
Decimal FromBinary(double value, int significant) {
  if (std::isnan(value)) return Decimal();
  if (std::isinf(value)) return value > 0 ? Decimal::Max() : Decimal::Min();
  if (value == 0) return Decimal();
  // "d.ddd...e+XX": correctly rounded to the wanted significant digits.
  const std::string text = fmt::format("{:.{}e}", value, significant - 1);
  std::size_t pos = 0;
  const bool negative = text[0] == '-';
  if (negative) ++pos;
  UInt128 digits = 0;
  for (; pos < text.size() && text[pos] != 'e'; ++pos) {
    if (text[pos] >= '0' && text[pos] <= '9') digits = digits * 10 + static_cast<unsigned>(text[pos] - '0');
  }
  int exponent = 0;
  // from_chars accepts a minus sign but not a plus, so only the plus is stepped over.
  std::from_chars(text.data() + pos + (text[pos + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
  const int shift = exponent - (significant - 1) + Decimal::kFractionDigits;
  if (shift > 40) return negative ? Decimal::Min() : Decimal::Max();
  return FromSignedMagnitude(negative, ScaleDigits(digits, shift));
}

}  // namespace

Decimal Decimal::Max() { return FromRaw(kMaxRaw); }
Decimal Decimal::Min() { return FromRaw(-kMaxRaw); }

std::optional<Decimal> Decimal::Parse(std::string_view text) {
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  UInt128 raw = 0;
  int int_digits = 0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos, ++int_digits) {
    raw = raw * 10 + static_cast<unsigned>(text[pos] - '0');
    // Checked after each digit, so the next step by ten and the later scaling both fit. Leading
    // zeros do no harm.
    if (raw > kMaxMagnitude / kScaleU) return std::nullopt;
  }
  int frac_digits = 0;
  bool round_up = false;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    raw *= Pow10(kFractionDigits);
    UInt128 frac = 0;
    int first_extra = -1;
    bool rest_nonzero = false;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos, ++frac_digits) {
      const int digit = text[pos] - '0';
      if (frac_digits < kFractionDigits) {
        frac = frac * 10 + static_cast<unsigned>(digit);
      } else if (first_extra < 0) {
        first_extra = digit;
      } else if (digit != 0) {
        rest_nonzero = true;
      }
    }
    if (frac_digits < kFractionDigits) frac *= Pow10(kFractionDigits - frac_digits);
    raw += frac;
    // raw already holds the ten kept digits, so its parity decides a tie: 0.00000000005 stays 0,
    // while 0.00000000015 goes from raw 1 to 2.
    if (first_extra > 5 || (first_extra == 5 && (rest_nonzero || (raw & 1) != 0))) round_up = true;
  } else {
    raw *= Pow10(kFractionDigits);
  }
  if (pos != text.size() || int_digits + frac_digits == 0) return std::nullopt;
  if (round_up) ++raw;
  if (raw > kMaxMagnitude) return std::nullopt;
  return FromSignedMagnitude(negative, raw);
}

Decimal Decimal::FromDouble(double value) { return FromBinary(value, 15); }
Decimal Decimal::FromFloat(float value) { return FromBinary(static_cast<double>(value), 7); }

std::string Decimal::ToString() const {
  UInt128 whole = Magnitude(raw_) / kScaleU;
  UInt128 frac = Magnitude(raw_) % kScaleU;
  char buffer[64];
  char* end = buffer + sizeof(buffer);
  char* p = end;
  do {
    *--p = static_cast<char>('0' + static_cast<int>(whole % 10));
    whole /= 10;
  } while (whole != 0);
  std::string out;
  if (raw_ < 0) out.push_back('-');
  out.append(p, end);
  if (frac != 0) {
    char digits[kFractionDigits];
    // Fills all ten places, so 1.05 keeps its leading zero: 0500000000, then cut to 05.
    for (int i = kFractionDigits - 1; i >= 0; --i) {
      digits[i] = static_cast<char>('0' + static_cast<int>(frac % 10));
      frac /= 10;
    }
    int len = kFractionDigits;
    while (digits[len - 1] == '0') --len;
    out.push_back('.');
    out.append(digits, static_cast<std::size_t>(len));
  }
  return out;
}

// Reading the text rounds once to the nearest double; converting raw and then dividing could round
// twice.
double Decimal::ToDouble() const {
  const std::string text = ToString();
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::int64_t Decimal::ToInt64() const {
  const Int128 whole = raw_ / kScale;
  if (whole > std::numeric_limits<std::int64_t>::max()) return std::numeric_limits<std::int64_t>::max();
  if (whole < std::numeric_limits<std::int64_t>::min()) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(whole);
}

Decimal Decimal::Floor() const {
  const UInt128 q = Magnitude(raw_) / kScaleU;
  const bool exact = Magnitude(raw_) % kScaleU == 0;
  // Dividing a magnitude cuts toward zero, so a negative value with a fraction needs one more:
  // -2.5 has q 2 and gives -3.
  if (raw_ < 0 && !exact) return FromSignedMagnitude(true, (q + 1) * kScaleU);
  return FromSignedMagnitude(raw_ < 0, q * kScaleU);
}

Decimal Decimal::Ceiling() const { return -(-*this).Floor(); }

Decimal Decimal::Truncate() const {
  return FromSignedMagnitude(raw_ < 0, Magnitude(raw_) / kScaleU * kScaleU);
}

Decimal Decimal::Round(int digits, RoundingMode mode) const {
  if (digits < 0) digits = 0;
  if (digits >= kFractionDigits) return *this;
  const UInt128 unit = Pow10(kFractionDigits - digits);
  const UInt128 m = Magnitude(raw_);
  // For 2.345 to two digits, unit is 10^8, the quotient 234 and the rest half a unit, so the
  // result is 2.34 half-to-even and 2.35 away from zero.
  const UInt128 q = RoundQuotient(m / unit, m % unit, unit, mode);
  if (q > kMaxMagnitude / unit) return raw_ < 0 ? Min() : Max();
  return FromSignedMagnitude(raw_ < 0, q * unit);
}

Decimal Decimal::Abs() const { return FromRaw(raw_ < 0 ? -raw_ : raw_); }

Decimal Decimal::operator-() const { return FromRaw(-raw_); }

Decimal& Decimal::operator+=(const Decimal& other) {
  Int128 sum = 0;
  // A sum can leave the range only when both operands have the same sign, so the sign of other
  // tells which end to use. The explicit limits also catch -2^127, which fits the type but not the
  // range.
  if (__builtin_add_overflow(raw_, other.raw_, &sum) || sum > kMaxRaw || sum < -kMaxRaw) {
    raw_ = other.raw_ > 0 ? kMaxRaw : -kMaxRaw;
  } else {
    raw_ = sum;
  }
  return *this;
}

Decimal& Decimal::operator-=(const Decimal& other) { return *this += -other; }

Decimal& Decimal::operator*=(const Decimal& other) {
  const bool negative = (raw_ < 0) != (other.raw_ < 0);
  // The product carries the scale twice, so one division by kScale restores it: 1.5 * 2 is 15 *
  // 10^9 times 2 * 10^10, which is 3 * 10^20 and becomes raw 3 * 10^10.
  const U256 product = MulWide(Magnitude(raw_), Magnitude(other.raw_));
  UInt128 r = 0;
  const U256 q = DivWide(product, static_cast<std::uint64_t>(Decimal::kScale), r);
  if (q.hi != 0 || q.lo > kMaxMagnitude) {
    *this = negative ? Min() : Max();
    return *this;
  }
  *this = FromSignedMagnitude(negative, RoundQuotient(q.lo, r, kScaleU, RoundingMode::HalfToEven));
  return *this;
}

Decimal& Decimal::operator/=(const Decimal& other) {
  if (other.raw_ == 0) {
    raw_ = 0;
    return *this;
  }
  const bool negative = (raw_ < 0) != (other.raw_ < 0);
  const UInt128 d = Magnitude(other.raw_);
  UInt128 r = 0;
  // Scaling the dividend first keeps the ten fraction digits: 1 / 3 is 10^20 over 3 * 10^10, raw
  // 3333333333.
  const U256 n = MulWide(Magnitude(raw_), kScaleU);
  const U256 q = (d >> 64) == 0 ? DivWide(n, static_cast<std::uint64_t>(d), r) : DivWide(n, d, r);
  if (q.hi != 0 || q.lo > kMaxMagnitude) {
    *this = negative ? Min() : Max();
    return *this;
  }
  *this = FromSignedMagnitude(negative, RoundQuotient(q.lo, r, d, RoundingMode::HalfToEven));
  return *this;
}

}  // namespace core
