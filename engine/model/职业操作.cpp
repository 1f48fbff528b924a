#include <string>

#include "model/职业.h"
#include "model/角色属性.h"

namespace ostwyn {

职业操作::职业操作()
    : 被动倍率计算(&共享::被动倍率计算),
      伤害指数计算(&共享::伤害指数计算),
      伤害计算(&共享::伤害计算),
      CD倍率计算(&共享::CD倍率计算),
      面板力量(&共享::面板力量),
      面板智力(&共享::面板智力),
      面板物理攻击力(&共享::面板物理攻击力),
      面板魔法攻击力(&共享::面板魔法攻击力),
      面板独立攻击力(&共享::面板独立攻击力),
      站街力量(&共享::站街力量),
      站街智力(&共享::站街智力),
      站街物理攻击力(&共享::站街物理攻击力),
      站街魔法攻击力(&共享::站街魔法攻击力),
      站街独立攻击力(&共享::站街独立攻击力),
      装备基础(&共享::装备基础),
      装备属性计算(&共享::装备属性计算),
      技能等级加成(&共享::技能等级加成) {}

namespace {
constexpr const char* kDamageTypeNames[] = {"物理百分比", "魔法百分比", "物理固伤", "魔法固伤"};
}

const char* 伤害类型名称(DamageType t) { return kDamageTypeNames[static_cast<int>(t)]; }

DamageType 解析伤害类型(std::string_view text) {
  for (int i = 0; i < 4; ++i)
    if (text == kDamageTypeNames[i]) return static_cast<DamageType>(i);
  throw 定义错误("unknown damage type \"" + std::string(text) + "\"");
}

}  // namespace ostwyn
