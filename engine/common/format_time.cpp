#include "common/format_time.h"

#include <cmath>
#include <cstdio>

namespace ostwyn {

std::string format_time(double t) {
  const double days = std::floor(t / 86400);
  double rest = t - 86400 * days;
  const double hours = std::floor(rest / 3600);
  rest -= 3600 * hours;
  const double minutes = std::floor(rest / 60);
  const double seconds = rest - 60 * minutes;

  std::string out;
  char buf[64];
  if (days > 0) {
    std::snprintf(buf, sizeof buf, "%.0fd", days);
    out += buf;
  }
  if (days > 0 || hours > 0) {
    std::snprintf(buf, sizeof buf, "%02dh", static_cast<int>(hours));
    out += buf;
  }
  // Minutes are shown only next to a non-zero hour or minute: 86405 s is "1d00h5.00s".
  if (hours > 0 || minutes > 0) {
    std::snprintf(buf, sizeof buf, "%02dm", static_cast<int>(minutes));
    out += buf;
  }
  std::snprintf(buf, sizeof buf, "%.2fs", seconds);
  out += buf;
  return out;
}

}  // namespace ostwyn
