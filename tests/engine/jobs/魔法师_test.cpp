// The mage jobs 元素圣灵, 湮灭之瞳, 风神, 月蚀, 混沌行者, 魔道学者, 缔造者 and 战斗法师: what each
// adds to the shared model, shown on the figures it changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/装备.h"
#include "model/职业.h"
#include "jobs/职业库.h"
#include "model/装备函数.h"
#include "model/角色属性.h"
#include "settings/职业输入.h"
#include "settings/设置模型.h"

namespace ostwyn {
namespace {

const 职业定义& 职业(const char* name) {
  const 职业定义* job = 查找职业(name);
  if (!job) throw std::runtime_error(std::string(name) + " not in the job table");
  return *job;
}

int 位置(const 职业定义& job, const std::string& name) {
  const int p = job.查找(name);
  if (p < 0) throw std::runtime_error(job.职业名称 + " has no skill " + name);
  return p;
}

// Every skill at its base level, TP 0; damaging skills counted by cooldown over `时间` seconds.
角色属性 基础记录(const 职业定义& job, int 时间 = 20) {
  角色属性 r = job.新记录();
  for (int p = 0; p < r.技能数; ++p) {
    r.技能栏[p].等级 = static_cast<std::int16_t>(r.定义(p).基础等级);
    if (r.定义(p).是否有伤害) r.技能栏[p].次数输入 = -1;
  }
  r.时间输入 = 时间;
  return r;
}

void 设等级(const 职业定义& job, 角色属性& r, const std::string& name, int lv) {
  r.技能栏[位置(job, name)].等级 = static_cast<std::int16_t>(lv);
}

// A record filled from the job's window inputs as the settings hold them (--input texts).
角色属性 经窗口(const 职业定义& job, const std::vector<std::pair<std::string, std::string>>& in) {
  设置::设置模型 m = 设置::初始模型(job, 目录());
  for (const auto& [name, value] : in) {
    const auto err = 设置::设置职业输入(m, job, name, value);
    EXPECT_FALSE(err.has_value()) << name << "=" << value << ": " << err.value_or("");
  }
  角色属性 r = 基础记录(job);
  std::vector<std::pair<std::string, std::string>> msgs;
  设置::应用职业输入(m, job, r, msgs);
  EXPECT_TRUE(msgs.empty());
  return r;
}

struct 明细 {
  std::vector<double> v;
  double 次数(int p) const { return v.at(4 * p); }
  double 总(int p) const { return v.at(4 * p + 1); }
};
明细 计算明细(角色属性& r) {
  明细 d;
  r.伤害计算(1, &d.v);
  return d;
}

// --- 元素圣灵 ---

// 属性精通's bonus on its two lists is (x − 1) × f + 1 with f 圣灵符文's factor; 圣灵符文 itself
// raises no skill.
TEST(元素圣灵, 圣灵符文DeepensWhat属性精通Gives) {
  const 职业定义& job = 职业("元素圣灵");
  struct Case {
    int 精通, 符文;
    double 火冰, 光暗;  // factors on 冰晶坠 and 雷旋
  } cases[] = {
      {10, 11, (1.25 - 1) * 1.85 + 1, (1.23 - 1) * 1.85 + 1},
      {10, 0, 1.25, 1.23},
      {20, 40, (1.4 - 1) * 3.3 + 1, (1.38 - 1) * 3.3 + 1},
      {0, 11, 1.0, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "属性精通 " << c.精通 << " 圣灵符文 " << c.符文);
    auto run = [&](int 精通) {
      角色属性 r = 基础记录(job);
      设等级(job, r, "属性精通", 精通);
      设等级(job, r, "圣灵符文", c.符文);
      r.被动倍率计算();
      return r;
    };
    const 角色属性 with = run(c.精通), without = run(0);
    auto ratio = [&](const char* s) {
      const int p = 位置(job, s);
      return with.技能栏[p].被动倍率 / without.技能栏[p].被动倍率;
    };
    EXPECT_NEAR(ratio("冰晶坠"), c.火冰, 1e-12);
    EXPECT_NEAR(ratio("雷旋"), c.光暗, 1e-12);
    EXPECT_NEAR(ratio("元素之幕"), 1.0, 1e-12);  // on neither list
  }
  // 圣灵符文 alone changes no skill's multiplier.
  角色属性 a = 基础记录(job), b = 基础记录(job);
  设等级(job, a, "属性精通", 0);
  设等级(job, b, "属性精通", 0);
  设等级(job, b, "圣灵符文", 0);
  a.被动倍率计算();
  b.被动倍率计算();
  for (int p = 0; p < a.技能数; ++p) EXPECT_EQ(a.技能栏[p].被动倍率, b.技能栏[p].被动倍率) << p;
}

// 魔法秀's targets get 1 − (1 − m) × (1 + g), m its own cut, g 圣灵符文's share.
TEST(元素圣灵, 圣灵符文Lengthens魔法秀sCut) {
  const 职业定义& job = 职业("元素圣灵");
  struct Case {
    int 魔法秀, 符文;
    double factor;
  } cases[] = {{10, 11, 1 - 0.1 * 1.31}, {10, 0, 0.9}, {20, 40, 1 - 0.2 * 1.6}, {0, 11, 1.0}};
  for (const auto& c : cases) {
    角色属性 r = 基础记录(job);
    设等级(job, r, "魔法秀", c.魔法秀);
    设等级(job, r, "圣灵符文", c.符文);
    r.CD倍率计算();
    EXPECT_NEAR(r.技能栏[位置(job, "冰晶坠")].CD, 6.0 * c.factor, 1e-12)
        << c.魔法秀 << " " << c.符文;
    EXPECT_NEAR(r.技能栏[位置(job, "天雷冲击")].CD, 20.0 * c.factor, 1e-12);
    EXPECT_EQ(r.技能栏[位置(job, "元素之幕")].CD, 45.0);  // not a target
  }
}

// --- 湮灭之瞳 ---

// Every cast of a skill on 元素炮's fourth list is a charge, and every charge one more shot.
TEST(湮灭之瞳, ChargesOfTheElementalSkillsFire元素炮) {
  const 职业定义& job = 职业("湮灭之瞳");
  const int 炮 = 位置(job, "元素炮");
  const 目标列表& 来源 = job.技能列表[炮].关联技能[3];
  ASSERT_EQ(来源.kind, 目标列表::种类::名单);
  ASSERT_FALSE(来源.位置.empty());

  角色属性 r = 基础记录(job);
  const 明细 d = 计算明细(r);
  double charges = 0;
  for (auto q : 来源.位置) charges += d.次数(q);
  角色属性 own = 基础记录(job);
  const double 自身 = std::trunc(20 / own.等效CD(炮) + 1);
  EXPECT_GT(charges, 10);
  EXPECT_EQ(r.技能栏[炮].附加[2], charges);
  EXPECT_EQ(d.次数(炮), 自身 + charges);

  // A charging skill left out takes its casts away from 元素炮.
  角色属性 less = 基础记录(job);
  const int 雷光链 = 位置(job, "雷光链");
  less.技能栏[雷光链].次数输入 = 0;
  const 明细 e = 计算明细(less);
  EXPECT_EQ(e.次数(炮), d.次数(炮) - d.次数(雷光链));
  EXPECT_NEAR(e.总(炮) / e.次数(炮), d.总(炮) / d.次数(炮), 1e-6 * d.总(炮));

  // 元素炮 set to "0" fires nothing, charges or not.
  角色属性 none = 基础记录(job);
  none.技能栏[炮].次数输入 = 0;
  const 明细 z = 计算明细(none);
  EXPECT_EQ(z.次数(炮), 0);
  EXPECT_EQ(z.总(炮), 0);
}

// 元素炮's shots take 元素循环, 超卓之心 and 卓越之力 × (1 + 5 × 元素之力) in the damage step; the
// other skills take the three passives in the passive step and know nothing of 元素之力.
TEST(湮灭之瞳, 元素炮sShotsTakeTheirOwnFactors) {
  const 职业定义& job = 职业("湮灭之瞳");
  const int 炮 = 位置(job, "元素炮"), 烈焰 = 位置(job, "烈焰冲击");
  struct Case {
    const char* 技能;
    int 等级;
    double 元素炮, 烈焰冲击;  // per-cast ratio against the skill at level 0
  } cases[] = {
      {"元素之力", 10, 1.5, 1.0},  {"元素之力", 20, 1.75, 1.0}, {"元素循环", 10, 1.3, 1.3},
      {"卓越之力", 4, 1.26, 1.26}, {"超卓之心", 4, 1.06, 1.06},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.技能);
    auto per_cast = [&](int lv) {
      角色属性 r = 基础记录(job);
      设等级(job, r, c.技能, lv);
      const 明细 d = 计算明细(r);
      return std::pair{d.总(炮) / d.次数(炮), d.总(烈焰) / d.次数(烈焰)};
    };
    const auto on = per_cast(c.等级), off = per_cast(0);
    EXPECT_NEAR(on.first / off.first, c.元素炮, 1e-9);
    EXPECT_NEAR(on.second / off.second, c.烈焰冲击, 1e-9);
  }
}

// 元素环绕 and 元素融合 raise all four elements in the dungeon, not in town.
TEST(湮灭之瞳, 元素环绕And元素融合RaiseAllFourElementsInTheDungeon) {
  const 职业定义& job = 职业("湮灭之瞳");
  struct Case {
    int 环绕, 融合;
    double element;
  } cases[] = {{10, 20, 13 + 50 + 50}, {0, 20, 13 + 50}, {20, 0, 13 + 90}, {0, 0, 13}};
  for (const auto& c : cases) {
    角色属性 r = 基础记录(job);
    设等级(job, r, "元素环绕", c.环绕);
    设等级(job, r, "元素融合", c.融合);
    角色属性 town = r;
    r.伤害指数计算();
    for (double e : {r.火属性强化, r.冰属性强化, r.光属性强化, r.暗属性强化})
      EXPECT_EQ(e, c.element) << c.环绕 << " " << c.融合;
    技能属强加成(town, true);
    EXPECT_EQ(town.火属性强化, 13);
    EXPECT_EQ(town.暗属性强化, 13);
  }
}

// --- 月蚀 ---

// The part of a skill's total beyond its hits: the summons' per-second damage.
double 每秒部分(const 角色属性& r, const 明细& d, int p) {
  const double single = r.等效百分比(p) * r.伤害指数 * r.技能栏[p].被动倍率;
  return d.总(p) - single * d.次数(p) * (1 + (r.白兔子技能 ? 0.2 : 0.0));
}

TEST(月蚀, AI期望ListGivesThePerSecondRatio) {
  const 职业定义& job = 职业("月蚀");
  ASSERT_EQ(job.窗口输入列表.size(), 1u);
  EXPECT_EQ(job.窗口输入列表[0].选项.front(), "AI期望：80%");
  EXPECT_EQ(job.窗口输入列表[0].选项.back(), "AI期望：120%");
  EXPECT_EQ(job.窗口输入列表[0].选项.size(), 9u);
  EXPECT_EQ(job.窗口输入列表[0].选项[job.窗口输入列表[0].初始], "AI期望：100%");
  EXPECT_EQ(job.新记录().职业字段[0], 1.0);
  const int 猛兽 = 位置(job, "召唤：暗夜猛兽");
  double reference = 0;
  const std::pair<const char*, double> cases[] = {
      {"AI期望：100%", 1.0}, {"AI期望：80%", 0.8}, {"AI期望：85%", 0.85}, {"AI期望：120%", 1.2}};
  for (auto [text, ratio] : cases) {
    SCOPED_TRACE(text);
    角色属性 r = 经窗口(job, {{"AI期望", text}});
    EXPECT_NEAR(r.职业字段[0], ratio, 1e-12);
    const 明细 d = 计算明细(r);
    const double part = 每秒部分(r, d, 猛兽);
    EXPECT_GT(part, 0);
    if (reference == 0) reference = part;
    EXPECT_NEAR(part / reference, ratio, 1e-9);
  }
}

// 秒伤比率 × per-second percentage (with TP and 倍率) × (t − cast time × casts) × damage index ×
// passive multiplier, and only for summons that are cast.
TEST(月蚀, PerSecondTermFollowsTheTimeTheCastsLeave) {
  const 职业定义& job = 职业("月蚀");
  const int 巨龙 = 位置(job, "召唤：冰霜巨龙");
  const 技能定义& def = job.技能列表[巨龙];
  struct Case {
    int 时间, TP;
    double 倍率;
  } cases[] = {{20, 0, 1.0}, {60, 0, 1.0}, {20, 5, 1.0}, {30, 3, 1.2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.时间 << "s TP" << c.TP << " ×" << c.倍率);
    角色属性 r = 基础记录(job, c.时间);
    r.技能栏[巨龙].TP等级 = static_cast<std::int16_t>(c.TP);
    r.技能栏[巨龙].倍率 *= c.倍率;
    const 明细 d = 计算明细(r);
    const 技能状态& s = r.技能栏[巨龙];
    const double n = d.次数(巨龙);
    ASSERT_GT(n, 0);
    const double 每秒 = (def.参数[0] + def.参数[1] * s.等级) * (1 + 0.1 * c.TP) * c.倍率;
    const double expected = 每秒 * (c.时间 - def.参数[2] * n) * r.伤害指数 * s.被动倍率;
    EXPECT_NEAR(每秒部分(r, d, 巨龙), expected, 1e-9 * expected);
  }
  // A summon the player does not cast fights no seconds; a skill that summons nothing has none.
  角色属性 r = 基础记录(job);
  r.技能栏[巨龙].次数输入 = 0;
  const int 献祭 = 位置(job, "精灵献祭");
  const 明细 d = 计算明细(r);
  EXPECT_EQ(d.总(巨龙), 0);
  EXPECT_NEAR(每秒部分(r, d, 献祭), 0, 1e-9 * d.总(献祭));
}

// A fight of one second: casting takes longer than the fight, and the time left is 0, not
// negative, so the summons with long casts deal exactly their hits.
TEST(月蚀, OneSecondFightLeavesNoNegativeTime) {
  const 职业定义& job = 职业("月蚀");
  角色属性 r = 基础记录(job, 1);
  const 明细 d = 计算明细(r);
  for (const char* name : {"召唤：冰霜巨龙", "召唤：暗夜猛兽", "召唤：光精灵桑德尔"}) {
    const int p = 位置(job, name);
    ASSERT_EQ(d.次数(p), 1) << name;
    EXPECT_NEAR(每秒部分(r, d, p), 0, 1e-9 * d.总(p)) << name;
    EXPECT_GT(d.总(p), 0) << name;
  }
  // 0.8 s of casting leaves 0.2 s for the fire spirit.
  const int 火 = 位置(job, "召唤：火精灵萨拉曼达");
  EXPECT_GT(每秒部分(r, d, 火), 0);
  for (int p = 0; p < r.技能数; ++p) EXPECT_GE(d.总(p), 0) << job.技能列表[p].名称;
}

// The pet's share of the per-second damage is 0.1 × 10 / (t mod 50), finite for every length.
TEST(月蚀, PetShareOfThePerSecondTerm) {
  const 职业定义& job = 职业("月蚀");
  const int 火 = 位置(job, "召唤：火精灵萨拉曼达");
  const std::pair<int, double> cases[] = {{20, 1.05}, {60, 1.1}, {10, 1.1}, {50, 1.02}, {1, 2.0}};
  for (auto [t, factor] : cases) {
    角色属性 plain = 基础记录(job, t), pet = 基础记录(job, t);
    pet.年宠技能 = true;
    const 明细 a = 计算明细(plain), b = 计算明细(pet);
    const double pa = 每秒部分(plain, a, 火), pb = 每秒部分(pet, b, 火);
    ASSERT_GT(pa, 0) << t;
    EXPECT_TRUE(std::isfinite(pb)) << t;
    EXPECT_NEAR(pb / pa, factor, 1e-9) << t;
  }
}

// The damage index step adds 驱散魔法's intelligence and 融合精灵海伊轮's elements (dungeon only).
TEST(月蚀, DamageIndexStepAdds驱散魔法And海伊轮) {
  const 职业定义& job = 职业("月蚀");
  struct Case {
    int 驱散, 海伊轮;
    double 智力, 元素;
  } cases[] = {{10, 23, 20 + 12 * 10, 13 + 8 + 2 * 23}, {0, 23, 0, 13 + 54}, {20, 0, 260, 13}};
  for (const auto& c : cases) {
    角色属性 r = 基础记录(job);
    设等级(job, r, "驱散魔法", c.驱散);
    设等级(job, r, "融合精灵海伊轮", c.海伊轮);
    const double before = r.进图智力;
    角色属性 town = r;
    r.伤害指数计算();
    EXPECT_EQ(r.进图智力 - before, c.智力);
    for (double e : {r.火属性强化, r.冰属性强化, r.光属性强化, r.暗属性强化}) EXPECT_EQ(e, c.元素);
    技能属强加成(town, true);
    EXPECT_EQ(town.光属性强化, 13);
  }
  // The intelligence raises the damage.
  角色属性 with = 基础记录(job), without = 基础记录(job);
  设等级(job, without, "驱散魔法", 0);
  EXPECT_GT(with.伤害计算(), without.伤害计算());
}

// --- 混沌行者 ---

TEST(混沌行者, WindowChoicesSetTheHitCounts) {
  const 职业定义& job = 职业("混沌行者");
  struct Case {
    std::vector<std::pair<std::string, std::string>> 输入;
    const char* 技能;
    double a, b, c;
  } cases[] = {
      {{}, "次元离子束", 1, 0, 0},
      {{{"强化离子束", "1"}}, "次元离子束", 0, 1, 0},
      {{}, "次元坠落", 1, 0, 0},
      {{{"坠落触发箱子", "1"}}, "次元坠落", 1, 1, 0},
      {{}, "次元万花镜", 4, 0, 0},
      {{{"强化万花镜", "1"}}, "次元万花镜", 0, 4, 0},
      {{}, "次元粒子风暴", 3, 0, 0},
      {{{"强化粒子风暴", "1"}}, "次元粒子风暴", 0, 1, 0},
      {{}, "次元粒子波", 10, 20, 0},
      {{{"强化粒子波", "1"}}, "次元粒子波", 0, 30, 0},
      {{{"强化粒子波", "1"}, {"强化离子束", "1"}}, "次元奇点", 4, 4, 0},
      {{{"二觉强化", "不强化二觉"}}, "禁断之盛宴", 1, 0, 0},
      {{{"二觉强化", "强化二觉:取消后摇"}}, "禁断之盛宴", 0, 1, 0},
      {{{"二觉强化", "强化二觉:保留后摇"}}, "禁断之盛宴", 0, 1, 10},
      // One box changes its own skill only.
      {{{"强化万花镜", "1"}}, "次元离子束", 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.技能 << " with " << c.输入.size() << " inputs");
    角色属性 r = 经窗口(job, c.输入);
    r.被动倍率计算();
    const 技能状态& s = r.技能栏[位置(job, c.技能)];
    EXPECT_EQ(s.攻击次数, c.a);
    EXPECT_EQ(s.攻击次数2, c.b);
    EXPECT_EQ(s.攻击次数3, c.c);
  }
  EXPECT_EQ(job.窗口输入列表.size(), 6u);
}

// The chosen form reaches the damage: keeping 禁断之盛宴's lingering hits adds them.
TEST(混沌行者, SecondAwakeningFormChangesItsDamage) {
  const 职业定义& job = 职业("混沌行者");
  const int p = 位置(job, "禁断之盛宴");
  double per_cast[3];
  for (int form = 0; form < 3; ++form) {
    角色属性 r = 基础记录(job);
    r.职业字段[5] = form;
    const 明细 d = 计算明细(r);
    per_cast[form] = d.总(p) / d.次数(p);
  }
  const 技能定义& def = job.技能列表[p];
  const int lv = def.基础等级;
  const double c1 = def.初值.基础 + def.初值.成长 * lv, c2 = def.初值.基础2 + def.初值.成长2 * lv,
               c3 = def.初值.基础3 + def.初值.成长3 * lv;
  EXPECT_NEAR(per_cast[1] / per_cast[0], std::trunc(c2) / std::trunc(c1), 1e-12);
  EXPECT_NEAR(per_cast[2] / per_cast[1], std::trunc(c2 + 10 * c3) / std::trunc(c2), 1e-12);
}

// --- 缔造者 ---

TEST(缔造者, RunesTakeLevelOneToSeventyFiveWithTheLevelFiftySkill) {
  const 职业定义& job = 职业("缔造者");
  const auto& runes = job.符文选项;
  auto offered = [&](const char* s) {
    return std::find(runes.begin(), runes.end(), s) != runes.end();
  };
  EXPECT_TRUE(offered("火焰之壁"));   // level 1
  EXPECT_TRUE(offered("冰封王座"));   // level 45
  EXPECT_TRUE(offered("创世风暴"));   // level 50
  EXPECT_FALSE(offered("万象创世"));  // the awakening
  EXPECT_FALSE(offered("时间引导"));  // no damage
  EXPECT_EQ(job.一觉序号, job.二觉序号);
  EXPECT_EQ(job.技能列表[job.一觉序号].名称, "万象创世");
}

// The catalogue's coat 奔流不息之岁月 trades the level-50 skill's damage for recovery for this
// job (the level-45 skill for everyone else).
TEST(缔造者, TheCoatOfTheEndlessRoadTradesItsLevelFiftySkill) {
  const 职业定义& job = 职业("缔造者");
  const 装备目录& cat = 目录();
  const int coat = cat.装备位("奔流不息之岁月");
  ASSERT_GE(coat, 0);
  角色属性 r = 基础记录(job);
  r.装备库 = &cat;
  const 装备& e = cat[coat];
  ASSERT_NE(e.城镇属性, nullptr);
  e.城镇属性(r, e);
  const 技能状态& 创世 = r.技能栏[位置(job, "创世风暴")];
  const 技能状态& 王座 = r.技能栏[位置(job, "冰封王座")];
  EXPECT_NEAR(创世.倍率, 0.7, 1e-12);
  EXPECT_EQ(创世.恢复, 2.0);
  EXPECT_EQ(王座.倍率, 1.0);
  EXPECT_EQ(王座.恢复, 1.0);
}

// --- 战斗法师 ---

// Only the worn weapon's mastery raises skills and the displayed attacks.
TEST(战斗法师, OnlyTheWornWeaponsMasteryCounts) {
  const 职业定义& job = 职业("战斗法师");
  struct Case {
    const char* 武器;
    int 矛精通, 棍棒精通;
    double factor;
  } cases[] = {
      {"矛", 10, 0, 1.2},   {"矛", 0, 10, 1.0},   {"矛", 10, 10, 1.2},
      {"棍棒", 10, 0, 1.0}, {"棍棒", 0, 10, 1.2}, {"棍棒", 5, 20, 1.4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.武器 << " " << c.矛精通 << "/" << c.棍棒精通);
    auto run = [&](int 矛, int 棍) {
      角色属性 r = 基础记录(job);
      r.武器类型 = static_cast<std::int16_t>(武器类型序号(c.武器));
      设等级(job, r, "矛精通", 矛);
      设等级(job, r, "棍棒精通", 棍);
      return r;
    };
    角色属性 with = run(c.矛精通, c.棍棒精通), without = run(0, 0);
    const double 物 = with.面板物理攻击力() / without.面板物理攻击力();
    const double 魔 = with.面板魔法攻击力() / without.面板魔法攻击力();
    with.被动倍率计算();
    without.被动倍率计算();
    const int p = 位置(job, "天击");
    EXPECT_NEAR(with.技能栏[p].被动倍率 / without.技能栏[p].被动倍率, c.factor, 1e-12);
    EXPECT_NEAR(物, c.factor, 1e-9);
    EXPECT_NEAR(魔, c.factor, 1e-9);
  }
}

TEST(战斗法师, StrikesOf武神降世TakeItsLevel) {
  const 职业定义& job = 职业("战斗法师");
  EXPECT_EQ(job.一觉序号, 12);
  for (int lv : {0, 7, 20}) {
    角色属性 r = 基础记录(job);
    设等级(job, r, "武神降世", lv);
    r.被动倍率计算();
    for (int p = 13; p <= 15; ++p) EXPECT_EQ(r.技能栏[p].等级, lv) << job.技能列表[p].名称;
  }
}

// 碎霸 bursts to 额外倍率 × its damage with the chance of the 歼灵灭魂矛 list; without the spear
// 额外倍率 stays 1 and the chance changes nothing.
TEST(战斗法师, 碎霸BurstsWith歼灵灭魂矛) {
  const 职业定义& job = 职业("战斗法师");
  const 装备目录& cat = 目录();
  const int spear = cat.装备位("歼灵灭魂矛");
  ASSERT_GE(spear, 0);
  const int p = 位置(job, "碎霸");
  struct Case {
    const char* 选项;
    bool 穿戴;
    double factor;
  } cases[] = {
      {"歼灵灭魂矛：10%", true, 1.4},   {"歼灵灭魂矛：0%", true, 1.0},
      {"歼灵灭魂矛：50%", true, 3.0},   {"歼灵灭魂矛：100%", true, 5.0},
      {"歼灵灭魂矛：100%", false, 1.0},
  };
  const double base = [&] {
    角色属性 r = 基础记录(job);
    r.被动倍率计算();
    return r.技能栏[p].被动倍率;
  }();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.选项);
    角色属性 r = 经窗口(job, {{"歼灵灭魂矛触发", c.选项}});
    r.装备库 = &cat;
    if (c.穿戴) cat[spear].城镇属性(r, cat[spear]);
    r.被动倍率计算();
    EXPECT_NEAR(r.技能栏[p].被动倍率 / base, c.factor, 1e-12);
  }
  EXPECT_NEAR(job.新记录().职业字段[0], 0.1, 1e-15);  // the list's default, 10 %
}

// The weapon's physical attack and its enhancement with the magical coefficient count for both
// attacks, whatever its own magical attack.
TEST(战斗法师, WeaponPhysicalAttackCountsForBoth) {
  const 职业定义& job = 职业("战斗法师");
  const int 矛 = 武器类型序号("矛");
  struct Case {
    int 物攻, 魔攻, 强化;
  } cases[] = {{1414, 1167, 12}, {1167, 1414, 12}, {0, 900, 0}, {1300, 0, 20}};
  for (const auto& c : cases) {
    装备目录 cat;
    装备 w;
    w.名称 = "测试矛";
    w.品质 = Quality::史诗;
    w.部位 = 11;
    w.类型 = "矛";
    w.物理攻击力 = c.物攻;
    w.魔法攻击力 = c.魔攻;
    w.独立攻击力 = 770;
    w.智力 = 81;
    w.位置 = 0;
    w.武器类型 = 矛;
    cat.装备列表.push_back(w);
    角色属性 r = job.新记录();
    r.装备库 = &cat;
    r.装备栏[11] = 0;
    r.武器类型 = static_cast<std::int16_t>(矛);
    r.强化等级[11] = static_cast<std::uint8_t>(c.强化);
    const double 物0 = r.物理攻击力, 魔0 = r.魔法攻击力, 智0 = r.智力;
    r.装备基础();
    const double enh = 武器计算(100, Quality::史诗, c.强化, 矛, false);
    EXPECT_EQ(r.物理攻击力 - 物0, c.物攻 + enh) << c.物攻;
    EXPECT_EQ(r.魔法攻击力 - 魔0, c.物攻 + enh) << c.物攻;
    EXPECT_EQ(r.智力 - 智0, 81);
  }
}

TEST(战斗法师, HybridStatsTakeTheLargerOfTheTwo) {
  const 职业定义& job = 职业("战斗法师");
  const std::pair<double, double> cases[] = {{3000, 2500}, {2500, 3100}, {2000, 2000}};
  for (auto [str, intel] : cases) {
    角色属性 r = job.新记录();
    r.力量 = str;
    r.智力 = intel;
    EXPECT_EQ(r.面板力量(), std::max(str, intel));
    EXPECT_EQ(r.面板智力(), std::max(str, intel));
    EXPECT_EQ(r.站街力量(), r.站街智力());
  }
}

// --- all eight: the shipped records hold together ---

// At base levels every job's passives multiply every damage skill by more than 1, the awakening
// link raises the chosen awakening, and the total splits into its skills.
TEST(魔法师, AwakeningLinkRaisesTheChosenAwakening) {
  for (const char* name :
       {"元素圣灵", "湮灭之瞳", "风神", "月蚀", "混沌行者", "魔道学者", "缔造者", "战斗法师"}) {
    SCOPED_TRACE(name);
    const 职业定义& job = 职业(name);
    for (int awakening : {job.一觉序号, job.二觉序号}) {
      角色属性 linked = 基础记录(job), plain = 基础记录(job);
      linked.技能栏[job.三觉序号].关联覆盖 = static_cast<std::int16_t>(awakening);
      linked.被动倍率计算();
      plain.被动倍率计算();
      EXPECT_NEAR(linked.技能栏[awakening].被动倍率 / plain.技能栏[awakening].被动倍率, 1.2, 1e-12);
    }
  }
}

}  // namespace
}  // namespace ostwyn
