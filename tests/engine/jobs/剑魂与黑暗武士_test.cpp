// 极诣剑魂 and 黑暗武士: the blade-dependent figures, the follow-ups and stabs of the sword master,
// and the combo grid, the two damage indexes and the stat multiplier of the dark knight.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../model/fixture.h"
#include "catalogue/装备.h"
#include "common/rounding.h"
#include "jobs/职业库.h"
#include "model/职业.h"
#include "model/装备函数.h"
#include "model/角色属性.h"
#include "settings/职业输入.h"
#include "settings/设置文件.h"
#include "settings/设置模型.h"
#include "settings/输入收集.h"

namespace ostwyn {
namespace {

const 职业定义& 职业(const char* name) {
  const 职业定义* job = 查找职业(name);
  if (!job) throw std::runtime_error(std::string(name) + " not in the job table");
  return *job;
}

int 位置(const 职业定义& job, const std::string& skill) {
  const int p = job.查找(skill);
  if (p < 0) throw std::runtime_error(job.职业名称 + " has no skill " + skill);
  return p;
}

// A fresh record with every skill at its base level, no TP, a 60 s fight, no skill cast and the
// given weapon.
角色属性 基础记录(const 职业定义& job, const char* 武器) {
  角色属性 r = job.新记录();
  for (int p = 0; p < r.技能数; ++p) {
    r.技能栏[p].等级 = static_cast<std::int16_t>(r.定义(p).基础等级);
    r.技能栏[p].次数输入 = 0;
  }
  r.时间输入 = 60;
  r.武器类型 = static_cast<std::int16_t>(武器类型序号(武器));
  return r;
}

struct 行 {
  double 次数, 总伤害;
};
struct 明细 {
  std::vector<double> v;
  double 总 = 0;
  行 operator[](int p) const { return {v.at(4 * p), v.at(4 * p + 1)}; }
};
// One damage calculation with its detail (a record is calculated once: the passive step changes
// its skills in place).
明细 计算(角色属性& r) {
  明细 d;
  d.总 = r.伤害计算(1, &d.v);
  return d;
}

// Pet, rabbit and potion factor of a skill's casts: none of them in these records.
double 单发(const 角色属性& r, int p) {
  return r.等效百分比(p) * r.伤害指数 * r.技能栏[p].被动倍率;
}

// The window's model with every skill at its learned level (adjustment "0") and cast on "/CD".
设置::设置模型 学满模型(const 职业定义& job) {
  设置::设置模型 m = 设置::初始模型(job, 目录());
  for (int k = 0; k < static_cast<int>(job.技能列表.size()); ++k) {
    const auto items = 设置::等级调整项(job, k);
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i] == "0") m.等级调整[k] = static_cast<int>(i);
  }
  return m;
}

double 加成(const 角色属性& r, int p) {
  const 技能定义& d = r.定义(p);
  return d.加成倍率[0](r, d, r.技能栏[p], r.武器类型);
}

// ============================== 极诣剑魂 ==============================

const char* const k五武器[] = {"短剑", "光剑", "巨剑", "钝器", "太刀"};

TEST(极诣剑魂, LightsaberMasteryShortensEveryCooldownOnlyWithALightsaber) {
  const 职业定义& job = 职业("极诣剑魂");
  for (const char* w : k五武器) {
    SCOPED_TRACE(w);
    角色属性 r = 基础记录(job, w);
    r.技能栏[位置(job, "光剑掌握")].等级 = 10;
    const 角色属性 before = r;
    r.CD倍率计算();
    const double f = std::string(w) == "光剑" ? 0.9 : 1.0;
    for (int p = 0; p < r.技能数; ++p) {
      if (!r.定义(p).是否有伤害) continue;
      EXPECT_DOUBLE_EQ(r.技能栏[p].CD, before.技能栏[p].CD * f) << r.定义(p).名称;
    }
  }
}

// 武器奥义 lifts a learned mastery past its cap by W + 1; item level bonuses never reach the four
// blade masteries, while 光剑精通 and the other skills take them.
TEST(极诣剑魂, WeaponMysteryRaisesTheKatanaMasteryTo22) {
  const 职业定义& job = 职业("极诣剑魂");
  const int 太刀精通 = 位置(job, "太刀精通"), 巨剑精通 = 位置(job, "巨剑精通");
  const int 光剑精通 = 位置(job, "光剑精通"), 流心刺 = 位置(job, "流心刺");
  角色属性 r = 基础记录(job, "太刀");
  r.技能栏[光剑精通].等级 = 0;
  ASSERT_EQ(r.技能栏[太刀精通].等级, 1);
  r.技能等级加成(false, 1, 50, 2);
  EXPECT_EQ(r.技能栏[太刀精通].等级, 1);
  EXPECT_EQ(r.技能栏[巨剑精通].等级, 1);
  EXPECT_EQ(r.技能栏[流心刺].等级, 45);
  EXPECT_EQ(r.技能栏[位置(job, "武器奥义")].等级, 22);  // a passive of the range like others
  r.技能栏[位置(job, "武器奥义")].等级 = 20;
  r.被动倍率计算();
  EXPECT_EQ(r.技能栏[太刀精通].等级, 22);
  EXPECT_EQ(r.技能栏[巨剑精通].等级, 22);
  EXPECT_EQ(r.技能栏[光剑精通].等级, 0);  // not learned: not raised
  EXPECT_DOUBLE_EQ(加成(r, 太刀精通), 1 + 36.7 / 100);
  EXPECT_DOUBLE_EQ(加成(r, 巨剑精通), 1.0);  // another blade's mastery gives nothing
  // Above level 22 the slope is 2: 巨剑精通 at 25 with a greatsword.
  角色属性 g = 基础记录(job, "巨剑");
  g.技能栏[位置(job, "武器奥义")].等级 = 23;
  g.被动倍率计算();
  EXPECT_EQ(g.技能栏[巨剑精通].等级, 25);
  EXPECT_DOUBLE_EQ(加成(g, 巨剑精通), 1 + (5.4 + 33 + 6) / 100);
  // 光剑精通 takes a level bonus like any skill, within its cap; 刀魂之卡赞 grows with level 5.
  角色属性 l = 基础记录(job, "光剑");
  l.刀魂之卡赞 = 5;
  l.技能栏[光剑精通].等级 = 1;
  l.技能等级加成(true, 1, 30, 1);
  EXPECT_EQ(l.刀魂之卡赞, 6);
  EXPECT_EQ(l.技能栏[光剑精通].等级, 1);  // a passive: "主动" ranges skip it
}

TEST(极诣剑魂, PiercingStrikesOnCooldownFollowTheCastsOfTheirSources) {
  const 职业定义& job = 职业("极诣剑魂");
  const int 穿云刺 = 位置(job, "万剑归宗(穿云刺)");
  struct Case {
    const char* 武器;
    int 穿云刺次数;  // -1 "/CD"
    std::vector<std::pair<const char*, int>> casts;
    double expected;
  } cases[] = {
      {"太刀", -1, {{"幻影剑舞", 1}, {"流心刺", 10}}, 16},  // 4 × 1 + 2 × int(6.0)
      {"太刀", -1, {{"里鬼剑术", 1}, {"破军斩龙击", 3}}, 4 + 5 * 1},
      {"巨剑", -1, {{"里鬼剑术", 5}, {"空中连斩", 2}}, 2 * 3 + 1 * 1},
      {"短剑", -1, {{"里鬼剑术", 1}}, 3},
      {"太刀", -1, {}, 0},
      {"太刀", 7, {{"幻影剑舞", 1}, {"流心刺", 10}}, 7},  // a typed count stays
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.武器 << " " << c.expected);
    角色属性 r = 基础记录(job, c.武器);
    r.技能栏[穿云刺].次数输入 = static_cast<std::int16_t>(c.穿云刺次数);
    for (const auto& [name, n] : c.casts)
      r.技能栏[位置(job, name)].次数输入 = static_cast<std::int16_t>(n);
    const 行 row = 计算(r)[穿云刺];
    EXPECT_EQ(row.次数, c.expected);
    // The strikes take the second awakening's level.
    EXPECT_EQ(r.技能栏[穿云刺].等级, r.技能栏[位置(job, "万剑归宗(终结)")].等级);
    EXPECT_NEAR(row.总伤害, c.expected * 单发(r, 穿云刺), 1e-6 * (1 + row.总伤害));
  }
}

// The katana's stab row: every hit of a cast may stab (刺伤概率), some skills add layers of their
// own, and the row is 刺伤浮动 × layers / 20 × the mastery's percentage × G × the damage index.
TEST(极诣剑魂, KatanaStabsBuildFromHitsAndLayers) {
  const 职业定义& job = 职业("极诣剑魂");
  const int 太刀精通 = 位置(job, "太刀精通"), 流心刺 = 位置(job, "流心刺");
  const int 破军斩龙击 = 位置(job, "破军斩龙击");
  auto stab = [&](const char* w, int 浮动档, int 奥义) {
    角色属性 r = 基础记录(job, w);
    r.技能栏[位置(job, "武器奥义")].等级 = static_cast<std::int16_t>(奥义);
    r.职业字段[2] = 浮动档;
    r.技能栏[流心刺].等级 = 40;
    r.技能栏[流心刺].次数输入 = 3;
    r.技能栏[破军斩龙击].等级 = 30;
    r.技能栏[破军斩龙击].次数输入 = 2;
    const 明细 d = 计算(r);
    return std::pair{d[太刀精通], r};
  };
  // Layers: 流心刺 3 × (min(0.57, 1) × int(40 / 20)) + 破军斩龙击 2 × (min(1.23, 1) × int(4)), and
  // per hit 0.325 + 0.005 × 22 of (3 × 4 + 2 × 4) hits.
  const auto [row, r] = stab("太刀", 0, 20);
  const double 层 = 3 * 0.57 * 2 + 2 * 1.0 * 4 + (3 * 4 + 2 * 4) * (0.325 + 0.005 * 22);
  const double G = 1.367 * 1.0 * 1.0 * 1.0 * 1.0 * 加成(r, 位置(job, "无我剑气")) *
                   加成(r, 位置(job, "极鬼剑术斩铁式")) * 加成(r, 位置(job, "极鬼剑术斩钢式")) *
                   加成(r, 位置(job, "无形剑意"));
  EXPECT_EQ(row.次数, 1);
  EXPECT_NEAR(row.总伤害, 层 / 20 * (-3075.666667 + 1050.666667 * 22) * G * r.伤害指数,
              1e-9 * row.总伤害);
  // The float list at 135 % multiplies the stabs by 1.35.
  EXPECT_NEAR(stab("太刀", 35, 20).first.总伤害 / row.总伤害, 1.35, 1e-12);
  // No stabs without a katana.
  for (const char* w : {"短剑", "光剑", "巨剑", "钝器"}) {
    SCOPED_TRACE(w);
    EXPECT_EQ(stab(w, 35, 20).first.总伤害, 0.0);
  }
}

// Below mastery level 3 the stab formula is negative (the window lets 武器奥义 be lowered to 0):
// the stab row is 0 then, and the total is the sum of the other rows.
TEST(极诣剑魂, StabRowNeverTakesDamageAway) {
  const 职业定义& job = 职业("极诣剑魂");
  const int 太刀精通 = 位置(job, "太刀精通");
  for (int mastery : {1, 2}) {
    SCOPED_TRACE(mastery);
    角色属性 r = 基础记录(job, "太刀");
    r.技能栏[位置(job, "武器奥义")].等级 = 0;
    r.技能栏[太刀精通].等级 = static_cast<std::int16_t>(mastery);
    r.技能栏[位置(job, "流心刺")].次数输入 = 5;
    r.技能栏[位置(job, "拔刀斩")].次数输入 = 2;
    const 明细 d = 计算(r);
    EXPECT_EQ(d[太刀精通].总伤害, 0.0);
    double sum = 0;
    for (int p = 0; p < r.技能数; ++p) sum += d[p].总伤害;
    EXPECT_DOUBLE_EQ(d.总, sum);
    EXPECT_GT(d.总, 0.0);
  }
}

TEST(极诣剑魂, PhantomHandFollowsTheDrawCutOnlyWithItsTalisman) {
  const 职业定义& job = 职业("极诣剑魂");
  const int 拔刀斩 = 位置(job, "拔刀斩"), 神影手 = 位置(job, "神影手");
  for (bool talisman : {false, true}) {
    SCOPED_TRACE(talisman);
    角色属性 r = 基础记录(job, "光剑");
    r.技能栏[拔刀斩].次数输入 = 3;
    if (talisman) r.定义(拔刀斩).装备护石(r.技能栏[拔刀斩]);
    const 明细 d = 计算(r);
    if (!talisman) {
      EXPECT_EQ(d[神影手].总伤害, 0.0);
      EXPECT_EQ(d[神影手].次数, 0.0);
      continue;
    }
    EXPECT_EQ(d[神影手].次数, 3);
    double 精通积 = 1;
    for (const char* m : {"短剑精通", "光剑精通", "巨剑精通", "钝器精通", "太刀精通"})
      精通积 *= 加成(r, 位置(job, m));
    EXPECT_DOUBLE_EQ(精通积, 1.41);  // 光剑精通 raised to 22 by 武器奥义 20, with a lightsaber
    EXPECT_NEAR(d[神影手].总伤害, 3760 * r.伤害指数 * 精通积 / r.主BUFF * 3, 1e-6);
    // The talisman's weapon factor 1.56 replaces 1.3 and 倍率 × 1.05.
    const 技能状态& s = r.技能栏[拔刀斩];
    EXPECT_NEAR(r.等效百分比(拔刀斩), 1.56 * (5560.914286 + 628.0857143 * s.等级) * 1.05, 1e-9);
  }
}

// 极神剑术's shadow hits of four skills, each part only when its source was cast, and the items
// that enlarge them.
TEST(极诣剑魂, MasterSwordArtAddsTheShadowsOfItsSources) {
  const 职业定义& job = 职业("极诣剑魂");
  const int 极神剑术 = 位置(job, "极神剑术");
  const int 升龙 = 位置(job, "破军升龙击"), 猛龙 = 位置(job, "猛龙断空斩");
  const int 剑舞 = 位置(job, "幻影剑舞"), 流星落 = 位置(job, "极神剑术流星落");
  const double J = job.技能列表[极神剑术].基础等级;
  struct Case {
    const char* 武器;
    int 源;
    const char* 装备;  // "" none
    // The expected part as a function of the record after the calculation and the source's total.
    double (*part)(const 角色属性& r, int p, double T, double J);
  } cases[] = {
      {"光剑", 升龙, "",
       [](const 角色属性& r, int p, double T, double J) {
         const auto& s = r.技能栏[p];
         const double up = 1.0 * (1738.783784 + 196.2162162 * s.等级);
         const double ch = 3.56 * (1125.810811 + 127.1891892 * s.等级);
         return T * up / (up + ch) * (0.36 + 0.04 * J);
       }},
      {"光剑", 升龙, "奔流不息之狂风",
       [](const 角色属性& r, int p, double T, double J) {
         const auto& s = r.技能栏[p];
         const double up = 1.0 * (1738.783784 + 196.2162162 * s.等级);
         const double ch = 3.56 * (1125.810811 + 127.1891892 * s.等级);
         return T * up / (up + ch) * (0.36 + 0.04 * J) / 0.7;
       }},
      {"短剑", 猛龙, "",
       [](const 角色属性& r, int p, double T, double J) {
         const auto& s = r.技能栏[p];
         const double dash = (1665.78125 + 188.21875 * s.等级) * 1.25;
         return T * dash / r.等效百分比(p) * 8 * (0.19 + 0.02 * J);
       }},
      {"太刀", 剑舞, "",
       [](const 角色属性& r, int p, double T, double J) {
         const auto& s = r.技能栏[p];
         const double sl = 18.0 * (618.9333333 + 70.06666667 * s.等级);
         const double wv = 3.0 * (2481.833333 + 280.1666667 * s.等级);
         return T * sl / (sl + wv) * 4 * (0.5 + 0.05 * J) +
                T * wv / (sl + wv) * 3 * (0.5 + 0.05 * J);
       }},
      {"钝器", 剑舞, "英明循环之生命",
       [](const 角色属性& r, int p, double T, double J) {
         const auto& s = r.技能栏[p];
         const double sl = 12.0 * (618.9333333 + 70.06666667 * s.等级);
         const double wv = 4.2 * (2481.833333 + 280.1666667 * s.等级);
         return (T * sl / (sl + wv) * 4 * (0.5 + 0.05 * J) +
                 T * wv / (sl + wv) * 4.2 * (0.36 + 0.05 * J)) /
                0.7;
       }},
      {"巨剑", 流星落, "",
       [](const 角色属性& r, int p, double T, double J) {
         const double per = T / r.等效百分比(p);
         return per * 3 * (2864.5 + 260.5 * J) * (1 + 0.1 + 0.01 * J);
       }},
      {"光剑", 流星落, "",
       [](const 角色属性& r, int p, double T, double J) {
         const double per = T / r.等效百分比(p);
         return per * 3 * (2864.5 + 260.5 * J) + per * 3 * 74;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.武器 << " " << job.技能列表[c.源].名称 << " " << c.装备);
    角色属性 r = 基础记录(job, c.武器);
    r.技能栏[c.源].次数输入 = 2;
    if (*c.装备) {
      const int item = r.装备库->装备位(c.装备);
      ASSERT_GE(item, 0);
      r.装备栏[(*r.装备库)[item].部位] = static_cast<std::int16_t>(item);
    }
    const 明细 d = 计算(r);
    EXPECT_EQ(d[极神剑术].次数, 1);
    const double T = d[c.源].总伤害;
    ASSERT_GT(T, 0);
    EXPECT_NEAR(d[极神剑术].总伤害, c.part(r, c.源, T, J), 1e-9 * T);
  }
  // Unlearned, or nothing cast: no row.
  角色属性 r = 基础记录(job, "太刀");
  r.技能栏[极神剑术].等级 = 0;
  r.技能栏[升龙].次数输入 = 2;
  EXPECT_EQ(计算(r)[极神剑术].总伤害, 0.0);
  角色属性 idle = 基础记录(job, "太刀");
  EXPECT_EQ(计算(idle)[极神剑术].总伤害, 0.0);
}

// The greatsword and the short sword swing once more after 里鬼剑术, credited to their mastery.
TEST(极诣剑魂, ExtraSwingsOfGreatswordAndShortSword) {
  const 职业定义& job = 职业("极诣剑魂");
  const int 里鬼 = 位置(job, "里鬼剑术");
  for (const char* w : k五武器) {
    SCOPED_TRACE(w);
    角色属性 r = 基础记录(job, w);
    r.技能栏[里鬼].次数输入 = 4;
    r.白兔子技能 = true;
    const 明细 d = 计算(r);
    const std::string ws = w;
    for (const char* m : {"巨剑精通", "短剑精通"}) {
      const int p = 位置(job, m);
      if (ws + "精通" != m) {
        EXPECT_EQ(d[p].总伤害, 0.0) << m;
        continue;
      }
      const double L = r.技能栏[p].等级;
      double G = 1;
      for (const char* k : {"短剑精通", "光剑精通", "巨剑精通", "钝器精通", "太刀精通", "无我剑气",
                            "极鬼剑术斩铁式", "极鬼剑术斩钢式", "无形剑意"})
        G *= 加成(r, 位置(job, k));
      G *= 1.2;
      EXPECT_EQ(d[p].次数, 1);
      // T(里鬼) / its percentage / its multiplier = casts × index × the rabbit's 1.2.
      EXPECT_NEAR(d[p].总伤害, (376.0526316 + 11.31578947 * L) * 3 * G * 4 * r.伤害指数 * 1.2,
                  1e-9 * d[p].总伤害);
    }
  }
}

// 无形剑意 replaces its plain factor on one flow skill per blade by a formula of its own.
TEST(极诣剑魂, FormlessSwordRefactorsOneFlowSkillPerBlade) {
  const 职业定义& job = 职业("极诣剑魂");
  const int 刺 = 位置(job, "流心刺"), 跃 = 位置(job, "流心跃"), 升 = 位置(job, "流心升");
  const int V = job.技能列表[位置(job, "无形剑意")].基础等级;
  const double b = round_decimals(1.18 + 0.02 * V, 5);
  struct Case {
    const char* 武器;
    bool 空刺;
    std::array<double, 3> 倍;  // 流心刺, 流心跃, 流心升 against 无形剑意 unlearned
  } cases[] = {
      {"短剑", false, {1 + 2 * (0.27 + 0.03 * V) / 3, b, b}},
      {"短剑", true, {1 + 3 * round_decimals(0.12 + 0.013 * V, 2) / 2, b, b}},
      {"太刀",
       false,
       {b, 1 + std::trunc(3.5 + 0.5 * V) / 100 * 5,
        1 + 4 * round_decimals(0.105 + 0.013 * V, 2) / 2.4000000000000004}},
      {"钝器", false, {1 + (0.45 + 0.05 * V) / 2.5, b, b}},
      {"巨剑", false, {(3 * (1.09 + 0.01 * V) + 3 * (0.07 + 0.02 * V)) / 3, b, b}},
      {"巨剑", true, {(2.36 + 0.04 * V) / 2, b, b}},
      {"光剑", false, {b, b, 1 + round_decimals(0.435 + 0.047 * V, 2) / 2.4000000000000004}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.武器 << " " << c.空刺);
    角色属性 with = 基础记录(job, c.武器), without = 基础记录(job, c.武器);
    without.技能栏[位置(job, "无形剑意")].等级 = 0;
    for (角色属性* r : {&with, &without}) {
      r->职业字段[0] = c.空刺 ? 1 : 0;
      r->被动倍率计算();
    }
    const int ps[3] = {刺, 跃, 升};
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(with.技能栏[ps[i]].被动倍率 / without.技能栏[ps[i]].被动倍率, c.倍[i], 1e-12)
          << i;
  }
}

// The aerial forms: 流心刺's weapon factor 2 (not with a mace) and 流心跃's 1.2 (mace only), on
// the evaluated record alone: toggling the window input between two calculations gives what a
// fresh window with that state gives.
TEST(极诣剑魂, AerialFormsActOnTheEvaluatedCopyOnly) {
  const 职业定义& job = 职业("极诣剑魂");
  const int 刺 = 位置(job, "流心刺"), 跃 = 位置(job, "流心跃");
  auto 模型 = [&](const char* 刺状态, const char* 跃状态) {
    设置::设置模型 m = 学满模型(job);
    EXPECT_FALSE(设置::设置职业输入(m, job, "空中释放流心刺", 刺状态));
    EXPECT_FALSE(设置::设置职业输入(m, job, "空中释放流心跃", 跃状态));
    return m;
  };
  struct Case {
    const char* 武器;
    double 刺因子, 跃因子;  // with both boxes ticked, over unticked
  } cases[] = {
      {"太刀", 2 / 2.52, 1.0}, {"光剑", 2 / 2.52, 1.0}, {"短剑", 2 / 3.0, 1.0},
      {"巨剑", 2 / 3.0, 1.0},  {"钝器", 1.0, 1.2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.武器);
    角色属性 tpl = job.新记录();
    tpl.武器类型 = static_cast<std::int16_t>(武器类型序号(c.武器));
    auto run = [&](设置::设置模型& m) {
      角色属性 r = tpl;
      设置::输入属性(m, r);
      const double total = r.伤害计算();
      return std::array<double, 3>{r.等效百分比(刺), r.等效百分比(跃), total};
    };
    设置::设置模型 toggled = 模型("1", "1");
    const auto on = run(toggled);
    ASSERT_FALSE(设置::设置职业输入(toggled, job, "空中释放流心刺", "0"));
    ASSERT_FALSE(设置::设置职业输入(toggled, job, "空中释放流心跃", "0"));
    const auto off = run(toggled);
    设置::设置模型 fresh_off = 模型("0", "0"), fresh_on = 模型("1", "1");
    EXPECT_EQ(off, run(fresh_off));
    EXPECT_EQ(on, run(fresh_on));
    EXPECT_NEAR(on[0] / off[0], c.刺因子, 1e-12);
    EXPECT_NEAR(on[1] / off[1], c.跃因子, 1e-12);
  }
}

// ============================== 黑暗武士 ==============================

// The grid as skill4.ini holds it: 36 choices row by row, 0 "无", k the (k − 1)-th skill.
std::vector<int> 空排列() { return std::vector<int>(36, 0); }
void 放入(const 职业定义& job, std::vector<int>& grid, int row, int column, const char* skill) {
  grid.at(static_cast<std::size_t>(row * 6 + column)) = 位置(job, skill) + 1;
}

角色属性 排列记录(const 职业定义& job, const char* 武器, const std::vector<int>& grid) {
  角色属性 r = 基础记录(job, 武器);
  job.应用附加数值(r, grid);
  return r;
}

// The job resolves its passive lists, learned-level order and level caps at load for the
// definition it built; a copy of that definition (not finalised, so without its identity) takes
// the shared passive step and the summary's level walk. Both must leave every skill with the
// same bits, for every blade, with 武器奥义 and the masteries learned or not, each awakening
// link and level bonuses on all or only the active skills.
// Both records' damage and detail rows, bit for bit; the first record's damage.
double 期望同样伤害(角色属性& a, 角色属性& b) {
  std::vector<double> da, db;
  const double ta = a.伤害计算(1, &da), tb = b.伤害计算(1, &db);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(ta), std::bit_cast<std::uint64_t>(tb));
  EXPECT_EQ(da.size(), db.size());
  for (std::size_t i = 0; i < std::min(da.size(), db.size()); ++i)
    EXPECT_EQ(std::bit_cast<std::uint64_t>(da[i]), std::bit_cast<std::uint64_t>(db[i])) << i;
  return ta;
}

TEST(极诣剑魂, PlannedStepsGiveTheSharedStepsFigures) {
  const 职业定义& job = 职业("极诣剑魂");
  const 职业定义 copy = job;
  ASSERT_EQ(copy.标识.值(), 0u);
  const int 武器奥义 = 位置(job, "武器奥义"), 三觉 = job.三觉序号;
  std::uint64_t seed = 20261225;
  auto next = [&](int n) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int>((seed >> 33) % static_cast<std::uint64_t>(n));
  };
  for (const char* w : k五武器) {
    for (int c = 0; c < 40; ++c) {
      SCOPED_TRACE(std::string(w) + " case " + std::to_string(c));
      角色属性 a = 基础记录(job, w);
      for (int p = 0; p < a.技能数; ++p) {
        技能状态& s = a.技能栏[p];
        const 技能定义& d = a.定义(p);
        s.等级 = static_cast<std::int16_t>(
            next(8) == 0 ? 0 : std::min(d.等级上限, 1 + next(d.等级上限 + 3)));
        s.TP等级 = static_cast<std::int16_t>(next(d.TP上限 + 1));
        if (d.是否有伤害) s.次数输入 = static_cast<std::int16_t>(next(4) == 0 ? next(5) : -1);
        s.被动倍率 = next(3) == 0 ? 1 + next(50) / 100.0 : 1.0;
      }
      if (c % 4 == 0) a.技能栏[武器奥义].等级 = 0;
      a.技能栏[三觉].关联覆盖 = static_cast<std::int16_t>(
          std::array<int, 4>{-1, -2, job.一觉序号, job.二觉序号}[static_cast<std::size_t>(c % 4)]);
      a.刀魂之卡赞 = next(10);
      a.职业字段[0] = next(2);
      a.职业字段[1] = next(2);
      角色属性 b = a;
      b.job = &copy;
      for (int k = 0; k < 3; ++k) {
        const bool 仅主动 = next(2) == 1;
        const int lo = 1 + next(60), hi = lo + next(50), lv = 1 + next(3);
        a.技能等级加成(仅主动, lo, hi, lv);
        b.技能等级加成(仅主动, lo, hi, lv);
      }
      期望同样伤害(a, b);
      for (int p = 0; p < a.技能数; ++p) {
        EXPECT_EQ(a.技能栏[p].等级, b.技能栏[p].等级) << a.定义(p).名称;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(a.技能栏[p].被动倍率),
                  std::bit_cast<std::uint64_t>(b.技能栏[p].被动倍率))
            << a.定义(p).名称;
      }
      EXPECT_EQ(a.进图力量, b.进图力量);
    }
  }
}

// The finalised definition reads its level tables (masteries, 无形剑意's flow factors, the passive
// lists) and the damage loop's components where its copy calls the hooks: the same figures for
// every weapon type, levels inside and past the caps (past the tables too), talismans on and off.
TEST(极诣剑魂, TablesAndLoopComponentsGiveTheHooksFigures) {
  const 职业定义& job = 职业("极诣剑魂");
  const 职业定义 copy = job;
  ASSERT_EQ(copy.标识.值(), 0u);
  std::uint64_t seed = 20260101;
  auto next = [&](int n) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int>((seed >> 33) % static_cast<std::uint64_t>(n));
  };
  const std::vector<std::string> 刀 = {k五武器[0], k五武器[1], k五武器[2], k五武器[3], k五武器[4]};
  int 刀例 = 0;
  for (int 武器 = 0; 武器 < 武器类型数; ++武器) {
    const std::string 名 = 武器类型列表[static_cast<std::size_t>(武器)];
    const bool 是刀 = std::find(刀.begin(), 刀.end(), 名) != 刀.end();
    for (int c = 0; c < (是刀 ? 48 : 4); ++c) {
      SCOPED_TRACE(名 + " case " + std::to_string(c));
      角色属性 a = 基础记录(job, 名.c_str());
      for (int p = 0; p < a.技能数; ++p) {
        技能状态& s = a.技能栏[p];
        const 技能定义& d = a.定义(p);
        // 光剑掌握 far past its cap would turn the cooldowns negative.
        int kind = next(6);
        if (kind == 2 && d.名称 == "光剑掌握") kind = 1;
        s.等级 = static_cast<std::int16_t>(kind == 0   ? 0
                                           : kind == 1 ? d.等级上限 + 1 + next(12)
                                           : kind == 2 ? 250 + next(20)
                                                       : 1 + next(d.等级上限));
        s.TP等级 = static_cast<std::int16_t>(next(d.TP上限 + 1));
        if (d.是否有伤害) s.次数输入 = static_cast<std::int16_t>(是刀 ? -1 : 0);
        if (d.是否有护石 && next(2) == 1) d.装备护石(s);
      }
      a.职业字段[0] = next(2);
      a.职业字段[1] = next(2);
      角色属性 b = a;
      b.job = &copy;
      const double ta = 期望同样伤害(a, b);
      for (int p = 0; p < a.技能数; ++p) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(a.技能栏[p].被动倍率),
                  std::bit_cast<std::uint64_t>(b.技能栏[p].被动倍率))
            << a.定义(p).名称;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(a.技能栏[p].CD),
                  std::bit_cast<std::uint64_t>(b.技能栏[p].CD))
            << a.定义(p).名称;
      }
      if (是刀 && ta != 0) ++刀例;
    }
  }
  EXPECT_GT(刀例, 0);  // the blades' cases do deal damage, so the follow-ups ran
}

TEST(黑暗武士, RowMultipliersCompoundPerCell) {
  const 职业定义& job = 职业("黑暗武士");
  const int p = 位置(job, "破魂斩");
  struct Case {
    std::vector<std::pair<int, int>> cells;  // (row, column)
    double factor;
  } cases[] = {
      {{}, 1.0},
      {{{0, 0}}, 2.0},
      {{{1, 3}}, 1.0},
      {{{5, 0}, {2, 4}}, 2.0 * 1.3},
      {{{3, 1}, {4, 1}}, 1.5 * 1.8},
      {{{0, 5}, {2, 2}, {5, 5}}, 2.0 * 1.3 * 2.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.factor);
    auto grid = 空排列();
    for (auto [row, col] : c.cells) 放入(job, grid, row, col, "破魂斩");
    const 角色属性 r = 排列记录(job, "短剑", grid);
    EXPECT_DOUBLE_EQ(r.技能栏[p].倍率, c.factor);
    EXPECT_DOUBLE_EQ(r.技能栏[位置(job, "暗影斩")].倍率, 1.0);
  }
}

// A combo's skills share the mean of their effective cooldowns × 1.2; the additive reduction
// comes after and does not reach them.
TEST(黑暗武士, ComboSkillsShareTheirMeanCooldown) {
  const 职业定义& job = 职业("黑暗武士");
  const int a = 位置(job, "暗影升龙击"), b = 位置(job, "破魂之刃"), c = 位置(job, "瞬影斩");
  auto grid = 空排列();
  放入(job, grid, 1, 2, "暗影升龙击");
  放入(job, grid, 4, 2, "破魂之刃");
  放入(job, grid, 0, 2, "瞬影斩");  // row 0 is in no combo
  角色属性 r = 排列记录(job, "短剑", grid);
  r.技能栏[a].CD = 10;
  r.技能栏[b].CD = 20;
  r.加算冷却缩减 = 0.2;
  r.CD倍率计算();
  r.加算冷却计算();
  EXPECT_DOUBLE_EQ(r.等效CD(a), 18.0);
  EXPECT_DOUBLE_EQ(r.等效CD(b), 18.0);
  EXPECT_DOUBLE_EQ(r.等效CD(c), 4.0);  // 5 × 0.8, its own
  // Outside a combo the cooldown factor follows the skill's type and the weapon.
  struct Case {
    const char* 武器;
    int 伤害类型;
    double cd;  // 破魂斩, CD 15
  } cases[] = {{"短剑", 0, 15.0}, {"短剑", 1, 15.8}, {"光剑", 0, 13.5}, {"光剑", 1, 15.0},
               {"巨剑", 0, 16.5}, {"钝器", 0, 15.8}, {"太刀", 0, 14.2}};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.武器 << " " << k.伤害类型);
    角色属性 s = 基础记录(job, k.武器);
    s.伤害类型 = k.伤害类型 ? DamageType::魔法百分比 : DamageType::物理百分比;
    EXPECT_DOUBLE_EQ(s.等效CD(位置(job, "破魂斩")), k.cd);
  }
}

// Physical skills deal with index 1 (strength, physical attack), magical ones with index 2
// (intelligence, magical attack); the skills learned from level 40 take the chosen type.
TEST(黑暗武士, EachSkillDealsWithTheIndexOfItsType) {
  const 职业定义& job = 职业("黑暗武士");
  const int 破魂斩 = 位置(job, "破魂斩"), 暗影斩 = 位置(job, "暗影斩"), 滑斩 = 位置(job, "滑斩");
  for (DamageType t : {DamageType::物理百分比, DamageType::魔法百分比}) {
    SCOPED_TRACE(伤害类型名称(t));
    角色属性 r = 基础记录(job, "太刀");
    r.伤害类型 = t;
    r.魔法攻击力 = 900, r.物理攻击力 = 1200;
    r.百分比属强 = 0.1;
    r.火属性强化 = 200;
    for (int p : {破魂斩, 暗影斩, 滑斩}) r.技能栏[p].次数输入 = 1;
    const 明细 d = 计算(r);
    // The elements rise by their percentage once.
    EXPECT_EQ(r.火属性强化, 200 + std::trunc(178 * 0.1));
    const double 指数2 = r.职业字段[7];
    EXPECT_NEAR(指数2 / r.伤害指数,
                (r.面板智力() / 250 + 1) * 900 / ((r.面板力量() / 250 + 1) * 1200), 1e-12);
    auto per = [&](int p, double index) { return r.等效百分比(p) * index * r.技能栏[p].被动倍率; };
    EXPECT_NEAR(d[暗影斩].总伤害, per(暗影斩, 指数2), 1e-6 * d[暗影斩].总伤害);
    EXPECT_NEAR(d[滑斩].总伤害, per(滑斩, r.伤害指数), 1e-6 * d[滑斩].总伤害);
    const double 破 = t == DamageType::物理百分比 ? r.伤害指数 : 指数2;
    EXPECT_NEAR(d[破魂斩].总伤害, per(破魂斩, 破), 1e-6 * d[破魂斩].总伤害);
  }
}

// The damage loop computes the cooldowns from the definitions' weapon tables and the held combo
// cooldown: its counts are the hook's for every active skill, weapon, damage type and combo (a
// fight long enough that a tenth of a second changes a count).
TEST(黑暗武士, TheLoopCountsEveryCooldownAsTheHookGivesIt) {
  const 职业定义& job = 职业("黑暗武士");
  auto grid = 空排列();
  放入(job, grid, 1, 0, "暗影斩");
  放入(job, grid, 2, 0, "破魂斩");
  放入(job, grid, 3, 0, "暗影升龙击");
  放入(job, grid, 1, 3, "冥魂珠");
  放入(job, grid, 1, 4, "冥魂珠");  // in two combos: the later one keeps its first mean
  放入(job, grid, 2, 4, "斩龙破");
  for (const char* w : k五武器)
    for (DamageType t : {DamageType::物理百分比, DamageType::魔法百分比})
      for (bool combo : {false, true}) {
        SCOPED_TRACE(testing::Message() << w << " " << 伤害类型名称(t) << " " << combo);
        角色属性 r = combo ? 排列记录(job, w, grid) : 基础记录(job, w);
        r.伤害类型 = t;
        r.时间输入 = 10000;
        r.加算冷却缩减 = 0.15;
        for (int p = 0; p < 32; ++p) {
          r.技能栏[p].次数输入 = -1;
          ASSERT_NE(r.定义(p).冷却武器因子, nullptr) << r.定义(p).名称;
        }
        角色属性 h = r;
        const 明细 d = 计算(r);
        h.CD倍率计算();
        h.加算冷却计算();
        for (int p = 0; p < 32; ++p)
          EXPECT_EQ(d[p].次数, std::trunc(10000 / h.等效CD(p) + 1)) << r.定义(p).名称;
      }
}

// The damage loop takes the combo step's marks for the held cooldowns without reading the slots:
// the marks must be exactly the skills that hold one, and an empty grid marks none.
TEST(黑暗武士, TheComboStepMarksExactlyTheSkillsThatHoldACooldown) {
  const 职业定义& job = 职业("黑暗武士");
  struct 格 {
    int row, column;
    const char* skill;
  };
  const std::vector<std::vector<格>> grids = {
      {},
      {{1, 0, "暗影斩"}, {2, 0, "破魂斩"}},
      {{1, 3, "冥魂珠"}, {1, 4, "冥魂珠"}, {2, 4, "斩龙破"}, {5, 5, "暗影升龙击"}},
  };
  for (std::size_t g = 0; g < grids.size(); ++g) {
    SCOPED_TRACE(g);
    auto grid = 空排列();
    for (const 格& c : grids[g]) 放入(job, grid, c.row, c.column, c.skill);
    角色属性 r = 排列记录(job, "光剑", grid);
    for (int p = 0; p < r.技能数; ++p) r.技能栏[p].次数输入 = r.定义(p).是否有伤害 ? -1 : 0;
    r.伤害计算();
    std::uint64_t held = 0;
    for (int p = 0; p < r.技能数; ++p) {
      const int k = r.定义(p).冷却覆盖槽;
      if (k >= 0 && r.技能栏[p].附加[static_cast<std::size_t>(k)] != 0)
        held |= std::uint64_t{1} << p;
    }
    EXPECT_TRUE(r.冷却覆盖确知);
    EXPECT_EQ(r.冷却覆盖可能位, held);
    EXPECT_EQ(held != 0, !grids[g].empty());
  }
}

// Counts on one thread, records in turn: a count kept for one damage type or one combo cooldown
// is not taken for another, also where the skill's own cooldown inputs are the same.
TEST(黑暗武士, CastCountsFollowTheDamageTypeAndTheComboFromOneEvaluationToTheNext) {
  const 职业定义& job = 职业("黑暗武士");
  const int 破魂斩 = 位置(job, "破魂斩"), 升龙 = 位置(job, "暗影升龙击");
  auto grid = 空排列();
  放入(job, grid, 1, 0, "破魂斩");
  放入(job, grid, 2, 0, "暗影升龙击");
  auto 记录 = [&](bool combo) {
    角色属性 r = combo ? 排列记录(job, "短剑", grid) : 基础记录(job, "短剑");
    for (int p = 0; p < 32; ++p) r.技能栏[p].次数输入 = -1;
    return r;
  };
  std::vector<角色属性> records = {记录(false), 记录(false), 记录(true), 记录(true)};
  records[1].伤害类型 = DamageType::魔法百分比;  // 破魂斩 15 → 15.8 with a short sword
  records[2].技能栏[升龙].CD = 30;               // 破魂斩 in the combo: (15 + 30) / 2 × 1.2
  records[3].技能栏[升龙].CD = 50;               // (15 + 50) / 2 × 1.2, its own inputs unchanged
  std::vector<std::vector<double>> want;
  for (const auto& r : records) want.push_back(测试::新线程明细(r));
  for (std::size_t k = 1; k < records.size(); ++k)
    EXPECT_NE(want[k][4 * 破魂斩], want[k - 1][4 * 破魂斩]) << k;
  for (std::size_t i = 0; i < records.size(); ++i)
    for (std::size_t j = 0; j < records.size(); ++j)
      for (std::size_t k : {i, j}) {
        角色属性 w = records[k];
        std::vector<double> got;
        w.伤害计算(1, &got);
        EXPECT_EQ(got, want[k]) << "record " << k << " in the pair " << i << ", " << j;
      }
}

// Switching the damage type on the window makes 破魂斩 use index 2 in the very next calculation.
TEST(黑暗武士, DamageTypeChoiceSwitchesTheFollowingSkillsAtOnce) {
  const 职业定义& job = 职业("黑暗武士");
  const int 破魂斩 = 位置(job, "破魂斩"), 暗影斩 = 位置(job, "暗影斩");
  设置::设置模型 m = 学满模型(job);
  m.复选框列表.assign(m.复选框列表.size(), 0);  // no potion or rabbit on the casts
  const 角色属性 tpl = job.新记录();
  auto ratio = [&](int type) {
    m.装备打造选项[37] = type;
    角色属性 r = tpl;
    设置::输入属性(m, r);
    const 明细 d = 计算(r);
    // Per-cast damage over percentage × multiplier is the index the skill used.
    auto used = [&](int p) {
      return d[p].总伤害 / d[p].次数 / (r.等效百分比(p) * r.技能栏[p].被动倍率);
    };
    return std::pair{used(破魂斩) / r.职业字段[7], used(暗影斩) / r.职业字段[7]};
  };
  const auto phys = ratio(0), mag = ratio(1);
  EXPECT_NE(phys.first, 1.0);
  EXPECT_NEAR(mag.first, 1.0, 1e-12);
  EXPECT_NEAR(phys.second, 1.0, 1e-12);
  EXPECT_NEAR(mag.second, 1.0, 1e-12);
  EXPECT_NE(ratio(0).first, 1.0);  // and back
}

TEST(黑暗武士, OnlyTheWornWeaponsMasteryActs) {
  const 职业定义& job = 职业("黑暗武士");
  const int 滑斩 = 位置(job, "滑斩"), 暗影斩 = 位置(job, "暗影斩");
  const char* const masteries[] = {"暗·短剑精通", "暗·太刀精通", "暗·巨剑精通", "暗·钝器精通",
                                   "暗·光剑精通"};
  const char* const weapons[] = {"短剑", "太刀", "巨剑", "钝器", "光剑"};
  struct Factor {
    double a, b, a2, b2;
  } factors[] = {{1, 0.015, 1, 0.0129},
                 {1, 0.013, 1, 0.012},
                 {1, 0.012, 1, 0.012},
                 {1, 0.012, 1, 0.012},
                 {1.01279, 0.01321, 1.01279, 0.01321}};
  for (int w = 0; w < 5; ++w) {
    for (int m = 0; m < 5; ++m) {
      SCOPED_TRACE(testing::Message() << weapons[w] << " " << masteries[m]);
      角色属性 with = 基础记录(job, weapons[w]), without = 基础记录(job, weapons[w]);
      const int p = 位置(job, masteries[m]);
      without.技能栏[p].等级 = 0;
      with.被动倍率计算();
      without.被动倍率计算();
      const double L = with.技能栏[p].等级;
      const Factor& f = factors[m];
      const double phys = w == m ? round_decimals(f.a + f.b * L, 5) : 1.0;
      const double mag = w == m ? round_decimals(f.a2 + f.b2 * L, 5) : 1.0;
      EXPECT_NEAR(with.技能栏[滑斩].被动倍率 / without.技能栏[滑斩].被动倍率, phys, 1e-12);
      EXPECT_NEAR(with.技能栏[暗影斩].被动倍率 / without.技能栏[暗影斩].被动倍率, mag, 1e-12);
    }
  }
}

// The passive step is resolved per worn weapon at load for the definition the job built; a copy
// of that definition (not finalised, so without its identity) takes the step skill by skill.
// Both must leave every skill with the same bits for every weapon type (those without a mastery
// too), both damage types, levels inside and past the caps, each awakening link and multipliers
// that start equal or not.
TEST(黑暗武士, PlannedPassiveStepGivesTheStepsFiguresForEveryWeapon) {
  const 职业定义& job = 职业("黑暗武士");
  const 职业定义 copy = job;
  ASSERT_NE(job.标识.值(), 0u);
  ASSERT_EQ(copy.标识.值(), 0u);
  const int 三觉 = job.三觉序号;
  const int links[] = {-1, -2, 位置(job, "挑击"), 位置(job, "超时空碎裂")};
  std::uint64_t seed = 20260107;
  auto next = [&](int n) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int>((seed >> 33) % static_cast<std::uint64_t>(n));
  };
  for (int w = 0; w < 武器类型数; ++w) {
    for (int c = 0; c < 16; ++c) {
      SCOPED_TRACE(testing::Message() << "weapon " << w << " case " << c);
      角色属性 a = 基础记录(job, "短剑");
      a.武器类型 = static_cast<std::int16_t>(w);
      a.伤害类型 = c % 2 == 0 ? DamageType::物理百分比 : DamageType::魔法百分比;
      for (int p = 0; p < a.技能数; ++p) {
        技能状态& s = a.技能栏[p];
        const int cap = a.定义(p).等级上限;
        s.等级 = static_cast<std::int16_t>(next(6) == 0   ? 0
                                           : next(3) == 0 ? cap + next(6)
                                                          : 1 + next(cap));
        s.被动倍率 = next(4) == 0 ? 1 + next(30) / 100.0 : 1.0;
      }
      a.技能栏[三觉].关联覆盖 = static_cast<std::int16_t>(links[c / 2 % 4]);
      a.远古记忆 = next(3);
      角色属性 b = a;
      b.job = &copy;
      a.被动倍率计算();
      b.被动倍率计算();
      for (int p = 0; p < a.技能数; ++p)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(a.技能栏[p].被动倍率),
                  std::bit_cast<std::uint64_t>(b.技能栏[p].被动倍率))
            << a.定义(p).名称;
      EXPECT_EQ(a.进图智力, b.进图智力);
    }
  }
}

TEST(黑暗武士, TimeStopAppliesAtEveryLevel) {
  const 职业定义& job = 职业("黑暗武士");
  const int p = 位置(job, "时间停滞");
  for (auto [level, factor] : {std::pair{0, 1.045}, {15, 1.195}, {16, 1.21}, {20, 1.27}}) {
    角色属性 r = 基础记录(job, "短剑");
    r.技能栏[p].等级 = static_cast<std::int16_t>(level);
    EXPECT_DOUBLE_EQ(加成(r, p), factor) << level;
  }
}

// 次元融合 raises both stats: town from the larger one, panel both from strength.
TEST(黑暗武士, DimensionFusionRaisesStrengthAndIntelligence) {
  const 职业定义& job = 职业("黑暗武士");
  const int p = 位置(job, "次元融合");
  for (int level : {0, 11, 20}) {
    SCOPED_TRACE(level);
    角色属性 r = 基础记录(job, "短剑");
    r.技能栏[p].等级 = static_cast<std::int16_t>(level);
    r.力量 = 3001, r.智力 = 3203, r.进图力量 = 420, r.进图智力 = 999, r.百分比力智 = 0.13;
    const double m = 1 + 0.02 * level;
    EXPECT_EQ(r.站街力量(), std::trunc(3203 * m));
    EXPECT_EQ(r.站街智力(), std::trunc(3203 * m));
    const double panel = std::trunc(std::trunc(3001 + 420) * 1.13);
    EXPECT_EQ(r.面板力量(), std::trunc(panel * m));
    EXPECT_EQ(r.面板智力(), std::trunc(panel * m));
  }
}

TEST(黑暗武士, ArmourMasteryChoiceSetsArmourAndStat) {
  const 职业定义& job = 职业("黑暗武士");
  struct Case {
    const char* choice;
    const char* armour;
    bool 力量, 智力;
  } cases[] = {{"轻甲", "轻甲", true, false},
               {"布甲", "布甲", false, true},
               {"重甲", "重甲", true, false},
               {"板甲", "板甲", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    设置::设置模型 m = 设置::初始模型(job, 目录());
    ASSERT_FALSE(设置::设置职业输入(m, job, "护甲精通选择", c.choice));
    角色属性 r = job.新记录();
    设置::输入属性(m, r);
    EXPECT_EQ(r.防具类型, 防具类型序号(c.armour));
    EXPECT_EQ(r.精通力量, c.力量);
    EXPECT_EQ(r.精通智力, c.智力);
    // Not kept between sessions.
    EXPECT_EQ(设置::保存职业输入(m, job).find("护甲精通"), std::string::npos);
  }
}

TEST(黑暗武士, AwakeningAlwaysMeansTheSecondAndTheLevel50SkillTakesTheFullRange) {
  const 职业定义& job = 职业("黑暗武士");
  for (int stored : {1, 2, 0}) {
    设置::设置模型 m = 设置::初始模型(job, 目录());
    m.觉醒选择状态 = stored;
    角色属性 r = job.新记录();
    设置::输入属性(m, r);
    EXPECT_EQ(r.技能栏[job.三觉序号].关联覆盖, 位置(job, "超时空碎裂")) << stored;
  }
  const auto items = 设置::等级调整项(job, 位置(job, "幽魂剑"));
  EXPECT_EQ(items.front(), "-19");
  EXPECT_EQ(设置::等级调整项(job, 位置(job, "超时空碎裂")).front(), "0");
}

// skill4.ini: the grid's 36 choices row by row, written after the shared files and read after
// them, with their line rules: a bad line ends the file there, what came before stays.
class 排列文件 : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("ostwyn_skill4_" + std::to_string(::getpid()) + "_" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    设置::测试::设置写入前钩子(nullptr);
    std::filesystem::remove_all(dir_);
  }
  std::vector<std::string> 行(const char* file) const {
    std::ifstream in(dir_ / file);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }
  void 写(const char* file, const std::string& text) const { std::ofstream(dir_ / file) << text; }
  std::filesystem::path dir_;
  const 职业定义& job = 职业("黑暗武士");
  const 装备目录& cat = 目录();
};

TEST_F(排列文件, RoundTripRowByRow) {
  设置::设置模型 m = 设置::初始模型(job, cat);
  ASSERT_EQ(m.职业数值.size(), 36u);
  for (int i = 0; i < 36; ++i) m.职业数值[i] = (i * 7) % 33;
  EXPECT_TRUE(设置::保存配置(m, job, cat, dir_).empty());
  const auto lines = 行("skill4.ini");
  ASSERT_EQ(lines.size(), 36u);
  for (int i = 0; i < 36; ++i) EXPECT_EQ(lines[i], std::to_string((i * 7) % 33)) << i;
  设置::设置模型 back = 设置::初始模型(job, cat);
  EXPECT_TRUE(设置::载入配置(back, job, cat, dir_).失败.empty());
  EXPECT_EQ(back.职业数值, m.职业数值);
  // The grid the file holds is the grid a calculation uses: cell (row 2, column 4).
  角色属性 r = job.新记录();
  设置::输入属性(back, r);
  const int p = back.职业数值[2 * 6 + 4] - 1;
  ASSERT_GE(p, 0);
  double factor = 1;
  for (int i = 0; i < 36; ++i)
    if (back.职业数值[i] == p + 1) factor *= std::array{2.0, 1.0, 1.3, 1.5, 1.8, 2.0}[i / 6];
  EXPECT_DOUBLE_EQ(r.技能栏[p].倍率, factor);
}

TEST_F(排列文件, BadLinesEndTheFileThere) {
  struct Case {
    std::string text;
    int applied;  // lines taken before the reading stopped
    bool fails;
  } cases[] = {
      {"1\n2\n3\n4\nx\n6\n", 4, true},     // not an integer
      {"1\r\n2\r\n33\r\n4\r\n", 2, true},  // 33 is no choice (0-32); CR LF accepted
      {"5\n6\n-1\n", 2, true},
      {"3\n3\n3\n", 3, true},  // too short
      {"", 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    写("skill4.ini", c.text);
    设置::设置模型 m = 设置::初始模型(job, cat);
    m.职业数值.assign(36, 9);
    const auto rep = 设置::载入配置(m, job, cat, dir_);
    bool failed = false;
    for (const auto& f : rep.失败) failed = failed || f.文件 == "skill4.ini";
    EXPECT_EQ(failed, c.fails);
    std::istringstream in(c.text);
    std::string l;
    for (int i = 0; i < 36; ++i) {
      const int expected = i < c.applied && std::getline(in, l) ? std::stoi(l) : 9;
      EXPECT_EQ(m.职业数值[i], expected) << i;
    }
  }
  // A missing file leaves the grid as it is.
  std::filesystem::remove(dir_ / "skill4.ini");
  设置::设置模型 m = 设置::初始模型(job, cat);
  m.职业数值.assign(36, 4);
  设置::载入配置(m, job, cat, dir_);
  EXPECT_EQ(m.职业数值, std::vector<int>(36, 4));
}

TEST_F(排列文件, WrittenWholeOrNotAtAllAndOnlyForThisJob) {
  设置::设置模型 m = 设置::初始模型(job, cat);
  m.职业数值.assign(36, 1);
  ASSERT_TRUE(设置::保存配置(m, job, cat, dir_).empty());
  m.职业数值.assign(36, 2);
  设置::测试::设置写入前钩子(
      [](const std::filesystem::path& p) { return p.filename() != "skill4.ini"; });
  const auto failed = 设置::保存配置(m, job, cat, dir_);
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].文件, "skill4.ini");
  EXPECT_EQ(行("skill4.ini"), std::vector<std::string>(36, "1"));  // the previous file, whole
  设置::测试::设置写入前钩子(nullptr);
  // Another job neither writes nor reads one.
  const 职业定义& other = 职业("极诣剑魂");
  std::filesystem::remove(dir_ / "skill4.ini");
  设置::设置模型 o = 设置::初始模型(other, cat);
  EXPECT_TRUE(o.职业数值.empty());
  设置::保存配置(o, other, cat, dir_);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "skill4.ini"));
}

}  // namespace
}  // namespace ostwyn
