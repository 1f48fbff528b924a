// The three level-table jobs (刹那永恒, 归元气功师男, 风暴骑兵): default levels from the character
// level, percentages read from per-level tables, and each job's own mechanics.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/装备.h"
#include "common/interning.h"
#include "model/职业.h"
#include "jobs/职业库.h"
#include "model/角色属性.h"
#include "settings/一键修正.h"
#include "settings/职业输入.h"
#include "settings/设置模型.h"
#include "settings/输入收集.h"

namespace ostwyn {
namespace {

const std::vector<std::string> k表职业 = {"刹那永恒", "归元气功师男", "风暴骑兵"};

const 职业定义& 职业(const std::string& name) {
  const 职业定义* job = 查找职业(name);
  if (!job) throw std::runtime_error(name + " not in the job table");
  return *job;
}

int 位置(const std::string& job, const std::string& skill) {
  const int p = 职业(job).查找(skill);
  if (p < 0) throw std::runtime_error(job + " has no skill " + skill);
  return p;
}

// A fresh record with every skill at its base level, TP 0 and no casts.
角色属性 基础记录(const std::string& job) {
  角色属性 r = 职业(job).新记录();
  for (int p = 0; p < r.技能数; ++p)
    r.技能栏[p].等级 = static_cast<std::int16_t>(r.定义(p).基础等级);
  return r;
}

技能状态& 技能(角色属性& r, const std::string& skill) {
  return r.技能栏[位置(r.job->职业名称, skill)];
}

// Every damaging skill cast once; the detail of the calculation (4 numbers per skill).
struct 明细结果 {
  std::vector<double> 明细;
  double 每次(int p) const { return 明细[4 * p + 2]; }
  double 合计(int p) const { return 明细[4 * p + 1]; }
};
明细结果 一次计算(角色属性 r) {
  r.时间输入 = 20;
  for (int p = 0; p < r.技能数; ++p)
    if (r.定义(p).是否有伤害) r.技能栏[p].次数输入 = 1;
  明细结果 out;
  r.伤害计算(1, &out.明细);
  return out;
}

std::array<std::int16_t, 部位数> 空装备() {
  std::array<std::int16_t, 部位数> a;
  a.fill(-1);
  return a;
}

// --- the scheme shared by the three ---

TEST(等级表职业, DefaultLevelsFollowTheCharacterLevel) {
  struct Case {
    const char* job;
    const char* skill;
    int 所在等级, 学习间隔, 等级精通, 基础等级;
  } cases[] = {
      {"归元气功师男", "念气环绕：御", 30, 2, 50, 38},  // int(75 / 2 + 1)
      {"归元气功师男", "念气环绕", 30, 2, 30, 30},      // held at its mastery
      {"刹那永恒", "冰魄剑", 15, 2, 50, 46},            // int(90 / 2 + 1)
      {"刹那永恒", "永冻冰狱", 85, 5, 30, 5},           // int(20 / 5 + 1)
      {"风暴骑兵", "加农炮", 15, 2, 50, 46},           {"风暴骑兵", "APG63", 48, 3, 30, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.job) + " " + c.skill);
    const 技能定义& d = 职业(c.job).技能列表[位置(c.job, c.skill)];
    EXPECT_EQ(d.所在等级, c.所在等级);
    EXPECT_EQ(d.学习间隔, c.学习间隔);
    EXPECT_EQ(d.等级精通, c.等级精通);
    EXPECT_EQ(d.基础等级, c.基础等级);
  }
  // Every skill of the three derives its level; none is stated.
  for (const auto& job : k表职业)
    for (const auto& d : 职业(job).技能列表) EXPECT_GT(d.学习间隔, 0) << job << " " << d.名称;
}

// The tables are the game's figures: they start at 0 for an unlearned skill and grow with every
// level, so a mistyped entry (a dropped digit, a swapped pair) shows as a dip.
TEST(等级表职业, TablesGrowWithEveryLevel) {
  for (const auto& job : k表职业) {
    for (const auto& d : 职业(job).技能列表) {
      for (const std::vector<double>* t : {&d.表, &d.表2}) {
        if (t->empty()) continue;
        SCOPED_TRACE(job + " " + d.名称);
        ASSERT_EQ(t->size(), static_cast<std::size_t>(d.等级上限) + 1);
        EXPECT_EQ((*t)[0], 0);
        for (std::size_t L = 2; L < t->size(); ++L) EXPECT_GE((*t)[L], (*t)[L - 1]) << L;
        // Smooth: no level adds more than a quarter of the first level's figure again.
        for (std::size_t L = 2; L < t->size(); ++L)
          EXPECT_LE((*t)[L] - (*t)[L - 1], (*t)[1] * 0.35) << L;
      }
    }
  }
}

// Level bonuses stop at the cap, so the last entry is the highest ever read; the percentage is
// the table entry times the hits, not truncated.
TEST(等级表职业, LevelBonusesStopAtTheLastTableEntry) {
  struct Case {
    const char* job;
    const char* skill;
  } cases[] = {{"刹那永恒", "冰封大地"}, {"归元气功师男", "崩山念气击"}, {"风暴骑兵", "FM92毒刺"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skill);
    角色属性 r = 基础记录(c.job);
    const int p = 位置(c.job, c.skill);
    const 技能定义& d = r.定义(p);
    r.技能栏[p].等级 = static_cast<std::int16_t>(d.等级上限 - 3);
    r.单技能等级加成(技能名号(c.skill), 10);
    EXPECT_EQ(r.技能栏[p].等级, d.等级上限);
    r.技能栏[p].倍率 = 1.1;
    const double want = d.表.back() * r.技能栏[p].攻击次数 * 1.1;
    EXPECT_DOUBLE_EQ(r.等效百分比(p), want);
    EXPECT_NE(want, std::trunc(want));  // a fraction survives
    r.技能栏[p].等级 = 0;
    EXPECT_EQ(r.等效百分比(p), 0);
  }
}

// --- 刹那永恒 ---

// 冰魄剑 shatters (second component) unless 水晶剑 is learned, and that holds for every
// calculation made from the same template.
TEST(刹那永恒, CrystalSwordTakesAwayTheShatterOfIceSword) {
  const int p = 位置("刹那永恒", "冰魄剑");
  const 技能定义& d = 职业("刹那永恒").技能列表[p];
  for (int 水晶剑 : {0, 11, 1}) {
    SCOPED_TRACE(水晶剑);
    角色属性 r = 基础记录("刹那永恒");
    技能(r, "水晶剑").等级 = static_cast<std::int16_t>(水晶剑);
    const int L = r.技能栏[p].等级;
    const double slashes = d.表[L] * 2, shatter = d.表2[L];
    const 明细结果 plain = 一次计算(r);
    // The same per-cast damage without the shatter, whatever the passive multiplier is.
    角色属性 bare = r;
    bare.技能栏[p].攻击次数2 = 0;
    const 明细结果 without = 一次计算(bare);
    ASSERT_GT(without.每次(p), 0);
    const double ratio = plain.每次(p) / without.每次(p);
    EXPECT_NEAR(ratio, 水晶剑 == 0 ? (slashes + shatter) / slashes : 1.0, 1e-12);
    // A second calculation from the template gives the same.
    EXPECT_DOUBLE_EQ(一次计算(r).每次(p), plain.每次(p));
    EXPECT_EQ(r.技能栏[p].攻击次数2, 1);  // the template keeps its shatter
  }
}

TEST(刹那永恒, FrostPathLaysIceStrengthInTheDungeonInTownAndInTheCorrection) {
  const auto 装备 = 空装备();
  for (int L : {10, 3, 0}) {
    SCOPED_TRACE(L);
    角色属性 r = 基础记录("刹那永恒");
    技能(r, "冰霜之径").等级 = static_cast<std::int16_t>(L);
    const double want = 13 + (L == 0 ? 0 : 30 + 4 * L);
    角色属性 dungeon = r;
    dungeon.伤害指数计算();
    EXPECT_EQ(dungeon.冰属性强化, want);
    EXPECT_EQ(dungeon.火属性强化, 13);
    角色属性 town = 设置::站街计算(r, 装备, {});
    EXPECT_EQ(town.冰属性强化, want);
    EXPECT_EQ(town.光属性强化, 13);
    // The correction aims the typed town figure at the highest element, the ice road's included.
    设置::设置模型 m = 设置::初始模型(职业("刹那永恒"), 目录());
    m.一键站街设置输入 = {"", "", "300"};
    const auto out = 设置::面板修正(m, town);
    ASSERT_TRUE(out.已写入);
    EXPECT_EQ(out.修正行[5], std::to_string(static_cast<int>(300 - want)));
  }
  // The ice it lays reaches the damage: more damage with the road than without.
  角色属性 with = 基础记录("刹那永恒"), without = with;
  技能(without, "冰霜之径").等级 = 0;
  with.伤害指数计算();
  without.伤害指数计算();
  EXPECT_GT(with.伤害指数, without.伤害指数);
}

// Each 奔流不息 piece raises its skills' named components by (1 + 10/7 s) / (1 + s), s from the
// level of 冰之技艺; nothing without 冰之技艺, nothing on the other skills.
TEST(刹那永恒, FlowingPiecesRaiseTheirIceCraftComponents) {
  struct Case {
    const char* item;
    std::vector<std::string> raised;  // skills whose components are raised
    bool 第一段, 第二段;
  } cases[] = {
      {"奔流不息之伽蓝", {"极冰绽放"}, true, true},
      {"奔流不息之山川", {"冰魄锤击", "旋冰穿刺"}, true, false},
      {"奔流不息之银河", {"冰魄旋枪"}, true, false},
  };
  const std::vector<std::string> crafts = {"极冰绽放", "冰魄锤击", "旋冰穿刺", "冰魄旋枪",
                                           "冰魄剑"};
  const 装备目录& cat = 目录();
  for (const auto& c : cases) {
    const int item = cat.装备位(c.item);
    ASSERT_GE(item, 0) << c.item;
    for (int 技艺 : {10, 4, 0}) {
      SCOPED_TRACE(std::string(c.item) + " 冰之技艺 Lv" + std::to_string(技艺));
      角色属性 r = 基础记录("刹那永恒");
      技能(r, "冰之技艺").等级 = static_cast<std::int16_t>(技艺);
      r.装备栏[cat[item].部位] = static_cast<std::int16_t>(item);
      角色属性 plain = r;
      plain.装备栏[cat[item].部位] = -1;
      r.装备属性计算();
      plain.装备属性计算();
      const double s = 0.24 + 0.03 * 技艺;
      const double q = 技艺 == 0 ? 1.0 : (1 + 10.0 / 7 * s) / (1 + s);
      for (const auto& name : crafts) {
        const int p = 位置("刹那永恒", name);
        const 技能定义& d = r.定义(p);
        const 技能状态& s0 = plain.技能栏[p];
        const int L = s0.等级;
        const bool raised = std::find(c.raised.begin(), c.raised.end(), name) != c.raised.end();
        const double q1 = raised && c.第一段 ? q : 1.0, q2 = raised && c.第二段 ? q : 1.0;
        // The piece's own effect (a damage or level change) acts alike on both records.
        const double want =
            (d.表[L] * s0.攻击次数 * q1 + d.表2[L] * s0.攻击次数2 * q2) * r.技能栏[p].倍率;
        EXPECT_NEAR(r.等效百分比(p), want, want * 1e-12) << name;
      }
    }
  }
}

TEST(刹那永恒, IceInsightFactorHasTwoSlopesAndIsNotRounded) {
  const int p = 位置("刹那永恒", "冰之领悟");
  const 技能定义& d = 职业("刹那永恒").技能列表[p];
  struct Case {
    int L;
    double want;
  } cases[] = {{0, 1.0},          {1, 1.02 + 0.01},       {7, 1.02 + 0.07},      {10, 1.12},
               {11, 1.12 + 0.02}, {20, 1.12 + 0.02 * 10}, {33, 1.12 + 0.02 * 23}};
  角色属性 r = 基础记录("刹那永恒");
  for (const auto& c : cases) {
    r.技能栏[p].等级 = static_cast<std::int16_t>(c.L);
    EXPECT_EQ(d.加成倍率[0](r, d, r.技能栏[p], r.武器类型), c.want) << c.L;
    EXPECT_EQ(d.魔法攻击力倍率(r, d, r.技能栏[p], r.武器类型), c.want) << c.L;
  }
  // It multiplies every damage skill.
  角色属性 a = 基础记录("刹那永恒"), b = a;
  技能(b, "冰之领悟").等级 = 0;
  a.被动倍率计算();
  b.被动倍率计算();
  const int q = 位置("刹那永恒", "冰川之怒");
  EXPECT_NEAR(a.技能栏[q].被动倍率 / b.技能栏[q].被动倍率, 1.12 + 0.02 * 10, 1e-12);
}

// --- 归元气功师男 ---

// The clones multiply 幻影爆碎: 基础个数 (幻影爆碎's TP level) + 分身's level, none without 分身.
TEST(归元气功师男, ClonesMultiplyPhantomBurstByTPPlusCloneLevel) {
  const int p = 位置("归元气功师男", "幻影爆碎");
  auto 每次 = [&](int 分身, int TP) {
    角色属性 r = 基础记录("归元气功师男");
    技能(r, "分身").等级 = static_cast<std::int16_t>(分身);
    r.技能栏[p].TP等级 = static_cast<std::int16_t>(TP);
    return 一次计算(r).每次(p);
  };
  const double one = 每次(1, 0);  // a single clone
  ASSERT_GT(one, 0);
  struct Case {
    int 分身, TP;
    double clones;
  } cases[] = {{0, 3, 0}, {0, 0, 0}, {10, 3, 13}, {10, 0, 10}, {4, 5, 9}, {1, 5, 6}};
  for (const auto& c : cases)
    EXPECT_NEAR(每次(c.分身, c.TP), one * c.clones, one * 1e-12) << c.分身 << "/" << c.TP;
  // The count is set anew on every passive step: a second step does not add the TP again.
  角色属性 r = 基础记录("归元气功师男");
  技能(r, "分身").等级 = 10;
  r.技能栏[p].TP等级 = 3;
  角色属性 twice = r;
  r.被动倍率计算();
  twice.被动倍率计算();
  twice.被动倍率计算();
  EXPECT_EQ(技能(twice, "分身").附加[2], 技能(r, "分身").附加[2]);
}

// 念气环绕 lends 念气环绕：御 its percentage / 100 and every damage skill its own factor.
TEST(归元气功师男, NenRingFeedsItsGuardAndRaisesEverySkill) {
  const 职业定义& job = 职业("归元气功师男");
  const int ring = 位置("归元气功师男", "念气环绕"), guard = 位置("归元气功师男", "念气环绕：御");
  const int spear = 位置("归元气功师男", "念之战矛");
  const 技能定义& rd = job.技能列表[ring];
  const 技能定义& gd = job.技能列表[guard];
  struct Case {
    int L;
    double 全体;  // factor on every damage skill
  } cases[] = {{10, 1.10}, {25, 1.25}, {26, 1.27}, {30, 1.35}, {41, 1.57}};
  角色属性 off = 基础记录("归元气功师男");
  off.技能栏[ring].等级 = 0;
  off.被动倍率计算();
  EXPECT_EQ(off.技能栏[guard].被动倍率, 0);  // no ring, no guard
  for (const auto& c : cases) {
    SCOPED_TRACE(c.L);
    角色属性 r = 基础记录("归元气功师男");
    r.技能栏[ring].等级 = static_cast<std::int16_t>(c.L);
    r.被动倍率计算();
    EXPECT_NEAR(r.技能栏[spear].被动倍率 / off.技能栏[spear].被动倍率, c.全体, 1e-12);
    const double ringPct = rd.表[c.L];
    EXPECT_NEAR(r.技能栏[guard].被动倍率 / r.技能栏[spear].被动倍率, std::round(ringPct) / 100,
                1e-9);
  }
  // The guard's own percentage: (table + 4 per TP level) × 10.
  角色属性 r = 基础记录("归元气功师男");
  r.技能栏[guard].TP等级 = 3;
  r.技能栏[guard].倍率 = 1.2;
  const int L = r.技能栏[guard].等级;
  EXPECT_DOUBLE_EQ(r.等效百分比(guard), (gd.表[L] + 4 * 3) * 10 * 1.2);
  r.技能栏[guard].等级 = 0;
  EXPECT_EQ(r.等效百分比(guard), 0);
}

// 风雷啸's fixed factors: on the first table where said, on the whole percentage otherwise.
TEST(归元气功师男, WindAndThunderRoarFactors) {
  struct Case {
    const char* skill;
    double f;
    bool 只乘首表, 护石;
    double 倍率;  // the talisman's own factor
  } cases[] = {
      {"狮子吼", 1.6, false, false, 1},         {"螺旋念气场", 1.6, true, false, 1},
      {"念兽：猛虎震地", 1.6, false, false, 1}, {"念兽：猛虎震地", 1.44, false, true, 1.36},
      {"念之战矛", 1.6, false, false, 1},       {"冲云念气场", 1.674, true, false, 1},
      {"奔雷螺旋击", 1.12, false, false, 1},    {"禅语：形灭", 1.6, false, false, 1},
      {"狮子吼", 1.6, false, true, 1.28},       {"螺旋念气场", 1.6, true, true, 1.09},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.skill) + (c.护石 ? " 护石" : ""));
    角色属性 r = 基础记录("归元气功师男");
    const int p = 位置("归元气功师男", c.skill);
    const 技能定义& d = r.定义(p);
    技能状态& s = r.技能栏[p];
    const double cd = s.CD;
    if (c.护石) d.装备护石(s);
    s.TP等级 = 2;
    const int L = s.等级;
    const double second = d.表2.empty() ? 0.0 : d.表2[L] * s.攻击次数2;
    const double want =
        (d.表[L] * s.攻击次数 * c.f + second * (c.只乘首表 ? 1 : c.f)) * 1.2 * c.倍率;
    EXPECT_NEAR(r.等效百分比(p), want, want * 1e-12);
    if (c.护石 && std::string(c.skill) == "螺旋念气场") {
      EXPECT_DOUBLE_EQ(s.CD, cd * 0.83);
    }
  }
}

TEST(归元气功师男, ChargedNenCannonAndItsPassive) {
  const int p = 位置("归元气功师男", "念气波：蓄念炮");
  const int q = 位置("归元气功师男", "蓄念炮");
  const 技能定义& d = 职业("归元气功师男").技能列表[p];
  角色属性 r = 基础记录("归元气功师男");
  r.技能栏[p].TP等级 = 4;
  r.技能栏[p].倍率 = 1.1;
  const int L = r.技能栏[p].等级;
  // The charge takes 7 % and no TP.
  EXPECT_DOUBLE_EQ(r.等效百分比(p), d.表[L] * 1.4 * 1.1 + d.表2[L] * 0.07 * 1.1);
  struct Case {
    int L;
    double f;
  } cases[] = {{0, 2.59}, {1, 2.65}, {10, 3.19}, {20, 3.79}};
  角色属性 base = 基础记录("归元气功师男");
  base.技能栏[q].等级 = 1;
  base.被动倍率计算();
  for (const auto& c : cases) {
    角色属性 x = 基础记录("归元气功师男");
    x.技能栏[q].等级 = static_cast<std::int16_t>(c.L);
    x.被动倍率计算();
    EXPECT_NEAR(x.技能栏[p].被动倍率 / base.技能栏[p].被动倍率, c.f / 2.65, 1e-12) << c.L;
    // Only 念气波：蓄念炮.
    const int other = 位置("归元气功师男", "念气爆");
    EXPECT_EQ(x.技能栏[other].被动倍率, base.技能栏[other].被动倍率);
  }
}

TEST(归元气功师男, DragonTigerRoarRaisesEverySkillEvenUnlearned) {
  const int p = 位置("归元气功师男", "念兽：龙虎啸");
  const int other = 位置("归元气功师男", "崩山念气击");
  struct Case {
    int L;
    double f;
  } cases[] = {{0, 1.02}, {10, 1.12}, {22, 1.24}, {23, 1.26}, {30, 1.40}};
  角色属性 ref = 基础记录("归元气功师男");
  ref.技能栏[p].等级 = 0;
  ref.被动倍率计算();
  for (const auto& c : cases) {
    角色属性 r = 基础记录("归元气功师男");
    r.技能栏[p].等级 = static_cast<std::int16_t>(c.L);
    r.被动倍率计算();
    EXPECT_NEAR(r.技能栏[other].被动倍率 / ref.技能栏[other].被动倍率, c.f / 1.02, 1e-12) << c.L;
    if (c.L > 0) {
      EXPECT_EQ(r.等效百分比(p), 1000);
    }
  }
}

TEST(归元气功师男, DisplayedMagicalAttackCarriesThePartyBuff) {
  角色属性 r = 基础记录("归元气功师男");
  r.魔法攻击力 = 3456.789;
  r.百分比三攻 = 0.12;
  r.白兔子技能 = true;
  const double scale = r.面板智力() / 250 + 1;
  const double shared = 共享::面板魔法攻击力(r) / scale;
  const double want = std::round(shared * 1.43 * 1000) / 1000 * scale;
  EXPECT_NEAR(r.面板魔法攻击力(), want, want * 1e-12);
  EXPECT_NE(r.面板魔法攻击力(), 共享::面板魔法攻击力(r));
}

// The party light strength: typed on the skill page, 86 when the text is no integer, added to
// light strength in the dungeon.
TEST(归元气功师男, PartyLightStrengthLineEdit) {
  const 职业定义& job = 职业("归元气功师男");
  ASSERT_EQ(job.窗口输入列表.size(), 1u);
  EXPECT_EQ(job.窗口输入列表[0].名称, "BUFF属强");
  EXPECT_EQ(job.窗口输入列表[0].初始文本, "86");
  EXPECT_EQ(job.新记录().职业字段[0], 86);
  struct Case {
    const char* text;
    double want;
  } cases[] = {{"86", 86},  {"120", 120}, {" 40 ", 40}, {"0", 0},   {"", 86},
               {"abc", 86}, {"86.5", 86}, {"1e2", 86},  {"12a", 86}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    设置::设置模型 m = 设置::初始模型(job, 目录());
    m.扩展文本 = {c.text};
    角色属性 r = 基础记录("归元气功师男");
    std::vector<std::pair<std::string, std::string>> 消息;
    设置::应用职业输入(m, job, r, 消息);
    EXPECT_TRUE(消息.empty());
    EXPECT_EQ(r.职业字段[0], c.want);
    r.伤害指数计算();
    EXPECT_EQ(r.光属性强化, 13 + c.want);
    EXPECT_EQ(r.冰属性强化, 13);
    // job.ini and --input take the same texts.
    设置::设置模型 typed = 设置::初始模型(job, 目录());
    EXPECT_FALSE(设置::设置职业输入(typed, job, "BUFF属强", c.text).has_value());
    角色属性 t = 基础记录("归元气功师男");
    设置::应用职业输入(typed, job, t, 消息);
    EXPECT_EQ(t.职业字段[0], c.want);
  }
}

// --- 风暴骑兵 ---

// Percentages per cast: M3喷火器's burst from TP 5, the cannon pair, the anti-tank shell and its
// three fragments.
TEST(风暴骑兵, HitsPerCastOfTheTableSkills) {
  struct Case {
    const char* skill;
    int TP;
    double 首表次数, 次表次数;
  } cases[] = {
      {"M3喷火器", 0, 14, 0}, {"M3喷火器", 4, 14, 0}, {"M3喷火器", 5, 15, 0}, {"加农炮", 0, 2, 0},
      {"加农炮", 7, 2, 0},    {"反坦克炮", 0, 1, 3},  {"反坦克炮", 3, 1, 3},  {"量子爆弹", 2, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.skill) + " TP" + std::to_string(c.TP));
    角色属性 r = 基础记录("风暴骑兵");
    const int p = 位置("风暴骑兵", c.skill);
    const 技能定义& d = r.定义(p);
    r.技能栏[p].TP等级 = static_cast<std::int16_t>(c.TP);
    r.技能栏[p].倍率 = 1.05;
    const int L = r.技能栏[p].等级;
    const double second = d.表2.empty() ? 0.0 : d.表2[L] * c.次表次数;
    const double want = (d.表[L] * c.首表次数 + second) * (1 + 0.1 * c.TP) * 1.05;
    EXPECT_NEAR(r.等效百分比(p), want, want * 1e-12);
  }
}

// The heavy-weapon passives: factors on the damage skills and on the displayed physical attack.
TEST(风暴骑兵, HeavyWeaponPassivesRaiseSkillsAndTheDisplayedAttack) {
  struct Case {
    const char* passive;
    int L;
    double 技能, 显示;  // factor on a damage skill, on the displayed physical attack
    bool 只对激光炮;
  } cases[] = {
      {"重火器精通", 10, 1.2 * 1.1, 1.1, false}, {"重火器精通", 3, 1.06 * 1.03, 1.03, false},
      {"APG63", 20, 1.34, 1.34, false},          {"APG63", 5, 1.19, 1.19, false},
      {"蓄电激光炮", 10, 1.75, 1.0, true},       {"蓄电激光炮", 1, 1.30, 1.0, true},
  };
  const int laser = 位置("风暴骑兵", "激光炮"), other = 位置("风暴骑兵", "天启之炮");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.passive) + " Lv" + std::to_string(c.L));
    角色属性 on = 基础记录("风暴骑兵");
    on.物理攻击力 = 2345.5;
    技能(on, c.passive).等级 = static_cast<std::int16_t>(c.L);
    角色属性 off = on;
    技能(off, c.passive).等级 = 0;
    EXPECT_NEAR(on.面板物理攻击力() / off.面板物理攻击力(), c.显示, 1e-7);
    on.被动倍率计算();
    off.被动倍率计算();
    EXPECT_NEAR(on.技能栏[laser].被动倍率 / off.技能栏[laser].被动倍率, c.技能, 1e-12);
    EXPECT_NEAR(on.技能栏[other].被动倍率 / off.技能栏[other].被动倍率, c.只对激光炮 ? 1.0 : c.技能,
                1e-12);
  }
}

// The grenade launcher's talisman: four more casts of two grenades, stronger, on a quarter of
// the cooldown.
TEST(风暴骑兵, GrenadeLauncherTalismanFiresAVolley) {
  const int p = 位置("风暴骑兵", "FM31榴弹发射器");
  auto run = [&](bool talisman) {
    角色属性 r = 基础记录("风暴骑兵");
    r.时间输入 = 20;
    r.技能栏[p].次数输入 = -1;
    if (talisman) r.定义(p).装备护石(r.技能栏[p]);
    明细结果 out;
    r.伤害计算(1, &out.明细);
    return out;
  };
  const 明细结果 plain = run(false), volley = run(true);
  EXPECT_EQ(plain.明细[4 * p], 2);    // int(20 / 15 + 1)
  EXPECT_EQ(volley.明细[4 * p], 10);  // int(20 / 4 + 1 + 4)
  EXPECT_NEAR(volley.每次(p) / plain.每次(p), 2 * 1.18, 1e-12);
  角色属性 r = 基础记录("风暴骑兵");
  r.定义(p).装备护石(r.技能栏[p]);
  EXPECT_EQ(r.等效CD(p), 4.0);
}

// --- the command line ---

struct 命令结果 {
  int status;
  std::string out;
};
命令结果 运行(const std::string& args) {
  // From the runtime folder, where the shipped settings are found.
  const std::string cmd =
      "cd '" + std::string(OSTWYN_RUNTIME_DIR) + "' && ./ostwyn-cli " + args + " 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return {-1, ""};
  std::string out;
  char buf[4096];
  while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  const int st = pclose(p);
  return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, out};
}
bool 有命令() { return std::filesystem::exists(std::string(OSTWYN_RUNTIME_DIR) + "/ostwyn-cli"); }

TEST(等级表职业, SkillsJsonNamesTheLearningRuleOfTableSkills) {
  if (!有命令()) GTEST_SKIP() << "ostwyn-cli not built";
  for (const auto& job : k表职业) {
    SCOPED_TRACE(job);
    const 命令结果 r = 运行("skills " + job + " --json");
    ASSERT_EQ(r.status, 0);
    const auto j = nlohmann::json::parse(r.out);
    const auto& list = j["技能"];
    ASSERT_EQ(list.size(), 职业(job).技能列表.size());
    for (std::size_t p = 0; p < list.size(); ++p) {
      const 技能定义& d = 职业(job).技能列表[p];
      const bool table = !d.表.empty();
      EXPECT_EQ(list[p].contains("学习间隔"), table) << d.名称;
      EXPECT_EQ(list[p].contains("等级精通"), table) << d.名称;
      if (!table) continue;
      EXPECT_EQ(list[p]["学习间隔"], d.学习间隔) << d.名称;
      EXPECT_EQ(list[p]["等级精通"], d.等级精通) << d.名称;
      EXPECT_EQ(list[p]["基础等级"], d.基础等级) << d.名称;
    }
  }
  // Jobs without tables keep their listing as it was.
  const auto other = nlohmann::json::parse(运行("skills 极诣剑影 --json").out);
  for (const auto& s : other["技能"]) EXPECT_FALSE(s.contains("学习间隔")) << s["名称"];
}

TEST(等级表职业, CalcRanksEachFromItsDefaults) {
  if (!有命令()) GTEST_SKIP() << "ostwyn-cli not built";
  for (const auto& job : k表职业) {
    SCOPED_TRACE(job);
    const 命令结果 r = 运行("calc " + job + " --mode 0");
    ASSERT_EQ(r.status, 0);
    const std::string out = "\n" + r.out;
    const auto first = out.find("\n1. ");
    ASSERT_NE(first, std::string::npos);
    EXPECT_GT(std::stod(out.substr(first + 4)), 0);
    EXPECT_NE(out.find("\n100. "), std::string::npos);
  }
}

}  // namespace
}  // namespace ostwyn
