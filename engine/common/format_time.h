#pragma once
// Durations for the calculation's log lines: 3605 s -> "01h00m5.00s".
#include <string>

namespace ostwyn {

// t: seconds, not negative.
std::string format_time(double t);

}  // namespace ostwyn
