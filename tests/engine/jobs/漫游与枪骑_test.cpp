// The rangers (绯红玫瑰, 掠天之翼, 极诣漫游枪手男), the lancers (圣武枪魂, 不灭战神), 炎狱裁决者
// and 大地女神: each mechanic of their passive and damage-index steps shown on the figure it
// changes.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/装备.h"
#include "common/rounding.h"
#include "model/职业.h"
#include "jobs/职业库.h"
#include "model/角色属性.h"

namespace ostwyn {
namespace {

const 职业定义& 职业(const std::string& name) {
  const 职业定义* job = 查找职业(name);
  if (!job) throw std::runtime_error(name + " not in the job table");
  return *job;
}

int 位(const 职业定义& job, const std::string& name) {
  const int p = job.查找(name);
  if (p < 0) throw std::runtime_error(job.职业名称 + " has no skill " + name);
  return p;
}

// A fresh record with every skill at its base level and TP 0.
角色属性 基础记录(const 职业定义& job) {
  角色属性 r = job.新记录();
  for (int p = 0; p < r.技能数; ++p)
    r.技能栏[p].等级 = static_cast<std::int16_t>(r.定义(p).基础等级);
  return r;
}

// The shared per-cast percentage from the declared numbers: every component at the skill's
// level, with TP and 倍率, truncated.
double 声明百分比(const 角色属性& r, int p) {
  const 技能状态& s = r.技能栏[p];
  if (s.等级 == 0) return 0;
  const double v = s.攻击次数 * (s.基础 + s.成长 * s.等级) +
                   s.攻击次数2 * (s.基础2 + s.成长2 * s.等级) +
                   s.攻击次数3 * (s.基础3 + s.成长3 * s.等级);
  return std::trunc(v * (1 + r.定义(p).TP成长 * s.TP等级) * s.倍率);
}

// The factor hook k of skill p at its current level.
double 因子(const 角色属性& r, int p, int k = 0) {
  const 技能定义& d = r.定义(p);
  return d.加成倍率[k](r, d, r.技能栏[p], r.武器类型);
}

// One cast of each listed skill over a long fight; the detail rows by position.
std::vector<double> 单次明细(角色属性 r, const std::vector<int>& skills) {
  r.时间输入 = 60;
  for (int p = 0; p < r.技能数; ++p) r.技能栏[p].次数输入 = 0;
  for (int p : skills) r.技能栏[p].次数输入 = 1;
  std::vector<double> detail;
  r.伤害计算(1, &detail);
  return detail;
}

// --- rangers ---

struct 回射行 {
  const char* 职业;
  double 系数;
};
const 回射行 k回射[] = {{"掠天之翼", 1.5}, {"极诣漫游枪手男", 1.5}, {"绯红玫瑰", 1.25}};

TEST(漫游, FollowUpShotRepeatsTheShotAtTheJobsFactor) {
  for (const auto& c : k回射) {
    SCOPED_TRACE(c.职业);
    const 职业定义& job = 职业(c.职业);
    const int 射击 = 位(job, "致命射击"), 回射 = 位(job, "致命回射");
    struct Case {
      int 等级, TP;
      double 倍率;
    } cases[] = {{-1, 0, 1.0}, {-1, 7, 1.0}, {20, 3, 1.05}, {60, 7, 1.0}};
    for (const auto& k : cases) {
      角色属性 r = 基础记录(job);
      if (k.等级 >= 0) r.技能栏[射击].等级 = static_cast<std::int16_t>(k.等级);
      r.技能栏[射击].TP等级 = static_cast<std::int16_t>(k.TP);
      r.技能栏[射击].倍率 = k.倍率;
      const double shot = 声明百分比(r, 射击);
      r.被动倍率计算();
      EXPECT_EQ(r.等效百分比(射击), shot);
      // Its own level and growth no longer matter: only the shot's percentage does.
      EXPECT_EQ(r.等效百分比(回射), std::trunc(c.系数 * shot)) << k.等级 << " TP" << k.TP;
      r.技能栏[回射].等级 = 1;
      EXPECT_EQ(r.等效百分比(回射), std::trunc(c.系数 * shot));
    }
  }
}

TEST(漫游, FollowUpShotTakesTheShotsPassiveMultiplier) {
  for (const auto& c : k回射) {
    SCOPED_TRACE(c.职业);
    const 职业定义& job = 职业(c.职业);
    const int 射击 = 位(job, "致命射击"), 回射 = 位(job, "致命回射");
    角色属性 r = 基础记录(job);
    // A multiplier only the shot carries (an item effect on it, say) reaches the follow-up too.
    r.技能栏[射击].被动倍率 = 2.0;
    r.被动倍率计算();
    EXPECT_GT(r.技能栏[射击].被动倍率, 2.0);
    EXPECT_EQ(r.技能栏[回射].被动倍率, r.技能栏[射击].被动倍率);
    // In the damage calculation one follow-up is the job's factor times one shot.
    const auto detail = 单次明细(基础记录(job), {射击, 回射});
    ASSERT_GT(detail.at(4 * 射击 + 2), 0);
    EXPECT_NEAR(detail.at(4 * 回射 + 2) / detail.at(4 * 射击 + 2), c.系数, 1e-4);
  }
}

TEST(漫游, FollowUpShotIsSilentWithoutTheShot) {
  for (const auto& c : k回射) {
    SCOPED_TRACE(c.职业);
    const 职业定义& job = 职业(c.职业);
    const int 射击 = 位(job, "致命射击"), 回射 = 位(job, "致命回射");
    角色属性 r = 基础记录(job);
    r.技能栏[射击].等级 = 0;
    const auto detail = 单次明细(r, {射击, 回射});
    EXPECT_EQ(detail.at(4 * 射击 + 1), 0);
    EXPECT_EQ(detail.at(4 * 回射 + 1), 0);
  }
}

TEST(绯红玫瑰, ChainCutSkipsTheTwoLevel95Passives) {
  const 职业定义& job = 职业("绯红玫瑰");
  const int 锁链 = 位(job, "锁链切割"), 对照 = 位(job, "多重爆头");
  const int 卓越 = 位(job, "卓越之力"), 超卓 = 位(job, "超卓之心");
  struct Case {
    int 卓越, 超卓;
  } cases[] = {{-1, -1}, {0, -1}, {-1, 0}, {0, 0}, {40, 11}};
  for (const auto& c : cases) {
    角色属性 r = 基础记录(job);
    if (c.卓越 >= 0) r.技能栏[卓越].等级 = static_cast<std::int16_t>(c.卓越);
    if (c.超卓 >= 0) r.技能栏[超卓].等级 = static_cast<std::int16_t>(c.超卓);
    const double both = 因子(r, 卓越) * 因子(r, 超卓);
    r.被动倍率计算();
    EXPECT_GT(r.技能栏[锁链].被动倍率, 1.0);
    EXPECT_DOUBLE_EQ(r.技能栏[对照].被动倍率 / r.技能栏[锁链].被动倍率, both)
        << c.卓越 << " " << c.超卓;
  }
}

// 血枪之脉 raises 乱射: every job that wields the revolver has the skill it names.
TEST(漫游, RevolverWeaponRaisesRandomShot) {
  const 装备目录& cat = 目录();
  const int item = cat.装备位("血枪之脉");
  ASSERT_GE(item, 0);
  const 装备& w = cat[item];
  for (const auto& c : k回射) {
    SCOPED_TRACE(c.职业);
    const 职业定义& job = 职业(c.职业);
    角色属性 r = 基础记录(job);
    const int p = 位(job, "乱射");
    w.城镇属性(r, w);
    EXPECT_DOUBLE_EQ(r.技能栏[p].倍率, 1.25);
  }
}

// --- 圣武枪魂 ---

// Skills 1-4 against an unmarked skill of the same passives: (x + c)/x with x = skill 11's factor
// for skills 2-4, and (y + 0.01)/y with y = skill 16's factor for all four.
TEST(圣武枪魂, LowThrustsGetMoreOfTheTwoBigPassives) {
  const 职业定义& job = 职业("圣武枪魂");
  const int 对照 = 5;  // 升龙刺: takes every passive and nothing more
  ASSERT_TRUE(job.技能列表[对照].是否有伤害);
  struct Case {
    int x等级, y等级;  // -1: base level
  } cases[] = {{-1, -1}, {0, -1}, {-1, 0}, {40, 40}};
  const double c_x[5] = {0, 0, 0.025, 0.02, 0.015};
  for (const auto& c : cases) {
    角色属性 r = 基础记录(job);
    if (c.x等级 >= 0) r.技能栏[11].等级 = static_cast<std::int16_t>(c.x等级);
    if (c.y等级 >= 0) r.技能栏[16].等级 = static_cast<std::int16_t>(c.y等级);
    const double x = 因子(r, 11), y = 因子(r, 16);
    r.被动倍率计算();
    for (int n = 1; n <= 4; ++n) {
      const double want = (x + c_x[n]) / x * (y + 0.01) / y;
      EXPECT_NEAR(r.技能栏[n].被动倍率 / r.技能栏[对照].被动倍率, want, 1e-12)
          << job.技能列表[n].名称 << " x Lv" << c.x等级 << " y Lv" << c.y等级;
    }
    EXPECT_DOUBLE_EQ(r.技能栏[对照].被动倍率, r.技能栏[7].被动倍率);
  }
}

// --- 不灭战神 ---

TEST(不灭战神, SkillEightTakesSkillOnesLevelBeforeThePassivesApply) {
  const 职业定义& job = 职业("不灭战神");
  const int 对照 = 2;  // a damage skill that takes every passive
  // With both linked passives at 0 the others' product remains.
  角色属性 none = 基础记录(job);
  none.技能栏[1].等级 = 0;
  none.技能栏[8].等级 = 0;
  none.被动倍率计算();
  const double others = none.技能栏[对照].被动倍率;
  struct Case {
    int 一, 八;
    double ratio;  // (skill 1's factor) × (skill 8's factor) at skill 1's level
  } cases[] = {{5, 10, 1.15 * 1.1}, {20, 1, 1.45 * 1.4}, {0, 10, 1.0}, {10, 0, 1.25 * 1.2}};
  for (const auto& c : cases) {
    角色属性 r = 基础记录(job);
    r.技能栏[1].等级 = static_cast<std::int16_t>(c.一);
    r.技能栏[8].等级 = static_cast<std::int16_t>(c.八);
    r.被动倍率计算();
    EXPECT_EQ(r.技能栏[8].等级, c.一);
    EXPECT_NEAR(r.技能栏[对照].被动倍率 / others, c.ratio, 1e-12) << c.一 << " " << c.八;
  }
}

TEST(不灭战神, HalberdMasteryMultipliesTheAttackAboveItsBase) {
  const 职业定义& job = 职业("不灭战神");
  struct Case {
    int 精通;
    double 物攻, 进图物攻;
    double 物攻后, 进图后;
  } cases[] = {
      {10, 3065.7, 540, 3665, 640},  // × 1.2 above 65 and 40, truncated
      {20, 2000, 93.5, 2774, 114},   // × 1.4
      {0, 2000, 540, 2000, 540},     // unlearned: unchanged
      {10, 65, 40, 65, 40},          // nothing above the bases
      {10, 1000.99, 0, 1188, -8},    // below the dungeon base the step takes away
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.精通);
    角色属性 r = 基础记录(job);
    r.技能栏[0].等级 = static_cast<std::int16_t>(c.精通);
    r.物理攻击力 = c.物攻;
    r.进图物理攻击力 = c.进图物攻;
    r.被动倍率计算();
    EXPECT_EQ(r.物理攻击力, c.物攻后);
    EXPECT_EQ(r.进图物理攻击力, c.进图物攻);  // the dungeon attack waits for the index step
    r.伤害指数计算();
    EXPECT_EQ(r.进图物理攻击力, c.进图后);
    EXPECT_EQ(r.物理攻击力, c.物攻后);
  }
  // The mastery multiplies no skill.
  角色属性 a = 基础记录(job), b = 基础记录(job);
  b.技能栏[0].等级 = 0;
  a.被动倍率计算();
  b.被动倍率计算();
  EXPECT_EQ(a.技能栏[2].被动倍率, b.技能栏[2].被动倍率);
}

// The evaluated record shows the raised attack in its panel and deals damage by it: the same as
// a record without the mastery whose attacks already have the raised values.
TEST(不灭战神, RaisedAttackIsWhatThePanelShowsAndTheDamageUses) {
  const 职业定义& job = 职业("不灭战神");
  角色属性 with = 基础记录(job);
  with.物理攻击力 = 3065.7;
  with.进图物理攻击力 = 540;
  角色属性 plain = 基础记录(job);
  plain.技能栏[0].等级 = 0;
  plain.物理攻击力 = 3665;
  plain.进图物理攻击力 = 640;
  角色属性 unraised = plain;
  unraised.物理攻击力 = 3065.7;
  unraised.进图物理攻击力 = 540;
  const int 技能 = 12;
  const auto a = 单次明细(with, {技能});
  const auto b = 单次明细(plain, {技能});
  const auto u = 单次明细(unraised, {技能});
  EXPECT_GT(a.at(4 * 技能 + 1), u.at(4 * 技能 + 1));
  EXPECT_DOUBLE_EQ(a.at(4 * 技能 + 1), b.at(4 * 技能 + 1));
  for (角色属性* r : {&with, &plain}) {
    r->时间输入 = 60;
    r->伤害计算();
  }
  EXPECT_GT(with.面板物理攻击力(), 0);
  EXPECT_DOUBLE_EQ(with.面板物理攻击力(), plain.面板物理攻击力());
}

// --- 大地女神 ---

TEST(大地女神, ChainFactorIsSwappedForTheMountsAndTheFinisher) {
  const 职业定义& job = 职业("大地女神");
  const int 猛攻 = 位(job, "剑盾猛攻"), 恩泽 = 位(job, "自然恩泽"), 对照 = 位(job, "回旋斩");
  struct Case {
    int 猛攻等级, 恩泽等级;  // -1: base level
  } cases[] = {{-1, -1}, {1, -1}, {-1, 0}, {0, -1}, {60, 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.猛攻等级) + " " + std::to_string(c.恩泽等级));
    角色属性 r = 基础记录(job);
    if (c.猛攻等级 >= 0) r.技能栏[猛攻].等级 = static_cast<std::int16_t>(c.猛攻等级);
    if (c.恩泽等级 >= 0) r.技能栏[恩泽].等级 = static_cast<std::int16_t>(c.恩泽等级);
    const double x = 因子(r, 猛攻), n = 因子(r, 恩泽);
    r.被动倍率计算();
    const double base = r.技能栏[对照].被动倍率;  // every passive, 剑盾猛攻's chain included
    const std::pair<const char*, double> rows[] = {
        {"天马流星落", n / x},       {"暮光之灵黄昏独角兽", n / x},
        {"剑盾强袭", (x + 0.3) / x}, {"剑盾猛攻", 1 / x},
        {"盖亚之怒", 1.0},
    };
    for (auto [name, ratio] : rows)
      EXPECT_NEAR(r.技能栏[位(job, name)].被动倍率 / base, ratio, 1e-12) << name;
  }
}

// --- 炎狱裁决者 ---

TEST(炎狱裁决者, WheelTakesTheFaithBonusAtOnePointThreeNineWithItsTalisman) {
  const 职业定义& job = 职业("炎狱裁决者");
  const int 轮 = 15, 火 = 10, 对照 = 14;
  ASSERT_EQ(job.技能列表[轮].名称, "炎狱之轮");
  struct Case {
    int 第一栏, 第二栏;  // talisman slots by skill position, -1 empty
    int 火等级;          // -1: base level
    bool 生效;
  } cases[] = {
      {轮, -1, -1, true},  {9, 轮, -1, true},  {9, 12, -1, false},
      {-1, -1, -1, false}, {轮, -1, 40, true}, {轮, -1, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.第一栏) + " " + std::to_string(c.第二栏));
    角色属性 r = 基础记录(job);
    if (c.火等级 >= 0) r.技能栏[火].等级 = static_cast<std::int16_t>(c.火等级);
    r.护石第一栏 = c.第一栏;
    r.护石第二栏 = c.第二栏;
    const double f = 因子(r, 火);
    r.被动倍率计算();
    const double want = c.生效 ? (1 + (f - 1) * 1.39) / f : 1.0;
    EXPECT_NEAR(r.技能栏[轮].被动倍率 / r.技能栏[对照].被动倍率, want, 1e-12);
  }
  // Through the window's talisman slot the whole step shows in the wheel's damage alone.
  auto 明细 = [&](bool talisman) {
    角色属性 r = 基础记录(job);
    if (talisman) r.护石第一栏 = 轮;
    return 单次明细(r, {轮, 对照});
  };
  const auto on = 明细(true), off = 明细(false);
  角色属性 probe = 基础记录(job);
  const double f = 因子(probe, 火);
  EXPECT_NEAR(on.at(4 * 轮 + 1) / off.at(4 * 轮 + 1), (1 + (f - 1) * 1.39) / f, 1e-9);
  EXPECT_DOUBLE_EQ(on.at(4 * 对照 + 1), off.at(4 * 对照 + 1));
}

}  // namespace
}  // namespace ostwyn
