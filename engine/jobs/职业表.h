#pragma once
// Internal: one builder per job file. Each returns the job's finished definition (完成 done).
#include "model/职业.h"

namespace ostwyn::jobs {

职业定义 建立极诣剑影();

}  // namespace ostwyn::jobs
