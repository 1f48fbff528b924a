#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>

#include "fixture.h"

namespace ostwyn {
namespace {

using namespace 测试;

constexpr double R1 = 1.5 * 0.04317388498045305;  // reference factor at 主BUFF 1

void 固定指数(角色属性& r) { r.伤害指数 = 1.0; }

// A small sword job: one passive for all, one passive for a named skill that also shortens
// another skill's cooldown, two plain actives, two awakenings and the awakening choice.
职业定义 剑客(bool 固定伤害指数 = true) {
  职业定义 j;
  j.职业名称 = "测试剑客";
  j.技能列表.push_back(被动("剑术精通", 15, 10, 1.0, 0.01));  // × 1.1 on every damage skill
  j.技能列表.push_back(主动("斩击", 5, 10, 1000, 100, 5));    // 2000 %
  j.技能列表.push_back(主动("突刺", 30, 10, 2000, 200, 10));  // 4000 %
  技能定义 强化 = 被动("突刺强化", 20, 5, 1.0, 0.05);         // × 1.25 on 突刺
  强化.关联技能[0] = 目标列表::名单({"突刺"});
  强化.冷却关联技能[0] = 目标列表::名单({"斩击"});
  强化.参数[2] = 0.02;  // cooldown × 0.9
  强化.CD缩减倍率[0] = &线性冷却;
  j.技能列表.push_back(强化);
  j.技能列表.push_back(主动("天斩", 50, 2, 10000, 1000, 100));  // 12000 %
  j.技能列表.push_back(主动("万剑", 85, 2, 20000, 2000, 180));  // 24000 %
  技能定义 抉择 = 被动("觉醒之抉择", 100, 2, 1.1, 0.05);        // × 1.2 on the chosen one
  抉择.关联技能[0] = 目标列表::无();
  j.技能列表.push_back(抉择);
  j.一觉序号 = 4;
  j.二觉序号 = 5;
  j.三觉序号 = 6;
  if (固定伤害指数) j.操作.伤害指数计算 = &固定指数;
  解析(j);
  return j;
}

TEST(伤害计算, TotalsDetailListAndShares) {
  const 职业定义 j = 剑客();
  角色属性 r = 记录(j);
  r.时间输入 = 60;
  角色属性 copy = r;
  std::vector<double> 明细;
  const double total = r.伤害计算(1, &明细);

  // 斩击: CD 5 × 0.9 = 4.5, trunc(60 / 4.5 + 1) = 14 casts of 2000 × 1.1.
  // 突刺: trunc(60 / 10 + 1) = 7 casts of 4000 × 1.1 × 1.25. 天斩, 万剑: one cast each.
  const double want[7][3] = {{0, 0, 0}, {14, 14 * 2200.0, 2200}, {7, 7 * 5500.0, 5500},
                             {0, 0, 0}, {1, 13200, 13200},       {1, 26400, 26400},
                             {0, 0, 0}};
  const double overall = 14 * 2200.0 + 7 * 5500.0 + 13200 + 26400;
  ASSERT_EQ(明细.size(), 4u * 7);
  EXPECT_NEAR(total, overall, 1e-6);
  double shares = 0;
  for (int p = 0; p < 7; ++p) {
    EXPECT_EQ(明细[4 * p], want[p][0]) << p;
    EXPECT_NEAR(明细[4 * p + 1], want[p][1], 1e-6) << p;
    EXPECT_NEAR(明细[4 * p + 2], want[p][2], 1e-6) << p;
    EXPECT_NEAR(明细[4 * p + 3], want[p][1] / overall * 100, 1e-9) << p;
    shares += 明细[4 * p + 3];
  }
  EXPECT_NEAR(shares, 100.0, 1e-9);
  // x = 0 gives the same total on a fresh copy; other flags give no result.
  角色属性 other = copy;
  EXPECT_DOUBLE_EQ(copy.伤害计算(0), total);
  EXPECT_EQ(other.伤害计算(2), 0.0);
}

// Records built without the skill summary read the definitions and must come out the same.
TEST(伤害计算, SummaryAndDefinitionsGiveTheSameEvaluation) {
  职业定义 j = 剑客();
  技能定义 狂暴 = 主动("狂暴", 35, 1, 100, 0, 20);
  狂暴.关联技能[0] = 目标列表::所有();
  狂暴.参数[0] = 1.5;
  狂暴.加成倍率[0] = &线性加成;
  j.技能列表.push_back(狂暴);
  解析(j);
  std::vector<double> out[2];
  for (bool 摘要 : {true, false}) {
    角色属性 r = 记录(j, nullptr, 摘要);
    EXPECT_EQ(r.摘要有效, 摘要);
    r.时间输入 = 60;
    r.技能栏[6].关联覆盖 = 4;
    r.技能等级加成(true, 1, 40, 2);
    r.技能冷却缩减(20, 50, 0.1);
    r.技能恢复加成(1, 30, 0.2);
    r.技能倍率加成(50, 0.15);
    r.加算冷却缩减 = 0.1;
    r.伤害计算(1, &out[摘要]);
    for (int p = 0; p < r.技能数; ++p) out[摘要].push_back(r.技能栏[p].等级);
  }
  EXPECT_EQ(out[0], out[1]);
  EXPECT_GT(out[1][4 * 4 + 1], 0);
}

TEST(伤害计算, ConsumesItsRecordSoASecondRunCountsTwice) {
  const 职业定义 j = 剑客();
  角色属性 r = 记录(j);
  r.时间输入 = 60;
  r.伤害计算(0);
  EXPECT_NEAR(r.技能栏[2].被动倍率, 1.1 * 1.25, 1e-12);
  EXPECT_NEAR(r.技能栏[1].CD, 4.5, 1e-12);
  r.伤害计算(0);
  EXPECT_NEAR(r.技能栏[2].被动倍率, 1.1 * 1.25 * 1.1 * 1.25, 1e-12);
}

TEST(伤害计算, AllTargetsOnlyDamageSkillsAndIncludesTheOwner) {
  职业定义 j = 剑客();
  技能定义 狂暴 = 主动("狂暴", 35, 1, 100, 0, 20);
  狂暴.关联技能[0] = 目标列表::所有();
  狂暴.参数[0] = 1.5;
  狂暴.加成倍率[0] = &线性加成;
  j.技能列表.push_back(狂暴);
  解析(j);
  角色属性 r = 记录(j);
  r.被动倍率计算();
  for (int p = 0; p < r.技能数; ++p) {
    const bool dmg = j.技能列表[p].是否有伤害;
    double want = dmg ? 1.1 * 1.5 : 1.0;
    if (p == 2) want *= 1.25;
    EXPECT_NEAR(r.技能栏[p].被动倍率, want, 1e-12) << j.技能列表[p].名称;
  }
}

TEST(伤害计算, NamedTargetsMayBeSkillsWithoutDamage) {
  职业定义 j = 剑客();
  j.技能列表[3].关联技能[0] = 目标列表::名单({"突刺", "剑术精通"});
  j.技能列表[3].冷却关联技能[0] = 目标列表::名单({"觉醒之抉择"});
  j.技能列表[6].初值.CD = 8;  // a passive may carry a CD that only named links touch
  解析(j);
  角色属性 r = 记录(j);
  r.被动倍率计算();
  r.CD倍率计算();
  EXPECT_DOUBLE_EQ(r.技能栏[0].被动倍率, 1.25);
  EXPECT_NEAR(r.技能栏[2].被动倍率, 1.1 * 1.25, 1e-12);
  EXPECT_DOUBLE_EQ(r.技能栏[6].CD, 8 * 0.9);
  EXPECT_DOUBLE_EQ(r.技能栏[1].CD, 5);
}

TEST(伤害计算, DefinitionErrorsNameJobAndSkill) {
  struct Case {
    const char* what;
    void (*break_it)(职业定义&);
  } cases[] = {
      {"unknown target",
       [](职业定义& j) { j.技能列表[3].关联技能[0] = 目标列表::名单({"不存在的技能"}); }},
      {"missing 加成倍率", [](职业定义& j) { j.技能列表[3].加成倍率[0] = nullptr; }},
      {"missing 加成倍率2", [](职业定义& j) { j.技能列表[3].关联技能[1] = 目标列表::所有(); }},
      {"unknown cooldown target",
       [](职业定义& j) { j.技能列表[3].冷却关联技能[0] = 目标列表::名单({"无名"}); }},
      {"missing CD缩减倍率", [](职业定义& j) { j.技能列表[3].CD缩减倍率[0] = nullptr; }},
      {"\"所有\" among names",
       [](职业定义& j) {
         j.技能列表[3].关联技能[0] = 目标列表::名单({"所有", "突刺"});
       }},
  };
  for (const auto& c : cases) {
    职业定义 j = 剑客();
    c.break_it(j);
    解析(j);
    角色属性 r = 记录(j);
    r.时间输入 = 60;
    try {
      r.伤害计算(0);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const 定义错误& e) {
      const std::string msg = e.what();
      EXPECT_NE(msg.find("测试剑客"), std::string::npos) << c.what << ": " << msg;
      EXPECT_NE(msg.find("突刺强化"), std::string::npos) << c.what << ": " << msg;
    }
  }
}

TEST(伤害计算, AwakeningLinkFollowsTheChoice) {
  struct Case {
    const char* what;
    int link;
    double 天斩, 万剑;
  } cases[] = {
      {"definition list (无)", -1, 1.1, 1.1},
      {"no link", -2, 1.1, 1.1},
      {"first awakening", 4, 1.1 * 1.2, 1.1},
      {"second awakening", 5, 1.1, 1.1 * 1.2},
  };
  const 职业定义 j = 剑客();
  for (const auto& c : cases) {
    角色属性 r = 记录(j);
    r.技能栏[6].关联覆盖 = static_cast<std::int16_t>(c.link);
    r.被动倍率计算();
    EXPECT_NEAR(r.技能栏[4].被动倍率, c.天斩, 1e-12) << c.what;
    EXPECT_NEAR(r.技能栏[5].被动倍率, c.万剑, 1e-12) << c.what;
  }
}

// A job whose level-100 skill deals damage gives it a factor of 0.0; the awakening link must
// not carry that into the chosen awakening, while other jobs keep their link as declared.
TEST(伤害计算, DamagingThirdAwakeningLeavesTheChosenAwakeningIntact) {
  for (bool flag : {true, false}) {
    职业定义 j = 剑客();
    技能定义 终焉 = 主动("终焉", 100, 2, 30000, 3000, 290);
    终焉.加成倍率[0] = &零加成;
    j.技能列表[6] = 终焉;
    j.三觉有伤害 = flag;
    解析(j);
    角色属性 r = 记录(j);
    r.时间输入 = 60;
    r.技能栏[6].关联覆盖 = 5;  // the window links it to the second awakening
    std::vector<double> 明细;
    r.伤害计算(1, &明细);
    if (flag) {
      EXPECT_NEAR(明细[4 * 5 + 1], 26400, 1e-6);
      EXPECT_NEAR(明细[4 * 6 + 1], 36000 * 1.1, 1e-6);  // the level-100 skill's own damage
    } else {
      EXPECT_EQ(明细[4 * 5 + 1], 0.0);
    }
  }
}

double 一技能(double 等效cd常数, double CD, int 时间, double 演出, int 基础次数, int 次数,
              int* casts) {
  职业定义 j;
  j.职业名称 = "测试次数";
  技能定义 d = 主动("连斩", 20, 1, 100, 0, CD);
  d.初值.演出时间 = 演出;
  d.初值.基础释放次数 = static_cast<std::int16_t>(基础次数);
  d.初值.次数输入 = static_cast<std::int16_t>(次数);
  if (等效cd常数 > 0) {
    d.参数[3] = 等效cd常数;
    d.等效CD = [](const 角色属性&, const 技能定义& d, const 技能状态&, int) { return d.参数[3]; };
  }
  j.技能列表.push_back(d);
  j.操作.伤害指数计算 = &固定指数;
  解析(j);
  角色属性 r = 记录(j);
  r.时间输入 = 时间;
  std::vector<double> 明细;
  const double total = r.伤害计算(1, &明细);
  *casts = static_cast<int>(明细[0]);
  return total;
}

TEST(伤害计算, CastCounts) {
  struct Case {
    const char* what;
    double 常数, CD;
    int 时间;
    double 演出;
    int 基础次数, 次数, want;
  } cases[] = {
      {"60 s, CD 7.2", 0, 7.2, 60, 0, 0, -1, 9},
      {"60 s, CD 14.5 / 1 → 14.5", 0, 14.5, 60, 0, 0, -1, 5},
      {"constant 0.85 plus 5 base casts", 0.85, 0, 60, 0, 5, -1, 76},
      {"animation longer than the fight", 0, 10, 1, 2.0, 0, -1, 0},
      {"far longer animation never goes negative", 0, 10, 1, 30.0, 0, -1, 0},
      {"typed count", 0, 10, 60, 0, 0, 12, 12},
      {"count 0", 0, 10, 60, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    int casts = -99;
    const double total = 一技能(c.常数, c.CD, c.时间, c.演出, c.基础次数, c.次数, &casts);
    EXPECT_EQ(casts, c.want) << c.what;
    EXPECT_DOUBLE_EQ(total, 100.0 * c.want) << c.what;
  }
}

TEST(伤害计算, ZeroEffectiveCooldownWithCdCountIsADefinitionError) {
  int casts = 0;
  for (double cd : {0.0, 0.04}) {  // 0.04 rounds to 0.0
    try {
      一技能(0, cd, 60, 0, 0, -1, &casts);
      ADD_FAILURE() << "no error for CD " << cd;
    } catch (const 定义错误& e) {
      EXPECT_NE(std::string(e.what()).find("连斩"), std::string::npos) << e.what();
    }
  }
  EXPECT_NO_THROW(一技能(0, 0.0, 60, 0, 0, 3, &casts));  // a typed count needs no cooldown
  EXPECT_EQ(casts, 3);
}

TEST(伤害计算, PetRabbitAndPotionFactors) {
  struct Case {
    const char* what;
    bool 年宠, 白兔, 秘药;
    int 宠物次数;
    double factor;
  } cases[] = {
      {"none", false, false, false, 3, 1.0},
      {"pet 3 of 9", true, false, false, 3, 1 + 0.1 * 3 / 9},
      {"pet, rabbit and potion", true, true, true, 3, 1 + 0.2 + 1.0 / 30 + 0.12},
      {"rabbit only", false, true, false, 0, 1.2},
      {"pet casts beyond the casts count as all casts", true, false, false, 20, 1.1},
  };
  for (const auto& c : cases) {
    职业定义 j;
    j.职业名称 = "测试宠物";
    技能定义 d = 主动("点刺", 15, 1, 100, 0, 5);
    d.初值.次数输入 = 9;
    d.初值.宠物次数 = static_cast<std::int16_t>(c.宠物次数);
    j.技能列表.push_back(d);
    j.操作.伤害指数计算 = &固定指数;
    解析(j);
    角色属性 r = 记录(j);
    r.年宠技能 = c.年宠;
    r.白兔子技能 = c.白兔;
    r.斗神之吼秘药 = c.秘药;
    EXPECT_NEAR(r.伤害计算(0), 900 * c.factor, 1e-9) << c.what;
  }
}

// The shared index: physical percentage job with 力量 1000 and attack 1000, so P = 5000.
角色属性 指数记录(const 职业定义& j) {
  角色属性 r = 记录(j);
  r.力量 = r.基础力量 = 1000;
  r.物理攻击力 = 1000;
  return r;
}

TEST(伤害指数计算, ElementPercentAndAttackElement) {
  const 职业定义 j = 剑客(false);
  struct Case {
    int 攻击属性;
    double E;
  } cases[] = {{0, 217}, {1, 217}, {2, 162}, {3, 162}, {4, 162}};
  for (const auto& c : cases) {
    角色属性 r = 指数记录(j);
    r.火属性强化 = 200;
    r.冰属性强化 = r.光属性强化 = r.暗属性强化 = 150;
    r.百分比属强 = 0.1;
    r.攻击属性 = c.攻击属性;
    r.伤害指数计算();
    EXPECT_EQ(r.火属性强化, 217);
    EXPECT_EQ(r.冰属性强化, 162);
    EXPECT_EQ(r.光属性强化, 162);
    EXPECT_EQ(r.暗属性强化, 162);
    EXPECT_NEAR(r.伤害指数, 5000 * (1.05 + 0.0045 * c.E) * R1 / 100, 1e-9) << c.攻击属性;
  }
  角色属性 bad = 指数记录(j);
  bad.攻击属性 = 5;
  EXPECT_THROW(bad.伤害指数计算(), 定义错误);
}

TEST(伤害指数计算, IncreaseFactors) {
  const 职业定义 j = 剑客(false);
  const double A = 1.05 + 0.0045 * 13;
  struct Case {
    const char* what;
    void (*set)(角色属性&);
    double D;
  } cases[] = {
      {"nothing", [](角色属性&) {}, 1.0},
      {"damage over time at 0 %", [](角色属性& r) { r.持续伤害 = 0.1, r.持续伤害计算比例 = 10; },
       1.0},
      {"damage over time at 100 %", [](角色属性& r) { r.持续伤害 = 0.1; }, 1.1},
      {"damage over time at 70 %", [](角色属性& r) { r.持续伤害 = 0.1, r.持续伤害计算比例 = 3; },
       1.07},
      {"additional damage", [](角色属性& r) { r.附加伤害 = 0.2; }, 1.2},
      {"elemental additional damage", [](角色属性& r) { r.属性附加 = 0.2; }, 1 + 0.2 * A},
      {"all multiplied",
       [](角色属性& r) {
         r.伤害增加 = 0.5, r.暴击伤害 = 0.3, r.最终伤害 = 0.2, r.技能攻击力 = 1.4;
       },
       1.5 * 1.3 * 1.2 * 1.4},
      {"buff factor", [](角色属性& r) { r.主BUFF = 2.16; }, 2.16},
      {"percent attack", [](角色属性& r) { r.百分比三攻 = 0.25; }, 1.25},
  };
  for (const auto& c : cases) {
    角色属性 r = 指数记录(j);
    c.set(r);
    r.伤害指数计算();
    EXPECT_NEAR(r.伤害指数, 5000 * A * c.D * R1 / 100, 1e-9) << c.what;
  }
}

TEST(伤害指数计算, DamageTypeChoosesStatAndAttack) {
  const 职业定义 j = 剑客(false);
  const double A = 1.05 + 0.0045 * 13;
  struct Case {
    DamageType t;
    double P;
  } cases[] = {
      {DamageType::物理百分比, (1000 / 250.0 + 1) * (1000 + 100)},
      {DamageType::魔法百分比, (1500 / 250.0 + 1) * (900 + 50)},
      {DamageType::物理固伤, (1000 / 250.0 + 1) * (2000 + 10)},
      {DamageType::魔法固伤, (1500 / 250.0 + 1) * (2000 + 10)},
  };
  for (const auto& c : cases) {
    角色属性 r = 记录(j);
    r.伤害类型 = c.t;
    r.力量 = 1000, r.智力 = 1500;
    r.物理攻击力 = 1000, r.进图物理攻击力 = 100;
    r.魔法攻击力 = 900, r.进图魔法攻击力 = 50;
    r.独立攻击力 = 2000, r.进图独立攻击力 = 10;
    r.年宠技能 = r.白兔子技能 = true;  // panel bonuses never enter the index
    r.伤害指数计算();
    EXPECT_NEAR(r.伤害指数, c.P * A * R1 / 100, 1e-9) << 伤害类型名称(c.t);
  }
}

TEST(面板, StrengthWithAndWithoutSystemBuff) {
  const 职业定义 j = 剑客(false);
  struct Case {
    bool 系统奶;
    double 力量, 基础, 进图, 百分比, want;
  } cases[] = {
      {false, 1000.7, 966, 10.6, 0.05, 1061},  // trunc(trunc(1011.3) × 1.05)
      {true, 3000, 966, 0, 0, 3000 + 10409},   // trunc(2034 × 1.35 + 7664) = 10409
      {true, 3000, 966, 100, 0.1, 14859},      // trunc(13509 × 1.1)
  };
  for (const auto& c : cases) {
    角色属性 r = 记录(j);
    r.系统奶 = c.系统奶;
    r.力量 = c.力量, r.基础力量 = c.基础, r.进图力量 = c.进图, r.百分比力智 = c.百分比;
    r.智力 = c.力量, r.基础智力 = c.基础, r.进图智力 = c.进图;
    EXPECT_EQ(r.面板力量(), c.want);
    EXPECT_EQ(r.面板智力(), c.want);
  }
}

double 一点二(const 角色属性&, const 技能定义&, const 技能状态&, int) { return 1.2; }
double 抛出(const 角色属性&, const 技能定义&, const 技能状态&, int) {
  throw std::runtime_error("x");
}

TEST(面板, AttackDisplaysUseSkillMultipliersAndBonuses) {
  职业定义 j = 剑客(false);
  j.技能列表[0].物理攻击力倍率 = &一点二;
  j.技能列表[1].物理攻击力倍率 = &抛出;  // a failing display hook is skipped
  j.技能列表[2].魔法攻击力倍率 = &一点二;
  j.技能列表[3].独立攻击力倍率 = &一点二;
  j.技能列表[4].独立攻击力倍率进图 = &一点二;
  解析(j);
  角色属性 r = 记录(j);
  r.力量 = 1000.9, r.智力 = 1500;
  r.物理攻击力 = 1000, r.进图物理攻击力 = 100;
  r.魔法攻击力 = 900, r.进图魔法攻击力 = 50;
  r.独立攻击力 = 2000, r.进图独立攻击力 = 10;
  r.百分比三攻 = 0.1;
  r.年宠技能 = r.斗神之吼秘药 = r.白兔子技能 = true;
  const double bonus = 1 + 0.1 + 0.12 + 0.2;
  EXPECT_NEAR(r.面板物理攻击力(), 1100 * 1.1 * bonus * 1.2 * (1000 / 250.0 + 1), 1e-6);
  EXPECT_NEAR(r.面板魔法攻击力(), 950 * 1.1 * bonus * 1.2 * (1500 / 250.0 + 1), 1e-6);
  EXPECT_NEAR(r.面板独立攻击力(), 2010 * 1.1 * 1.2 * 1.2, 1e-6);  // no pet/potion/rabbit
  EXPECT_EQ(r.站街力量(), 1000);
  EXPECT_EQ(r.站街物理攻击力倍率(), 1.2);
  EXPECT_EQ(r.站街独立攻击力倍率(), 1.2);  // the dungeon-only hook is not part of the town value
  EXPECT_NEAR(r.站街物理攻击力(), 1200 * (1000 / 250.0 + 1), 1e-9);
  EXPECT_NEAR(r.站街魔法攻击力(), 1080 * (1500 / 250.0 + 1), 1e-9);
  EXPECT_NEAR(r.站街独立攻击力(), 2400, 1e-9);
}

TEST(被动倍率计算, JobSkillsAddDungeonStats) {
  struct Case {
    int 远古, 卡赞;
    double 力量, 智力;
  } cases[] = {
      {-1, -1, 0, 0}, {0, 0, 0, 0}, {3, -1, 0, 45}, {-1, 5, 67, 67}, {20, 20, 313, 313 + 300}};
  const 职业定义 j = 剑客();
  for (const auto& c : cases) {
    角色属性 r = 记录(j);
    r.远古记忆 = c.远古;
    r.刀魂之卡赞 = c.卡赞;
    r.被动倍率计算();
    EXPECT_EQ(r.进图力量, c.力量) << c.远古 << "/" << c.卡赞;
    EXPECT_EQ(r.进图智力, c.智力) << c.远古 << "/" << c.卡赞;
  }
}

TEST(伤害计算, DungeonElementsAndAdditiveCooldown) {
  const 职业定义 j = 剑客();
  角色属性 r = 记录(j);
  r.进图属强 = 30;
  r.加算冷却缩减 = 0.2;
  r.时间输入 = 60;
  r.伤害计算(0);
  EXPECT_EQ(r.火属性强化, 43);
  EXPECT_EQ(r.暗属性强化, 43);
  EXPECT_NEAR(r.技能栏[1].CD, 5 * 0.9 * 0.8, 1e-12);  // multiplicative links, then additive
  EXPECT_NEAR(r.技能栏[2].CD, 8, 1e-12);
  EXPECT_EQ(r.技能栏[0].CD, 0.0);
}

}  // namespace
}  // namespace ostwyn
