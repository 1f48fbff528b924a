#pragma once
// The female nen master, shared by its two versions 念帝 and 归元气功师女: the skills both have,
// the clone count of 分身, the quick release of 念兽雷龙出海 and the party's light strength.
// Each version adds 念气环绕 (a buff in 念帝, a buff that also hits in 归元气功师女) and its
// level-100 skill.
#include <utility>
#include <vector>

#include "jobs/职业基础.h"

namespace ostwyn::jobs::念气 {

// Job fields the window inputs set.
inline constexpr int 雷龙出海秒C字段 = 0;
inline constexpr int BUFF属强字段 = 1;

// The job base's active skill (念帝主动技能, 归元气功师女主动技能): 手套 1.05.
技能构造 主动(std::string_view 名称, int 所在等级, int 等级上限);

// The skills both versions have, by number: 0-2 and 4-21. Each version adds 3 and 22.
std::vector<std::pair<int, 技能定义>> 共同技能();

// 念气环绕: every damage skill × 1 + 0.01 L up to level 25, 1.25 + 0.02 (L − 25) above; with
// 有伤害 its orbs also hit.
技能构造 念气环绕(bool 有伤害);

// Base values, the window inputs with their fields and the replaced operations.
void 设定职业(职业定义& job);

// The replaced operations, for the tests of the versions.
void 被动倍率计算(角色属性& r);
void 伤害指数计算(角色属性& r);

}  // namespace ostwyn::jobs::念气
