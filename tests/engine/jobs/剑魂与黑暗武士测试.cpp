// 极诣剑魂 and 黑暗武士: the blade-dependent figures, the follow-ups and stabs of the sword master,
// and the combo grid, the two damage indexes and the stat multiplier of the dark knight.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "catalogue/装备.h"
#include "common/rounding.h"
#include "model/职业.h"
#include "model/装备函数.h"
#include "model/角色属性.h"
#include "settings/职业输入.h"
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
  const 装备目录& cat = 目录();
  const int 刺 = 位置(job, "流心刺"), 跃 = 位置(job, "流心跃");
  auto 模型 = [&](const char* 刺状态, const char* 跃状态) {
    设置::设置模型 m = 设置::初始模型(job, cat);
    for (int k = 0; k < static_cast<int>(job.技能列表.size()); ++k) {
      const auto items = 设置::等级调整项(job, k);
      for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == "0") m.等级调整[k] = static_cast<int>(i);
    }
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

}  // namespace
}  // namespace ostwyn
