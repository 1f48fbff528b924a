#pragma once
// Exact decimal rounding of stored doubles.
//
// "Rounded to n decimals" acts on the exact value of the double, with exact ties going to the even
// digit: 7.25 -> 7.2 (a true tie), 7.35 -> 7.3 (stored slightly below 7.35), 16.15 -> 16.1.
// A naive std::round(x * 10^n) / 10^n gets several of these wrong, so every caller uses this.
#include <cmath>

namespace ostwyn {

namespace rounding_detail {
inline constexpr double kPow10[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// Every case, including large values and decimals out of range (which throw).
double round_decimals_slow(double x, int n);
}  // namespace rounding_detail

// Round x to n decimals (0 <= n <= 22) on its exact binary value, ties to even.
//
// Inline because the passive hooks and the cooldowns of every evaluation call it. Below 10^9 the
// product |x| * 10^n is off the exact value by less than 2^-23, so a fraction away from one half
// already decides; near one half the product's exact residual (one fused multiply-add) does.
// Either way the integer is the exact one, and dividing it by the exact power of ten rounds once.
inline double round_decimals(double x, int n) {
  if (static_cast<unsigned>(n) <= 22u) [[likely]] {
    const double p = rounding_detail::kPow10[n];
    const double ax = std::fabs(x);
    const double y = ax * p;
    if (y < 1.0e9) [[likely]] {  // false for NaN and infinities
      const double t = static_cast<double>(static_cast<long long>(y));
      const double f = y - t;  // exact
      double r;
      if (std::fabs(f - 0.5) > 1e-6) [[likely]] {
        r = t + static_cast<double>(f >= 0.5);  // no branch on the data
      } else {
        // f - 0.5 is exact here and the residual is the product's exact error, so the sign of
        // their sum is the sign of (exact fraction - 1/2).
        const double d = (f - 0.5) + std::fma(ax, p, -y);
        r = d < 0 ? t : d > 0 ? t + 1.0 : ((static_cast<long long>(t) & 1) == 0 ? t : t + 1.0);
      }
      return std::copysign(r / p, x);  // r / p >= 0, so this is -(r / p) for negative x
    }
  }
  return rounding_detail::round_decimals_slow(x, n);
}

// round_decimals(x, 1) as a whole number of tenths u (the result is u / 10), for x ≥ 0 on the
// same fast path; false where round_decimals would take another path (negative, huge, NaN).
inline bool round_tenths(double x, double& u) {
  const double y = x * 10.0;
  if (std::signbit(x) || !(y < 1.0e9)) return false;
  const double t = static_cast<double>(static_cast<long long>(y));
  const double f = y - t;
  if (std::fabs(f - 0.5) > 1e-6) [[likely]] {
    u = t + static_cast<double>(f >= 0.5);
  } else {
    const double d = (f - 0.5) + std::fma(x, 10.0, -y);
    u = d < 0 ? t : d > 0 ? t + 1.0 : ((static_cast<long long>(t) & 1) == 0 ? t : t + 1.0);
  }
  return true;
}

// Truncation toward zero, as a double (the game truncates, never floors).
inline double trunc0(double x) { return static_cast<double>(static_cast<long long>(x)); }

}  // namespace ostwyn
