#include "jobs/共用/漫游与枪骑.h"

namespace ostwyn::jobs::漫游与枪骑 {

技能构造 卓越之力() { return 线性被动("卓越之力", 95, 40, 0, 1.08, 0.02).间隔(3); }

技能构造 超卓之心() { return 线性被动("超卓之心", 95, 11, 0, 1.03, 0.02).间隔(3, 1); }

}  // namespace ostwyn::jobs::漫游与枪骑
