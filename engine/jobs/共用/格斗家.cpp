#include "jobs/共用/格斗家.h"

#include <algorithm>

namespace ostwyn::jobs::格斗家 {

void 职业输入排在觉醒下方(职业定义& job) {
  const int 其它 = static_cast<int>(std::count_if(job.技能列表.begin(), job.技能列表.end(),
                                                  [](const 技能定义& d) { return !d.是否有伤害; }));
  // The block spans 80 + 30 × 其它 − 40 to 80 + 30 × 其它 + 80 on the page.
  int y = 80 + 30 * 其它 + 90;
  for (窗口输入& in : job.窗口输入列表) {
    in.x = 315, in.y = y;
    in.w = 130, in.h = 20;
    y += 25;
  }
}

}  // namespace ostwyn::jobs::格斗家
