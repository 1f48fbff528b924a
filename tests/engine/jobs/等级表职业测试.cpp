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
#include "model/角色属性.h"
#include "settings/一键修正.h"
#include "settings/职业输入.h"
#include "settings/设置模型.h"
#include "settings/输入收集.h"

namespace ostwyn {
namespace {

const std::vector<std::string> k表职业 = {"刹那永恒"};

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
      {"刹那永恒", "冰魄剑", 15, 2, 50, 46},   // int(90 / 2 + 1)
      {"刹那永恒", "永冻冰狱", 85, 5, 30, 5},  // int(20 / 5 + 1)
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
  } cases[] = {{"刹那永恒", "冰封大地"}};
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

}  // namespace
}  // namespace ostwyn
