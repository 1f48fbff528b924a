#pragma once
// What the male priest jobs share across their families: the two level-95 passives every job
// had before its third awakening replaced them with one of its own.
#include "jobs/职业基础.h"

namespace ostwyn::jobs::圣职者 {

// 卓越之力: 1.08 + 0.02 × Lv on every damage skill.
技能构造 卓越之力();
// 超卓之心: 1.03 + 0.02 × Lv; learned at level 1 from the quest, raised only by bonuses.
技能构造 超卓之心();
// A passive a + 0.02 × Lv on every damage skill; the base level by the passive rule
// (interval 3, capped at 精通, the level cap when omitted).
技能构造 被动(std::string_view 名称, int 所在等级, int 等级上限, double a, int 精通 = -1);

}  // namespace ostwyn::jobs::圣职者
