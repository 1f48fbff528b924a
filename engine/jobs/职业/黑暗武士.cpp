// 黑暗武士: a hybrid swordsman who casts in arranged combos. Every skill deals physical or magical
// damage (the skills learned from level 40 follow the chosen damage type), with a damage index
// of each kind; a combo shares one cooldown, a grid row multiplies its skills, and 次元融合 raises
// strength and intelligence alike.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "common/rounding.h"
#include "jobs/机制.h"
#include "jobs/职业基础.h"
#include "model/技能摘要.h"
#include "model/装备函数.h"
#include "model/角色属性.h"

namespace ostwyn::jobs {
namespace {

constexpr int 排列行数 = 6, 排列列数 = 6;
constexpr double 行倍率[排列行数] = {2.0, 1.0, 1.3, 1.5, 1.8, 2.0};

// Job fields: the six combos (rows 1-5 of a grid column), each packed as five cells of six bits
// (skill position + 1, 0 for an empty cell; row 1 lowest); the armour choice; the magical index.
constexpr int 字段_连招 = 0;  // 0-5
constexpr int 字段_护甲精通 = 6;
constexpr int 字段_魔法指数 = 7;

// The combo cooldown (计算CD) lives in the skill's own state; 0: the skill is in no combo.
constexpr int 槽_计算CD = 2;

// 类型 of a skill in 参数[6]: 0 "物理", 1 "魔法", 2 the chosen damage type's.
constexpr int 类型_物理 = 0, 类型_魔法 = 1, 类型_随伤害 = 2;

enum 位 : int {
  挑击 = 0,
  超时空碎裂 = 31,
  暗短剑精通 = 32,
  暗太刀精通,
  暗巨剑精通,
  暗钝器精通,
  暗光剑精通,
  时间停滞,
  次元融合,
  自我觉醒,
  卓越之力,
  超卓之心,
  觉醒之抉择,
  基础精通
};
constexpr int 主动技能数 = 32;  // positions 0-31: the grid's choices after "无"

bool 魔法型(const 角色属性& r, const 技能定义& d) {
  const int t = static_cast<int>(d.参数[6]);
  if (t == 类型_随伤害) return r.伤害类型 != DamageType::物理百分比;
  return t == 类型_魔法;
}

// The skills of each declared type as position sets, from the definitions of the job last seen
// on this thread (a definition without an identity is read every time).
struct 类型位组 {
  std::uint64_t 魔法 = 0, 随伤害 = 0;
};
类型位组 类型位之(const std::vector<技能定义>& L, int n) {
  类型位组 t;
  for (int p = 0; p < n && p < 64; ++p) {
    const int k = static_cast<int>(L[static_cast<std::size_t>(p)].参数[6]);
    if (k == 类型_魔法) t.魔法 |= std::uint64_t{1} << p;
    if (k == 类型_随伤害) t.随伤害 |= std::uint64_t{1} << p;
  }
  return t;
}
类型位组 建立类型位(const 角色属性& r) { return 类型位之(r.job->技能列表, r.技能数); }
const 类型位组& 类型位(const 角色属性& r) { return 按定义缓存<&建立类型位>(r); }
// The skills 魔法型 holds true for.
std::uint64_t 魔法位(const 角色属性& r) {
  const 类型位组& t = 类型位(r);
  return r.伤害类型 != DamageType::物理百分比 ? t.魔法 | t.随伤害 : t.魔法;
}

// --- skill base 黑暗武士主动技能 ---

// The cooldown factors by weapon index, physical and magical (NaN: the weapon has none), named
// once instead of at every call: the hook runs for every damage skill of every evaluation.
struct 武器因子组 {
  std::array<double, 武器类型数> 物理, 魔法;
};
const 武器因子组& 武器因子表() {
  static const 武器因子组 t = [] {
    武器因子组 g;
    g.物理.fill(std::nan(""));
    g.魔法.fill(1.0);
    const std::pair<const char*, double> 物理[] = {
        {"短剑", 1.0}, {"太刀", 0.95}, {"钝器", 1.05}, {"巨剑", 1.1}, {"光剑", 0.9}};
    for (const auto& [w, f] : 物理)
      if (const int i = 武器类型序号(w); i >= 0 && i < 武器类型数) g.物理[i] = f;
    if (const int i = 武器类型序号("短剑"); i >= 0 && i < 武器类型数) g.魔法[i] = 1.05;
    return g;
  }();
  return t;
}

double 武器因子之(bool 魔法, int 武器类型) {
  if (static_cast<unsigned>(武器类型) >= static_cast<unsigned>(武器类型数)) [[unlikely]]
    return 魔法 ? 1.0 : std::nan("");
  const 武器因子组& t = 武器因子表();
  return 魔法 ? t.魔法[武器类型] : t.物理[武器类型];
}

// The hook's value with the worn weapon's physical and magical factors at hand.
inline double 等效CD之(const 角色属性& r, const 技能定义& d, const 技能状态& s, int 武器类型,
                       double 物理因子, double 魔法因子) {
  if (s.附加[槽_计算CD] != 0) return round_decimals(s.附加[槽_计算CD], 1);
  const double f = 魔法型(r, d) ? 魔法因子 : 物理因子;
  if (f != f) [[unlikely]]
    武器因子缺失(r, d, 武器类型);
  return round_decimals(s.CD / s.恢复 * f, 1);
}

double 黑暗武士等效CD(const 角色属性& r, const 技能定义& d, const 技能状态& s, int 武器类型) {
  return 等效CD之(r, d, s, 武器类型, 武器因子之(false, 武器类型), 武器因子之(true, 武器类型));
}

// The hook is the weapon-factor form on the definition's tables (the magical one for a magical
// skill, both for one that follows the damage type) with the combo cooldown held in its slot, so
// the damage loop computes it inline.
技能构造 主动(std::string_view 名称, int 类型, int 所在等级, int 等级上限, int 基础等级) {
  [[maybe_unused]] static const bool 已登记 = (登记武器冷却(&黑暗武士等效CD), true);
  技能构造 b(主动技能(), 名称, 所在等级, 等级上限, 基础等级);
  b.参数(6, 类型);
  技能定义& d = b.定义();
  d.等效CD = &黑暗武士等效CD;
  const 武器因子组& t = 武器因子表();
  d.武器因子 = 类型 == 类型_魔法 ? &t.魔法 : &t.物理;
  d.武器因子魔法 = 类型 == 类型_随伤害 ? &t.魔法 : nullptr;
  d.冷却覆盖槽 = 槽_计算CD;
  return b;
}

// 跃斩 and 突刺: own percentages, without TP and 倍率. 跃斩 adds its second form with a mace.
double 跃斩百分比(const 角色属性&, const 技能定义&, const 技能状态& s, int 武器类型) {
  if (s.等级 == 0) return 0.0;
  static const int 钝器 = 武器类型序号("钝器");
  const double L = s.等级;
  return 749.347 + 84.653 * L + (武器类型 == 钝器 ? 442.269 + 52.531 * L : 0.0);
}
double 突刺百分比(const 角色属性&, const 技能定义&, const 技能状态& s, int) {
  if (s.等级 == 0) return 0.0;
  return (112.213 + 12.787 * s.等级) * 5;
}

// --- passives ---

// A mastery's physical (参数[0], 参数[1]) and magical (参数[2], 参数[3]) factors a + b × L, only
// with its own weapon (参数[4], a weapon index).
// k: 0 physical, 1 magical; the factor with the mastery's own weapon.
double 精通值(const 技能定义& d, int 等级, int k) {
  if (等级 == 0) return 1.0;
  return round_decimals(d.参数[2 * k] + d.参数[2 * k + 1] * 等级, 5);
}
double 精通物理(const 角色属性&, const 技能定义& d, const 技能状态& s, int 武器类型) {
  if (武器类型 != static_cast<int>(d.参数[4])) return 1.0;
  return 精通值(d, s.等级, 0);
}
double 精通魔法(const 角色属性&, const 技能定义& d, const 技能状态& s, int 武器类型) {
  if (武器类型 != static_cast<int>(d.参数[4])) return 1.0;
  return 精通值(d, s.等级, 1);
}
技能构造 精通(std::string_view 名称, const char* 武器, int 所在等级, int 基础等级, double a,
              double b, double a2, double b2) {
  技能构造 c(被动技能(), 名称, 所在等级, 40, 基础等级);
  c.参数(0, a).参数(1, b).参数(2, a2).参数(3, b2).参数(4, 武器类型序号(武器));
  c.加成(1, 目标列表::所有(), &精通物理).加成(2, 目标列表::无(), &精通魔法);
  c.物攻显示(&精通物理).魔攻显示(&精通魔法);
  return c;
}
bool 是精通(int p) { return p >= 暗短剑精通 && p <= 暗光剑精通; }

// 时间停滞: its formula at every level, level 0 included.
double 时间停滞倍率(const 角色属性&, const 技能定义&, const 技能状态& s, int) {
  const double L = s.等级;
  return round_decimals(L <= 15 ? 1.045 + 0.01 * L : 0.97 + 0.015 * L, 5);
}
double 一倍(const 角色属性&, const 技能定义&, const 技能状态&, int) { return 1.0; }
double 力智倍率(const 角色属性& r) { return 1 + 0.02 * r.技能栏[次元融合].等级; }

// --- talismans ---
void 冥魂之陨护石(技能状态& s) {
  s.基础 *= 1.14, s.成长 *= 1.14;
  s.CD *= 0.9;
}
void 冥炎破空斩护石(技能状态& s) {
  s.基础2 *= 1.34, s.成长2 *= 1.34;
  s.基础3 *= 21.36, s.成长3 *= 21.36;
  s.攻击次数3 = 1;
}
void 魔影剑舞护石(技能状态& s) {
  s.基础 *= 0.5, s.成长 *= 0.5;
  const double x = 0.19 + 1.3 + 0.91 * 6 + 0.96;
  s.基础2 *= x, s.成长2 *= x;
  s.攻击次数2 = 1;
}
void 暗炎冥魂波护石(技能状态& s) {
  s.基础 *= 1.21, s.成长 *= 1.21;
  s.CD *= 0.9;
}
void 斩龙破护石(技能状态& s) {
  s.攻击次数 = 0, s.攻击次数2 = 0;
  s.基础3 *= 0.27, s.成长3 *= 0.27;
  s.攻击次数3 = 6;
  s.CD *= 0.9;
}

std::vector<技能定义> 技能表() {
  constexpr int 物 = 类型_物理, 魔 = 类型_魔法, 随 = 类型_随伤害;
  std::vector<std::pair<int, 技能定义>> L;
  L.emplace_back(0, 主动("挑击", 物, 1, 20, 10).段(1, 88.9, 11.1, 1).冷却(2.0).TP(0.08, 7));
  L.emplace_back(1, 主动("暗影斩", 魔, 1, 60, 50).段(1, 577.673, 65.327, 1).冷却(3.1).TP(0.1, 7));
  L.emplace_back(2, 主动("黑暗十字斩", 物, 5, 60, 50)
                        .段(1, 125.776, 14.224, 2)
                        .段(2, 552.49, 52.531, 1)
                        .冷却(3.0)
                        .TP(0.08, 7));
  L.emplace_back(3,
                 主动("暗影·波动剑", 魔, 5, 60, 50).段(1, 628.98, 71.02, 1).冷却(3.1).TP(0.08, 7));
  L.emplace_back(4, 主动("滑斩", 物, 1, 60, 50).段(1, 749.347, 84.653, 1).冷却(3.0));
  {
    技能构造 b = 主动("跃斩", 物, 1, 60, 50);
    b.段(1, 749.347, 84.653, 1).段(2, 442.269, 52.531, 0).冷却(3.0);
    b.定义().等效百分比 = &跃斩百分比;
    L.emplace_back(5, b);
  }
  L.emplace_back(6, 主动("跃地斩", 物, 10, 60, 48).段(1, 320.429, 34.571, 4).冷却(4.0).TP(0.08, 7));
  L.emplace_back(7, 主动("冥光斩", 魔, 10, 60, 48).段(1, 435.787, 49.213, 2).冷却(10.5).TP(0.1, 7));
  L.emplace_back(8, 主动("瞬影斩", 物, 25, 60, 41).段(1, 1299.2, 146.8, 2).冷却(5));
  L.emplace_back(9, 主动("暗月斩", 魔, 5, 60, 50)
                        .段(1, 395.347, 44.653, 1)
                        .段(2, 427.633, 48.367, 1)
                        .冷却(4.2)
                        .TP(0.08, 7));
  L.emplace_back(10, 主动("暗影三击剑", 魔, 30, 60, 38).段(1, 1822.806, 346.194, 1).冷却(8.4));
  L.emplace_back(11, 主动("暗劲爆发", 物, 35, 60, 46)
                         .段(1, 353.044, 39.956, 1)
                         .段(2, 389.933, 44.067, 8)
                         .冷却(15.0)
                         .TP(0.1, 7));
  L.emplace_back(12, 主动("邪影·波动剑", 魔, 20, 60, 43)
                         .段(1, 100.0, 0, 1)
                         .段(2, 709.81, 80.19, 3)
                         .段(3, 141.905, 16.095, 4)
                         .冷却(7.0));
  {
    技能构造 b = 主动("突刺", 物, 35, 60, 36);
    b.段(1, 112.213, 12.787, 5).冷却(3);
    b.定义().等效百分比 = &突刺百分比;
    L.emplace_back(13, b);
  }
  L.emplace_back(14, 主动("暗影鞭", 魔, 20, 60, 29)
                         .段(1, 635.357, 120.643, 1)
                         .段(2, 1483.5, 281.5, 1)
                         .冷却(8.4)
                         .TP(0.1, 7));
  L.emplace_back(15,
                 主动("灭魂封魔斩", 物, 25, 60, 41).段(1, 4694.051, 529.8209999999999, 1).冷却(30));
  L.emplace_back(16, 主动("冥魂珠", 魔, 30, 60, 38)
                         .段(1, 293.811, 33.189, 13)
                         .段(2, 668.514, 75.486, 1)
                         .冷却(10.5)
                         .TP(0.1, 7));
  L.emplace_back(17, 主动("暗影升龙击", 物, 30, 60, 38).段(1, 3480.027, 392.973, 1).冷却(10));
  L.emplace_back(18, 主动("冥魂之陨", 魔, 35, 60, 36)
                         .段(1, 258.686, 29.314, 24)
                         .冷却(21)
                         .TP(0.1, 7)
                         .护石(&冥魂之陨护石));
  L.emplace_back(19, 主动("破魂之刃", 物, 35, 60, 36).段(1, 6441.4, 727.6, 1).冷却(15).TP(0.1, 7));
  L.emplace_back(20, 主动("凝魂波动阵", 魔, 35, 60, 36)
                         .段(1, 1875.171, 211.829, 1)
                         .段(2, 622.629, 70.371, 7)
                         .冷却(21)
                         .TP(0.1, 7));
  L.emplace_back(21,
                 主动("破魂斩", 随, 40, 60, 33).段(1, 5072.219, 572.781, 1).冷却(15).TP(0.12, 7));
  L.emplace_back(22, 主动("冥炎破空斩", 随, 40, 60, 33)
                         .段(1, 2910.344, 328.656, 2)
                         .段(2, 3495.281, 394.719, 2)
                         .段(3, 116.813, 13.188, 8)
                         .冷却(47.2)
                         .TP(0.1, 7)
                         .护石(&冥炎破空斩护石));
  L.emplace_back(23, 主动("禁魂斩", 随, 40, 60, 33)
                         .段(1, 7161.859100000001, 808.7409000000001, 1)
                         .冷却(21)
                         .TP(0, 7));
  L.emplace_back(24, 主动("魔狱裂魂斩", 随, 45, 60, 31)
                         .段(1, 338.733, 38.267, 1)
                         .段(2, 2372.067, 267.933, 1)
                         .段(3, 1662.3, 187.7, 6)
                         .冷却(40)
                         .TP(0.1, 7));
  L.emplace_back(25, 主动("黑暗明王阵", 随, 45, 60, 31)
                         .段(1, 1761.267, 198.733, 4)
                         .段(2, 4085.4, 461.6, 1)
                         .冷却(47.2)
                         .TP(0.1, 7));
  L.emplace_back(26, 主动("魔影剑舞", 随, 45, 60, 31)
                         .段(1, 647.033, 72.967, 13)
                         .段(2, 1549.9, 175.1, 3)
                         .冷却(45)
                         .TP(0.1, 7)
                         .护石(&魔影剑舞护石));
  {
    技能构造 b = 主动("幽魂剑", 随, 50, 40, 19);
    b.段(1, 173.056, 32.944, 33).段(2, 5728.444, 1086.556, 1).冷却(45);
    b.定义().全等级调整 = true;  // no awakening of this job
    L.emplace_back(27, b);
  }
  L.emplace_back(28, 主动("暗炎冥魂波", 随, 60, 40, 16)
                         .段(1, 2697.333, 511.667, 5)
                         .冷却(30)
                         .TP(0.1, 7)
                         .护石(&暗炎冥魂波护石));
  L.emplace_back(29, 主动("斩龙破", 随, 70, 40, 18)
                         .段(1, 1561.647, 176.353, 1)
                         .段(2, 1561.647, 176.353, 1)
                         .段(3, 14233.059, 1606.941, 1)
                         .冷却(45)
                         .TP(0.1, 7)
                         .护石(&斩龙破护石));
  L.emplace_back(30, 主动("邪影升龙斩", 随, 80, 40, 13).段(1, 39162.333, 4421.667, 1).冷却(50));
  L.emplace_back(
      31, 主动("超时空碎裂", 随, 85, 40, 5).段(1, 1793, 542, 19).段(2, 34095, 10292, 1).冷却(180));
  L.emplace_back(32, 精通("暗·短剑精通", "短剑", 15, 30, 1, 0.015, 1, 0.0129));
  L.emplace_back(33, 精通("暗·太刀精通", "太刀", 15, 30, 1, 0.013, 1, 0.012));
  L.emplace_back(34, 精通("暗·巨剑精通", "巨剑", 15, 30, 1, 0.012, 1, 0.012));
  L.emplace_back(35, 精通("暗·钝器精通", "钝器", 15, 30, 1, 0.012, 1, 0.012));
  L.emplace_back(36, 精通("暗·光剑精通", "光剑", 48, 29, 1.01279, 0.01321, 1.01279, 0.01321));
  L.emplace_back(
      37, 技能构造(被动技能(), "时间停滞", 48, 40, 20).加成(1, 目标列表::所有(), &时间停滞倍率));
  L.emplace_back(38, 技能构造(被动技能(), "次元融合", 75, 40, 11).加成(1, 目标列表::所有(), &一倍));
  L.emplace_back(39,
                 线性被动("自我觉醒", 75, 1, 1, 1, 0.11).物攻显示(&线性倍率).魔攻显示(&线性倍率));
  L.emplace_back(40, 线性被动("卓越之力", 95, 40, 4, 1.18, 0.02));
  L.emplace_back(41, 线性被动("超卓之心", 95, 11, 1, 1.045, 0.005));
  L.emplace_back(42, 技能构造(被动技能(), "觉醒之抉择", 100, 40, 2)
                         .参数(0, 1.1)
                         .参数(1, 0.05)
                         .加成(1, 目标列表::名单({"超时空碎裂"}), &线性倍率));
  L.emplace_back(43, 技能构造(被动技能(), "基础精通", 1, 200, 100)
                         .参数(0, 0.463)
                         .参数(1, 0.089)
                         .加成(1, 目标列表::名单({"挑击"}), &线性倍率));
  return 按编号收集(std::move(L));
}

// --- the combo grid ---

// The grid's cells as skill positions (-1 for "无") from the stored choices (0 "无", k the k-th
// active skill).
int 格技能(int choice) { return choice >= 1 && choice <= 主动技能数 ? choice - 1 : -1; }

int 连招格(const 角色属性& r, int column, int row) {  // row 0-4: grid rows 1-5
  const auto v = static_cast<std::uint64_t>(r.职业字段[字段_连招 + column]);
  return static_cast<int>((v >> (6 * row)) & 63) - 1;
}

// Row multipliers on every named cell, the combos (rows 1-5 of each column) into the record,
// and the awakening the hidden selector always means.
void 应用排列(角色属性& r, const std::vector<int>& 值) {
  for (int c = 0; c < 排列列数; ++c) r.职业字段[字段_连招 + c] = 0;
  for (int row = 0; row < 排列行数; ++row) {
    for (int c = 0; c < 排列列数; ++c) {
      const std::size_t i = static_cast<std::size_t>(row * 排列列数 + c);
      const int p = 格技能(i < 值.size() ? 值[i] : 0);
      if (p < 0) continue;
      r.技能栏[p].倍率 *= 行倍率[row];
      if (row == 0) continue;
      auto packed = static_cast<std::uint64_t>(r.职业字段[字段_连招 + c]);
      packed |= static_cast<std::uint64_t>(p + 1) << (6 * (row - 1));
      r.职业字段[字段_连招 + c] = static_cast<double>(packed);
    }
  }
  r.技能栏[觉醒之抉择].关联覆盖 = 超时空碎裂;
}

void 应用护甲精通(角色属性& r, double v) {
  static const char* const 类型[] = {"轻甲", "布甲", "重甲", "板甲"};
  const int k = std::clamp(static_cast<int>(v), 0, 3);
  r.防具类型 = static_cast<std::int8_t>(防具类型序号(类型[k]));
  r.精通力量 = k == 0 || k == 2;
  r.精通智力 = k == 1 || k == 3;
}

// --- operations ---

// Only the first target lists; the masteries of the weapons not worn act on nothing, and a
// mastery multiplies magical skills by its magical factor. The damage skills of each kind are
// position sets; only skills with a list or a link are visited. Tabulated ["所有"] factors are
// applied together at the next step that needs the multipliers as they stand (a hook call, a
// link, a named list) or at the end: every damage skill runs the same chain of products in the
// same order, so skills of one kind that start from the same multiplier share one.
// The step for any record; a record of the finalised definition takes the plan below.
void 逐项被动倍率计算(角色属性& r) {
  const 摘要::视图 v(r);
  const std::uint64_t 魔 = v.伤害位() & 魔法位(r);
  const std::uint64_t 物 = v.伤害位() & ~魔;
  std::array<std::array<double, 2>, 最大技能数> 待乘;  // physical, magical factor
  int 待乘数 = 0;
  // Each kind on its own, in position order: a skill shares the product of the last one of its
  // kind that was computed.
  auto 应用待乘 = [&] {
    if (待乘数 == 0) return;
    for (int k = 0; k < 2; ++k) {
      double 起 = 0, 终 = 0;
      bool 有 = false;
      摘要::逐位(k == 0 ? 物 : 魔, [&](int q) {
        double& x = r.技能栏[q].被动倍率;
        if (有 && x == 起 && std::signbit(x) == std::signbit(起)) {
          x = 终;
          return;
        }
        起 = x;
        for (int j = 0; j < 待乘数; ++j) x *= 待乘[j][k];
        终 = x, 有 = true;
      });
    }
    待乘数 = 0;
  };
  // Hook k's factor at the skill's level: its level table where it has one (the number the call
  // returns), otherwise the call, which sees the multipliers as they stand.
  auto 因子 = [&](const 技能定义& d, const 技能状态& s, int k) {
    const std::vector<double>& t = d.加成等级值[k];
    if (static_cast<std::size_t>(s.等级) < t.size()) return t[static_cast<std::size_t>(s.等级)];
    应用待乘();
    return d.加成倍率[k](r, d, s, r.武器类型);
  };
  std::uint64_t m = v.加成位();
  for (int p = 0; p < r.技能数; ++p)
    if (r.技能栏[p].关联覆盖 != -1) m |= std::uint64_t{1} << p;
  摘要::逐位(m, [&](int p) {
    const 技能定义& d = r.定义(p);
    const 目标列表& t = d.关联技能[0];
    const int link = r.技能栏[p].关联覆盖;
    if (link == -2 || (link == -1 && t.kind == 目标列表::种类::无)) return;
    if (是精通(p) && r.武器类型 != static_cast<int>(d.参数[4])) return;
    const 技能状态& s = r.技能栏[p];
    const double f = 因子(d, s, 0);
    if (link < 0 && t.kind == 目标列表::种类::所有) {
      const double f2 = 是精通(p) ? 因子(d, s, 1) : f;
      待乘[待乘数++] = {f, f2};
      return;
    }
    应用待乘();
    if (link >= 0) {
      r.技能栏[link].被动倍率 *= f;
    } else {
      for (auto q : t.位置) r.技能栏[q].被动倍率 *= f;
    }
  });
  应用待乘();
}

// The step above resolved at load for each worn weapon: the skills it visits with their list
// (the masteries of the other weapons left out) and the masteries' factors by level. An
// evaluation then reads only the links of those skills and takes each factor once; the products
// run per skill in the same order as above. The links of the other skills with a first hook must
// be -1, as they are in every record the window builds; another link takes the step above (a
// link on a skill without a first hook would have the step call none).
struct 被动步 {
  int p = 0;
  bool 所有 = false, 精通 = false;
  // A mastery's factors by level, physical and magical, below its size (past it: the call).
  std::array<std::vector<double>, 2> 精通表;
};
struct 被动步计划 {
  std::uint64_t 标识 = 0;  // the definition the plan belongs to; 0: none
  int 技能数 = 0;
  std::uint64_t 伤害位 = 0, 加成位 = 0, 冷却位 = 0;
  std::uint64_t 无链位 = 0;  // skills whose link must be -1
  // The damage skills of each kind (physical, magical) in position order, for the physical
  // damage type [0] and the others [1].
  struct 序列 {
    std::array<std::uint8_t, 64> q;
    int n = 0;
  };
  std::array<std::array<序列, 2>, 2> 伤害序;
  std::array<std::uint64_t, 2> 魔法伤害位{};  // the magical damage skills, by the same index
  std::array<std::vector<被动步>, 武器类型数> 步;
};

被动步计划 建立被动步计划(const 职业定义& job) {
  被动步计划 c;
  const int n = static_cast<int>(job.技能列表.size());
  if (n <= 0 || n > 64) return c;
  c.技能数 = n;
  const 类型位组 类型 = 类型位之(job.技能列表, n);
  std::vector<被动步> all;
  for (int p = 0; p < n; ++p) {
    const 技能定义& d = job.技能列表[p];
    const std::uint64_t bit = std::uint64_t{1} << p;
    if (d.是否有伤害) c.伤害位 |= bit;
    bool 加成 = false, 冷却 = false;
    for (int k = 0; k < 目标列表数; ++k) {
      加成 |= d.关联技能[k].kind != 目标列表::种类::无;
      冷却 |= d.冷却关联技能[k].kind != 目标列表::种类::无;
    }
    if (加成) c.加成位 |= bit;
    if (冷却) c.冷却位 |= bit;
    const 目标列表& t = d.关联技能[0];
    // A mastery acts on every damage skill, whatever its links.
    if (是精通(p) && t.kind != 目标列表::种类::所有) return {};
    if (t.kind == 目标列表::种类::无) {
      if (d.加成倍率[0]) c.无链位 |= bit;
      continue;
    }
    被动步 s;
    s.p = p, s.所有 = t.kind == 目标列表::种类::所有, s.精通 = 是精通(p);
    if (s.精通 && d.加成倍率[0] == &精通物理 && d.加成倍率[1] == &精通魔法 &&
        d.加成等级值[0].empty() && d.加成等级值[1].empty()) {
      for (int k = 0; k < 2; ++k)
        for (int L = 0; L <= std::clamp(d.等级上限, 0, 1000); ++L)
          s.精通表[k].push_back(精通值(d, L, k));
    }
    all.push_back(std::move(s));
  }
  for (int a = 0; a < 2; ++a) {
    const std::uint64_t 魔 = c.伤害位 & (a == 0 ? 类型.魔法 : 类型.魔法 | 类型.随伤害);
    c.魔法伤害位[a] = 魔;
    for (int p = 0; p < n; ++p) {
      if ((c.伤害位 >> p & 1) == 0) continue;
      被动步计划::序列& l = c.伤害序[a][魔 >> p & 1];
      l.q[l.n++] = static_cast<std::uint8_t>(p);
    }
  }
  for (int w = 0; w < 武器类型数; ++w)
    for (const 被动步& s : all)
      if (!s.精通 || static_cast<int>(job.技能列表[s.p].参数[4]) == w) c.步[w].push_back(s);
  c.标识 = job.标识.值();
  return c;
}
// Built once, for the definition the module returns.
被动步计划 g计划;

// The plan for this record; nullptr: the step above.
const 被动步计划* 适用计划(const 角色属性& r) {
  const 被动步计划& c = g计划;
  if (c.标识 == 0 || c.标识 != r.job->标识.值() || r.技能数 != c.技能数) return nullptr;
  if (r.摘要有效 && (r.伤害技能位 != c.伤害位 || r.加成技能位 != c.加成位)) return nullptr;
  return &c;
}

// false: the record is outside the plan, untouched.
bool 按计划被动倍率计算(角色属性& r) {
  const 被动步计划* c = 适用计划(r);
  if (c == nullptr || static_cast<unsigned>(r.武器类型) >= static_cast<unsigned>(武器类型数))
    return false;
  int 异 = 0;  // 0 while every link outside the steps is -1
  for (std::uint64_t m = c->无链位; m != 0; m &= m - 1)
    异 |= r.技能栏[std::countr_zero(m)].关联覆盖 + 1;
  if (异 != 0) return false;

  if (r.远古记忆 > 0) r.进图智力 += r.远古记忆 * 15;
  const auto& 序 = c->伤害序[r.伤害类型 != DamageType::物理百分比 ? 1 : 0];
  std::array<std::array<double, 最大技能数>, 2> 待乘;  // physical, magical factors
  int 待乘数 = 0;
  auto 应用待乘 = [&] {
    if (待乘数 == 0) return;
    for (int k = 0; k < 2; ++k) {
      const 被动步计划::序列& l = 序[k];
      if (l.n == 0) continue;
      const double* const f = 待乘[k].data();
      const int m = 待乘数;
      double x = r.技能栏[l.q[0]].被动倍率;
      std::uint64_t 起 = std::bit_cast<std::uint64_t>(x);
      for (int j = 0; j < m; ++j) x *= f[j];
      double 终 = x;
      r.技能栏[l.q[0]].被动倍率 = x;
      for (int i = 1; i < l.n; ++i) {
        double& y = r.技能栏[l.q[i]].被动倍率;
        const std::uint64_t b = std::bit_cast<std::uint64_t>(y);
        if (b != 起) [[unlikely]] {
          起 = b;
          x = y;
          for (int j = 0; j < m; ++j) x *= f[j];
          终 = x;
        }
        y = 终;
      }
    }
    待乘数 = 0;
  };
  for (const 被动步& st : c->步[static_cast<std::size_t>(r.武器类型)]) {
    const 技能状态& s = r.技能栏[st.p];
    const int link = s.关联覆盖;
    if (link == -2) continue;
    const 技能定义& d = r.定义(st.p);
    auto 因子 = [&](int k) {
      const std::vector<double>& t = st.精通表[k];
      if (static_cast<std::size_t>(s.等级) < t.size()) return t[static_cast<std::size_t>(s.等级)];
      return 摘要::加成因子(r, st.p, k);
    };
    const double f = 因子(0);
    if (link < 0 && st.所有) {
      待乘[0][待乘数] = f;
      待乘[1][待乘数] = st.精通 ? 因子(1) : f;
      ++待乘数;
      continue;
    }
    应用待乘();
    if (link >= 0) {
      r.技能栏[link].被动倍率 *= f;
    } else {
      for (auto q : d.关联技能[0].位置) r.技能栏[q].被动倍率 *= f;
    }
  }
  应用待乘();
  return true;
}

void 黑暗武士被动倍率计算(角色属性& r) {
  if (!按计划被动倍率计算(r)) {
    if (r.远古记忆 > 0) r.进图智力 += r.远古记忆 * 15;
    逐项被动倍率计算(r);
  }
}

// The shared cooldown step, then each combo's skills share the mean of their effective
// cooldowns × 1.2 (before the additive reduction, which then does not reach them).
void 黑暗武士CD倍率计算(角色属性& r) {
  // The shared step has nothing to do where no skill of the definition has a cooldown list.
  const 被动步计划* plan = 适用计划(r);
  if (plan == nullptr || plan->冷却位 != 0 || (r.摘要有效 && r.冷却技能位 != 0))
    共享::CD倍率计算(r);
  // Only this step fills the combo slots, and the record it runs on starts from the definition's
  // values (0) or from this same step: the cells it fills with a cooldown are the ones holding one.
  std::uint64_t 已填 = 0;
  const int w = r.武器类型;
  double 物理因子 = 0, 魔法因子 = 0;  // the weapon's, looked up at the first combo
  bool 有因子 = false;
  for (int c = 0; c < 排列列数; ++c) {
    if (r.职业字段[字段_连招 + c] == 0) continue;  // an empty column
    if (!有因子) {
      物理因子 = 武器因子之(false, w), 魔法因子 = 武器因子之(true, w);
      有因子 = true;
    }
    std::array<int, 5> cells;
    for (int row = 0; row < 5; ++row) cells[static_cast<std::size_t>(row)] = 连招格(r, c, row);
    double sum = 0;
    int n = 0;
    for (const int p : cells) {
      if (p < 0) continue;
      sum += 等效CD之(r, r.定义(p), r.技能栏[p], w, 物理因子, 魔法因子);
      ++n;
    }
    if (n == 0) continue;
    const double cd = sum / n * 1.2;
    for (const int p : cells)
      if (p >= 0) {
        r.技能栏[p].附加[槽_计算CD] = cd;
        // The last column a skill sits in decides: a cooldown of 0 holds none.
        if (cd != 0)
          已填 |= std::uint64_t{1} << p;
        else
          已填 &= ~(std::uint64_t{1} << p);
      }
  }
  r.冷却覆盖可能位 = 已填;
  r.冷却覆盖确知 = true;
}

// Both indexes from the same elements: the shared step computes the physical one (and raises
// the elements by their percentage once); the magical one differs only in its stat and attack.
void 黑暗武士伤害指数计算(角色属性& r) {
  const DamageType chosen = r.伤害类型;
  r.伤害类型 = DamageType::物理百分比;
  共享::伤害指数计算(r);
  r.伤害类型 = chosen;
  // Both panel stats are the same function of the record here: taken once.
  const double 力 = r.面板力量();
  const double 智 = r.job->操作.面板智力 == r.job->操作.面板力量 ? 力 : r.面板智力();
  const double P1 = (力 / 250 + 1) * (r.物理攻击力 + r.进图物理攻击力);
  const double P2 = (智 / 250 + 1) * (r.魔法攻击力 + r.进图魔法攻击力);
  r.职业字段[字段_魔法指数] = P1 != 0 ? r.伤害指数 / P1 * P2 : 0.0;
  // Magical skills deal their casts with the magical index.
  r.第二指数 = r.职业字段[字段_魔法指数];
  const 被动步计划* c = 适用计划(r);
  r.第二指数位 = c ? c->魔法伤害位[r.伤害类型 != DamageType::物理百分比 ? 1 : 0] : 魔法位(r);
}

double 黑暗武士站街属性(const 角色属性& r) {
  return trunc0(std::max(r.力量, r.智力) * 力智倍率(r));
}
double 黑暗武士面板属性(const 角色属性& r) { return trunc0(共享::面板力量(r) * 力智倍率(r)); }

}  // namespace
}  // namespace ostwyn::jobs

职业模块(黑暗武士) {
  职业定义 job;
  job.职业名称 = "黑暗武士";
  job.技能列表 = 技能表();
  设定基础值(job, {.武器 = {"光剑", "太刀", "巨剑", "短剑", "钝器"},
                   .伤害类型 = {"物理百分比", "魔法百分比"},
                   .防具类型 = "轻甲",
                   .防具精通 = {"力量", "智力"},
                   .主BUFF = 1.54,
                   .基础力量 = 906.0,
                   .基础智力 = 844.0,
                   .远古记忆 = true});
  job.职业字段名 = {"连招1", "连招2", "连招3",    "连招4",
                    "连招5", "连招6", "护甲精通", "魔法伤害指数"};
  job.窗口输入列表 = {
      窗口输入::列表("护甲精通选择", {"轻甲", "布甲", "重甲", "板甲"}, 0, "护甲精通")};
  {
    窗口输入& in = job.窗口输入列表[0];
    in.x = 720, in.y = 665, in.w = 120, in.h = 20;
    in.应用 = &应用护甲精通;
    in.保存 = false;  // chosen anew at every opening
  }
  job.附加文件 = {{"skill4.ini", 排列行数 * 排列列数, 主动技能数 + 1}};
  job.应用附加数值 = &应用排列;
  job.操作.被动倍率计算 = &黑暗武士被动倍率计算;
  job.操作.CD倍率计算 = &黑暗武士CD倍率计算;
  job.操作.伤害指数计算 = &黑暗武士伤害指数计算;
  job.操作.面板力量 = &黑暗武士面板属性;
  job.操作.面板智力 = &黑暗武士面板属性;
  job.操作.站街力量 = &黑暗武士站街属性;
  job.操作.站街智力 = &黑暗武士站街属性;

  job.默认.TP技能 = {"暗影斩",     "冥魂珠",     "冥魂之陨",   "破魂之刃", "凝魂波动阵", "破魂斩",
                     "冥炎破空斩", "魔狱裂魂斩", "黑暗明王阵", "魔影剑舞", "暗炎冥魂波", "斩龙破"};
  job.默认.护石1 = "冥炎破空斩";
  job.默认.护石2 = "斩龙破";
  job.默认.符文 = {{"斩龙破", "攻击+5%,CD+3%"},     {"斩龙破", "攻击+5%,CD+3%"},
                   {"邪影升龙斩", "攻击+5%,CD+3%"}, {"邪影升龙斩", "攻击+5%,CD+3%"},
                   {"暗炎冥魂波", "CD-4%"},         {"暗炎冥魂波", "CD-4%"}};
  // The combos players lay out: quick openers, the mid skills, the heavy finishers; row 0 empty.
  // Choice k is the (k − 1)-th skill of the list.
  job.默认.附加数值 = {
      0,  0,  0,  0,  0,  0,  // row 0
      2,  7,  15, 19, 23, 29,  // row 1: 暗影斩 跃地斩 暗影鞭 冥魂之陨 冥炎破空斩 暗炎冥魂波
      3,  9,  14, 20, 25, 30,  // row 2: 黑暗十字斩 瞬影斩 突刺 破魂之刃 魔狱裂魂斩 斩龙破
      10, 11, 17, 21, 26, 31,  // row 3: 暗月斩 暗影三击剑 冥魂珠 凝魂波动阵 黑暗明王阵 邪影升龙斩
      4,  12, 18, 22, 27, 0,  // row 4: 暗影·波动剑 暗劲爆发 暗影升龙击 破魂斩 魔影剑舞
      8,  13, 16, 24, 28, 0,  // row 5: 冥光斩 邪影·波动剑 灭魂封魔斩 禁魂斩 幽魂剑
  };
  职业定义::完成选项 位置;
  位置.一觉 = 0;  // not walked: the level-50 skill is no awakening of this job
  // Functions of the level alone: tabulated per level at load.
  登记等级钩子(&时间停滞倍率);
  登记等级钩子(&一倍);
  job.完成(位置);
  [[maybe_unused]] static const bool 计划已建 = (g计划 = 建立被动步计划(job), true);
  return job;
}
