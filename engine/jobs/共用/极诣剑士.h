#pragma once
// What the slayer jobs share: the weapon cooldown factors of 极诣契魔者主动技能 and
// 极诣驭剑士主动技能 are one table (the heavy 巨剑 slower, the 太刀 faster).
#include "jobs/职业基础.h"

namespace ostwyn::jobs {

inline constexpr 武器因子 极诣剑士武器因子[] = {
    {"巨剑", 1.1}, {"太刀", 0.95}, {"钝器", 1.05}, {"短剑", 1.0}};

}  // namespace ostwyn::jobs
