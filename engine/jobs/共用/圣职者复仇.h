#pragma once
// 永生者 and its third-awakening version 复仇者: the male priest who turns demon, magical
// percentage on intelligence with a scythe. One skill table for both (only 复仇者's actives carry
// the scythe's cooldown factor) and the base values.
#include <vector>

#include "jobs/职业基础.h"
#include "model/角色属性.h"

namespace ostwyn::jobs::复仇 {

// false: 永生者 (卓越之力, 超卓之心 and 觉醒之抉择; plain active skills); true: 复仇者 (恶魔契约 in
// place of the two level-95 passives, 魔化：疯狂, the damaging 魔神降临：灭世, and the job base
// 复仇者主动技能 with 镰刀 0.95).
std::vector<技能定义> 技能表(bool 三觉);
基础值 基础();
// The shared passive step, then 审判 (the blows of the demon form) takes the level of
// 魔化：末日审判者.
void 被动倍率计算(角色属性& r);

}  // namespace ostwyn::jobs::复仇
