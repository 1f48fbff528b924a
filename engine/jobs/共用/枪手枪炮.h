#pragma once
// The male launcher: 毁灭者 and its third-awakening version 极诣枪炮师男 share one skill table and
// one set of base values.
#include <vector>

#include "jobs/职业基础.h"

namespace ostwyn::jobs::枪手 {

基础值 枪炮师基础值();

// The 23 skills. 极诣: the third-awakening version, whose 40-level slot is the attack 粒子加农炮
// (毁灭者: the passive 重火器改良) and whose level-100 skill deals damage (毁灭者: 觉醒之抉择).
std::vector<技能定义> 枪炮师技能表(bool 极诣);

默认设置 枪炮师默认(bool 极诣);

}  // namespace ostwyn::jobs::枪手
