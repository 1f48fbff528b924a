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

}  // namespace
}  // namespace ostwyn
