#pragma once
// 正义仲裁者 and its third-awakening version 蓝拳圣使: the male priest who fights with his fists
// and a heavy weapon, physical percentage on strength. One skill table for both (their active
// skills share one weapon cooldown base), the base values and the passive step they share.
#include <vector>

#include "jobs/职业基础.h"
#include "model/角色属性.h"

namespace ostwyn::jobs::蓝拳 {

// false: 正义仲裁者 (卓越之力, 超卓之心 and 觉醒之抉择); true: 蓝拳圣使 (圣拳之魂 in place of the
// two level-95 passives, 圣光连拳, and 神之拳：终焉 as a damaging level-100 skill).
std::vector<技能定义> 技能表(bool 三觉);
基础值 基础();
// The shared passive step, then 神圣反击 and 刺拳猛击:
// - 神圣反击 strikes back with 俯冲腹拳: its first component becomes
//   (俯冲腹拳's 基础 × 1.1 + level × 成长 × 1.1 × (1 + 0.1 × TP)) × 0.8, with 俯冲腹拳's level and
//   TP;
// - 刺拳猛击's TP adds one jab per level and raises its second and third components by 10 % per
//   level (the skill's own TP growth is 0, so this is all its TP does).
void 被动倍率计算(角色属性& r);

}  // namespace ostwyn::jobs::蓝拳
