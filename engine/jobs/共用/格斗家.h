#pragma once
// What the fighter families share beyond one job's versions.
#include "model/职业.h"

namespace ostwyn::jobs::格斗家 {

// Places the job's window inputs in the skill page's middle column below the awakening and
// buff block, one under another. That block sits below the column of skills without damage,
// so a job with many of them would otherwise have its inputs drawn over the block.
void 职业输入排在觉醒下方(职业定义& job);

}  // namespace ostwyn::jobs::格斗家
