#include "jobs/共用/魔法师窗口.h"

#include <algorithm>

namespace ostwyn::jobs {

void 输入排在觉醒选择下(职业定义& job) {
  const auto rows = std::count_if(job.技能列表.begin(), job.技能列表.end(),
                                  [](const 技能定义& d) { return !d.是否有伤害; });
  int y = 80 + 30 * static_cast<int>(rows) + 62;
  for (窗口输入& in : job.窗口输入列表) {
    if (in.x >= 0) continue;
    in.x = 315;
    in.y = y;
    if (in.w <= 0) in.w = 130;
    if (in.h <= 0) in.h = 20;
    y += in.h + 5;
  }
}

}  // namespace ostwyn::jobs
