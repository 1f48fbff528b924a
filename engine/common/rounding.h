#pragma once
// Exact decimal rounding of stored doubles.
//
// "Rounded to n decimals" acts on the exact value of the double, with exact ties going to the even
// digit: 7.25 -> 7.2 (a true tie), 7.35 -> 7.3 (stored slightly below 7.35), 16.15 -> 16.1.
// A naive std::round(x * 10^n) / 10^n gets several of these wrong, so every caller uses this.

namespace ostwyn {

// Round x to n decimals (0 <= n <= 15) on its exact binary value, ties to even.
double round_decimals(double x, int n);

// Truncation toward zero, as a double (the game truncates, never floors).
inline double trunc0(double x) { return static_cast<double>(static_cast<long long>(x)); }

}  // namespace ostwyn
