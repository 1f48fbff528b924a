#pragma once
// Small text helpers shared by the settings files and the command line.
#include <string>
#include <string_view>
#include <vector>

namespace ostwyn {

// Splits at every `sep`; empty fields are kept, so "a,,b" gives three fields and "" one.
std::vector<std::string> 分割(std::string_view s, char sep = ',');

}  // namespace ostwyn
