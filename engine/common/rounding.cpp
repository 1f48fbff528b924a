#include "common/rounding.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <stdexcept>

namespace ostwyn {
namespace {

constexpr int kMaxDecimals = 22;  // 10^22 is the largest power of ten a double holds exactly

using rounding_detail::kPow10;
static_assert(std::size(kPow10) == kMaxDecimals + 1);

using u128 = unsigned __int128;

constexpr std::uint64_t pow5(int n) {
  std::uint64_t v = 1;
  for (int i = 0; i < n; ++i) v *= 5;
  return v;
}
constexpr auto kPow5 = [] {
  std::array<std::uint64_t, kMaxDecimals + 1> t{};
  for (int i = 0; i <= kMaxDecimals; ++i) t[i] = pow5(i);  // 5^22 < 2^52
  return t;
}();

// q / 10^n as the double nearest to that decimal value.
double decimal_to_double(u128 q, int n, bool negative) {
  double v;
  if (q < (static_cast<u128>(1) << 53)) {
    // Both operands are exact doubles, so the one division rounds correctly.
    v = static_cast<double>(static_cast<std::uint64_t>(q)) / kPow10[n];
  } else {
    // Rare: let strtod round the exact decimal text.
    char digits[48];
    int len = 0;
    do {
      digits[len++] = static_cast<char>('0' + static_cast<int>(q % 10));
      q /= 10;
    } while (q != 0);
    char text[64];
    int t = 0;
    while (len > 0) text[t++] = digits[--len];
    std::snprintf(text + t, sizeof(text) - t, "e-%d", n);
    v = std::strtod(text, nullptr);
  }
  return negative ? -v : v;
}

// Exact path: |x| = m * 2^e with an integer mantissa m, so |x| * 10^n = m * 5^n * 2^(e+n) is an
// exact integer times a power of two; round that with ties to even.
[[gnu::noinline]] double round_exact(double x, int n) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  const bool negative = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
  int e;
  if (biased == 0) {
    e = -1074;  // subnormal
  } else {
    m |= std::uint64_t{1} << 52;
    e = biased - 1075;
  }
  const u128 big = static_cast<u128>(m) * kPow5[n];  // < 2^53 * 2^52
  const int shift = -(e + n);
  if (shift <= 0) return x;                        // already a whole number of 10^-n units
  if (shift >= 110) return negative ? -0.0 : 0.0;  // below half a unit (big < 2^105)
  const u128 q = big >> shift;
  const u128 rem = big - (q << shift);
  const u128 half = static_cast<u128>(1) << (shift - 1);
  u128 r = q;
  if (rem > half || (rem == half && (q & 1) != 0)) r = q + 1;
  return decimal_to_double(r, n, negative);
}

[[gnu::noinline, noreturn]] void bad_decimals() {
  throw std::invalid_argument("round_decimals: decimals out of range");
}

}  // namespace

// What the inline path leaves: values of 10^9 units and more, non-finite values, bad decimals.
double rounding_detail::round_decimals_slow(double x, int n) {
  if (n < 0 || n > kMaxDecimals) [[unlikely]]
    bad_decimals();
  if (!std::isfinite(x) || x == 0.0) return x;
  return round_exact(x, n);
}

}  // namespace ostwyn
