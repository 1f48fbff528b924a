#pragma once
// The job table (engine/jobs/职业表.cpp): every damage job module, built once on first use.
#include <string>
#include <string_view>
#include <vector>

#include "model/职业.h"

namespace ostwyn {

// nullptr when no job of that identifier exists (or its module failed to load, logged).
const 职业定义* 查找职业(std::string_view 职业名称);
// Every job identifier of the table, in table order.
std::vector<std::string> 已定义职业();

}  // namespace ostwyn
