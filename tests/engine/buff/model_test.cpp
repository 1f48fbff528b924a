// The buff model: the ranking value, the 奶妈 rows and their scaling, the equipment base stats,
// the dungeon stats, talismans and level bonuses.
#include <gtest/gtest.h>

#include <cmath>

#include "buff/角色属性.h"
#include "support.h"

namespace ostwyn::buff {
namespace {

using testing::新奶妈;
using testing::穿;

数据表 一行(double S, double I, double P, double M, double D) {
  数据表 t;
  t.n = 1;
  t.行[0] = {0, 0, 0, S, I, P, M, D};
  return t;
}

TEST(提升率计算, EmptyTableIsExactlyOneHundred) {
  角色属性 r = 新奶妈();
  EXPECT_EQ(r.提升率计算(数据表{}), 100.0);
  数据表 zeros;
  zeros.n = 8;
  EXPECT_EQ(r.提升率计算(zeros), 100.0);
}

// base = 5000 + 4050 × 1.35 + 7664 = 18131.5 under the defaults.
struct 排行例 {
  排行 type;
  double S, I, P, M, D;
  double expected;
};
class 排行类型Test : public ::testing::TestWithParam<排行例> {};

TEST_P(排行类型Test, CountsOnlyItsOwnSums) {
  const 排行例& c = GetParam();
  角色属性 r = 新奶妈();
  r.排行类型 = c.type;
  EXPECT_NEAR(r.提升率计算(一行(c.S, c.I, c.P, c.M, c.D)), c.expected, 5e-4);
}

constexpr double 基 = 18131.5;
INSTANTIATE_TEST_SUITE_P(四种, 排行类型Test,
                         ::testing::Values(排行例{排行::物理百分比, 1000, 7, 500, 9, 11, 124.357},
                                           排行例{排行::魔法百分比, 7, 1000, 9, 500, 11, 124.357},
                                           排行例{排行::物理固伤, 1000, 7, 9, 11, 500,
                                                  (基 + 1000) * 3300 / (基 * 2800) * 100},
                                           排行例{排行::魔法固伤, 7, 1000, 9, 11, 500,
                                                  (基 + 1000) * 3300 / (基 * 2800) * 100},
                                           排行例{排行::物理百分比, 0, 1000, 0, 500, 500, 100.0}));

TEST(提升率计算, ReferenceDealerChangesTheBase) {
  角色属性 r = 新奶妈();
  r.C力智 = 3000;
  r.C三攻 = 2000;
  const double base = 3000 + 2050 * 1.35 + 7664;
  EXPECT_DOUBLE_EQ(r.提升率计算(一行(1000, 0, 500, 0, 0)),
                   (base + 1000) * 2500 / (base * 2000) * 100);
}

// 奶妈's rows at fixed levels and 适用数值, with the neutral bonuses 专属词条计算 pushes.
class 奶妈行 : public ::testing::Test {
 protected:
  角色属性 r = 新奶妈();
  void SetUp() override { r.专属词条计算(); }
  数据行 行(int p, int 等级, double 适用) {
    r.技能栏[p].等级 = static_cast<std::int16_t>(等级);
    r.技能栏[p].适用数值 = 适用;
    return 结算统计(r.定义(p), r.技能栏[p]);
  }
};

TEST_F(奶妈行, MainBuffAtLevelTenScalesOn4000) {
  const 数据行 row = 行(1, 10, 4000);
  EXPECT_EQ(row, (数据行{0, 0, 0, 1461, 1461, 318, 318, 318}));
}

TEST_F(奶妈行, FirstAwakeningAtLevelTwelveScalesOn4000) {
  EXPECT_EQ(行(4, 12, 4000), (数据行{0, 0, 0, 1798, 1798, 0, 0, 0}));
}

TEST_F(奶妈行, PassivesGiveOwnIntelligenceAndTheFaithPassiveAlsoTheParty) {
  EXPECT_EQ(行(0, 31, 0)[0], 313);
  EXPECT_EQ(行(5, 11, 0)[0], 250);
  EXPECT_EQ(行(6, 4, 0)[0], 190);
  EXPECT_EQ(行(7, 1, 0)[0], 40);
  EXPECT_EQ(行(3, 20, 0), (数据行{442, 0, 0, 442, 442, 0, 0, 0}));
}

TEST_F(奶妈行, MainBuffMultiplierAndAdditionApplyBeforeTheScaling) {
  r.BUFF力量per = 1.1;
  r.BUFF物攻 = 10;
  r.专属词条计算();
  const 数据行 row = 行(1, 10, 4000);
  const double k = 4000.0 / 675 + 1;
  EXPECT_EQ(row[3], std::trunc(std::round(211 * 1.1 * 1000) / 1000 * k));
  EXPECT_EQ(row[4], 1461);
  EXPECT_EQ(row[5], std::trunc(56 * k));
  EXPECT_EQ(row[6], 318);
}

// The whole calculation with levels and 适用数值 fixed through the record's own inputs.
TEST(奶妈BUFF计算, AmplifierIsAQuarterOfTheMainBuffTruncated) {
  角色属性 r = 新奶妈();
  r.系数类型 = 系数::无;  // keeps 适用数值 as set below
  r.技能栏[1].适用数值 = 4000;
  const 数据表 t = r.BUFF明细();
  EXPECT_EQ(t.行[1][3], 1461);
  EXPECT_EQ(t.行[1][5], 318);
  EXPECT_EQ(t.行[2], (数据行{0, 0, 0, 365, 365, 79, 79, 79}));
}

struct 参与例 {
  bool 主, 增幅;
  bool 增幅行为零;
};
class 勇气圣歌参与 : public ::testing::TestWithParam<参与例> {};
TEST_P(勇气圣歌参与, RowFollowsItsInputAndTheMainBuff) {
  角色属性 r = 新奶妈();
  r.技能栏[1].参与 = GetParam().主;
  r.技能栏[2].参与 = GetParam().增幅;
  const 数据表 t = r.BUFF明细();
  const bool zero = t.行[2] == 数据行{};
  EXPECT_EQ(zero, GetParam().增幅行为零);
  if (GetParam().主) {
    EXPECT_GT(t.行[1][3], 0);
  }
}
INSTANTIATE_TEST_SUITE_P(组合, 勇气圣歌参与,
                         ::testing::Values(参与例{true, true, false}, 参与例{true, false, true},
                                           参与例{false, true, true}, 参与例{false, false, true}));

TEST(奶妈BUFF计算, ExtraAmplificationRateRaisesTheAmplifier) {
  角色属性 r = 新奶妈();
  r.BUFF额外增幅率 = 0.05;
  const 数据表 t = r.BUFF明细();
  for (int j = 3; j < 8; ++j) EXPECT_EQ(t.行[2][j], std::trunc(t.行[1][j] * 0.3)) << j;
}

TEST(奶妈专属词条计算, PassiveBonusAccumulatesWhileTheFaithBonusIsAssigned) {
  角色属性 r = 新奶妈();
  r.转职被动智力 = 100;
  r.一觉被动力智 = 50;
  r.专属词条计算();
  r.专属词条计算();
  EXPECT_EQ(r.技能栏[0].字段[0], 200);  // 额外智力 +=
  EXPECT_EQ(r.技能栏[3].字段[0], 50);   // 额外力智 :=
}

TEST(奶妈专属词条计算, LevelBonusesClampAtTheCapAndLeaveUnlearnedSkills) {
  角色属性 r = 新奶妈();
  r.BUFFLv = 100;
  r.一觉Lv = 3;
  r.技能栏[4].等级 = 0;
  r.专属词条计算();
  EXPECT_EQ(r.技能栏[1].等级, 40);
  EXPECT_EQ(r.技能栏[4].等级, 0);
  // The capped level reads the table's last entry.
  r.技能栏[1].适用数值 = 0;
  EXPECT_EQ(结算统计(r.定义(1), r.技能栏[1])[3], 478);
}

TEST(适用数值计算, MainBuffScalesOnDungeonIntelligencePlusItsOwnPanel) {
  角色属性 r = 新奶妈();
  r.进图智力 = 300;
  r.BUFF适用面板 = 200;
  r.适用数值计算();
  // Own intelligence from the passives taking part: 启示圣歌 31, 虔诚信念 20, 大天使 11, 卓越 4,
  // 超卓 1.
  const double own = 952 + 313 + 442 + 250 + 190 + 40;
  EXPECT_DOUBLE_EQ(r.进图智力, 300 + own);
  EXPECT_DOUBLE_EQ(r.技能栏[1].适用数值, 200 + 300 + own);
  EXPECT_DOUBLE_EQ(r.技能栏[4].适用数值, 300 + own);
  EXPECT_DOUBLE_EQ(r.技能栏[2].适用数值, 300 + own);
}

TEST(适用数值计算, PercentageRaisesDungeonVitalityAndSpiritOnly) {
  角色属性 r = 新奶妈(false);
  r.体力 = 1000;
  r.精神 = 500;
  r.百分比体精 = 0.1;
  r.适用数值计算();
  EXPECT_DOUBLE_EQ(r.进图智力, 952);
  EXPECT_DOUBLE_EQ(r.进图体力, 1100);
  EXPECT_DOUBLE_EQ(r.进图精神, 550);
}

struct 防具例 {
  系数 type;
  bool 神话;
  double 智, 体, 精;
};
class 装备基础Test : public ::testing::TestWithParam<防具例> {};
TEST_P(装备基础Test, ArmourGivesTheCoefficientStatAndAMythicTopOneMore) {
  const 防具例& c = GetParam();
  角色属性 r = 新奶妈(false);
  r.智力 = r.体力 = r.精神 = 0;
  r.精通智力 = false;
  r.系数类型 = c.type;
  穿(r, {c.神话 ? "大魔法师[---]的长袍" : "魔法师[---]的长袍"});
  r.装备基础();
  EXPECT_DOUBLE_EQ(r.智力, c.智);
  EXPECT_DOUBLE_EQ(r.体力, c.体);
  EXPECT_DOUBLE_EQ(r.精神, c.精);
}
INSTANTIATE_TEST_SUITE_P(系数, 装备基础Test,
                         ::testing::Values(防具例{系数::智力, false, 697, 0, 0},
                                           防具例{系数::智力, true, 698, 0, 0},
                                           防具例{系数::体力, false, 0, 215, 0},
                                           防具例{系数::体力, true, 0, 216, 0},
                                           防具例{系数::精神, true, 0, 0, 0}));

TEST(装备基础, MasteryAmplificationAndOwnStats) {
  角色属性 r = 新奶妈(false);
  r.智力 = 0;
  穿(r, {"魔法师[---]的长袍", "军神的遗书", "圣者的慈悲"});
  r.强化等级[0] = 12;
  r.是否增幅[0] = 1;
  r.强化等级[9] = 10;
  r.装备基础();
  const double mastery = ostwyn::精通体力(100, Quality::史诗, 12, 0);
  const double sub = 左右计算(100, Quality::史诗, 10);
  const double amp = 增幅计算(100, Quality::史诗, 12);
  EXPECT_DOUBLE_EQ(r.智力, 697 + 2 * mastery + sub + amp + 146 + 81);
  EXPECT_DOUBLE_EQ(r.体力, sub + 46 + 97);
  EXPECT_DOUBLE_EQ(r.精神, sub + 46 + 97);
}

TEST(护石计算, EachSlotMultipliesTheMainBuffStats) {
  角色属性 r = 新奶妈();
  r.护石计算(护石序号("buff力智增加量+4%"));
  r.护石计算(护石序号("buff力智增加量+4%"));
  EXPECT_DOUBLE_EQ(r.BUFF力量per, 1.04 * 1.04);
  EXPECT_DOUBLE_EQ(r.BUFF智力per, 1.04 * 1.04);
  r.护石计算(护石序号("无"));
  r.护石计算(护石序号("其它"));
  EXPECT_DOUBLE_EQ(r.BUFF力量per, 1.04 * 1.04);
  EXPECT_DOUBLE_EQ(r.BUFF物攻per, 1.0);
}

TEST(技能等级加成, RangeKindAndTruncation) {
  角色属性 r = 新奶妈();
  r.技能等级加成(true, 30, 50, 1.9);
  EXPECT_EQ(r.技能栏[1].等级, 11);  // active, 30
  EXPECT_EQ(r.技能栏[2].等级, 25);  // active, 35
  EXPECT_EQ(r.技能栏[3].等级, 20);  // passive: untouched
  EXPECT_EQ(r.技能栏[4].等级, 13);  // active, 50
  r.技能等级加成(false, 95, 95, 20);
  EXPECT_EQ(r.技能栏[6].等级, 24);
  EXPECT_EQ(r.技能栏[7].等级, 11);  // capped
}

TEST(站街计算, OnlyTownSkillsAddTheirIntelligence) {
  角色属性 r = 新奶妈();
  r.站街计算();
  EXPECT_DOUBLE_EQ(r.智力, 952 + 313 + 250 + 190 + 40);
}

TEST(面板, MainBuffAndAwakeningBeforeScaling) {
  角色属性 r = 新奶妈();
  r.BUFF力量per = 1.5;
  r.一觉力智 = 16;
  r.一觉力智per = 1.1;
  r.专属词条计算();
  const auto b = r.BUFF面板();
  ASSERT_TRUE(b);
  EXPECT_EQ(b->first, "勇气祝福");
  EXPECT_EQ(b->second, (std::vector<int>{316, 211, 46, 46, 46}));  // 316.5 rounds to even
  const auto a = r.一觉面板();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->first, "圣光天启");
  EXPECT_EQ(a->second, (std::vector<int>{330, 330}));
}

TEST(BUFF计算, OneCopyPerEvaluationTwiceCountsTwice) {
  角色属性 a = 新奶妈(), b = 新奶妈();
  穿(a, {"圣者的慈悲"});
  穿(b, {"圣者的慈悲"});
  const double once = a.BUFF计算();
  b.BUFF计算();
  EXPECT_GT(b.BUFF计算(), once);  // a second run on the same copy grows everything
}

}  // namespace
}  // namespace ostwyn::buff
