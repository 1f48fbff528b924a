#include "common/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace ostwyn {
namespace {

struct Case {
  double x;
  int n;
  double want;
};

TEST(RoundDecimals, ExactTiesGoToEvenAndStoredValuesDecide) {
  const Case cases[] = {
      {7.25, 1, 7.2},    // a true tie, even digit
      {7.35, 1, 7.3},    // stored slightly below the tie
      {16.15, 1, 16.1},  // stored below
      {2.675, 2, 2.67},  // stored below
      {0.125, 2, 0.12},  // a true tie
      {0.375, 2, 0.38},  // a true tie, rounds up to the even digit
      {7.45, 1, 7.5},    // stored slightly above the tie
      {-7.25, 1, -7.2},
      {-2.675, 2, -2.67},
      {-0.375, 2, -0.38},
      {2.5, 0, 2.0},
      {3.5, 0, 4.0},
      {-2.5, 0, -2.0},
      {42851.600000000006, 1, 42851.6},
      {123456789.125, 2, 123456789.12},
      {9007199254740993.0, 2, 9007199254740993.0},  // whole numbers beyond 2^53 stay
      {1e300, 3, 1e300},
      {4.35, 15, 4.35},
      {0.1 + 0.2, 15, 0.3},
      {1.000049999, 4, 1.0},
      {0.00005, 4, 0.0001},  // stored above the tie
      {0.0, 3, 0.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(round_decimals(c.x, c.n), c.want) << c.x << " to " << c.n << " decimals";
  }
}

TEST(RoundDecimals, TinyNegativeRoundsToNegativeZero) {
  const double r = round_decimals(-0.0001, 2);
  EXPECT_EQ(r, 0.0);
  EXPECT_TRUE(std::signbit(r));
}

TEST(RoundDecimals, NonFiniteAndBadDecimals) {
  EXPECT_TRUE(std::isnan(round_decimals(std::nan(""), 2)));
  EXPECT_EQ(round_decimals(INFINITY, 2), INFINITY);
  EXPECT_THROW(round_decimals(1.0, -1), std::invalid_argument);
  EXPECT_THROW(round_decimals(1.0, 23), std::invalid_argument);
}

// glibc's printf rounds the exact binary value with ties to even, so it is an independent
// reference; the values are chosen to hit ties and near-ties in every magnitude.
TEST(RoundDecimals, AgreesWithExactDecimalFormatting) {
  std::mt19937_64 rng(20201006);
  std::uniform_int_distribution<long long> mant(-(1LL << 40), 1LL << 40);
  std::uniform_int_distribution<int> pick(0, 3), decimals(0, 8), shift(0, 30);
  std::uniform_real_distribution<double> real(-1e6, 1e6);
  char buf[512];
  for (int i = 0; i < 200000; ++i) {
    const int n = decimals(rng);
    double x = 0;
    switch (pick(rng)) {
      case 0:
        x = std::ldexp(static_cast<double>(mant(rng)), -shift(rng));
        break;  // dyadic: ties
      case 1:
        x = real(rng);
        break;
      case 2:
        x = (static_cast<double>(mant(rng) % 100000000) + 0.5) / std::pow(10.0, n);
        break;
      case 3:
        x = std::nextafter((mant(rng) % 1000000 + 0.5) / std::pow(10.0, n), 0.0);
        break;
    }
    std::snprintf(buf, sizeof buf, "%.*f", n, x);
    const double want = std::strtod(buf, nullptr);
    const double got = round_decimals(x, n);
    ASSERT_EQ(got, want) << "x=" << x << " n=" << n;
    ASSERT_EQ(std::signbit(got), std::signbit(want)) << "x=" << x << " n=" << n;
  }
}

// The damage loop counts casts from the cooldown in tenths: whenever the shortcut answers, u / 10
// must be the very double round_decimals(x, 1) gives, ties and near-ties included.
TEST(RoundTenths, GivesTheTenthsOfRoundDecimals) {
  std::mt19937_64 rng(20261225);
  std::uniform_int_distribution<long long> tenths(0, 40000);
  std::uniform_int_distribution<int> pick(0, 3);
  std::uniform_real_distribution<double> real(0.0, 5000.0);
  for (int i = 0; i < 200000; ++i) {
    double x = 0;
    switch (pick(rng)) {
      case 0:
        x = (tenths(rng) + 0.5) / 10.0;
        break;  // near ties
      case 1:
        x = std::nextafter((tenths(rng) + 0.5) / 10.0, 0.0);
        break;
      case 2:
        x = real(rng);
        break;
      case 3:
        x = real(rng) * 0.95 / 1.15;
        break;  // factor products
    }
    double u = -1;
    ASSERT_TRUE(round_tenths(x, u)) << x;
    ASSERT_EQ(u / 10.0, round_decimals(x, 1)) << "x=" << x;
  }
  double u = 0;
  EXPECT_TRUE(round_tenths(7.25, u) && u == 72);  // an exact tie goes to the even digit
  EXPECT_TRUE(round_tenths(7.35, u) && u == 73);  // stored below 7.35
  EXPECT_FALSE(round_tenths(-0.0, u));            // -0.0 keeps its sign through round_decimals
  EXPECT_FALSE(round_tenths(-1.0, u));
  EXPECT_FALSE(round_tenths(NAN, u));
  EXPECT_FALSE(round_tenths(1e12, u));
}

}  // namespace
}  // namespace ostwyn
