#include "model/技能.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace ostwyn {
namespace {

TEST(技能, DefaultsOfTheTwoKinds) {
  const 技能定义 a = 主动技能();
  EXPECT_TRUE(a.是否主动);
  EXPECT_TRUE(a.是否有伤害);
  EXPECT_FALSE(a.是否有护石);
  EXPECT_EQ(a.初值.攻击次数, 1.0);
  EXPECT_EQ(a.初值.攻击次数2, 0.0);
  EXPECT_EQ(a.初值.攻击次数3, 0.0);
  EXPECT_EQ(a.初值.恢复, 1.0);
  EXPECT_EQ(a.初值.倍率, 1.0);
  EXPECT_EQ(a.初值.被动倍率, 1.0);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(a.关联技能[k].kind, 目标列表::种类::无);
    EXPECT_EQ(a.冷却关联技能[k].kind, 目标列表::种类::无);
  }

  const 技能定义 p = 被动技能();
  EXPECT_FALSE(p.是否主动);
  EXPECT_FALSE(p.是否有伤害);
  EXPECT_EQ(p.关联技能[0].kind, 目标列表::种类::所有);
  EXPECT_EQ(p.关联技能[1].kind, 目标列表::种类::无);
  EXPECT_EQ(p.关联技能[2].kind, 目标列表::种类::无);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(p.冷却关联技能[k].kind, 目标列表::种类::无);
}

TEST(技能, LevelBonusClampsAndLeavesUnlearnedSkills) {
  struct Case {
    int level, cap, x, want;
  } cases[] = {
      {10, 20, 3, 13}, {18, 20, 5, 20}, {5, 20, -3, 2},  {2, 20, -7, 0},
      {0, 20, 5, 0},   {0, 20, -1, 0},  {20, 20, 0, 20},
  };
  for (const auto& c : cases) {
    技能定义 d = 主动技能();
    d.等级上限 = c.cap;
    技能状态 s;
    s.等级 = static_cast<std::int16_t>(c.level);
    等级加成(d, s, c.x);
    EXPECT_EQ(s.等级, c.want) << c.level << " + " << c.x;
  }
}

TEST(技能, PercentagePerCast) {
  struct Case {
    const char* what;
    int level, tp;
    double tp成长, 倍率;
    double 基础, 成长, 次数, 基础2, 成长2, 次数2, 基础3, 成长3, 次数3;
    double want;
  } cases[] = {
      {"unlearned", 0, 0, 0, 1, 500, 50, 1, 0, 0, 0, 0, 0, 0, 0},
      {"first component only", 10, 0, 0, 1, 500, 50, 2, 999, 99, 0, 999, 99, 0, 2000},
      {"all three components", 2, 0, 0, 1, 100, 10, 1, 200, 20, 2, 300, 30, 3, 120 + 480 + 1080},
      {"later components only", 1, 0, 0, 1, 900, 90, 0, 100, 10, 3, 0, 0, 0, 330},
      {"TP and multiplier", 10, 3, 0.1, 1.2, 400, 60, 1, 0, 0, 0, 0, 0, 0, 1000 * 1.3 * 1.2},
      {"99.9 truncates to 99", 1, 0, 0, 0.999, 90, 10, 1, 0, 0, 0, 0, 0, 0, 99},
  };
  for (const auto& c : cases) {
    技能定义 d = 主动技能();
    d.TP成长 = c.tp成长;
    技能状态 s;
    s.等级 = static_cast<std::int16_t>(c.level);
    s.TP等级 = static_cast<std::int16_t>(c.tp);
    s.倍率 = c.倍率;
    s.基础 = c.基础, s.成长 = c.成长, s.攻击次数 = c.次数;
    s.基础2 = c.基础2, s.成长2 = c.成长2, s.攻击次数2 = c.次数2;
    s.基础3 = c.基础3, s.成长3 = c.成长3, s.攻击次数3 = c.次数3;
    EXPECT_EQ(共享等效百分比(d, s), std::trunc(c.want)) << c.what;
  }
}

TEST(技能, EffectiveCooldownRoundsTheStoredQuotient) {
  struct Case {
    double cd, 恢复, want;
  } cases[] = {
      {14.5, 2.0, 7.2},   // 7.25, a tie: even digit
      {7.35, 1.0, 7.3},   // stored below the tie
      {45.0, 1.0, 45.0},  //
      {10.0, 1.3, 7.7},   // 7.6923...
      {20.0 * 0.85 * 0.95, 1.0, 16.1},
  };
  for (const auto& c : cases) {
    技能状态 s;
    s.CD = c.cd;
    s.恢复 = c.恢复;
    EXPECT_EQ(共享等效CD(主动技能(), s), c.want) << c.cd << " / " << c.恢复;
  }
}

TEST(技能, RuneEffectsMultiplyAttackAndCooldownAsTheirTextSays) {
  struct Case {
    int index;
    const char* text;
    double 倍率, CD;
  } cases[] = {
      {1, "攻击+5%,CD+3%", 1.05, 1.03}, {2, "CD-4%", 1.0, 0.96},
      {3, "攻击+3%", 1.03, 1.0},        {4, "攻击-3%,CD-6%", 0.97, 0.94},
      {5, "攻击+3%,CD+2%", 1.03, 1.02}, {6, "CD-3%", 1.0, 0.97},
      {7, "攻击+2%", 1.02, 1.0},        {8, "攻击-2%,CD-4%", 0.98, 0.96},
      {9, "攻击+2%,CD+1%", 1.02, 1.01}, {10, "CD-2%", 1.0, 0.98},
      {11, "攻击+1%", 1.01, 1.0},       {12, "攻击-1%,CD-3%", 0.99, 0.97},
  };
  EXPECT_STREQ(符文效果选项[0], "无");
  for (const auto& c : cases) {
    EXPECT_STREQ(符文效果选项[c.index], c.text);
    技能状态 s;
    s.倍率 = 2.0;
    s.CD = 10.0;
    应用符文效果(s, c.index);
    EXPECT_DOUBLE_EQ(s.倍率, 2.0 * c.倍率) << c.text;
    EXPECT_DOUBLE_EQ(s.CD, 10.0 * c.CD) << c.text;
  }
  技能状态 s;
  应用符文效果(s, 0);
  EXPECT_EQ(s.倍率, 1.0);
  EXPECT_EQ(s.CD, 0.0);
}

}  // namespace
}  // namespace ostwyn
