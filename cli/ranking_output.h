#pragma once
// How calc prints a finished calculation, for damage and support jobs alike: the failures on
// standard error, the rows as JSON or as a table, and the exit status.
#include "search/计算.h"

namespace ostwyn {
struct 装备目录;
}

namespace ostwyn::cli {

// Prints `res` (rows named through `cat`); a support ranking shows its values as percentages.
// Returns 130 for a cancelled run, 3 when tasks or the driver failed, 0 otherwise.
int 输出排行(const 计算结果& res, const 装备目录& cat, bool json, bool 百分比);

}  // namespace ostwyn::cli
