// The three support modules beside 奶妈: their base values, the rows their tables and divisors
// give, what 专属词条计算 passes into which skill, 奶萝's amplifier chain and 垂迹's two bindings
// (also in the dual-outfit case).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "buff/角色属性.h"
#include "jobs/职业库.h"
#include "support.h"

namespace ostwyn::buff {
namespace {

using testing::穿;

const 职业定义& 职业(const char* name) {
  const 职业定义* j = 查找职业(name);
  if (j == nullptr) throw std::logic_error(std::string("no support job ") + name);
  return *j;
}

角色属性 新记录(const char* name) {
  角色属性 r = 职业(name).新记录();
  for (int p = 0; p < r.技能数; ++p) r.技能栏[p].参与 = true;
  return r;
}

int 位(const 角色属性& r, const char* skill) {
  const int p = r.job->查找(skill);
  if (p < 0) throw std::logic_error(std::string("no skill ") + skill);
  return p;
}

// A skill's row at a given level and 适用数值, after the record's fields were passed in.
数据行 行(角色属性 r, const char* skill, int level, double 适用 = 0) {
  r.专属词条计算();
  const int p = 位(r, skill);
  r.技能栏[p].等级 = static_cast<std::int16_t>(level);
  r.技能栏[p].适用数值 = 适用;
  return 结算统计(r.定义(p), r.技能栏[p]);
}

struct 基础值 {
  const char* 职业;
  const char* 武器;
  std::vector<std::string> 系数;
  double 智力, 体力, 精神;
  int 一觉, 三觉;
  const char* 一觉名;
  const char* 主BUFF名;
  const char* 第九;
};

class 基础值Test : public ::testing::TestWithParam<基础值> {};

TEST_P(基础值Test, MatchTheSupportTable) {
  const 基础值& w = GetParam();
  const 职业定义& j = 职业(w.职业);
  EXPECT_EQ(j.武器选项, std::vector<std::string>{w.武器});
  EXPECT_EQ(j.系数类型选择, w.系数);
  EXPECT_EQ(j.防具类型, "板甲");
  EXPECT_EQ(j.防具精通属性, w.系数);
  EXPECT_EQ(j.智力, w.智力);
  EXPECT_EQ(j.体力, w.体力);
  EXPECT_EQ(j.精神, w.精神);
  ASSERT_EQ(j.技能列表.size(), 9u);
  EXPECT_EQ(j.一觉序号, w.一觉);
  EXPECT_EQ(j.三觉序号, w.三觉);
  EXPECT_EQ(j.技能列表[w.一觉].名称, w.一觉名);
  EXPECT_EQ(j.技能列表[w.一觉].所在等级, 50);
  EXPECT_EQ(j.技能列表[8].名称, w.第九);
  // The panels come from the main buff and the first awakening.
  const 角色属性 r = j.新记录();
  ASSERT_TRUE(r.BUFF面板());
  EXPECT_EQ(r.BUFF面板()->first, w.主BUFF名);
  EXPECT_EQ(j.技能列表[j.查找(w.主BUFF名)].所在等级, 30);
  ASSERT_TRUE(r.一觉面板());
  EXPECT_EQ(r.一觉面板()->first, w.一觉名);
  // Tables reach every level up to the cap (完成 checks it; a read at the cap must not throw).
  for (const auto& d : j.技能列表) {
    角色属性 c = r;
    const int p = j.查找(d.名称);
    c.技能栏[p].等级 = static_cast<std::int16_t>(d.等级上限);
    for (double v : 结算统计(d, c.技能栏[p])) EXPECT_TRUE(std::isfinite(v)) << d.名称;
  }
}

INSTANTIATE_TEST_SUITE_P(
    三个辅助, 基础值Test,
    ::testing::Values(
        基础值{
            "奶萝", "扫把", {"智力"}, 969, 0, 0, 5, -1, "开幕！人偶剧场", "禁忌诅咒", "超卓之心"},
        基础值{"BUFF神思者",
               "十字架",
               {"体力", "精神"},
               0,
               958,
               954,
               5,
               -1,
               "天启之珠",
               "荣誉祝福",
               "超卓之心"},
        基础值{"BUFF垂迹圣骑士",
               "十字架",
               {"体力", "精神"},
               0,
               958,
               954,
               5,
               8,
               "天启之珠",
               "荣誉祝福",
               "最后的审判"}),
    [](const auto& info) { return std::to_string(info.index); });

// Each main buff and first awakening scales over its own divisor: at 适用数值 = divisor the
// factor is exactly 2, at twice the divisor exactly 3.
struct 除数 {
  const char* 职业;
  const char* 技能;
  int level;
  double divisor;
  double 力智, 三攻;  // table values at that level (三攻 0: an awakening)
};

class 除数Test : public ::testing::TestWithParam<除数> {};

TEST_P(除数Test, FactorIsStatOverDivisorPlusOne) {
  const 除数& w = GetParam();
  for (int k : {1, 2}) {
    const 数据行 row = 行(新记录(w.职业), w.技能, w.level, w.divisor * k);
    EXPECT_EQ(row[3], w.力智 * (k + 1)) << k;
    EXPECT_EQ(row[4], w.力智 * (k + 1)) << k;
    for (int j = 5; j < 8; ++j) EXPECT_EQ(row[j], w.三攻 * (k + 1)) << k << " " << j;
    EXPECT_EQ(row[0] + row[1] + row[2], 0);
  }
}

INSTANTIATE_TEST_SUITE_P(主BUFF与一觉, 除数Test,
                         ::testing::Values(除数{"奶萝", "禁忌诅咒", 10, 665, 197, 44},
                                           除数{"奶萝", "开幕！人偶剧场", 12, 750, 270, 0},
                                           除数{"BUFF神思者", "荣誉祝福", 10, 630, 196, 43},
                                           除数{"BUFF神思者", "天启之珠", 12, 750, 279, 0},
                                           除数{"BUFF垂迹圣骑士", "荣誉祝福", 10, 630, 196, 43}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(奶萝行, MainBuffTruncatesAfterTheScaling) {
  // 197 × (4000 / 665 + 1) = 1381.96…, 44 × the same = 308.66…
  const 数据行 row = 行(新记录("奶萝"), "禁忌诅咒", 10, 4000);
  EXPECT_EQ(row, (数据行{0, 0, 0, 1381, 1381, 308, 308, 308}));
}

TEST(奶萝专属词条计算, PassesTheIntelligenceFamilyFields) {
  角色属性 r = 新记录("奶萝");
  r.转职被动智力 = 40;
  r.转职被动Lv = 2;
  r.一觉被动力智 = 25;
  r.一觉被动Lv = 1;
  r.BUFFLv = 3;
  r.BUFF力量per = 1.1;
  r.一觉Lv = 2;
  r.一觉力智 = 30;
  r.专属词条计算();
  r.专属词条计算();  // the job passive's bonus accumulates, the awakening passive's is assigned
  const auto& S = r.技能栏;
  EXPECT_EQ(S[位(r, "人偶操纵者")].等级, 31 + 4);
  EXPECT_EQ(S[位(r, "人偶操纵者")].字段[0], 80);
  EXPECT_EQ(S[位(r, "少女的爱")].等级, 20 + 2);
  EXPECT_EQ(S[位(r, "少女的爱")].字段[0], 25);
  EXPECT_EQ(S[位(r, "禁忌诅咒")].等级, 10 + 6);
  EXPECT_DOUBLE_EQ(S[位(r, "禁忌诅咒")].字段[0], 1.1);
  EXPECT_EQ(S[位(r, "开幕！人偶剧场")].等级, 12 + 4);
  EXPECT_EQ(S[位(r, "开幕！人偶剧场")].字段[0], 30);
  const 数据行 own = 结算统计(r.定义(位(r, "人偶操纵者")), S[位(r, "人偶操纵者")]);
  EXPECT_EQ(own[0], 342 + 80);  // table at level 35 plus twice 40
}

// 奶萝's amplifiers by whether each takes part: the curse is raised by 15 % (truncated), then
// 死命召唤 repeats 20 % of the raised curse (truncated).
struct 增幅 {
  bool 偏爱, 召唤;
  double 额外增幅率;
};

class 奶萝增幅Test : public ::testing::TestWithParam<增幅> {};

TEST_P(奶萝增幅Test, CurseRaisedThenRepeated) {
  const 增幅& w = GetParam();
  角色属性 base = 新记录("奶萝");
  穿(base, testing::散搭);
  base.BUFF额外增幅率 = w.额外增幅率;
  base.技能栏[位(base, "小魔女的偏爱")].参与 = w.偏爱;
  base.技能栏[位(base, "死命召唤")].参与 = w.召唤;
  角色属性 raw = base;
  const 数据表 before = raw.数据计算();
  角色属性 r = base;
  const 数据表 t = r.BUFF明细();
  const int 诅咒 = 位(r, "禁忌诅咒"), 召唤 = 位(r, "死命召唤"), 偏爱 = 位(r, "小魔女的偏爱");
  ASSERT_GT(before.行[诅咒][3], 0);
  for (int j = 0; j < 8; ++j) {
    const double main = std::trunc(before.行[诅咒][j] * (w.偏爱 ? 1.15 : 1.0));
    EXPECT_EQ(t.行[诅咒][j], main) << j;
    EXPECT_EQ(t.行[召唤][j], w.召唤 ? std::trunc(main * (0.2 + w.额外增幅率)) : 0) << j;
    EXPECT_EQ(t.行[偏爱][j], 0) << j;
  }
  for (int p = 0; p < r.技能数; ++p)
    if (p != 诅咒 && p != 召唤) {
      EXPECT_EQ(t.行[p], before.行[p]) << p;
    }
}

INSTANTIATE_TEST_SUITE_P(参与, 奶萝增幅Test,
                         ::testing::Values(增幅{false, true, 0}, 增幅{true, true, 0},
                                           增幅{true, false, 0}, 增幅{false, false, 0},
                                           增幅{true, true, 0.05}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(奶萝BUFF计算, FavourAtZeroLeavesTheCurseAndTheCallIsAFifthOfIt) {
  角色属性 r = 新记录("奶萝");
  穿(r, testing::散搭);
  r.技能栏[位(r, "小魔女的偏爱")].参与 = false;
  角色属性 raw = r;
  const 数据表 before = raw.数据计算();
  const 数据表 t = r.BUFF明细();
  const int 诅咒 = 位(r, "禁忌诅咒"), 召唤 = 位(r, "死命召唤");
  EXPECT_EQ(t.行[诅咒], before.行[诅咒]);
  for (int j = 3; j < 8; ++j) {
    EXPECT_GT(t.行[召唤][j], 0) << j;
    EXPECT_EQ(t.行[召唤][j], std::trunc(t.行[诅咒][j] * 0.2)) << j;
  }
}

TEST(神思者行, PassivesOfTheVitalitySpiritFamily) {
  角色属性 r = 新记录("BUFF神思者");
  r.守护徽章per = 0.15;
  r.守护恩赐体精 = 30;
  r.信念光环体精 = 12;
  // 守护恩赐 at 31: 299 vitality, 284 spirit, plus the bonus.
  EXPECT_EQ(行(r, "守护恩赐", 31), (数据行{0, 329, 314, 0, 0, 0, 0, 0}));
  // 守护徽章 at 19: int(183 × 1.15) = 210.
  EXPECT_EQ(行(r, "守护徽章", 19), (数据行{0, 210, 210, 0, 0, 0, 0, 0}));
  // 信念光环 at 20: 411 + 12 for itself and the party.
  EXPECT_EQ(行(r, "信念光环", 20), (数据行{0, 423, 423, 423, 423, 0, 0, 0}));
  // 信仰之翼 at 7: 10 × 24.
  EXPECT_EQ(行(r, "神圣洗礼：信仰之翼", 7), (数据行{0, 240, 240, 0, 0, 0, 0, 0}));
  EXPECT_EQ(行(r, "卓越之力", 4), (数据行{0, 190, 190, 0, 0, 0, 0, 0}));
}

TEST(神思者行, CrossGivesIndependentAttackOnlyInTheThirdAwakeningVersion) {
  // 圣光十字 at 17: 56.
  EXPECT_EQ(行(新记录("BUFF神思者"), "圣光十字", 17), (数据行{0, 0, 0, 0, 0, 56, 56, 0}));
  EXPECT_EQ(行(新记录("BUFF垂迹圣骑士"), "圣光十字", 17), (数据行{0, 0, 0, 0, 0, 56, 56, 56}));
}

TEST(神思者专属词条计算, LevelsAndBonusesReachTheirSkills) {
  for (const char* job : {"BUFF神思者", "BUFF垂迹圣骑士"}) {
    角色属性 r = 新记录(job);
    r.守护恩赐Lv = 2;
    r.守护恩赐体精 = 50;
    r.守护徽章Lv = 1;
    r.守护徽章per = 0.08;
    r.圣光十字Lv = 3;
    r.BUFFLv = 2;
    r.BUFF物攻per = 1.05;
    r.BUFF智力 = 20;
    r.一觉Lv = 1;
    r.一觉力智per = 1.07;
    r.一觉被动Lv = 2;
    r.信念光环体精 = 40;
    r.专属词条计算();
    r.专属词条计算();
    const auto& S = r.技能栏;
    EXPECT_EQ(S[位(r, "守护恩赐")].等级, 31 + 4) << job;
    EXPECT_EQ(S[位(r, "守护恩赐")].字段[0], 100) << job;  // accumulates
    EXPECT_EQ(S[位(r, "守护徽章")].等级, 19 + 2) << job;
    EXPECT_DOUBLE_EQ(S[位(r, "守护徽章")].字段[0], 0.08) << job;  // assigned
    EXPECT_EQ(S[位(r, "圣光十字")].等级, 17 + 6) << job;
    EXPECT_EQ(S[位(r, "荣誉祝福")].等级, 10 + 4) << job;
    EXPECT_DOUBLE_EQ(S[位(r, "荣誉祝福")].字段[2], 1.05) << job;
    EXPECT_EQ(S[位(r, "荣誉祝福")].字段[6], 20) << job;
    EXPECT_EQ(S[位(r, "天启之珠")].等级, 12 + 2) << job;
    EXPECT_DOUBLE_EQ(S[位(r, "天启之珠")].字段[1], 1.07) << job;
    EXPECT_EQ(S[位(r, "信念光环")].等级, 20 + 4) << job;
    EXPECT_EQ(S[位(r, "信念光环")].字段[0], 40) << job;  // assigned
  }
}

TEST(神思者BUFF计算, NoRowIsDerivedFromAnother) {
  角色属性 r = 新记录("BUFF神思者");
  穿(r, testing::散搭);
  角色属性 raw = r;
  const 数据表 before = raw.数据计算();
  const 数据表 t = r.BUFF明细();
  for (int p = 0; p < r.技能数; ++p) EXPECT_EQ(t.行[p], before.行[p]) << p;
}

// 垂迹's bindings: to 天启之珠, 最后的审判 takes over the orb's row × (1.08 + 0.01 L) and the
// orb's row goes to zero; to 信仰之翼, it adds the orb's row × (0.23 + 0.01 L).
struct 绑定 {
  int 选择;
  int level;
  double factor;
  bool 天启留下;
};

class 垂迹绑定Test : public ::testing::TestWithParam<绑定> {};

TEST_P(垂迹绑定Test, FinalJudgementRowFollowsTheBinding) {
  const 绑定& w = GetParam();
  角色属性 base = 新记录("BUFF垂迹圣骑士");
  穿(base, testing::散搭);
  base.觉醒选择状态 = static_cast<std::uint8_t>(w.选择);
  const int 审判 = 位(base, "最后的审判"), 天启 = 位(base, "天启之珠");
  base.技能栏[审判].等级 = static_cast<std::int16_t>(w.level);
  角色属性 raw = base;
  const 数据表 before = raw.数据计算();
  角色属性 r = base;
  const 数据表 t = r.BUFF明细();
  ASSERT_GT(before.行[天启][3], 0);
  for (int j = 0; j < 8; ++j) {
    EXPECT_EQ(t.行[审判][j], std::trunc(before.行[天启][j] * w.factor)) << j;
    EXPECT_EQ(t.行[天启][j], w.天启留下 ? before.行[天启][j] : 0) << j;
  }
  for (int p = 0; p < r.技能数; ++p)
    if (p != 审判 && p != 天启) {
      EXPECT_EQ(t.行[p], before.行[p]) << p;
    }
}

INSTANTIATE_TEST_SUITE_P(两种, 垂迹绑定Test,
                         ::testing::Values(绑定{1, 2, 1.10, false}, 绑定{1, 9, 1.17, false},
                                           绑定{2, 2, 0.25, true}, 绑定{2, 9, 0.32, true}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(垂迹BUFF计算, FinalJudgementNotTakingPartChangesNothing) {
  for (int choice : {1, 2}) {
    角色属性 r = 新记录("BUFF垂迹圣骑士");
    穿(r, testing::散搭);
    r.觉醒选择状态 = static_cast<std::uint8_t>(choice);
    r.技能栏[位(r, "最后的审判")].参与 = false;
    角色属性 raw = r;
    const 数据表 before = raw.数据计算();
    const 数据表 t = r.BUFF明细();
    for (int p = 0; p < r.技能数; ++p) EXPECT_EQ(t.行[p], before.行[p]) << choice << " " << p;
  }
}

TEST(垂迹BUFF计算, SecondAwakeningIsTheDefaultBinding) {
  EXPECT_EQ(职业("BUFF垂迹圣骑士").新记录().觉醒选择状态, 2);
}

TEST(垂迹数据计算, DualOutfitRanksByTheBindingsBonusAndStoresTheOrbsValue) {
  // The mix's alternatives: unchanged (最后的审判 Lv4), coat (Lv3), trousers (Lv3, the strongest
  // orb), shoes (Lv4).
  for (int choice : {1, 2}) {
    角色属性 base = 新记录("BUFF垂迹圣骑士");
    穿(base, testing::散搭, testing::散搭标签);
    base.觉醒选择状态 = static_cast<std::uint8_t>(choice);
    const int 审判 = 位(base, "最后的审判"), 天启 = 位(base, "天启之珠");
    角色属性 single = base;
    const 数据表 normal = single.数据计算();
    // The alternatives as the job ranks them.
    const 替换结果 alt = 装备替换(base);
    ASSERT_EQ(alt.n, 4);
    double best = -1, stored = 0;
    int level = 0;
    std::string text;
    for (int i = 0; i < alt.n; ++i) {
      角色属性 a = alt.列表[i];
      a.装备属性计算();
      a.适用数值计算();
      const int L = a.技能栏[审判].等级;
      const double rate = (choice == 1 ? 0.08 : 0.23) + 0.01 * L;
      const double v = 结算统计(a.定义(天启), a.技能栏[天启])[3] * rate;
      if (v > best) best = v, stored = v / rate, level = L, text = a.切换文本();
    }
    角色属性 dual = base;
    dual.双装备模式 = true;
    const 数据表 t = dual.BUFF明细();
    EXPECT_EQ(dual.切换文本(), text) << choice;
    EXPECT_EQ(dual.技能栏[审判].等级, level) << choice;
    // Switching the coat or the trousers costs 最后的审判 a level: bound to the orb, whose bonus
    // is small, that level outweighs the trousers' stronger orb; bound to the wings it does not.
    EXPECT_EQ(dual.切换文本(), choice == 1 ? "无" : "下装：时空漩涡护腿 → 魔法师[---]的护腿");
    EXPECT_EQ(level, choice == 1 ? 4 : 3);
    const double f = (choice == 1 ? 1.08 : 0.23) + 0.01 * level;
    EXPECT_EQ(t.行[审判][3], std::trunc(stored * f)) << choice;
    EXPECT_EQ(t.行[审判][4], std::trunc(stored * f)) << choice;
    for (int j : {5, 6, 7}) EXPECT_EQ(t.行[审判][j], 0) << choice;
    EXPECT_EQ(t.行[天启][3], choice == 1 ? 0 : stored) << choice;
    EXPECT_GE(stored, normal.行[天启][3]) << choice;
    for (int p = 0; p < dual.技能数; ++p)
      if (p != 审判 && p != 天启) {
        EXPECT_EQ(t.行[p], normal.行[p]) << choice << " " << p;
      }
  }
}

}  // namespace
}  // namespace ostwyn::buff
