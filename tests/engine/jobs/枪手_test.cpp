// The gunner jobs: the mechanics' G-series factors and 磁力弹, and the cast cycles of 大将军,
// 极诣弹药专家男 and 芙蕾雅 (filler shots, time used by casts, the late start, short fights).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/职业.h"
#include "jobs/职业库.h"
#include "model/装备函数.h"
#include "model/角色属性.h"

namespace ostwyn {
namespace {

const 职业定义& 职业(const std::string& name) {
  const 职业定义* job = 查找职业(name);
  if (!job) throw std::runtime_error(name + " not in the job table");
  return *job;
}

// Every skill at its base level, TP 0, damage skills counted by cooldown.
角色属性 基础记录(const 职业定义& job, const char* 武器, int 时间 = 20) {
  角色属性 r = job.新记录();
  for (int p = 0; p < r.技能数; ++p) {
    r.技能栏[p].等级 = static_cast<std::int16_t>(r.定义(p).基础等级);
    if (r.定义(p).是否有伤害) r.技能栏[p].次数输入 = -1;
  }
  r.武器类型 = static_cast<std::int16_t>(武器类型序号(武器));
  r.时间输入 = 时间;
  return r;
}

int 位置(const 角色属性& r, const std::string& name) {
  const int p = r.job->查找(name);
  if (p < 0) throw std::runtime_error(r.job->职业名称 + " has no skill " + name);
  return p;
}

std::vector<double> 明细(角色属性 r) {
  std::vector<double> d;
  r.伤害计算(1, &d);
  return d;
}
double 次数(const std::vector<double>& d, int p) { return d.at(4 * p); }
double 总伤害(const std::vector<double>& d, int p) { return d.at(4 * p + 1); }
double 单次(const std::vector<double>& d, int p) { return d.at(4 * p + 2); }

void 装备护石(角色属性& r, const std::string& name) {
  const int p = 位置(r, name);
  r.定义(p).装备护石(r.技能栏[p]);
}

// --- G-series ---

TEST(枪手机械, GSeriesTalismansLiftTheOtherTwoTurrets) {
  struct Case {
    const char* 职业;
    std::vector<std::string> 护石;
    const char* 未学;  // "" for none
    const char* 技能;
    double 比例;  // per-cast damage against the record without the talismans
  } cases[] = {
      {"机械元首", {"G2旋雷者"}, "", "G1科罗纳", 1.1},
      {"机械元首", {"G2旋雷者"}, "", "G3捕食者", 1.1},
      {"机械元首", {"G2旋雷者"}, "", "RX-78追击者", 1.0},
      {"机械元首", {"G3捕食者"}, "", "G2旋雷者", 1.12},
      {"机械元首", {"G1科罗纳", "G3捕食者"}, "", "G2旋雷者", 1.22},
      {"机械元首", {"G3捕食者"}, "G3捕食者", "G1科罗纳", 1.0},  // never summoned, lends nothing
      {"极诣机械师男", {"G1科罗纳"}, "", "G3捕食者", 1.1},
      {"极诣机械师男", {"G1科罗纳", "G2旋雷者"}, "", "G3捕食者", 1.2},
      {"极诣机械师男", {"G1科罗纳", "G3捕食者"}, "", "G2旋雷者", 1.22},
      {"机械之灵", {"G2旋雷者"}, "", "G1科罗纳", 1.1},
      {"机械之灵", {"G2旋雷者"}, "", "G1磁力弹", 1.1},  // it follows G1科罗纳's multiplier
      {"机械之灵", {"G1科罗纳", "G2旋雷者"}, "", "G3捕食者", 1.2},
      {"机械之灵", {"G3捕食者"}, "", "空投支援", 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.职业) + " " + c.技能);
    角色属性 base = 基础记录(职业(c.职业), "自动手枪");
    if (*c.未学) base.技能栏[位置(base, c.未学)].等级 = 0;
    角色属性 with = base;
    for (const auto& t : c.护石) 装备护石(with, t);
    const int p = 位置(base, c.技能);
    const auto a = 明细(base), b = 明细(with);
    ASSERT_GT(单次(a, p), 0);
    EXPECT_NEAR(单次(b, p) / 单次(a, p), c.比例, 1e-12);
  }
}

TEST(枪手机械, MagnetShellFollowsCoronaLevelPercentageAndMultiplier) {
  struct Case {
    int 等级, TP;
    double 百分比;  // trunc(0.21 × 1.72 × 10 × G1科罗纳's percentage)
  } cases[] = {
      {50, 7, 45298},  // G1科罗纳 12541
      {20, 3, 16987},  // G1科罗纳 4703
      {0, 7, 0},       // not learned: neither is the shell
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.等级);
    角色属性 r = 基础记录(职业("机械之灵"), "自动手枪");
    const int g1 = 位置(r, "G1科罗纳"), m = 位置(r, "G1磁力弹");
    r.技能栏[g1].等级 = static_cast<std::int16_t>(c.等级);
    r.技能栏[g1].TP等级 = static_cast<std::int16_t>(c.TP);
    r.技能栏[m].等级 = 7;  // whatever it had, it takes G1科罗纳's
    r.被动倍率计算();
    EXPECT_EQ(r.技能栏[m].等级, c.等级);
    EXPECT_EQ(r.等效百分比(m), c.百分比);
    EXPECT_EQ(r.技能栏[m].被动倍率, r.技能栏[g1].被动倍率);
    EXPECT_GT(r.技能栏[g1].被动倍率, 1.0);
  }
}

// --- cast cycles ---

// Only the filler (and the named skills) counted; everything else typed 0, which uses no time.
struct 循环例 {
  const char* 职业;
  const char* 武器;
  int 弹数等级;                                   // level of 弹夹改装 / 单兵推进器
  std::vector<std::pair<std::string, int>> 其它;  // other skills and their count input (-1 /CD)
  double 填充次数;
};

const char* 填充(const std::string& job) { return job == "芙蕾雅" ? "空射" : "爆裂弹"; }
const char* 弹数技能(const std::string& job) { return job == "芙蕾雅" ? "单兵推进器" : "弹夹改装"; }

角色属性 循环记录(const 循环例& c, int 时间 = 20) {
  角色属性 r = 基础记录(职业(c.职业), c.武器, 时间);
  for (int p = 0; p < r.技能数; ++p)
    if (r.定义(p).是否有伤害) r.技能栏[p].次数输入 = 0;
  r.技能栏[位置(r, 填充(c.职业))].次数输入 = -1;
  r.技能栏[位置(r, 弹数技能(c.职业))].等级 = static_cast<std::int16_t>(c.弹数等级);
  for (const auto& [name, count] : c.其它)
    r.技能栏[位置(r, name)].次数输入 = static_cast<std::int16_t>(count);
  return r;
}

TEST(枪手弹药, FillerFiresWholeCyclesInTheTimeLeft) {
  // t = 20 s. 大将军 手弩 at level 10: 7 shots of 0.115 s, 24 cycles; 芙蕾雅 starts 1.5 s late.
  const 循环例 cases[] = {
      {"大将军", "手弩", 10, {}, 168},
      {"大将军", "手弩", 20, {}, 171},            // 9 shots × 19
      {"大将军", "手弩", 25, {}, 171},            // the level counts up to 20
      {"大将军", "手弩", 0, {}, 172},             // 4 shots × 43
      {"大将军", "步枪", 10, {}, 141},            // 3 shots of 0.14 s × 47
      {"极诣弹药专家男", "手弩", 20, {}, 168},    // 10.5 shots × 16
      {"极诣弹药专家男", "步枪", 10, {}, 139.5},  // 4.5 shots × 31
      {"芙蕾雅", "手弩", 10, {}, 102},            // 17 shots, 3.005 s a cycle, 6 in 18.5 s
      {"芙蕾雅", "手弩", 20, {}, 110},            // 22 shots × 5
      {"芙蕾雅", "步枪", 20, {}, 70},             // 14 shots, 3.46 s a cycle, × 5
      // Casts by cooldown use their time: 脱手 0.2 s (芙蕾雅 0.12 s), else the cast time.
      {"大将军", "手弩", 10, {{"G-14手雷", -1}}, 161},  // 5 casts, 1 s
      {"大将军", "手弩", 10, {{"M3喷火器", -1}}, 147},  // int(20 / 16.5 + 1) = 2 casts of 1.5 s
      {"极诣弹药专家男", "手弩", 20, {{"G-14手雷", -1}}, 157.5},  // 15 cycles in 19 s
      {"芙蕾雅", "手弩", 10, {{"G-14手雷", -1}}, 85},  // int(18.5 / 4.5 + 1) = 5 casts, 0.6 s
      {"芙蕾雅", "手弩", 10, {{"空中速射", -1}}, 85},  // 1 cast of 1.2 s
      // Typed counts take no time.
      {"大将军", "手弩", 10, {{"G-14手雷", 5}}, 168},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.职业) + " " + c.武器 + " Lv" + std::to_string(c.弹数等级) +
                 (c.其它.empty() ? "" : " " + c.其它[0].first));
    const 角色属性 r = 循环记录(c);
    const auto d = 明细(r);
    EXPECT_DOUBLE_EQ(次数(d, 位置(r, 填充(c.职业))), c.填充次数);
  }
}

TEST(枪手弹药, CooldownCastsOverTheWindowAndTheLateStart) {
  struct Case {
    const char* 职业;
    const char* 技能;
    int 时间;
    double 次数;
  } cases[] = {
      {"大将军", "G-14手雷", 20, 5},             // int(20 / 5 + 1)
      {"大将军", "M3喷火器", 20, 2},             // int(20 / (15 + 1.5) + 1)
      {"极诣弹药专家男", "EMP电磁风暴", 20, 1},  // int(20 / 45 + 1)
      {"大将军", "G-14手雷", 10, 3},             // int(10 / 5 + 1)
      {"芙蕾雅", "G-14手雷", 10, 2},     // int(8.5 / 4.5 + 1): 高速装填 cuts it to 4.5 s
      {"芙蕾雅", "M18阔剑地雷", 20, 2},  // int(18.5 / 12 + 1)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.职业) + " " + c.技能 + " " + std::to_string(c.时间));
    const 角色属性 r = 基础记录(职业(c.职业), "手弩", c.时间);
    EXPECT_EQ(次数(明细(r), 位置(r, c.技能)), c.次数);
  }
}

TEST(枪手弹药, TypedFillerCountsAreCyclesAndZeroSilencesOnlyTheFiller) {
  // Shots of one cycle at the base level 10 with a 手弩.
  const std::pair<const char*, double> cases[] = {
      {"大将军", 7}, {"极诣弹药专家男", 8}, {"芙蕾雅", 17}};
  for (auto [job, shots] : cases) {
    SCOPED_TRACE(job);
    const 角色属性 r = 基础记录(职业(job), "手弩");
    const int f = 位置(r, 填充(job));
    const auto all = 明细(r);
    ASSERT_GT(总伤害(all, f), 0);
    角色属性 three = r;
    three.技能栏[f].次数输入 = 3;
    EXPECT_DOUBLE_EQ(次数(明细(three), f), 3 * shots);
    角色属性 none = r;
    none.技能栏[f].次数输入 = 0;
    const auto silent = 明细(none);
    EXPECT_EQ(次数(silent, f), 0);
    EXPECT_EQ(总伤害(silent, f), 0);
    for (int p = 0; p < r.技能数; ++p) {
      if (p == f) continue;
      EXPECT_EQ(次数(silent, p), 次数(all, p)) << r.定义(p).名称;
      EXPECT_EQ(总伤害(silent, p), 总伤害(all, p)) << r.定义(p).名称;
    }
  }
}

// A fight shorter than the casts it holds (or than 芙蕾雅's take-off) leaves the filler nothing,
// never a negative number of cycles, and no skill a negative count or damage.
TEST(枪手弹药, ShortFightsGiveNoNegativeCastsOrDamage) {
  for (const char* job : {"大将军", "极诣弹药专家男", "芙蕾雅"}) {
    for (const char* weapon : {"手弩", "步枪"}) {
      SCOPED_TRACE(std::string(job) + " " + weapon);
      const 角色属性 r = 基础记录(职业(job), weapon, 1);
      const auto d = 明细(r);
      double total = 0;
      for (int p = 0; p < r.技能数; ++p) {
        EXPECT_GE(次数(d, p), 0) << r.定义(p).名称;
        EXPECT_GE(总伤害(d, p), 0) << r.定义(p).名称;
        total += 总伤害(d, p);
      }
      EXPECT_EQ(次数(d, 位置(r, 填充(job))), 0);
      EXPECT_GT(total, 0);
      角色属性 again = r;
      EXPECT_DOUBLE_EQ(again.伤害计算(0), total);
    }
  }
}

TEST(枪手弹药, DamageIndexTimesOnePointOneAndOnlyActiveSkillsCount) {
  for (const char* job : {"大将军", "极诣弹药专家男", "芙蕾雅"}) {
    SCOPED_TRACE(job);
    const 角色属性 r = 基础记录(职业(job), "手弩");
    const int p = 位置(r, "G-18C冰冻手雷");
    角色属性 shared = r;
    std::vector<double> s;
    共享::伤害计算(shared, 1, &s);
    EXPECT_NEAR(单次(明细(r), p) / 单次(s, p), 1.1, 1e-12);

    // The same job with that skill no longer active: it gets no casts and no damage.
    职业定义 changed = 职业(job);
    changed.技能列表[p].是否主动 = false;
    角色属性 c = 基础记录(changed, "手弩");
    const auto d = 明细(c);
    EXPECT_EQ(次数(d, p), 0);
    EXPECT_EQ(总伤害(d, p), 0);
    EXPECT_GT(总伤害(d, 位置(c, "G-14手雷")), 0);
  }
}

TEST(枪手弹药, PercentagesAreRoundedNotTruncated) {
  struct Case {
    const char* 职业;
    const char* 技能;
    int 等级;
    double 百分比;
  } cases[] = {
      {"大将军", "G-14手雷", 40, 9440.69},  // 9440.6866
      {"极诣弹药专家男", "G-14手雷", 40, 9440.69},
      {"芙蕾雅", "G-14手雷", 40, 9084},     // 100 × 90.84 (90.841)
      {"芙蕾雅", "空射", 46, 100 * 10.50},  // 1.6913 + 0.1915 × 46 = 10.5003
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.职业) + " " + c.技能);
    角色属性 r = 职业(c.职业).新记录();
    const int p = 位置(r, c.技能);
    r.技能栏[p].等级 = static_cast<std::int16_t>(c.等级);
    EXPECT_DOUBLE_EQ(r.等效百分比(p), c.百分比);
  }
}

TEST(枪手弹药, ExplosiveRoundsAreNoRuneChoice) {
  for (const char* job : {"大将军", "极诣弹药专家男", "芙蕾雅"}) {
    SCOPED_TRACE(job);
    const 职业定义& j = 职业(job);
    const 技能定义& d = j.技能列表.at(j.查找("爆裂弹"));
    ASSERT_TRUE(d.是否有伤害);
    ASSERT_GE(d.所在等级, 20);
    ASSERT_LE(d.所在等级, 80);
    const auto& runes = j.符文选项;
    EXPECT_EQ(std::find(runes.begin(), runes.end(), "爆裂弹"), runes.end());
    EXPECT_NE(std::find(runes.begin(), runes.end(), "G-35L闪光雷"), runes.end());
  }
}

}  // namespace
}  // namespace ostwyn
