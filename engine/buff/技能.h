#pragma once
// Support-side skill records: the immutable definition (name, levels, per-level tables, the row
// and panel hooks) shared through the job, and the small mutable state every evaluated copy of a
// buff record carries by value.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ostwyn::buff {

// Skills of the largest support job.
inline constexpr int 最大技能数 = 12;
// Job-specific numbers per skill (the main buff needs ten: five multipliers, five additions).
inline constexpr int 技能字段数 = 10;

// One skill's buff row: own intelligence, vitality, spirit; then strength, intelligence,
// physical, magical and independent attack given to the party.
using 数据行 = std::array<double, 8>;

struct 技能状态 {
  std::int16_t 等级 = 0;
  bool 参与 = false;      // 次数输入 "1": the skill takes part in the buff figures
  double 适用数值 = 0.0;  // active skills: the stat the buff scales on
  std::array<double, 技能字段数> 字段{};
};

struct 技能定义;
using 结算钩子 = 数据行 (*)(const 技能定义& d, const 技能状态& s);
// A panel: the skill's buff before the scaling by 适用数值, as whole numbers.
using 面板钩子 = std::vector<int> (*)(const 技能定义& d, const 技能状态& s);

struct 技能定义 {
  std::string 名称;
  std::string 备注;
  int 所在等级 = 0;
  int 等级上限 = 0;
  int 基础等级 = 0;
  bool 是否主动 = false;
  bool 站街生效 = false;
  // The row may give the support its own stats (entries 0-2). False lets 适用数值计算 skip the row
  // of a skill whose own-stat entries are zero by its formula.
  bool 有自身属性 = true;
  // Per-level tables, indexed by 等级 (element 0 is level 0); checked at load to reach 等级上限.
  std::vector<double> 表, 表2;
  std::array<double, 技能字段数> 字段初值{};
  结算钩子 结算统计 = nullptr;  // nullptr: eight zeros
  面板钩子 BUFF面板 = nullptr;
  面板钩子 一觉面板 = nullptr;
};

// 等级加成: a learned skill's level moves by x, clamped to [0, 等级上限]; level 0 stays 0.
inline void 等级加成(const 技能定义& d, 技能状态& s, int x) {
  if (s.等级 == 0) return;
  int v = s.等级 + x;
  if (v > d.等级上限) v = d.等级上限;
  if (v < 0) v = 0;
  s.等级 = static_cast<std::int16_t>(v);
}

inline 数据行 结算统计(const 技能定义& d, const 技能状态& s) {
  return d.结算统计 ? d.结算统计(d, s) : 数据行{};
}

}  // namespace ostwyn::buff
