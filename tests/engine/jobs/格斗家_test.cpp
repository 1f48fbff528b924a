// The fighter jobs' own mechanics: the female street fighter's poison (毒神绝, 归元街霸女), the
// female nen master's clones, quick release and party light (念帝, 归元气功师女), the grappler's
// throw mastery (归元柔道家男) and the male striker's second gear and whole-point attack display
// (归元散打男). Base values, counts and the end-to-end run are checked for every job elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/装备.h"
#include "common/rounding.h"
#include "jobs/共用/街霸.h"
#include "jobs/职业库.h"
#include "model/职业.h"
#include "model/角色属性.h"
#include "settings/职业输入.h"
#include "settings/设置模型.h"

namespace ostwyn {
namespace {

namespace 街霸 = jobs::街霸;

const 职业定义& 职业(const std::string& name) {
  const 职业定义* job = 查找职业(name);
  if (!job) throw std::runtime_error(name + " not in the job table");
  return *job;
}

int 位置(const 职业定义& job, const std::string& skill) {
  const int p = job.查找(skill);
  if (p < 0) throw std::runtime_error(job.职业名称 + " has no skill " + skill);
  return p;
}

// A fresh record with every skill at its base level and TP 0.
角色属性 基础记录(const 职业定义& job) {
  角色属性 r = job.新记录();
  for (int p = 0; p < r.技能数; ++p)
    r.技能栏[p].等级 = static_cast<std::int16_t>(r.定义(p).基础等级);
  return r;
}

// A record at base levels that the job's inputs were applied to, as input collection applies
// them after its shared part, from a new window's values changed by `inputs`.
角色属性 收集(const 职业定义& job, const std::vector<std::pair<std::string, std::string>>& inputs) {
  设置::设置模型 m = 设置::初始模型(job, 目录());
  for (const auto& [name, value] : inputs) {
    const auto err = 设置::设置职业输入(m, job, name, value);
    EXPECT_FALSE(err.has_value()) << (err ? *err : "");
  }
  角色属性 r = 基础记录(job);
  std::vector<std::pair<std::string, std::string>> messages;
  设置::应用职业输入(m, job, r, messages);
  EXPECT_TRUE(messages.empty());
  return r;
}

// Totals per skill of one calculation: the damaging skills cast by cooldown over 60 s.
std::vector<double> 明细(角色属性 r) {
  r.时间输入 = 60;
  for (int p = 0; p < r.技能数; ++p)
    if (r.定义(p).是否有伤害) r.技能栏[p].次数输入 = -1;
  std::vector<double> d;
  r.伤害计算(1, &d);
  return d;
}

const char* const k街霸[] = {"毒神绝", "归元街霸女"};
const char* const k念气[] = {"念帝", "归元气功师女"};

// --- 毒神绝, 归元街霸女 ---

TEST(街霸, PercentageAddsTheFourDamageOverTimeComponents) {
  struct Case {
    const char* 技能;
    int 等级, TP;
    int 附加位;  // a component multiplier set to 2 (-1: none)
    double 倍率;
    double expected;
  } cases[] = {
      // 3 × (150 + 17 L) + (520 + 58.8 L) poison + (8 + 0.9 L) coating
      {"毒针", 10, 0, -1, 1.0, 2085},
      {"毒针", 10, 7, -1, 1.0, 3544},  // 2085 × 1.7
      {"毒针", 10, 0, 街霸::中毒倍率, 1.0, 3193},
      {"毒针", 10, 0, 街霸::涂毒倍率, 1.0, 2102},
      {"毒针", 10, 0, -1, 2.0, 4170},
      {"毒针", 0, 7, -1, 1.0, 0},
      // 1180 + 133.3 L + bleed (380 + 43 L) + coating (20 + 2.26 L)
      {"砖袭", 10, 0, -1, 1.0, 3365},
      {"砖袭", 10, 0, 街霸::出血倍率, 1.0, 4175},
      // 29000 + 3277 L + burn (12000 + 1356 L) + coating (330 + 37.3 L)
      {"毒龙破", 1, 0, -1, 1.0, 46000},
      {"毒龙破", 1, 0, 街霸::灼烧倍率, 1.0, 59356},
  };
  for (const char* name : k街霸) {
    const 职业定义& job = 职业(name);
    SCOPED_TRACE(name);
    EXPECT_EQ(job.每技能附加数, 街霸::附加数);
    for (const auto& c : cases) {
      角色属性 r = job.新记录();
      const int p = 位置(job, c.技能);
      for (int k : {街霸::中毒倍率, 街霸::出血倍率, 街霸::灼烧倍率, 街霸::涂毒倍率})
        EXPECT_EQ(r.附加(p, k), 1.0) << c.技能;
      r.技能栏[p].等级 = static_cast<std::int16_t>(c.等级);
      r.技能栏[p].TP等级 = static_cast<std::int16_t>(c.TP);
      r.技能栏[p].倍率 = c.倍率;
      if (c.附加位 >= 0) r.附加(p, c.附加位) = 2;
      EXPECT_EQ(r.等效百分比(p), c.expected) << c.技能 << " Lv" << c.等级;
    }
  }
}

// The definitions keep each component's 基础 + 成长 × 等级 per level (poison, bleed, burn) or its
// two numbers (coating): at every level the percentage is the one the declared numbers give.
TEST(街霸, ComponentsFollowTheirDeclaredNumbersAtEveryLevel) {
  struct Case {
    const char* 技能;
    int 附加位;  // the component besides the coating, -1 for none
    double 基础, 成长, 涂毒基础, 涂毒成长;
  } cases[] = {
      {"毒针", 街霸::中毒倍率, 520, 58.8, 8, 0.9},
      {"砖袭", 街霸::出血倍率, 380, 43, 20, 2.26},
      {"毒龙破", 街霸::灼烧倍率, 12000, 1356, 330, 37.3},
      {"天罗地网", -1, 0, 0, 30, 3.4},
  };
  for (const char* name : k街霸) {
    const 职业定义& job = 职业(name);
    SCOPED_TRACE(name);
    for (const auto& c : cases) {
      角色属性 r = job.新记录();
      const int p = 位置(job, c.技能);
      if (c.附加位 >= 0) r.附加(p, c.附加位) = 2;
      r.附加(p, 街霸::涂毒倍率) = 3;
      for (int L = 1; L <= job.技能列表[p].等级上限; ++L) {
        技能状态& s = r.技能栏[p];
        s.等级 = static_cast<std::int16_t>(L);
        const double l = L;
        double S = s.攻击次数 * (s.基础 + s.成长 * l) + s.攻击次数2 * (s.基础2 + s.成长2 * l) +
                   s.攻击次数3 * (s.基础3 + s.成长3 * l);
        if (c.附加位 >= 0) S += (c.基础 + c.成长 * l) * 2;
        S += (c.涂毒基础 + c.涂毒成长 * l) * 3;
        EXPECT_EQ(r.等效百分比(p), std::trunc(S)) << c.技能 << " Lv" << L;
      }
    }
  }
}

TEST(街霸, WindowInputsCarryTheirTextsAndDefaults) {
  auto items = [](const char* prefix, int n, const char* unit) {
    std::vector<std::string> v;
    for (int i = 0; i <= n; ++i) v.push_back(prefix + std::to_string(i) + unit);
    return v;
  };
  struct Case {
    const char* 名称;
    窗口输入::种类 kind;
    std::vector<std::string> 选项;
    int 初始;
  } cases[] = {
      {"死亡毒雾效果", 窗口输入::种类::复选框, {}, 1},
      {"毒伤丢失补正", 窗口输入::种类::复选框, {}, 0},
      {"毒雷引爆选择", 窗口输入::种类::列表, items("毒雷引爆：", 8, "颗"), 5},
      {"毒雾爆炸选择", 窗口输入::种类::列表, items("毒雾爆炸：", 10, "段"), 5},
      {"毒雾中毒选择", 窗口输入::种类::列表, items("毒雾中毒：", 20, "段"), 8},
  };
  EXPECT_EQ(cases[2].选项.front(), "毒雷引爆：0颗");
  EXPECT_EQ(cases[4].选项.back(), "毒雾中毒：20段");
  for (const char* name : k街霸) {
    const 职业定义& job = 职业(name);
    SCOPED_TRACE(name);
    ASSERT_EQ(job.窗口输入列表.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      const 窗口输入& in = job.窗口输入列表[i];
      const Case& c = cases[i];
      EXPECT_EQ(in.名称, c.名称);
      EXPECT_EQ(in.kind, c.kind) << c.名称;
      EXPECT_EQ(in.初始, c.初始) << c.名称;
      EXPECT_EQ(in.选项, c.选项) << c.名称;
    }
    // The record's fields start where the check boxes start.
    const 角色属性 r = job.新记录();
    EXPECT_EQ(r.职业字段[街霸::死亡毒雾效果字段], 1);
    EXPECT_EQ(r.职业字段[街霸::毒伤丢失补正字段], 0);
  }
}

// The three lists act on the record the inputs fill, at the base levels (毒雷引爆 41, 死亡毒雾 33).
TEST(街霸, ListsMultiplyMinesMistHitsCoatingAndPoison) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> inputs;
    const char* 技能;
    double expected;
  } cases[] = {
      // one mine: 2367.5 + 1465.4 poison + 33.88 coating = 3866.78
      {{}, "毒雷引爆", 19333},
      {{{"毒雷引爆选择", "毒雷引爆：0颗"}}, "毒雷引爆", 0},
      {{{"毒雷引爆选择", "毒雷引爆：1颗"}}, "毒雷引爆", 3866},
      {{{"毒雷引爆选择", "毒雷引爆：8颗"}}, "毒雷引爆", 30934},
      // the mist: 2460.4 per explosion, 1422 poison per stage, 47.29 coating per explosion
      {{}, "死亡毒雾", 23914},
      {{{"毒雾爆炸选择", "毒雾爆炸：0段"}}, "死亡毒雾", 11376},
      {{{"毒雾爆炸选择", "毒雾爆炸：10段"}}, "死亡毒雾", 36452},
      {{{"毒雾中毒选择", "毒雾中毒：0段"}}, "死亡毒雾", 12538},
      {{{"毒雾中毒选择", "毒雾中毒：20段"}}, "死亡毒雾", 40978},
      {{{"毒雾爆炸选择", "0"}, {"毒雾中毒选择", "0"}}, "死亡毒雾", 0},
  };
  for (const char* name : k街霸) {
    const 职业定义& job = 职业(name);
    SCOPED_TRACE(name);
    for (const auto& c : cases) {
      角色属性 r = 收集(job, c.inputs);
      const int p = 位置(job, c.技能);
      ASSERT_EQ(r.技能栏[p].等级, r.定义(p).基础等级);
      ASSERT_EQ(r.技能栏[p].TP等级, 0);
      EXPECT_EQ(r.等效百分比(p), c.expected)
          << c.技能 << " " << (c.inputs.empty() ? "默认" : c.inputs.front().second);
    }
  }
}

// Enemy defence 443243 instead of the party buff, lowered by the mist, whose 力智加成 also raises
// both stats; the panel is the larger stat with the magical attack, whatever the damage type.
TEST(街霸, DamageIndexReadsEnemyDefenceAndTheMist) {
  struct Case {
    bool 效果;
    int 毒雾等级;
    double 主BUFF;
    DamageType 类型;
    double D, 加成;
  } cases[] = {
      {false, 33, 9.5, DamageType::魔法百分比, 443243, 0},
      {true, 33, 9.5, DamageType::魔法百分比, 443243 - (12000 + 600 * 33), 40 + 4 * 33},
      {true, 50, 9.5, DamageType::魔法百分比, 443243 - (12000 + 600 * 50), 40 + 4 * 50},
      {true, 0, 9.5, DamageType::魔法百分比, 443243, 0},  // not learned: no effect
      {true, 33, 2.0, DamageType::物理百分比, 443243 - (12000 + 600 * 33), 40 + 4 * 33},
  };
  for (const char* name : k街霸) {
    const 职业定义& job = 职业(name);
    SCOPED_TRACE(name);
    for (const auto& c : cases) {
      角色属性 r = job.新记录();
      r.职业字段[街霸::死亡毒雾效果字段] = c.效果;
      r.技能栏[位置(job, "死亡毒雾")].等级 = static_cast<std::int16_t>(c.毒雾等级);
      r.主BUFF = c.主BUFF;
      r.伤害类型 = c.类型;
      r.力量 = 1200, r.智力 = 1500;
      r.物理攻击力 = 3100, r.魔法攻击力 = 2000, r.进图魔法攻击力 = 150;
      r.百分比三攻 = 0.1, r.伤害增加 = 0.3, r.最终伤害 = 0.2;
      r.伤害指数计算();
      const double stat = std::max(1200 + c.加成, 1500 + c.加成);
      EXPECT_EQ(r.面板力量(), stat);
      EXPECT_EQ(r.面板智力(), stat);
      const double P = (stat / 250 + 1) * (2000 + 150) * 1.1;
      const double A = 1.05 + 0.0045 * 13;
      const double R = 1.5 * (1 - c.D / (c.D + 20000));
      EXPECT_NEAR(r.伤害指数, P * A * (1.3 * 1.2) * R / 100, 1e-9 * r.伤害指数)
          << c.效果 << " " << c.毒雾等级 << " " << c.主BUFF;
    }
  }
}

// The buff input scales the coating of every active skill; below 0 % it adds no coating.
TEST(街霸, CoatingFollowsTheBuffInput) {
  const std::pair<double, double> cases[] = {{9.5, 8.5}, {2.0, 1.0}, {1.0, 0.0}, {0.0, 0.0}};
  for (const char* name : k街霸) {
    const 职业定义& job = 职业(name);
    SCOPED_TRACE(name);
    for (auto [buff, factor] : cases) {
      角色属性 r = 基础记录(job);
      r.主BUFF = buff;
      r.伤害指数计算();
      for (int p = 0; p < r.技能数; ++p) {
        const 技能定义& d = r.定义(p);
        if (d.是否主动 && d.是否有伤害) {
          EXPECT_EQ(r.附加(p, 街霸::涂毒倍率), factor) << d.名称;
        }
      }
      // 毒针 at its base level 46: 2796 direct + 3224.8 poison + 49.4 coating.
      EXPECT_EQ(r.等效百分比(位置(job, "毒针")), std::trunc(2796 + 3224.8 + 49.4 * factor)) << buff;
    }
  }
}

TEST(街霸, LostCoatingOfTheFirstThreeBurstsIsDroppedWhenAsked) {
  struct Case {
    int 次数;
    bool 补正;
    bool 减少;
  } cases[] = {
      {1, true, false}, {3, true, false}, {4, true, true}, {6, true, true}, {6, false, false}};
  for (const char* name : k街霸) {
    const 职业定义& job = 职业(name);
    SCOPED_TRACE(name);
    const int p = 位置(job, "万毒噬心诀x4");
    for (const auto& c : cases) {
      auto run = [&](bool 补正, 角色属性* out) {
        角色属性 r = 基础记录(job);
        r.时间输入 = 60;
        r.技能栏[p].次数输入 = static_cast<std::int16_t>(c.次数);
        r.职业字段[街霸::毒伤丢失补正字段] = 补正;
        std::vector<double> d;
        r.伤害计算(1, &d);
        if (out) *out = r;
        return d;
      };
      角色属性 after;
      const auto with = run(c.补正, &after);
      const auto without = run(false, nullptr);
      EXPECT_EQ(with[4 * p], c.次数);
      const double lost =
          c.减少 ? 3 * 街霸::涂毒百分比(after, p) * after.伤害指数 * after.技能栏[p].被动倍率 : 0.0;
      EXPECT_GT(街霸::涂毒百分比(after, p), 0);
      EXPECT_NEAR(with[4 * p + 1], without[4 * p + 1] - lost, 1e-6 * without[4 * p + 1])
          << c.次数 << " " << c.补正;
    }
  }
}

// The ranking's total (no detail) leaves the rows out while the box is off; with it on the
// addition still runs there, so both totals match the detail's, which always fills the rows.
TEST(街霸, TotalWithoutDetailMatchesTheDetailWithTheLostCoatingBoxOnAndOff) {
  for (const char* name : k街霸) {
    const 职业定义& job = 职业(name);
    SCOPED_TRACE(name);
    const int p = 位置(job, "万毒噬心诀x4");
    for (const int 次数 : {-1, 2, 6}) {
      double total[2];
      for (const int 补正 : {0, 1}) {
        角色属性 r = 基础记录(job);
        r.时间输入 = 60;
        for (int q = 0; q < r.技能数; ++q)
          if (r.定义(q).是否有伤害) r.技能栏[q].次数输入 = -1;
        r.技能栏[p].次数输入 = static_cast<std::int16_t>(次数);
        r.职业字段[街霸::毒伤丢失补正字段] = 补正;
        角色属性 d = r;
        std::vector<double> rows;
        const double detail = d.伤害计算(1, &rows);
        total[补正] = r.伤害计算();
        EXPECT_EQ(total[补正], detail) << 次数 << " " << 补正;
      }
      // Cast by cooldown over 60 s the bursts come more than three times.
      if (次数 == 2)
        EXPECT_EQ(total[1], total[0]);
      else
        EXPECT_LT(total[1], total[0]) << 次数;
    }
  }
}

// The bursts and the den take 万毒噬心诀's level; the bursts leave its own factor out.
TEST(街霸, SecondAwakeningRowsFollowItsLevelAndOnlyTheDenTakesItsFactor) {
  for (const char* name : k街霸) {
    const 职业定义& job = 职业(name);
    SCOPED_TRACE(name);
    for (int lv : {5, 9}) {
      角色属性 r = 基础记录(job);
      r.技能栏[位置(job, "万毒噬心诀")].等级 = static_cast<std::int16_t>(lv);
      for (const char* s : {"万毒噬心诀x3", "万毒噬心诀x4", "禁技：万毒蛇窟"})
        r.技能栏[位置(job, s)].等级 = 1;
      r.被动倍率计算();
      const double f = 1.1 + 0.01 * lv;
      const double den = r.技能栏[位置(job, "禁技：万毒蛇窟")].被动倍率;
      for (const char* s : {"万毒噬心诀x3", "万毒噬心诀x4", "禁技：万毒蛇窟"})
        EXPECT_EQ(r.技能栏[位置(job, s)].等级, lv) << s;
      for (const char* s : {"万毒噬心诀x3", "万毒噬心诀x4"})
        EXPECT_NEAR(r.技能栏[位置(job, s)].被动倍率 * f, den, 1e-12) << s;
      // 砖袭 takes the same passives as the den.
      EXPECT_NEAR(r.技能栏[位置(job, "砖袭")].被动倍率, den, 1e-12);
    }
  }
}

TEST(街霸, ThrownSkillsHitsFollowDoubleThrowAndTheirCoatingDoubles) {
  for (const char* name : k街霸) {
    const 职业定义& job = 职业(name);
    SCOPED_TRACE(name);
    for (int x : {0, 10, 20}) {
      角色属性 r = 基础记录(job);
      r.技能栏[位置(job, "双重投掷")].等级 = static_cast<std::int16_t>(x);
      r.被动倍率计算();
      const int 抛沙 = 位置(job, "抛沙"), 风暴 = 位置(job, "街头风暴"), 毒针 = 位置(job, "毒针");
      EXPECT_DOUBLE_EQ(r.技能栏[抛沙].攻击次数, 1.3 + 0.02 * x);
      EXPECT_DOUBLE_EQ(r.技能栏[风暴].攻击次数, 1.31 + 0.01 * x);
      EXPECT_EQ(r.附加(抛沙, 街霸::涂毒倍率), 2.0);
      EXPECT_EQ(r.附加(风暴, 街霸::涂毒倍率), 2.0);
      EXPECT_EQ(r.技能栏[毒针].攻击次数, 3.0);
      EXPECT_EQ(r.附加(毒针, 街霸::涂毒倍率), 1.0);
    }
  }
}

TEST(街霸, HybridStatsTakeTheLargerOfStrengthAndIntelligence) {
  const std::pair<double, double> cases[] = {{1200, 1500}, {1700, 900}, {1000, 1000}};
  for (const char* name : k街霸) {
    const 职业定义& job = 职业(name);
    SCOPED_TRACE(name);
    for (auto [str, intel] : cases) {
      角色属性 r = job.新记录();
      r.力量 = str, r.智力 = intel;
      r.百分比力智 = 0.1;
      const double larger = std::trunc(std::max(str, intel) * 1.1);
      EXPECT_EQ(r.面板力量(), larger);
      EXPECT_EQ(r.面板智力(), larger);
      EXPECT_EQ(r.站街力量(), std::max(str, intel));
      EXPECT_EQ(r.站街智力(), std::max(str, intel));
    }
  }
}

// --- 念帝, 归元气功师女 ---

// 分身 multiplies 幻影爆碎 by its clones: TP level of 幻影爆碎 plus its own level, none unlearned.
TEST(念气, ClonesMultiplyIllusionBlast) {
  struct Case {
    int 分身, TP;
    double clones;
  } cases[] = {{10, 3, 13}, {10, 0, 10}, {5, 5, 10}, {0, 5, 0}};
  for (const char* name : k念气) {
    const 职业定义& job = 职业(name);
    SCOPED_TRACE(name);
    const int 幻影爆碎 = 位置(job, "幻影爆碎"), 对照 = 位置(job, "念气炸裂");
    for (const auto& c : cases) {
      角色属性 r = 基础记录(job);
      r.技能栏[位置(job, "分身")].等级 = static_cast<std::int16_t>(c.分身);
      r.技能栏[幻影爆碎].TP等级 = static_cast<std::int16_t>(c.TP);
      const double before = r.等效百分比(幻影爆碎);
      const auto d = 明细(r);
      r.被动倍率计算();
      EXPECT_DOUBLE_EQ(r.技能栏[幻影爆碎].被动倍率, c.clones * r.技能栏[对照].被动倍率)
          << c.分身 << " " << c.TP;
      // Its TP adds clones, not damage per clone.
      EXPECT_EQ(r.等效百分比(幻影爆碎), before);
      if (c.clones == 0) {
        EXPECT_EQ(d[4 * 幻影爆碎 + 1], 0.0);
      }
    }
  }
}

TEST(念气, QuickReleaseSwitchesTheThunderDragonToItsSecondComponent) {
  const std::pair<const char*, int> cases[] = {{"0", 1}, {"1", 2}};
  for (const char* name : k念气) {
    const 职业定义& job = 职业(name);
    SCOPED_TRACE(name);
    const 窗口输入& box = job.窗口输入列表.at(0);
    EXPECT_EQ(box.名称, "雷龙出海秒C");
    EXPECT_EQ(box.kind, 窗口输入::种类::复选框);
    const int p = 位置(job, "念兽雷龙出海");
    const 技能状态& d = job.技能列表[p].初值;
    for (auto [value, component] : cases) {
      角色属性 r = 收集(job, {{"雷龙出海秒C", value}});
      r.被动倍率计算();
      const double L = r.技能栏[p].等级;
      const double expected = component == 1 ? d.基础 + d.成长 * L : d.基础2 + d.成长2 * L;
      EXPECT_EQ(r.等效百分比(p), std::trunc(expected)) << value;
      EXPECT_EQ(r.技能栏[p].攻击次数, component == 1 ? 1.0 : 0.0);
      EXPECT_EQ(r.技能栏[p].攻击次数2, component == 2 ? 1.0 : 0.0);
    }
  }
}

// The party's light strength is typed on the skill page (86 by default) and added in the
// dungeon only: the record's town values stay at the job's 13.
TEST(念气, PartyLightStrengthIsAddedInTheDungeon) {
  struct Case {
    const char* text;  // nullptr: the default
    double 光;
  } cases[] = {{nullptr, 13 + 86}, {"0", 13}, {"150", 13 + 150}, {"", 13}};
  for (const char* name : k念气) {
    const 职业定义& job = 职业(name);
    SCOPED_TRACE(name);
    const 窗口输入& edit = job.窗口输入列表.at(1);
    EXPECT_EQ(edit.名称, "BUFF属强");
    EXPECT_EQ(edit.kind, 窗口输入::种类::行编辑);
    EXPECT_EQ(edit.初始文本, "86");
    for (const auto& c : cases) {
      std::vector<std::pair<std::string, std::string>> in;
      if (c.text) in.emplace_back("BUFF属强", c.text);
      角色属性 r = 收集(job, in);
      EXPECT_EQ(r.光属性强化, 13);
      r.百分比属强 = 0;
      r.攻击属性 = 0;
      角色属性 plain = r;
      r.伤害指数计算();
      共享::伤害指数计算(plain);
      EXPECT_EQ(r.光属性强化, c.光) << (c.text ? c.text : "默认");
      EXPECT_EQ(r.火属性强化, 13);
      EXPECT_NEAR(r.伤害指数 / plain.伤害指数, (1.05 + 0.0045 * c.光) / (1.05 + 0.0045 * 13),
                  1e-12);
    }
  }
}

// 白虎啸魂手套 names 狮子吼: the skill exists under that name in both versions.
TEST(念气, LionsRoarIsRaisedByTheWhiteTigerGloves) {
  const 装备目录& cat = 目录();
  const int w = cat.装备位("白虎啸魂手套");
  ASSERT_GE(w, 0);
  for (const char* name : k念气) {
    const 职业定义& job = 职业(name);
    SCOPED_TRACE(name);
    角色属性 r = 基础记录(job);
    const int p = 位置(job, "狮子吼");
    const double cd = r.技能栏[p].CD;
    cat[w].城镇属性(r, cat[w]);
    EXPECT_DOUBLE_EQ(r.技能栏[p].倍率, 1.2);
    EXPECT_DOUBLE_EQ(r.技能栏[p].CD, cd * 0.7);
  }
}

// --- 归元柔道家男 ---

TEST(归元柔道家男, MercilessSlamDoesNotTakeThrowMastery) {
  const 职业定义& job = 职业("归元柔道家男");
  for (int lv : {0, 10, 20}) {
    角色属性 r = 基础记录(job);
    r.技能栏[位置(job, "摔技强化")].等级 = static_cast<std::int16_t>(lv);
    r.被动倍率计算();
    const double f = lv == 0 ? 1.0 : 1.1 + 0.02 * lv;
    const double slam = r.技能栏[位置(job, "无情摔击")].被动倍率;
    EXPECT_NEAR(slam * f, r.技能栏[位置(job, "背摔")].被动倍率, 1e-12) << lv;
    EXPECT_GT(slam, 1.0);
  }
}

// --- 归元散打男 ---

// With the second awakening chosen, 烈焰焚步's total is counted on the 二挡关联 skill; with the
// first, nothing moves. The overall total is the same either way.
TEST(归元散打男, SecondGearMovesFlameStepsToTheLinkedSkill) {
  const 职业定义& job = 职业("归元散打男");
  const 窗口输入& list = job.窗口输入列表.at(0);
  EXPECT_EQ(list.名称, "二挡关联");
  EXPECT_EQ(list.选项,
            (std::vector<std::string>{"二挡：瞬影连环踢", "二挡：烈火强拳", "二挡：炼狱坠星腿"}));
  const char* const 目标[] = {"瞬影连环踢", "烈火强拳", "炼狱坠星腿"};
  const int 焚步 = 位置(job, "烈焰焚步");
  auto run = [&](int awakening, int i) {
    角色属性 r = 基础记录(job);
    r.技能栏[job.三觉序号].关联覆盖 = static_cast<std::int16_t>(awakening);
    r.职业字段[0] = i;
    std::vector<double> d = 明细(r);
    double total = 0;
    for (int p = 0; p < r.技能数; ++p) total += d[4 * p + 1];
    return std::make_pair(d, total);
  };
  for (int i = 0; i < 3; ++i) {
    const auto [first, t1] = run(job.一觉序号, i);
    const auto [second, t2] = run(job.二觉序号, i);
    const int q = 位置(job, 目标[i]);
    ASSERT_GT(first[4 * 焚步 + 1], 0);
    EXPECT_EQ(second[4 * 焚步], 0);
    EXPECT_EQ(second[4 * 焚步 + 1], 0);
    EXPECT_NEAR(second[4 * q + 1], first[4 * q + 1] + first[4 * 焚步 + 1], 1e-6 * t1) << 目标[i];
    EXPECT_EQ(second[4 * q], first[4 * q]);
    EXPECT_NEAR(t2, t1, 1e-9 * t1);
    for (int p = 0; p < static_cast<int>(job.技能列表.size()); ++p)
      if (p != q && p != 焚步) {
        EXPECT_EQ(second[4 * p + 1], first[4 * p + 1]) << p;
      }
  }
}

TEST(归元散打男, DisplayedPhysicalAttackIsWholeBeforeAnyPercentage) {
  const 职业定义& job = 职业("归元散打男");
  struct Case {
    double 物攻, 进图, 三攻;
  } cases[] = {{3000.75, 0.5, 0.2}, {2999.4, 0.0, 0.35}, {3000, 12, 0}};
  for (const auto& c : cases) {
    角色属性 r = 基础记录(job);
    r.物理攻击力 = c.物攻, r.进图物理攻击力 = c.进图, r.百分比三攻 = c.三攻;
    const double m = 1.2;  // 肌肉强化 at level 10
    const double panel = round_decimals(std::trunc(c.物攻 + c.进图) * (1 + c.三攻) * m, 8) *
                         (r.面板力量() / 250 + 1);
    EXPECT_DOUBLE_EQ(r.面板物理攻击力(), panel) << c.物攻;
    const double town = round_decimals(std::trunc(c.物攻) * m, 3) * (r.站街力量() / 250 + 1);
    EXPECT_DOUBLE_EQ(r.站街物理攻击力(), town) << c.物攻;
    if (c.物攻 + c.进图 != std::trunc(c.物攻 + c.进图)) {
      EXPECT_LT(r.面板物理攻击力(), 共享::面板物理攻击力(r));
    }
  }
}

}  // namespace
}  // namespace ostwyn
