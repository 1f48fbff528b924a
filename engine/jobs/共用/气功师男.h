#pragma once
// The clone and party-light mechanics of the male nen master (归元气功师男): 分身 multiplies
// 幻影爆碎 by its clone count, whose base count is 幻影爆碎's TP level, and the party's light
// strength is typed on the skill page.
#include "jobs/职业基础.h"
#include "model/角色属性.h"

namespace ostwyn::jobs::气功师男 {

// Slot of 技能状态::附加 that holds 分身's base clone count (基础个数, 0 until the passive step).
inline constexpr int 基础个数槽 = 2;

// 分身: no damage; 加成倍率 = 基础个数 + 等级 on 幻影爆碎, 0 at level 0 (no clone, no burst).
技能构造 分身(int 所在等级, int 等级上限);
// Before the shared passive step: 分身's 基础个数 becomes 幻影爆碎's TP level.
void 分身个数(角色属性& r);

// The job field that receives the party's light strength.
inline constexpr const char* BUFF属强字段 = "BUFF属强";
// The line edit "BUFF属强" (default 86): a text that is no integer counts as 86.
窗口输入 BUFF属强输入();
// Light strength raised by the typed party strength (job field `字段`), for the damage index.
void 加入BUFF属强(角色属性& r, int 字段);

}  // namespace ostwyn::jobs::气功师男
