#include "common/format_time.h"

#include <gtest/gtest.h>

namespace ostwyn {
namespace {

TEST(FormatTime, Table) {
  const struct {
    double seconds;
    const char* text;
  } cases[] = {
      {0, "0.00s"},
      {3.456, "3.46s"},
      {59.999, "60.00s"},  // the rounding of the seconds never carries into the minutes
      {60, "01m0.00s"},
      {65, "01m5.00s"},
      {3599.5, "59m59.50s"},
      {3600, "01h00m0.00s"},
      {3605, "01h00m5.00s"},
      {36000 + 600 + 12.25, "10h10m12.25s"},
      {86400, "1d00h0.00s"},
      {86405, "1d00h5.00s"},  // days shown, hours and minutes 0: minutes left out
      {90061.5, "1d01h01m1.50s"},
      {86400 * 12 + 60, "12d00h01m0.00s"},
  };
  for (const auto& c : cases) EXPECT_EQ(format_time(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace ostwyn
