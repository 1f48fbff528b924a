#pragma once
// Internal: the builders of the job modules, one per file of engine/jobs/职业/ (the build writes
// the list). Each returns the job's finished definition (完成 done).
#include "model/职业.h"

namespace ostwyn::jobs {

#define 职业项(名) 职业定义 建立_##名();
#include "jobs/职业清单.inc"
#undef 职业项

}  // namespace ostwyn::jobs
