#pragma once
// 真龙星君 and its third-awakening version 垂迹驱魔师: the exorcist, who plays either on strength
// with a heavy armour or on intelligence in cloth. The window's 力法及精通 list chooses the mode on
// every calculation; one skill table, the base values, the window inputs and the passive step are
// shared.
#include <vector>

#include "jobs/职业基础.h"
#include "model/角色属性.h"

namespace ostwyn::jobs::驱魔 {

// false: 真龙星君 (卓越之力, 超卓之心 and 觉醒之抉择); true: 垂迹驱魔师 (本地垂迹 in place of the
// two level-95 passives, 式神：麒麟, and 式神合击：灭 as a damaging level-100 skill).
std::vector<技能定义> 技能表(bool 三觉);
// Weapons and stats; damage type, armour and mastery stay empty (the mode sets them).
基础值 基础();

// Job fields.
inline constexpr int 力法字段 = 0;  // index of 力法及精通: 0 板甲力驱, 1 重甲力驱, 2 布甲法驱
inline constexpr int 反身空斩打字段 = 1;  // the check box "反身空斩打"
// The job fields, the window inputs and their defaults.
void 设定窗口输入(职业定义& job);

// True in the two strength modes.
inline bool 物理(const 角色属性& r) { return static_cast<int>(r.职业字段[力法字段]) != 2; }
// The shared passive step, then: a learned 潜龙 strengthens the basic attack chain (普通攻击,
// 巨旋风, 疾风旋空破, 空斩打); 真龙焚天 uses its second (physical) component in the strength modes
// and its first otherwise; 无双击 × 1.2.
void 被动倍率计算(角色属性& r);

}  // namespace ostwyn::jobs::驱魔
