#pragma once
// 战斗神思者 and its third-awakening version 战斗垂迹圣骑士: the battle build of the male crusader,
// fixed damage on intelligence. One skill table for both, their base values and the hammer
// follow-up both compute alike.
#include <vector>

#include "jobs/职业基础.h"
#include "model/角色属性.h"

namespace ostwyn::jobs::圣骑士 {

// false: 战斗神思者 (卓越之力, 超卓之心 and 觉醒之抉择); true: 战斗垂迹圣骑士 (神之代行者 in place
// of the two level-95 passives, 圣光之枪, and 最后的审判 as a damaging level-100 skill).
std::vector<技能定义> 技能表(bool 三觉);
基础值 基础();
// 落凤锤 hits with the weight of 神罚之锤: its first component becomes
// (4552.2 + 513.8 × level of 神罚之锤) × 系数, whatever its own level.
void 落凤锤(角色属性& r, double 系数);

}  // namespace ostwyn::jobs::圣骑士
