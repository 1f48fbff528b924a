#pragma once
// The mechanic jobs (机械之灵, 机械元首, 极诣机械师男): the G-series factor they share, and the
// male mechanic's skill table, which his two versions (机械元首 and its third-awakening version
// 极诣机械师男) share.
#include <vector>

#include "jobs/职业基础.h"
#include "model/角色属性.h"

namespace ostwyn::jobs::枪手 {

// 技能状态::附加 slot holding a G-series skill's `G系加成倍率`: 0 until the skill's talisman
// links it with the other two.
inline constexpr int G系加成倍率 = 2;

// G1科罗纳, G2旋雷者 and G3捕食者 each × (1 + the other two's G系加成倍率). A G-series skill that
// is not learned is never summoned, so it lends nothing.
void G系加成(角色属性& r);
// The male mechanic's passive step: the shared one, then the G-series factors.
void 机械师被动倍率计算(角色属性& r);

// Base values of the male mechanic, the same in both versions.
基础值 机械师基础值();

// The male mechanic's 26 skills. 极诣: the third-awakening version, whose 30-level slot is the
// attack G-S特殊装置 (机械元首: the passive 机械改良) and whose level-100 skill deals damage
// (机械元首: 觉醒之抉择).
std::vector<技能定义> 机械师技能表(bool 极诣);

// What a player of either version ships with.
默认设置 机械师默认(bool 极诣);

}  // namespace ostwyn::jobs::枪手
