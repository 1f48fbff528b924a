#include "jobs/共用/圣职者.h"

namespace ostwyn::jobs::圣职者 {

技能构造 被动(std::string_view 名称, int 所在等级, int 等级上限, double a, int 精通) {
  技能构造 c = 线性被动(名称, 所在等级, 等级上限, 0, a, 0.02);
  c.间隔(3, 精通);
  return c;
}

技能构造 卓越之力() { return 被动("卓越之力", 95, 40, 1.08); }
技能构造 超卓之心() { return 被动("超卓之心", 95, 11, 1.03, 1); }

}  // namespace ostwyn::jobs::圣职者
