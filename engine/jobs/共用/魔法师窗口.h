#pragma once
// Where the mage jobs put their window inputs on the skill page.
#include "model/职业.h"

namespace ostwyn::jobs {

// The skill page lists the skills without damage in the column at x = 310, one row of 30 px from
// y = 20, and puts the awakening choice below them (80 + 30 × rows, 55 px high). With more than
// six such skills that choice reaches the column's first free place (y = 300), so the job's
// inputs without a place of their own are stacked below the awakening choice instead.
void 输入排在觉醒选择下(职业定义& job);

}  // namespace ostwyn::jobs
