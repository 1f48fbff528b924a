#pragma once
// Flat stat gains of a pet, a title or an option, as one row of numbers. Fields follow the order
// in which the catalogue rows name them, so records read like those rows with designated
// initialisers.
namespace ostwyn {

struct 角色属性;

struct 属性增益 {
  double 力量 = 0, 智力 = 0;
  double 物理攻击力 = 0, 魔法攻击力 = 0, 独立攻击力 = 0;
  double 属强 = 0;  // elements +n (所有属性强化)
  double 附加伤害 = 0, 暴击伤害 = 0, 伤害增加 = 0, 加算冷却缩减 = 0, 最终伤害 = 0, 百分比力智 = 0;
  double 进图力量 = 0, 进图智力 = 0, 进图属强 = 0;
};

// Adds every field of g to the record.
void 加上(角色属性& r, const 属性增益& g);

}  // namespace ostwyn
