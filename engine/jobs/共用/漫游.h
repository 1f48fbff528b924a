#pragma once
// The rangers (漫游枪手): 绯红玫瑰 and the two versions of registry entry 21, 掠天之翼 and its
// third-awakening version 极诣漫游枪手男. All three fire 致命射击 with the follow-up 致命回射.
#include <utility>
#include <vector>

#include "jobs/职业基础.h"
#include "model/角色属性.h"

namespace ostwyn::jobs::漫游 {

// 致命回射 repeats 致命射击: its first component becomes 系数 × 致命射击's percentage (level, TP
// and 倍率 as they stand) and it takes 致命射击's passive multiplier in place of its own. Runs
// after the shared passive step, which has then filled both multipliers.
void 致命回射跟随(角色属性& r, double 系数);

// Skills 0-16 of registry entry 21, the same in both versions; each version adds its skills 17-19
// (the level-95 skills and the level-100 one).
std::vector<std::pair<int, 技能定义>> 掠天之翼共同技能();

// Everything else the two versions share: base values, the passive step and the shipped defaults.
void 掠天之翼共同设定(职业定义& job);

}  // namespace ostwyn::jobs::漫游
