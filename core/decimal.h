#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

// How a value that falls between two representable results is settled.
enum class RoundingMode {
  HalfToEven,    // banker's rounding, the default of the money maths
  AwayFromZero,  // what number display formats use
};

// Exact decimal for gold, fire and experience: a fixed-point number with ten
// fraction digits held in a signed 128-bit integer. Range is about
// +-1.7e28, the same order as the 96-bit decimal the saved texts come from.
//
// Arithmetic never throws:
// - results beyond the range saturate at Max() / Min();
// - products and quotients with more than ten fraction digits are rounded
//   half-to-even;
// - division by zero gives zero (a display ratio with an empty denominator
//   must not bring the game down).
class Decimal {
 public:
  static constexpr int kFractionDigits = 10;
  static constexpr std::int64_t kScale = 10'000'000'000;

  constexpr Decimal() = default;
  // Implicit from whole numbers, so `gold += 100` reads naturally.
  template <std::integral Int>
    requires(!std::same_as<Int, bool>)
  constexpr Decimal(Int whole)  // NOLINT
      : raw_(static_cast<Int128>(whole) * kScale) {}
  // Binary floating point never slips in unnoticed: use FromDouble/FromFloat.
  template <std::floating_point Real>
  Decimal(Real) = delete;

  // The value raw / 10^10.
  static constexpr Decimal FromRaw(Int128 raw) {
    Decimal d;
    d.raw_ = raw;
    return d;
  }
  constexpr Int128 Raw() const { return raw_; }

  static Decimal Max();
  static Decimal Min();

  // Plain decimal text: optional '+'/'-', digits with an optional '.' and
  // fraction (".5" and "5." are accepted), nothing else. More than ten
  // fraction digits are rounded half-to-even. Junk, exponents, spaces and
  // values out of range give none.
  static std::optional<Decimal> Parse(std::string_view text);

  // Like a cast from a double: the value rounded to 15 significant digits,
  // then to ten fraction digits. NaN gives 0; infinities and values beyond
  // the range saturate.
  static Decimal FromDouble(double value);
  // Like a cast from a single-precision number: 7 significant digits.
  static Decimal FromFloat(float value);

  // Plain decimal text without exponent or trailing fraction zeros; "0" for
  // zero, "-" before negative values.
  std::string ToString() const;

  double ToDouble() const;
  // Truncates toward zero; saturates at the int64 limits.
  std::int64_t ToInt64() const;

  constexpr bool IsZero() const { return raw_ == 0; }
  constexpr bool IsNegative() const { return raw_ < 0; }

  Decimal Floor() const;     // toward minus infinity
  Decimal Ceiling() const;   // toward plus infinity
  Decimal Truncate() const;  // toward zero
  // Rounds to `digits` fraction digits (0..10; outside that range clamped).
  Decimal Round(int digits = 0, RoundingMode mode = RoundingMode::HalfToEven) const;
  Decimal Abs() const;

  Decimal operator-() const;
  Decimal& operator+=(const Decimal& other);
  Decimal& operator-=(const Decimal& other);
  Decimal& operator*=(const Decimal& other);
  Decimal& operator/=(const Decimal& other);
  friend Decimal operator+(Decimal a, const Decimal& b) { return a += b; }
  friend Decimal operator-(Decimal a, const Decimal& b) { return a -= b; }
  friend Decimal operator*(Decimal a, const Decimal& b) { return a *= b; }
  friend Decimal operator/(Decimal a, const Decimal& b) { return a /= b; }

  friend constexpr bool operator==(const Decimal& a, const Decimal& b) = default;
  friend constexpr std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    return a.raw_ <=> b.raw_;
  }

 private:
  Int128 raw_ = 0;
};

}  // namespace core
