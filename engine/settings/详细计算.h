#pragma once
// One outfit evaluated as the detail view evaluates it: a copy of the working record dressed in
// the outfit with item, set and jade effects and the per-skill breakdown, plus the town state.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/角色属性.h"
#include "settings/设置模型.h"

namespace ostwyn::设置 {

struct 技能明细 {
  int 位置 = 0;     // position in the skill list
  double 次数 = 0;  // casts
  double 总伤害 = 0;
  double 单次 = 0;  // damage per cast
  double 占比 = 0;  // share of the grand total, percent
  double 等效CD = 0;
};

struct 详细结果 {
  double 总伤害 = 0;           // sum over every skill's total
  std::vector<技能明细> 技能;  // skills with a nonzero total, largest first (ties: list order)
  角色属性 B;                  // in-dungeon record after the evaluation
  角色属性 C;                  // town record (站街计算)
};

// `A` is the working record after input collection; 装备 the twelve catalogue positions (slot
// order) and 套装 the set-effect positions of the outfit.
详细结果 详细计算(const 设置模型& m, const 角色属性& A,
                  const std::array<std::int16_t, 部位数>& 装备,
                  const std::vector<std::int16_t>& 套装);

// The summary line figure of a percent field: field × 100 rounded to a whole number.
double 百分比显示(double field);

}  // namespace ostwyn::设置
