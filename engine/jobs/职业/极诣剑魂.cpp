// 极诣剑魂: a sword master on strength and physical attack who wears any of five blades, and
// almost every figure follows the blade. On top of the shared damage it accounts for the
// follow-ups the game derives from other skills: 极神剑术's shadow hits, the katana's stabs that
// build from every hit, the extra swings of the greatsword and short sword, the second
// awakening's piercing strikes and the talisman-triggered 神影手.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/装备.h"
#include "common/rounding.h"
#include "jobs/机制.h"
#include "jobs/职业基础.h"
#include "model/技能摘要.h"
#include "model/被动计划.h"
#include "model/装备函数.h"
#include "model/角色属性.h"

namespace ostwyn::jobs {
namespace {

// Skill positions (the numbering is checked at load by 按编号收集).
enum 位 : int {
  基础精通 = 0,
  里鬼剑术,
  武器奥义,
  光剑掌握,
  流心狂,
  无我剑气,
  流心刺,
  流心跃,
  流心升,
  破军升龙击,
  拔刀斩,
  破军斩龙击,
  猛龙断空斩,
  幻影剑舞,
  极鬼剑术暴风式,
  极鬼剑术斩铁式,
  极鬼剑术斩钢式,
  极神剑术流星落,
  破空拔刀斩,
  极神剑术破空斩,
  极神剑术瞬斩,
  万剑归宗终结,
  万剑归宗穿云刺,
  极神剑术无形斩,
  万剑极诣开天斩,
  极神剑术,
  无形剑意,
  短剑精通,
  太刀精通,
  巨剑精通,
  钝器精通,
  光剑精通,
  空中连斩,
  神影手,
  技能总数
};
constexpr int 精通位[5] = {短剑精通, 光剑精通, 巨剑精通, 钝器精通, 太刀精通};

// The five blades in the order the per-weapon tables use.
enum 武器码 : int { 短剑 = 0, 光剑, 巨剑, 钝器, 太刀 };
using 五武器 = std::array<double, 5>;
// The blade code (武器码) of each weapon index, -1 for a weapon that is no blade. Constant
// initialised and filled by the job's builder, before any hook can run: the hooks read it for
// every skill they reach, so the lookup is one load.
constinit std::array<std::int8_t, 武器类型数> 武器码表 = [] {
  std::array<std::int8_t, 武器类型数> t{};
  t.fill(-1);
  return t;
}();
void 填武器码表() {
  constexpr const char* 名称[5] = {"短剑", "光剑", "巨剑", "钝器", "太刀"};
  for (int k = 0; k < 5; ++k) {
    const int i = 武器类型序号(名称[k]);
    if (i >= 0 && i < 武器类型数)
      武器码表[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(k);
  }
}
int 武器码之(int 武器类型) {
  return static_cast<unsigned>(武器类型) < static_cast<unsigned>(武器类型数)
             ? 武器码表[static_cast<std::size_t>(武器类型)]
             : -1;
}
// 武器码之(武器类型) == k for a blade k (0-4).
bool 是武器(int 武器类型, int k) { return k >= 0 && 武器码之(武器类型) == k; }

// Job fields.
enum 字段 : int {
  流心刺状态 = 0,
  流心跃状态,
  刺伤浮动档,      // the list index: 刺伤浮动 = 1 + 0.01 × index
  流心刺武器倍率,  // 0: the table's factor; otherwise the state's (set by the passive step)
  流心跃武器倍率,
  刺伤层数,
  天剑刺伤层数,
  空中连斩太刀附加,
};

// Per-skill numbers that talismans change live in the skill's own state (技能状态::附加).
constexpr int 槽_hit数 = 2;
constexpr int 槽_专属 = 3;  // 旋风倍率, 影子多段攻击次数, 天剑倍率 or 触发神影手

// --- percentages ---

// Per-weapon factors of the skills that compute their own percentage (not truncated): component
// 1 × 一[w] + component 2 × 二[w]; 护石 replaces 一 while the skill's talisman flag is set.
struct 武器系数 {
  五武器 一, 二{}, 护石{};
  int 覆盖字段 = -1;  // a job field that, when not 0, replaces 一[w]
};
constexpr 武器系数 k系数[] = {
    // 1 里鬼剑术: 基础百分比 × (0.97 + 0.03 L)
    {{1004.68, 890.19, 1241.95, 1225.24, 1197.49}},
    // 2 流心刺
    {{3, 2.52, 3, 2.5, 2.52}, {}, {}, 流心刺武器倍率},
    // 3 流心跃
    {{1.0, 1, 1, 1, 1.0}, {}, {}, 流心跃武器倍率},
    // 4 流心升
    {{2.1, 2.4, 2.1, 2.1, 2.4}},
    // 5 破军升龙击: charge, upper cut
    {{2.9, 3.56, 2, 2, 2}, {1.45, 1, 2, 2, 2}},
    // 6 拔刀斩
    {{1.4, 1.3, 1.3, 1.3, 1.25}, {}, {1.68, 1.56, 1.56, 1.56, 1.5}},
    // 7 幻影剑舞: slashes, blade waves
    {{10.8, 18.0, 18.0, 12, 18.0}, {4.8, 3, 3, 4.2, 3}},
    // 8 极神剑术破空斩: multi-hit, explosion
    {{5, 6, 5.4, 5, 6}, {1, 1, 1.08, 1, 1}},
};

constexpr int 武器表数 = static_cast<int>(std::size(k系数));

// Components 1 and 2 of a weapon-factored skill with table k系数[N − 1], with TP and 倍率; 0 at
// level 0. The table is known at compile time, so the override and talisman tests are only there
// for the tables that have them.
struct 分量对 {
  double 一, 二;
};
template <int N>
分量对 表分量(const 角色属性& r, const 技能定义& d, const 技能状态& s) {
  constexpr const 武器系数& t = k系数[N - 1];
  if (s.等级 == 0) return {0.0, 0.0};
  const int w = 武器码之(r.武器类型);
  if (w < 0) 武器因子缺失(r, d, r.武器类型);
  const double L = s.等级;
  const double tp = 1 + d.TP成长 * s.TP等级;
  const double 一 = s.攻击次数 * (s.基础 + s.成长 * L), 二 = s.攻击次数2 * (s.基础2 + s.成长2 * L);
  double 一因子 = t.一[w];
  if constexpr (t.护石[0] != 0) {
    if (s.附加[槽_专属] == 1) 一因子 = t.护石[w];
  }
  if constexpr (t.覆盖字段 >= 0) {
    if (r.职业字段[t.覆盖字段] != 0) 一因子 = r.职业字段[t.覆盖字段];
  }
  return {一因子 * 一 * tp * s.倍率, t.二[w] * 二 * tp * s.倍率};
}
// The components by the definition's table number (参数[7]).
分量对 武器分量(const 角色属性& r, const 技能定义& d, const 技能状态& s) {
  using F = 分量对 (*)(const 角色属性&, const 技能定义&, const 技能状态&);
  constexpr F f[] = {&表分量<1>, &表分量<2>, &表分量<3>, &表分量<4>,
                     &表分量<5>, &表分量<6>, &表分量<7>, &表分量<8>};
  static_assert(std::size(f) == 武器表数);
  return f[static_cast<int>(d.参数[7]) - 1](r, d, s);
}

// The components the damage loop last computed for a table whose skill has follow-ups that
// split it (5, 7, 8), with the state they were computed for. Within one damage calculation the
// loop computes them for every cast skill before the follow-ups read them, and nothing in
// between changes what they are computed from.
struct 分量备忘 {
  const 技能状态* s = nullptr;
  分量对 c{};
};
thread_local std::array<分量备忘, 武器表数 + 1> t分量;
constexpr bool 备忘表(int N) { return N == 5 || N == 7 || N == 8; }

// The percentage: the two components' sum.
template <int N>
double 武器百分比(const 角色属性& r, const 技能定义& d, const 技能状态& s, int) {
  const 分量对 c = 表分量<N>(r, d, s);
  if constexpr (备忘表(N)) t分量[N] = {&s, c};
  return c.一 + c.二;
}
constexpr 数值钩子 武器百分比表[] = {nullptr,        &武器百分比<1>, &武器百分比<2>,
                                     &武器百分比<3>, &武器百分比<4>, &武器百分比<5>,
                                     &武器百分比<6>, &武器百分比<7>, &武器百分比<8>};

// Skill p's components (table N) in a follow-up on the rows of a damage calculation: the loop's
// where it computed them for this skill (cast, the table's own hook), else computed here.
// Only for the planned definition (有计划), so that its copies compute what the loop's are held
// against.
template <int N>
分量对 行分量(const 角色属性& r, const 伤害行& 行, int p, bool 有计划) {
  const 技能定义& d = r.定义(p);
  const 技能状态& s = r.技能栏[p];
  const 分量备忘& m = t分量[N];
  if (有计划 && m.s == &s && 行.次数[p] > 0 && d.等效百分比 == &武器百分比<N>) return m.c;
  return 武器分量(r, d, s);
}

// --- skill bases ---

constexpr 武器因子 极诣剑魂武器因子[] = {
    {"巨剑", 1.1}, {"太刀", 0.95}, {"钝器", 1.05}, {"短剑", 1.0}, {"光剑", 0.9}};

// 极诣剑魂主动技能: the weapon cooldown factors.
技能构造 主动(std::string_view 名称, int 所在等级, int 等级上限, int 基础等级, double hit数) {
  技能构造 b = 武器主动<极诣剑魂武器因子>(名称, 所在等级, 等级上限, 基础等级);
  b.定义().初值.附加[槽_hit数] = hit数;
  return b;
}
// 极诣剑魂流系技能: the same fields without a cooldown factor.
技能构造 流系(std::string_view 名称, int 所在等级, int 等级上限, int 基础等级, double hit数) {
  技能构造 b(主动技能(), 名称, 所在等级, 等级上限, 基础等级);
  b.定义().初值.附加[槽_hit数] = hit数;
  return b;
}
// A skill whose percentage is its weapon table k系数[表号 − 1] × its components.
技能构造& 武器表(技能构造& b, int 表号) {
  b.定义().参数[7] = 表号;
  b.定义().等效百分比 = 武器百分比表[表号];
  return b;
}
技能构造 被动(std::string_view 名称, int 所在等级, int 等级上限, int 基础等级) {
  技能构造 b(被动技能(), 名称, 所在等级, 等级上限, 基础等级);
  b.定义().关联技能[0] = 目标列表::无();
  return b;
}

// Masteries: 1 + (c + 1.5 L)/100 up to level 22, then 1 + (c + 33 + 2 (L − 22))/100, the sum
// rounded to one decimal; only with the mastery's own blade (参数[1]), 1.0 at level 0.
double 精通倍率(const 角色属性&, const 技能定义& d, const 技能状态& s, int 武器类型) {
  if (s.等级 == 0 || !是武器(武器类型, static_cast<int>(d.参数[1]))) return 1.0;
  const double L = s.等级, c = d.参数[0];
  const double x = L <= 22 ? c + 1.5 * L : c + 33 + 2 * (L - 22);
  return 1 + round_decimals(x, 1) / 100;
}
技能构造 精通(std::string_view 名称, int 等级上限, double c, int 武器) {
  技能构造 b(被动技能(), 名称, 15, 等级上限, 1);
  b.参数(0, c).参数(1, 武器).加成(1, 目标列表::所有(), &精通倍率).物攻显示(&精通倍率);
  return b;
}
bool 精通生效(const 角色属性& r, int p) {
  return r.技能栏[p].等级 > 0 && 是武器(r.武器类型, static_cast<int>(r.定义(p).参数[1]));
}
double 里鬼附加百分比(const 角色属性& r, int p) {
  if (!精通生效(r, p)) return 0.0;
  return (376.0526316 + 11.31578947 * r.技能栏[p].等级) * 3;
}
double 太刀附加(const 角色属性& r) {
  if (!精通生效(r, 太刀精通)) return 0.0;
  return std::nearbyint(63.13833992 + 3.612648221 * r.技能栏[太刀精通].等级);
}
double 刺伤概率(const 角色属性& r) {
  if (!精通生效(r, 太刀精通)) return 0.0;
  return 0.325 + 0.005 * r.技能栏[太刀精通].等级;
}
double 刺伤百分比(const 角色属性& r) {
  if (!精通生效(r, 太刀精通)) return 0.0;
  const double 浮动 = 1 + 0.01 * r.职业字段[刺伤浮动档];
  return 浮动 * r.职业字段[刺伤层数] / 20 * (-3075.666667 + 1050.666667 * r.技能栏[太刀精通].等级);
}

double 光剑掌握倍率(const 角色属性&, const 技能定义&, const 技能状态& s, int 武器类型) {
  if (s.等级 == 0 || !是武器(武器类型, 光剑)) return 1.0;
  return 1 - 0.01 * s.等级;
}

// --- talismans ---
void 拔刀斩护石(技能状态& s) {
  s.附加[槽_专属] = 1;  // 触发神影手; the percentage then reads the talisman's weapon factors
  s.倍率 *= 1.05;
}
void 猛龙断空斩护石(技能状态& s) {
  s.附加[槽_hit数] = 37;
  s.附加[槽_专属] = 14.19;  // 旋风倍率
}
void 幻影剑舞护石(技能状态& s) {
  s.附加[槽_专属] = 17;  // 影子多段攻击次数
  s.附加[槽_hit数] = 47;
}
void 流星落护石(技能状态& s) {
  s.附加[槽_hit数] += 9;
  s.攻击次数2 += 9;
  s.附加[槽_专属] = 1.35;  // 天剑倍率
}
void 破空拔刀斩护石(技能状态& s) {
  s.倍率 *= 1.11;
  s.CD *= 0.9;
}

std::vector<技能定义> 技能表() {
  std::vector<std::pair<int, 技能定义>> L;
  L.emplace_back(0, 被动("基础精通", 1, 200, 100)
                        .参数(0, 0.463)
                        .参数(1, 0.089)
                        .加成(1, 目标列表::名单({"里鬼剑术", "空中连斩"}), &线性倍率));
  {
    技能构造 b = 主动("里鬼剑术", 15, 11, 1, 8);
    L.emplace_back(
        1, 武器表(b, 1).段(1, 0.97, 0.03).冷却(1.0).TP(0.1, 5).备注("(一轮，TP为基础精通)"));
  }
  L.emplace_back(2, 被动("武器奥义", 15, 30, 20));
  L.emplace_back(3, 被动("光剑掌握", 15, 20, 10).冷却加成(1, 目标列表::所有(), &光剑掌握倍率));
  {
    技能构造 b(主动技能(), "流心狂", 30, 20, 10);
    b.无伤害().参数(0, 1.2).参数(1, 0.02).加成(1, 目标列表::名单({"流心刺", "流心跃", "流心升"}),
                                               &线性倍率);
    L.emplace_back(4, b);
  }
  L.emplace_back(5, 线性被动("无我剑气", 20, 15, 5, 1.0, 0.02));
  {
    技能构造 b = 流系("流心刺", 20, 60, 43, 4);
    L.emplace_back(6, 武器表(b, 2).段(1, 998.2619048, 112.7380952).冷却(5.0).TP(0.1, 7));
  }
  {
    技能构造 b = 流系("流心跃", 25, 60, 41, 2);
    L.emplace_back(7, 武器表(b, 3).段(1, 3665.05, 413.95).冷却(7.0).TP(0.1, 7));
  }
  {
    技能构造 b = 流系("流心升", 30, 60, 38, 3);
    L.emplace_back(8, 武器表(b, 4).段(1, 2505.891892, 283.1081081).冷却(9.0).TP(0.1, 7));
  }
  {
    技能构造 b = 主动("破军升龙击", 30, 60, 38, 3);
    L.emplace_back(9, 武器表(b, 5)
                          .段(1, 1125.810811, 127.1891892)
                          .段(2, 1738.783784, 196.2162162)
                          .冷却(10.0)
                          .TP(0.1, 7));
  }
  {
    技能构造 b = 主动("拔刀斩", 35, 60, 36, 2);
    L.emplace_back(
        10, 武器表(b, 6).段(1, 5560.914286, 628.0857143).冷却(15.0).TP(0.1, 7).护石(&拔刀斩护石));
  }
  L.emplace_back(
      11, 主动("破军斩龙击", 40, 60, 33, 4).段(1, 11354.8125, 1282.1875).冷却(25.0).TP(0.1, 7));
  {
    技能构造 b = 主动("猛龙断空斩", 40, 60, 33, 12);
    b.段(1, 8226.5, 929.5).冷却(20.0).TP(0.1, 7).护石(&猛龙断空斩护石);
    b.参数(0, 1665.78125).参数(1, 188.21875);  // dash 突进百分比
    b.定义().初值.附加[槽_专属] = 8;           // 旋风倍率
    L.emplace_back(12, b);
  }
  {
    技能构造 b = 主动("幻影剑舞", 45, 60, 31, 34);
    武器表(b, 7)
        .段(1, 618.9333333, 70.06666667)
        .段(2, 2481.833333, 280.1666667)
        .冷却(45.0)
        .TP(0.1, 7)
        .护石(&幻影剑舞护石);
    b.定义().初值.附加[槽_专属] = 4;  // 影子多段攻击次数
    L.emplace_back(13, b);
  }
  L.emplace_back(14, 主动("极鬼剑术暴风式", 50, 40, 12, 26).段(1, 46713.7, 13932.6).冷却(145.0));
  L.emplace_back(15, 线性被动("极鬼剑术斩铁式", 48, 40, 20, 0.995, 0.02));
  L.emplace_back(16, 线性被动("极鬼剑术斩钢式", 48, 1, 1, 1.083, 0.0));
  {
    技能构造 b = 主动("极神剑术流星落", 60, 40, 23, 40);
    b.段(1, 7821.5, 883.5, 1)
        .段(2, 478.6363636, 54.36363636, 38)
        .冷却(35.0)
        .TP(0.1, 7)
        .护石(&流星落护石);
    b.定义().初值.附加[槽_专属] = 1.0;  // 天剑倍率
    L.emplace_back(17, b);
  }
  L.emplace_back(18, 主动("破空拔刀斩", 70, 40, 18, 1)
                         .段(1, 28828.23529, 3254.764706)
                         .冷却(50.0)
                         .TP(0.1, 7)
                         .护石(&破空拔刀斩护石));
  {
    技能构造 b = 主动("极神剑术破空斩", 75, 40, 16, 7);
    L.emplace_back(
        19,
        武器表(b, 8).段(1, 4431.533333, 500.4666667).段(2, 14772.86667, 1668.133333).冷却(35.0));
  }
  L.emplace_back(20, 主动("极神剑术瞬斩", 80, 40, 13, 7).段(1, 55483.75, 6264.25).冷却(50.0));
  L.emplace_back(21,
                 主动("万剑归宗(终结)", 85, 40, 5, 16).段(1, 76652.24096, 23227.95181).冷却(180.0));
  L.emplace_back(22,
                 主动("万剑归宗(穿云刺)", 85, 1, 1, 1).段(1, 751.4457831, 227.7108434).冷却(0.5));
  L.emplace_back(23, 主动("极神剑术无形斩", 95, 40, 6, 15).段(1, 86480.2, 9765.8).冷却(60.0));
  L.emplace_back(24, 主动("万剑极诣开天斩", 100, 40, 2, 14)
                         .段(1, 257764, 77814)
                         .冷却(290)
                         .加成(1, 目标列表::无(), &零倍率));
  L.emplace_back(25,
                 被动("极神剑术", 75, 40, 11)
                     .参数(0, 1.22)
                     .参数(1, 0.02)
                     .加成(1,
                           目标列表::名单({"拔刀斩", "破军斩龙击", "极鬼剑术暴风式", "破空拔刀斩",
                                           "极神剑术瞬斩", "万剑归宗(终结)", "万剑归宗(穿云刺)",
                                           "极神剑术无形斩", "万剑极诣开天斩"}),
                           &线性倍率));
  L.emplace_back(26, 线性被动("无形剑意", 95, 40, 4, 1.18, 0.02));
  L.emplace_back(27, 精通("短剑精通", 2, 11.3, 短剑));
  L.emplace_back(28, 精通("太刀精通", 2, 3.7, 太刀));
  L.emplace_back(29, 精通("巨剑精通", 2, 5.4, 巨剑));
  L.emplace_back(30, 精通("钝器精通", 2, 5.8, 钝器));
  L.emplace_back(31, 精通("光剑精通", 1, 8.0, 光剑));
  L.emplace_back(32, 主动("空中连斩", 5, 11, 1, 2)
                         .段(1, 168, 12)
                         .冷却(1.0)
                         .TP(0.1, 5)
                         .备注("(一刀，TP为基础精通)"));
  L.emplace_back(33, 被动("神影手", 70, 1, 1));
  return 按编号收集(std::move(L));
}

// --- per-skill hooks of the two bases ---

// std::trunc(x), through the integer conversion where that gives the same (x positive and below
// 2^52), as the call is several times dearer.
double 截整(double x) { return x > 0 && x < 4503599627370496.0 ? trunc0(x) : std::trunc(x); }

// Stab layers one cast adds (L the skill's level; each chance capped at 1).
double 额外刺伤层数(const 角色属性& r, int p) {
  const double L = r.技能栏[p].等级;
  auto c = [](double x) { return std::min(x, 1.0); };
  switch (p) {
    case 流心刺:
      return c(0.01 * L + 0.17) * 截整(L / 20);
    case 流心跃:
      return c(0.01 * L + 0.34) * 截整(L / 15);
    case 流心升:
      return L >= 15 ? c(0.05 * L - 0.25) * 截整(L / 15 + 1) : 0.0;
    case 破军升龙击:
      return L >= 4 ? c(0.01 * L + 0.27) * 2 : 0.0;
    case 拔刀斩:
      return (L >= 5 ? c(0.02 * L + 0.31) * 截整(L / 5) : 0.0) +
             (L >= 10 ? c(0.02 * L + 0.22) * 截整(L / 10) : 0.0);
    case 破军斩龙击:
      return c(0.03 * L + 0.33) * 截整(L / 10 + 1);
    case 幻影剑舞:
      return c(0.005 * L + 0.005) * 2 * 27;
    case 极神剑术流星落:
      return c(0.03 * L + 0.26) + r.职业字段[天剑刺伤层数];
    case 破空拔刀斩:
      return c(0.04 * L + 0.27) * (截整((L - 1) / 3) * 2 + 3);
    case 极神剑术破空斩:
      return c(0.02 * L + 0.51) * 3;
    default:
      return 0.0;
  }
}

// Piercing strikes of the second awakening one cast brings.
constexpr double 穿云刺数量(int p, int w) {
  switch (p) {
    case 里鬼剑术: {
      constexpr double n[5] = {3, 3, 2, 4, 4};  // 短剑 光剑 巨剑 钝器 太刀
      return w >= 0 ? n[w] : 0.0;
    }
    case 流心刺:
    case 流心跃:
    case 流心升:
      return 2;
    case 破军斩龙击:
      return 5;
    case 幻影剑舞:
    case 极神剑术破空斩:
      return 4;
    case 空中连斩:
      return 1;
    default:
      return 0.0;
  }
}

// 穿云刺数量 by worn blade (武器码之 + 1) and position.
constexpr auto 穿云刺表 = [] {
  std::array<std::array<double, 技能总数>, 6> t{};
  for (int w = -1; w < 5; ++w)
    for (int p = 0; p < 技能总数; ++p)
      t[static_cast<std::size_t>(w + 1)][static_cast<std::size_t>(p)] = 穿云刺数量(p, w);
  return t;
}();

// Level bonuses skip the four blade masteries whose levels only 武器奥义 raises; 光剑精通 takes
// them like any other skill.
constexpr std::uint64_t 只随奥义 = std::uint64_t{1} << 太刀精通 | std::uint64_t{1} << 巨剑精通 |
                                   std::uint64_t{1} << 短剑精通 | std::uint64_t{1} << 钝器精通;
// The passive factors as a plan resolved from the definitions at load: the lists in the order
// the shared step walks them (position, then list), and the skills grouped by the chain of
// lists that reach them. Each skill then runs the same products in the same order as in the
// shared step; skills of one chain that start from the same multiplier share the result, as
// there.
struct 加成计划 {
  struct 项 {
    int p = 0, k = 0;
  };
  struct 组 {
    std::vector<int> 链;    // indexes into 项们, in order (a name listed twice is there twice)
    std::vector<int> 目标;  // positions
  };
  std::uint64_t 标识 = 0;  // the definition the plan belongs to; 0: none
  int 技能数 = 0;
  std::vector<项> 项们;
  // By worn blade (武器码之 + 1, 0 for no blade): the lists whose factor can differ from 1.0 and
  // the groups. The masteries of the other blades give exactly 1.0 (精通倍率), so they are left
  // out: × 1.0 leaves a multiplier bit for bit.
  std::array<std::vector<int>, 6> 用项;
  std::array<std::vector<组>, 6> 组们;
  // The skills a level bonus moves (all, or the active ones: 序[仅主动]), without the masteries
  // that only 武器奥义 raises, by learned level as 摘要::视图::等级范围 has them: 起点[L] is the
  // first index whose level is L or more.
  std::array<std::array<std::uint8_t, 最大技能数>, 2> 序{};
  std::array<std::array<std::uint8_t, 257>, 2> 起点{};
  std::array<std::uint8_t, 最大技能数> 上限{};  // the level caps as the record's summary has them
  // 精通倍率 of 精通位[k] with blade k worn, by level (0-255), where that mastery's first hook is
  // 精通倍率 (精通可表[k]).
  std::array<std::array<double, 256>, 5> 精通值{};
  std::array<bool, 5> 精通可表{};
  std::array<int, 6> 精通项{-1, -1, -1, -1, -1, -1};  // by worn blade: its mastery's list in 项们
  // By worn blade, the lists of 用项 with where their factor is read: 表们[表号] up to 表长 (the
  // list's level table, or the worn mastery's), the hook beyond.
  struct 因子项 {
    int i = 0, p = 0, k = 0, 表号 = 0;
    unsigned 表长 = 0;
  };
  std::array<std::vector<因子项>, 6> 因子;
  std::vector<std::array<double, 256>> 表们;
  int 三觉 = -1;  // the awakening whose link is neutral (三觉有伤害), else -1
  // The damaging skills: as a position set and in position order.
  std::uint64_t 伤害位 = 0;
  std::array<std::uint8_t, 最大技能数> 伤害序{};
  int 伤害数 = 0;
  // 无形因子(式, V) by level V (0-255).
  std::array<std::array<double, 256>, 8> 无形值{};
};
加成计划 g计划;

// The plan where it belongs to r's definitions, else nullptr.
const 加成计划* 计划之(const 角色属性& r) {
  const 加成计划& plan = g计划;
  return plan.标识 != 0 && plan.标识 == r.job->标识.值() && r.技能数 == plan.技能数 ? &plan
                                                                                    : nullptr;
}

// The factors 无形剑意 (level V) gives its flow skill in place of its own, by form.
enum 无形式 : int { 短剑空刺 = 0, 短剑地面, 太刀跃, 太刀升, 钝器刺, 巨剑空刺, 巨剑地面, 光剑升 };
double 无形因子(int 式, int V) {
  switch (式) {
    case 短剑空刺:
      return 1 + 3 * round_decimals(0.12 + 0.013 * V, 2) / 2;
    case 短剑地面:
      return 1 + 2 * (0.27 + 0.03 * V) / 3;
    case 太刀跃:
      return 1 + std::trunc(3.5 + 0.5 * V) / 100 * 5;
    case 太刀升:
      return 1 + 4 * round_decimals(0.105 + 0.013 * V, 2) / 2.4000000000000004;
    case 钝器刺:
      return 1 + (0.45 + 0.05 * V) / 2.5;
    case 巨剑空刺:
      return (2.36 + 0.04 * V) / 2;
    case 巨剑地面:
      return (3 * (1.09 + 0.01 * V) + 3 * (0.07 + 0.02 * V)) / 3;
    default:
      return 1 + round_decimals(0.435 + 0.047 * V, 2) / 2.4000000000000004;
  }
}

// Empty (标识 0) when a list does not resolve: the shared step then reports it.
加成计划 建计划(const 职业定义& job) {
  加成计划 plan;
  const int n = static_cast<int>(job.技能列表.size());
  if (n > 最大技能数) return plan;
  std::vector<std::vector<int>> 链(static_cast<std::size_t>(n));
  for (int p = 0; p < n; ++p) {
    const 技能定义& d = job.技能列表[static_cast<std::size_t>(p)];
    for (int k = 0; k < 目标列表数; ++k) {
      const 目标列表& t = d.关联技能[static_cast<std::size_t>(k)];
      if (t.kind == 目标列表::种类::无) continue;
      if (!d.加成倍率[static_cast<std::size_t>(k)]) return {};
      const int i = static_cast<int>(plan.项们.size());
      plan.项们.push_back({p, k});
      if (t.kind == 目标列表::种类::所有) {
        for (int q = 0; q < n; ++q)
          if (job.技能列表[static_cast<std::size_t>(q)].是否有伤害)
            链[static_cast<std::size_t>(q)].push_back(i);
        continue;
      }
      if (!t.未知名称.empty() || t.位置.size() != t.名称.size()) return {};
      for (auto q : t.位置) {
        if (q < 0 || q >= n) return {};
        链[static_cast<std::size_t>(q)].push_back(i);
      }
    }
  }
  for (int w = -1; w < 5; ++w) {
    auto 用 = [&](int i) {
      const auto [p, k] = plan.项们[static_cast<std::size_t>(i)];
      const 技能定义& d = job.技能列表[static_cast<std::size_t>(p)];
      return d.加成倍率[static_cast<std::size_t>(k)] != &精通倍率 ||
             !d.加成等级值[static_cast<std::size_t>(k)].empty() || static_cast<int>(d.参数[1]) == w;
    };
    const auto W = static_cast<std::size_t>(w + 1);
    for (int i = 0; i < static_cast<int>(plan.项们.size()); ++i)
      if (用(i)) plan.用项[W].push_back(i);
    std::vector<加成计划::组>& 组们 = plan.组们[W];
    for (int q = 0; q < n; ++q) {
      std::vector<int> c;
      for (int i : 链[static_cast<std::size_t>(q)])
        if (用(i)) c.push_back(i);
      if (c.empty()) continue;
      auto g =
          std::find_if(组们.begin(), 组们.end(), [&](const 加成计划::组& x) { return x.链 == c; });
      if (g == 组们.end()) g = 组们.insert(组们.end(), {c, {}});
      g->目标.push_back(q);
    }
  }
  for (int q = 0; q < n; ++q)
    plan.上限[static_cast<std::size_t>(q)] = static_cast<std::uint8_t>(
        std::clamp(job.技能列表[static_cast<std::size_t>(q)].等级上限, 0, 255));
  for (int a = 0; a < 2; ++a) {
    int i = 0;
    for (int L = 0; L <= 256; ++L) {
      plan.起点[static_cast<std::size_t>(a)][static_cast<std::size_t>(L)] =
          static_cast<std::uint8_t>(i);
      if (L == 256) break;
      for (int q = 0; q < n; ++q) {
        const 技能定义& d = job.技能列表[static_cast<std::size_t>(q)];
        if (((只随奥义 >> q) & 1) != 0 || (a == 1 && !d.是否主动)) continue;
        if (std::clamp(d.所在等级, 0, 255) == L)
          plan.序[static_cast<std::size_t>(a)][static_cast<std::size_t>(i++)] =
              static_cast<std::uint8_t>(q);
      }
    }
  }
  for (int k = 0; k < 5; ++k) {
    const 技能定义& d = job.技能列表[static_cast<std::size_t>(精通位[k])];
    int 武器 = 0;
    while (武器 < 武器类型数 && 武器码之(武器) != k) ++武器;
    plan.精通可表[static_cast<std::size_t>(k)] = d.加成倍率[0] == &精通倍率 && 武器 < 武器类型数;
    if (!plan.精通可表[static_cast<std::size_t>(k)]) continue;
    for (int i = 0; i < static_cast<int>(plan.项们.size()); ++i)
      if (plan.项们[static_cast<std::size_t>(i)].p == 精通位[k] &&
          plan.项们[static_cast<std::size_t>(i)].k == 0)
        plan.精通项[static_cast<std::size_t>(k + 1)] = i;
    const 角色属性 probe;
    技能状态 s = d.初值;
    for (int L = 0; L < 256; ++L) {
      s.等级 = static_cast<std::int16_t>(L);
      plan.精通值[static_cast<std::size_t>(k)][static_cast<std::size_t>(L)] =
          精通倍率(probe, d, s, 武器);
    }
  }
  for (int W = 0; W < 6; ++W) {
    for (int i : plan.用项[static_cast<std::size_t>(W)]) {
      const auto [p, k] = plan.项们[static_cast<std::size_t>(i)];
      加成计划::因子项 e{i, p, k, 0, 0};
      const std::vector<double>& t =
          job.技能列表[static_cast<std::size_t>(p)].加成等级值[static_cast<std::size_t>(k)];
      std::array<double, 256> 值{};
      if (i == plan.精通项[static_cast<std::size_t>(W)]) {
        值 = plan.精通值[static_cast<std::size_t>(W - 1)];
        e.表长 = 256;
      } else {
        e.表长 = static_cast<unsigned>(std::min<std::size_t>(t.size(), 256));
        std::copy_n(t.begin(), e.表长, 值.begin());
      }
      if (e.表长 != 0) {
        e.表号 = static_cast<int>(plan.表们.size());
        plan.表们.push_back(值);
      }
      plan.因子[static_cast<std::size_t>(W)].push_back(e);
    }
  }
  plan.三觉 = job.三觉有伤害 ? job.三觉序号 : -1;
  for (int q = 0; q < n; ++q) {
    if (!job.技能列表[static_cast<std::size_t>(q)].是否有伤害) continue;
    plan.伤害位 |= std::uint64_t{1} << q;
    plan.伤害序[static_cast<std::size_t>(plan.伤害数++)] = static_cast<std::uint8_t>(q);
  }
  for (int 式 = 0; 式 < 8; ++式)
    for (int V = 0; V < 256; ++V)
      plan.无形值[static_cast<std::size_t>(式)][static_cast<std::size_t>(V)] = 无形因子(式, V);
  plan.技能数 = n;
  plan.标识 = job.标识.值();
  return plan;
}

// The skills 穿云刺数量 gives strikes (里鬼剑术 only with a blade).
constexpr std::uint64_t 带穿云刺 =
    std::uint64_t{1} << 里鬼剑术 | std::uint64_t{1} << 流心刺 | std::uint64_t{1} << 流心跃 |
    std::uint64_t{1} << 流心升 | std::uint64_t{1} << 破军斩龙击 | std::uint64_t{1} << 幻影剑舞 |
    std::uint64_t{1} << 极神剑术破空斩 | std::uint64_t{1} << 空中连斩;

// --- operations ---

void 极诣剑魂技能等级加成(角色属性& r, bool 仅主动, int minLv, int maxLv, double lv) {
  const int n = static_cast<int>(trunc0(lv));
  if (r.刀魂之卡赞 > 0 && minLv <= 5 && 5 <= maxLv) r.刀魂之卡赞 = std::min(20, r.刀魂之卡赞 + n);
  // Selects instead of branches, as the shared step: which skills move depends on the outfit.
  // The plan's order leaves out the skills that never move here.
  if (const 加成计划& plan = g计划;
      plan.标识 != 0 && plan.标识 == r.job->标识.值() && r.技能数 == plan.技能数) {
    const std::uint8_t* 序 = plan.序[仅主动 ? 1 : 0].data();
    const std::uint8_t* 起点 = plan.起点[仅主动 ? 1 : 0].data();
    const int end = maxLv < 0 ? 0 : 起点[maxLv >= 256 ? 256 : maxLv + 1];
    for (int i = 起点[minLv <= 0 ? 0 : minLv >= 256 ? 256 : minLv]; i < end; ++i) {
      const int p = 序[i];
      技能状态& s = r.技能栏[p];
      const int moved =
          std::max(std::min<int>(plan.上限[static_cast<std::size_t>(p)], s.等级 + n), 0);
      s.等级 = static_cast<std::int16_t>(s.等级 == 0 ? s.等级 : moved);
    }
    return;
  }
  const 摘要::视图 v(r);
  v.等级范围(minLv, maxLv, [&](int p) {
    技能状态& s = r.技能栏[p];
    const int moved = std::max(std::min(v.等级上限(p), s.等级 + n), 0);
    const bool keep = ((只随奥义 >> p) & 1) != 0 || s.等级 == 0 || (仅主动 && !v.主动(p));
    s.等级 = static_cast<std::int16_t>(keep ? s.等级 : moved);
  });
}

// 光剑掌握 is the job's only cooldown link (checked at load), on every damage skill; its factor
// reads neither the cooldowns nor anything but its level and the weapon, so it is taken once and
// multiplied in, which gives each skill the product the shared per-target step gives.
void 极诣剑魂CD倍率计算(角色属性& r) {
  const 技能状态& s = r.技能栏[光剑掌握];
  const double x = 光剑掌握倍率(r, r.定义(光剑掌握), s, r.武器类型);
  if (x == 1.0) return;  // × 1.0 leaves every cooldown bit for bit
  // The record's damage set as its summary has it, walked from the plan's list.
  if (const 加成计划* plan = 计划之(r);
      plan != nullptr && r.摘要有效 && r.技能数 < 64 &&
      (r.伤害技能位 & ((std::uint64_t{1} << r.技能数) - 1)) == plan->伤害位) {
    for (int i = 0; i < plan->伤害数; ++i)
      r.技能栏[plan->伤害序[static_cast<std::size_t>(i)]].CD *= x;
    return;
  }
  const 摘要::视图 v(r);
  摘要::逐位(v.伤害位(), [&](int q) { r.技能栏[q].CD *= x; });
}

double 倍率值(const 角色属性& r, int p) {
  const 技能定义& d = r.定义(p);
  return d.加成倍率[0](r, d, r.技能栏[p], r.武器类型);
}

// The shared passive step (共享::被动倍率计算) through the plan. false: the record is not of the
// planned definition, or an awakening link points somewhere: the shared step does it.
bool 按计划被动倍率(角色属性& r) {
  const 加成计划& plan = g计划;
  if (plan.标识 == 0 || plan.标识 != r.job->标识.值() || r.技能数 != plan.技能数) return false;
  // A link on list 0 (the level-100 skill's): only the neutral ones are planned. The sign bit of
  // the links' AND stays while every link but the neutral one is negative.
  int links = -1;
  if (plan.三觉 == 万剑极诣开天斩 && r.技能数 == 技能总数) {
    [&]<std::size_t... P>(std::index_sequence<P...>) {
      ((links &= P == 万剑极诣开天斩 ? -1 : r.技能栏[P].关联覆盖), ...);
    }
    (std::make_index_sequence<技能总数>{});
  } else {
    const int 三觉 = plan.三觉;
    const int 前 = std::min<int>(三觉 < 0 ? 0 : 三觉, r.技能数);
    for (int p = 0; p < 前; ++p) links &= r.技能栏[p].关联覆盖;
    for (int p = 三觉 < 0 ? 0 : 三觉 + 1; p < r.技能数; ++p) links &= r.技能栏[p].关联覆盖;
  }
  if (links >= 0) return false;
  共享::职业技能进图属性(r);
  // Each list's factor, taken once; a list the shared step skips (link -2, or the neutral
  // awakening link) multiplies by 1.0, which leaves every multiplier bit for bit.
  std::array<double, 最大技能数 * 目标列表数> f;
  const auto W = static_cast<std::size_t>(武器码之(r.武器类型) + 1);
  for (const 加成计划::因子项& e : plan.因子[W]) {
    const 技能状态& s = r.技能栏[e.p];
    double x;
    if (e.k == 0 && s.关联覆盖 != -1)
      x = 1.0;
    else if (static_cast<unsigned>(s.等级) < e.表长)
      x = plan.表们[static_cast<std::size_t>(e.表号)][static_cast<std::size_t>(s.等级)];
    else
      x = 摘要::加成因子(r, e.p, e.k);
    f[static_cast<std::size_t>(e.i)] = x;
  }
  for (const 加成计划::组& g : plan.组们[W]) 组连乘(r, g.目标, g.链, f.data());
  return true;
}

// 倍率值 of a skill whose first hook is tabulated by level (the same number the call returns).
double 表倍率值(const 角色属性& r, int p) { return 摘要::加成因子(r, p, 0); }
// 倍率值 of blade w's mastery (w the worn blade), from the plan's table where it has one.
double 精通值(const 角色属性& r, int w) {
  const int p = 精通位[w];
  const int L = r.技能栏[p].等级;
  if (const 加成计划* plan = 计划之(r); plan != nullptr &&
                                        plan->精通可表[static_cast<std::size_t>(w)] &&
                                        static_cast<unsigned>(L) < 256u)
    return plan->精通值[static_cast<std::size_t>(w)][static_cast<std::size_t>(L)];
  return 倍率值(r, p);
}

void 极诣剑魂被动倍率计算(角色属性& r) {
  const int w = 武器码之(r.武器类型);
  // 1. 武器奥义 raises every learned mastery past its cap; the others' masteries act on nothing.
  if (const int W = r.技能栏[武器奥义].等级; W != 0) {
    for (int k = 0; k < 5; ++k) {
      技能状态& s = r.技能栏[精通位[k]];
      if (s.等级 > 0) s.等级 = static_cast<std::int16_t>(s.等级 + W + 1);
      if (k != w) s.关联覆盖 = -2;
    }
  }
  // 2.
  if (!按计划被动倍率(r)) 共享::被动倍率计算(r);
  // 3.
  r.技能栏[万剑归宗穿云刺].等级 = r.技能栏[万剑归宗终结].等级;
  r.职业字段[空中连斩太刀附加] = 太刀附加(r);
  // 4. The aerial forms change the factors of this record only.
  if (r.职业字段[流心跃状态] == 1 && w == 钝器) r.职业字段[流心跃武器倍率] = 1.2;
  if (r.职业字段[流心刺状态] == 1) {
    if (w == 短剑 || w == 太刀 || w == 巨剑 || w == 光剑) r.职业字段[流心刺武器倍率] = 2;
    r.技能栏[流心刺].附加[槽_hit数] = 2;
  }
  // 5. 无形剑意 strengthens one flow skill per blade in its own way instead of by its factor.
  const int V = r.技能栏[无形剑意].等级;
  if (V == 0) return;
  const double b = 表倍率值(r, 无形剑意);
  const bool 空刺 = r.职业字段[流心刺状态] == 1;
  技能状态 &刺 = r.技能栏[流心刺], &跃 = r.技能栏[流心跃], &升 = r.技能栏[流心升];
  const 加成计划* plan = 计划之(r);
  auto 因子 = [&](int 式) {
    return plan != nullptr && static_cast<unsigned>(V) < 256u
               ? plan->无形值[static_cast<std::size_t>(式)][static_cast<std::size_t>(V)]
               : 无形因子(式, V);
  };
  switch (w) {
    case 短剑:
      刺.被动倍率 = 刺.被动倍率 / b * 因子(空刺 ? 短剑空刺 : 短剑地面);
      break;
    case 太刀:
      跃.被动倍率 /= b;
      升.被动倍率 /= b;
      跃.附加[槽_hit数] += 5;
      跃.被动倍率 *= 因子(太刀跃);
      升.附加[槽_hit数] += 4;
      升.被动倍率 *= 因子(太刀升);
      break;
    case 钝器:
      刺.被动倍率 = 刺.被动倍率 / b * 因子(钝器刺);
      break;
    case 巨剑:
      刺.被动倍率 /= b;
      刺.被动倍率 *= 因子(空刺 ? 巨剑空刺 : 巨剑地面);
      break;
    case 光剑:
      升.被动倍率 = 升.被动倍率 / b * 因子(光剑升);
      break;
    default:
      break;
  }
}

// The items and the set bonus the follow-ups test, resolved once in the shipped catalogue (a
// record on another catalogue looks them up there).
struct 相关装备 {
  int 狂风, 伽蓝, 岁月, 生命, 永恒二;
  explicit 相关装备(const 装备目录& c)
      : 狂风(c.装备位("奔流不息之狂风")),
        伽蓝(c.装备位("奔流不息之伽蓝")),
        岁月(c.装备位("奔流不息之岁月")),
        生命(c.装备位("英明循环之生命")),
        永恒二(c.套装位("永恒不息之路[2]")) {}
};
相关装备 相关(const 角色属性& r) {
  // Its address taken once: 目录() checks on every call that the catalogue is built.
  static const 装备目录* const 内置 = &目录();
  static const 相关装备 shipped(*内置);
  return r.装备库 == 内置 ? shipped : 相关装备(*r.装备库);
}
bool 穿戴(const 角色属性& r, int p) { return p >= 0 && r.装备检查(p); }
bool 套装生效(const 角色属性& r, int p) { return p >= 0 && r.套装检查(p); }

// The follow-ups, on the rows the shared calculation filled (casts by cooldown there are
// int(t / cooldown + 1 + base casts): no skill of the job has an animation time).
void 极诣剑魂伤害追加(角色属性& r, 伤害行& 行) {
  const int n技能 = r.技能数;
  const int w = 武器码之(r.武器类型);
  // 行.系数 of a cast skill without pet-boosted casts, taken once.
  const double 无宠 = 1 + 行.兔 + 0.0 + 行.药;
  auto T = [&](int p) __attribute__((always_inline)) {
    const double n = 行.次数[p];
    return (n > 0 ? 行.单次[p] * n * (行.年宠 ? 行.系数(r, p) : 无宠) : 0.0) + 行.追加[p];
  };
  const 摘要::视图 v(r);
  const 相关装备 装备 = 相关(r);
  // A cast skill's percentage per cast as the shared loop took it: up to step 3's stack count
  // nothing a percentage reads has changed since.
  auto 所用百分比 = [&](int p) { return 行.次数[p] > 0 ? 行.百分比[p] : r.等效百分比(p); };

  // 2. The piercing strikes on "/CD" follow the casts of the skills that bring them. The other
  // active skills bring 0 × a finite count (casts are truncated to integers), +0, which leaves
  // the sum as it is: only the skills with strikes are visited.
  if (r.技能栏[万剑归宗穿云刺].次数输入 == -1) {
    double strikes = 0;
    const std::array<double, 技能总数>& 条 = 穿云刺表[static_cast<std::size_t>(w + 1)];
    摘要::逐位(w >= 0 ? 带穿云刺 : 带穿云刺 & ~(std::uint64_t{1} << 里鬼剑术), [&](int p) {
      if (p >= n技能 || !v.主动(p)) return;
      const double n = 行.次数[p];
      strikes += 条[p] * (n <= 1 ? n : 截整(0.6 * n));
    });
    行.次数[万剑归宗穿云刺] = strikes;
  }

  // 3. 极神剑术's shadow hits.
  if (const int J = r.技能栏[极神剑术].等级; J > 0) {
    const bool 有计划 = 计划之(r) != nullptr;
    double 合计 = 0;
    if (const double t = T(破军升龙击); t != 0) {
      const 分量对 c = 行分量<5>(r, 行, 破军升龙击, 有计划);
      double part = t * c.二 / (c.一 + c.二) * (0.36 + 0.04 * J);
      if (穿戴(r, 装备.狂风)) part /= 0.7;
      合计 += part;
    }
    if (const double t = T(猛龙断空斩); t != 0) {
      const 技能状态& s = r.技能栏[猛龙断空斩];
      const 技能定义& d = r.定义(猛龙断空斩);
      double dash = (d.参数[0] + d.参数[1] * s.等级) * (1 + d.TP成长 * s.TP等级) * s.倍率;
      if (w == 短剑) dash *= 1.25;
      double part = t * dash / 所用百分比(猛龙断空斩) * s.附加[槽_专属] * (0.19 + 0.02 * J);
      if (穿戴(r, 装备.伽蓝)) part /= 0.7;
      合计 += part;
    }
    if (const double t = T(幻影剑舞); t != 0) {
      const 技能状态& s = r.技能栏[幻影剑舞];
      const 分量对 c = 行分量<7>(r, 行, 幻影剑舞, 有计划);
      const double whole = c.一 + c.二;
      double part = t * c.一 / whole * s.附加[槽_专属] * (0.5 + 0.05 * J);
      const double wave = t * c.二 / whole;
      part += w != 钝器 ? wave * (w == 短剑 ? 4 : 3) * (0.5 + 0.05 * J)
                        : wave * 4.2 * (0.36 + 0.05 * J);
      if (穿戴(r, 装备.岁月) || 穿戴(r, 装备.生命)) part /= 0.7;
      合计 += part;
    }
    if (const double t = T(极神剑术破空斩); t != 0) {
      const 分量对 c = 行分量<8>(r, 行, 极神剑术破空斩, 有计划);
      行.追加[极神剑术破空斩] += t * c.二 / (c.一 + c.二) * (0.54 + 0.06 * J);
    }
    if (const double t = T(极神剑术流星落); t != 0) {
      技能状态& s = r.技能栏[极神剑术流星落];
      const double per = t / 所用百分比(极神剑术流星落);
      double part = per * 3 * (2864.5 + 260.5 * J) * s.附加[槽_专属];
      s.附加[槽_hit数] += 3;
      r.职业字段[天剑刺伤层数] = std::min(0.61 + 0.03 * J, 1.0) * 截整((J - 1) / 3.0 + 3);
      if (w == 巨剑) part += per * 3 * (2864.5 + 260.5 * J) * (0.1 + 0.01 * J);
      if (w == 钝器) part += per * 3 * (1772.7 + 163.3 * J);
      if (w == 光剑) part += per * 3 * 74;
      if (套装生效(r, 装备.永恒二)) part /= 1.2;
      合计 += part;
    }
    行.次数[极神剑术] = 1;
    行.追加[极神剑术] += 合计;
  }

  // 4. The factor the follow-ups of the masteries carry. The masteries of the other blades give
  // exactly 1.0, so their product is the worn blade's factor.
  const double 精通积 = w >= 0 ? 精通值(r, w) : 1.0;
  const double G = 精通积 * 表倍率值(r, 无我剑气) * 表倍率值(r, 极鬼剑术斩铁式) *
                   表倍率值(r, 极鬼剑术斩钢式) * 表倍率值(r, 无形剑意) * (1 + 行.兔 + 行.药);

  // 5. The greatsword's and the short sword's extra swings after 里鬼剑术.
  if (const double t = T(里鬼剑术); t != 0 && (w == 巨剑 || w == 短剑)) {
    const int m = w == 巨剑 ? 巨剑精通 : 短剑精通;
    行.次数[m] = 1;
    行.追加[m] +=
        里鬼附加百分比(r, m) * G / r.等效百分比(里鬼剑术) / r.技能栏[里鬼剑术].被动倍率 * t;
  }

  // 6. The katana's stabs build from every hit of every active skill.
  if (w == 太刀) {
    double H = 0, 层 = 0;
    for (int p = 0; p < n技能; ++p) {
      if (!v.主动(p) || r.技能栏[p].等级 == 85) continue;
      const double n = 行.次数[p];
      H += r.技能栏[p].附加[槽_hit数] * n;
      层 += 额外刺伤层数(r, p) * n;
    }
    r.职业字段[刺伤层数] += 层;
    r.职业字段[刺伤层数] += H * 刺伤概率(r);
    行.次数[太刀精通] = 1;
    // Below level 3 the stab formula turns negative (武器奥义 lowered in the window): a stab
    // never takes damage away.
    行.追加[太刀精通] = std::max(0.0, 刺伤百分比(r) * G * r.伤害指数);
  }

  // 7. 神影手 follows 拔刀斩 while its talisman is on.
  if (const double t = T(拔刀斩); r.技能栏[拔刀斩].附加[槽_专属] == 1 && t != 0) {
    行.次数[神影手] = 行.次数[拔刀斩];
    行.追加[神影手] = 3760 * r.伤害指数 * 精通积 / r.主BUFF / 行.单次[拔刀斩] * t;
  }
}

}  // namespace
}  // namespace ostwyn::jobs

职业模块(极诣剑魂) {
  [[maybe_unused]] static const bool 码表已填 = (填武器码表(), true);
  职业定义 job;
  job.职业名称 = "极诣剑魂";
  job.技能列表 = 技能表();
  设定基础值(job, {.武器 = {"光剑", "巨剑", "钝器", "太刀", "短剑"},
                   .伤害类型 = {"物理百分比"},
                   .防具类型 = "轻甲",
                   .防具精通 = {"力量"},
                   .主BUFF = 1.82,
                   .基础力量 = 923.0,
                   .基础智力 = 827.0,
                   .刀魂之卡赞 = true});
  job.职业字段名 = {"流心刺状态",     "流心跃状态", "太刀刺伤浮动", "流心刺武器倍率",
                    "流心跃武器倍率", "刺伤层数",   "天剑刺伤层数", "空中连斩太刀附加"};
  std::vector<std::string> 浮动;
  for (int n = 100; n <= 135; ++n) 浮动.push_back("太刀刺伤浮动:" + std::to_string(n) + "%");
  job.窗口输入列表 = {窗口输入::复选框("空中释放流心刺", false, "流心刺状态"),
                      窗口输入::复选框("空中释放流心跃", false, "流心跃状态"),
                      窗口输入::列表("太刀刺伤浮动", std::move(浮动), 0, "太刀刺伤浮动")};
  auto 放置 = [&](int i, int x, int y, int w, int h, const char* tip) {
    窗口输入& in = job.窗口输入列表[i];
    in.x = x, in.y = y, in.w = w, in.h = h, in.提示 = tip;
  };
  放置(0, 315, 595, 130, 20, "除钝器外其它武器生效");
  放置(1, 315, 625, 130, 20, "仅钝器生效");
  放置(2, 150, 625, 135, 20, "默认刺伤近似保底值");
  job.三觉有伤害 = true;
  job.操作.被动倍率计算 = &极诣剑魂被动倍率计算;
  job.操作.技能等级加成 = &极诣剑魂技能等级加成;
  job.操作.CD倍率计算 = &极诣剑魂CD倍率计算;
  job.操作.伤害追加 = &极诣剑魂伤害追加;
  job.默认.TP技能 = {"流心刺",     "流心跃",     "流心升",   "破军升龙击",     "拔刀斩",
                     "破军斩龙击", "猛龙断空斩", "幻影剑舞", "极神剑术流星落", "破空拔刀斩"};
  job.默认.护石1 = "拔刀斩";
  job.默认.护石2 = "幻影剑舞";
  job.默认.符文 = {{"破空拔刀斩", "攻击+5%,CD+3%"},
                   {"破空拔刀斩", "攻击+5%,CD+3%"},
                   {"极神剑术瞬斩", "攻击+5%,CD+3%"},
                   {"极神剑术瞬斩", "攻击+5%,CD+3%"},
                   {"幻影剑舞", "CD-4%"},
                   {"幻影剑舞", "CD-4%"}};
  职业定义::完成选项 位置;
  位置.二觉 = 21;  // 万剑归宗(终结); the walk would take the strikes record after it
  job.完成(位置);
  // The cooldown step above is written for 光剑掌握's one link on every damage skill.
  for (int p = 0; p < static_cast<int>(job.技能列表.size()); ++p) {
    const 技能定义& d = job.技能列表[static_cast<std::size_t>(p)];
    for (int k = 0; k < 目标列表数; ++k) {
      const 目标列表::种类 kind = d.冷却关联技能[static_cast<std::size_t>(k)].kind;
      const bool 应有 = p == 光剑掌握 && k == 0;
      if ((kind != 目标列表::种类::无) != 应有 ||
          (应有 && (kind != 目标列表::种类::所有 || d.CD缩减倍率[0] != &光剑掌握倍率)))
        throw 定义错误("职业定义错误：极诣剑魂 的技能「" + d.名称 +
                       "」的冷却关联不是其冷却计算所依据的");
    }
  }
  [[maybe_unused]] static const bool 计划已建 = (g计划 = 建计划(job), true);
  return job;
}
