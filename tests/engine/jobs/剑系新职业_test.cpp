// The agents, lancers and knights (弑心镇魂者, 巅峰狂徒, 铁血统帅, 未来开拓者, 屠戮之魂, 幽影夜神,
// 混沌魔灵, 龙神): the mechanics each of them adds to the shared model.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "catalogue/装备.h"
#include "model/职业.h"
#include "jobs/职业库.h"
#include "model/角色属性.h"
#include "settings/输入收集.h"

namespace ostwyn {
namespace {

const 职业定义& 职业(const char* name) {
  const 职业定义* job = 查找职业(name);
  if (!job) throw std::runtime_error(std::string(name) + " not in the job table");
  return *job;
}

int 位置(const 职业定义& job, const std::string& skill) {
  const int p = job.查找(skill);
  if (p < 0) throw std::runtime_error(job.职业名称 + " has no skill " + skill);
  return p;
}

// A fresh record with every skill at its base level, no TP, a 60 s fight and no skill cast.
角色属性 基础记录(const 职业定义& job) {
  角色属性 r = job.新记录();
  for (int p = 0; p < r.技能数; ++p) {
    r.技能栏[p].等级 = static_cast<std::int16_t>(r.定义(p).基础等级);
    r.技能栏[p].次数输入 = 0;
  }
  r.时间输入 = 60;
  return r;
}

void 装备护石(角色属性& r, int p) { r.定义(p).装备护石(r.技能栏[p]); }

struct 行 {
  double 次数, 总伤害;
};
// One damage calculation with its detail (a record is calculated once: the passive step
// multiplies its skills in place).
struct 明细 {
  std::vector<double> v;
  行 operator[](int p) const { return {v.at(4 * p), v.at(4 * p + 1)}; }
};
明细 计算(角色属性& r) {
  明细 d;
  r.伤害计算(1, &d.v);
  return d;
}

// The damage of one hit (one record-percentage) of skill p after a calculation.
double 单发(const 角色属性& r, int p) {
  return r.等效百分比(p) * r.伤害指数 * r.技能栏[p].被动倍率;
}

// --- 弑心镇魂者 ---

TEST(弑心镇魂者, MoonShadowStepDealsThreeStepsPerCast) {
  const 职业定义& job = 职业("弑心镇魂者");
  const int p = 位置(job, "月影秘步");
  for (int casts : {1, 4, 9}) {
    角色属性 r = 基础记录(job);
    r.技能栏[p].次数输入 = static_cast<std::int16_t>(casts);
    const 行 row = 计算(r)[p];
    EXPECT_EQ(row.次数, casts);  // casts stay casts in the detail
    EXPECT_DOUBLE_EQ(row.总伤害, 3 * casts * 单发(r, p)) << casts;
  }
}

// 锁定射击: twelve shots per cast; with its talisman six more per 毁灭狂欢 cast, also when
// 锁定射击 itself is not cast. 毁灭狂欢's 歼灭次数 counts its casts.
TEST(弑心镇魂者, LockOnShotCountsShotsAndTheCarnivalsShots) {
  const 职业定义& job = 职业("弑心镇魂者");
  const int 锁定 = 位置(job, "锁定射击"), 狂欢 = 位置(job, "毁灭狂欢");
  struct Case {
    bool 护石;
    int 锁定次数, 狂欢次数;  // -1: by cooldown (60 s, 45 s cooldown: 2 casts)
    double 狂欢实际, 发数;
  } cases[] = {
      {false, 3, 2, 2, 36}, {true, 3, 2, 2, 48}, {true, 3, 0, 0, 36},
      {true, 0, 2, 2, 12},  {false, 0, 2, 2, 0}, {true, 1, -1, 2, 24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.护石 << " " << c.锁定次数 << " " << c.狂欢次数);
    角色属性 r = 基础记录(job);
    if (c.护石) 装备护石(r, 锁定);
    r.技能栏[锁定].次数输入 = static_cast<std::int16_t>(c.锁定次数);
    r.技能栏[狂欢].次数输入 = static_cast<std::int16_t>(c.狂欢次数);
    const 行 row = 计算(r)[锁定];
    EXPECT_EQ(r.附加(狂欢, 0), c.狂欢实际);
    EXPECT_NEAR(row.总伤害 / 单发(r, 锁定), c.发数, 1e-9);
  }
  // The carnival's shots follow its own casts: a rabbit on the fight raises them like the rest.
  角色属性 a = 基础记录(job), b = 基础记录(job);
  for (角色属性* r : {&a, &b}) {
    装备护石(*r, 锁定);
    r->技能栏[锁定].次数输入 = 0;
    r->技能栏[狂欢].次数输入 = 2;
  }
  b.白兔子技能 = true;
  EXPECT_NEAR(计算(b)[锁定].总伤害 / 计算(a)[锁定].总伤害, 1.2, 1e-12);
}

TEST(弑心镇魂者, CooldownMultiplierOfItsOwnRecord) {
  const 职业定义& job = 职业("弑心镇魂者");
  struct Case {
    const char* 名称;
    bool 护石;
    double 恢复, expected;
  } cases[] = {
      {"处刑之刃", false, 1.0, 20.0},  {"处刑之刃", true, 1.0, 17.6},
      {"月光十字斩", true, 1.0, 11.7}, {"月光十字斩", true, 1.3, 9.0},
      {"毁灭狂欢", true, 1.0, 45.0},  // its talisman leaves the cooldown alone
  };
  for (const auto& c : cases) {
    角色属性 r = 基础记录(job);
    const int p = 位置(job, c.名称);
    if (c.护石) 装备护石(r, p);
    r.技能栏[p].恢复 = c.恢复;
    EXPECT_EQ(r.等效CD(p), c.expected) << c.名称 << " " << c.护石 << " " << c.恢复;
  }
}

TEST(弑心镇魂者, DarkFlameTouchStrengthensMoonShadowStep) {
  const 职业定义& job = 职业("弑心镇魂者");
  const 装备目录& cat = 目录();
  const 装备& w = cat[cat.装备位("冥焰黑暗之触")];
  角色属性 r = 基础记录(job);
  w.城镇属性(r, w);
  EXPECT_DOUBLE_EQ(r.技能栏[位置(job, "月影秘步")].倍率, 1.25);
  EXPECT_DOUBLE_EQ(r.技能栏[位置(job, "暗刃突袭")].倍率, 1.0);
}

// --- 未来开拓者 ---

TEST(未来开拓者, GravityShellTalismanFeedsHyperBurst) {
  const 职业定义& job = 职业("未来开拓者");
  const int 光弹 = 位置(job, "引力源光弹"), 爆发 = 位置(job, "CEAB-2超能爆发");
  struct Case {
    int 光弹次数, 爆发次数;
  } cases[] = {{4, 1}, {9, 2}, {0, 1}, {3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.光弹次数 << " " << c.爆发次数);
    角色属性 on = 基础记录(job);
    on.技能栏[光弹].次数输入 = static_cast<std::int16_t>(c.光弹次数);
    on.技能栏[爆发].次数输入 = static_cast<std::int16_t>(c.爆发次数);
    装备护石(on, 光弹);
    // The same stronger shell, but without the talisman's link.
    角色属性 off = on;
    off.技能栏[光弹].附加[2] = 0;
    const 明细 a = 计算(on), b = 计算(off);
    const 行 光弹on = a[光弹], 光弹off = b[光弹], 爆发on = a[爆发], 爆发off = b[爆发];
    EXPECT_DOUBLE_EQ(光弹on.总伤害, 光弹off.总伤害);  // the shell keeps its own total
    EXPECT_NEAR(爆发on.总伤害, 爆发off.总伤害 + 0.3 * 光弹on.总伤害, 1e-6 * 爆发on.总伤害 + 1e-9);
    EXPECT_EQ(爆发on.次数, c.爆发次数);
  }
  // Without the talisman nothing moves.
  角色属性 plain = 基础记录(job);
  plain.技能栏[光弹].次数输入 = 4;
  plain.技能栏[爆发].次数输入 = 1;
  const double own = 计算(plain)[爆发].总伤害;
  EXPECT_DOUBLE_EQ(own, 单发(plain, 爆发));
}

TEST(未来开拓者, SpyCoreDoublesForceSwordMastery) {
  const 职业定义& job = 职业("未来开拓者");
  const int p = 位置(job, "源力剑精通");
  const 技能定义& d = job.技能列表[p];
  struct Case {
    int 等级;
    double 专用倍率, expected;
  } cases[] = {{10, 1, 1.2}, {10, 2, 1.4}, {13, 2, 1.52}, {0, 2, 1.0}, {1, 1, 1.02}};
  for (const auto& c : cases) {
    角色属性 r = 基础记录(job);
    r.技能栏[p].等级 = static_cast<std::int16_t>(c.等级);
    r.技能栏[p].附加[附加_谍影专用倍率] = c.专用倍率;
    EXPECT_EQ(d.加成倍率[0](r, d, r.技能栏[p], r.武器类型), c.expected)
        << c.等级 << " " << c.专用倍率;
    EXPECT_EQ(d.魔法攻击力倍率(r, d, r.技能栏[p], r.武器类型), c.expected);
  }
  // Wearing 谍影：超级核心: three more levels and the doubled bonus on every damage skill.
  const 装备目录& cat = 目录();
  const 装备& w = cat[cat.装备位("谍影：超级核心")];
  角色属性 worn = 基础记录(job), bare = 基础记录(job);
  w.城镇属性(worn, w);
  EXPECT_EQ(worn.技能栏[p].等级, 13);
  EXPECT_EQ(d.加成倍率[0](worn, d, worn.技能栏[p], worn.武器类型), 1.52);
  worn.被动倍率计算();
  bare.被动倍率计算();
  const int 光刃斩 = 位置(job, "光刃斩");
  EXPECT_DOUBLE_EQ(worn.技能栏[光刃斩].被动倍率 / bare.技能栏[光刃斩].被动倍率, 1.52 / 1.2);
}

// --- 混沌魔灵 ---

TEST(混沌魔灵, PercentagesRoundToTwoDecimals) {
  const 职业定义& job = 职业("混沌魔灵");
  struct Case {
    const char* 名称;
    int 等级, TP;
    bool 护石;
    double 倍率, expected;
  } cases[] = {
      {"混沌斩", 46, 7, false, 1.0, 16653.37},
      {"魔灵召唤：小鬼", 46, 3, false, 1.0, 13059.34},  // the stored double lies below .345
      {"魔灵：深渊巨像", 33, 7, false, 1.0, 57489.43},
      {"魔灵：深渊巨像", 33, 0, true, 1.05, 43056.52},
      {"魔灵：终焉", 6, 0, false, 1.0, 147832.82},
      {"混沌斩", 0, 7, false, 1.0, 0},
  };
  for (const auto& c : cases) {
    角色属性 r = job.新记录();
    const int p = 位置(job, c.名称);
    r.技能栏[p].等级 = static_cast<std::int16_t>(c.等级);
    r.技能栏[p].TP等级 = static_cast<std::int16_t>(c.TP);
    if (c.护石) 装备护石(r, p);
    r.技能栏[p].倍率 = c.倍率;
    EXPECT_EQ(r.等效百分比(p), c.expected) << c.名称 << " Lv" << c.等级 << " TP" << c.TP;
    // The shared computation would have cut the fraction off.
    if (c.expected != 0) {
      EXPECT_EQ(共享等效百分比(r.定义(p), r.技能栏[p]), std::trunc(c.expected));
    }
  }
}

// --- 幽影夜神 ---

TEST(幽影夜神, DarkErosionGrantsDarkStrengthInTheDungeonAndInTown) {
  const 职业定义& job = 职业("幽影夜神");
  const int p = 位置(job, "黑暗侵蚀");
  ASSERT_EQ(p, 0);
  struct Case {
    int 等级;
    double 暗;
  } cases[] = {{0, 0}, {1, 24}, {10, 60}, {20, 100}};
  const 角色属性 bare = [&] {
    角色属性 r = 基础记录(job);
    r.技能栏[p].等级 = 0;
    return r;
  }();
  std::array<std::int16_t, 部位数> 无装备;
  无装备.fill(-1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.等级);
    角色属性 r = 基础记录(job);
    r.技能栏[p].等级 = static_cast<std::int16_t>(c.等级);
    角色属性 d = r, d0 = bare;
    d.伤害指数计算();
    d0.伤害指数计算();
    EXPECT_EQ(d.暗属性强化 - d0.暗属性强化, c.暗);
    EXPECT_EQ(d.火属性强化, d0.火属性强化);
    // The damage index takes the highest element, now the dark one.
    if (c.暗 > 0) {
      EXPECT_GT(d.伤害指数, d0.伤害指数);
    }
    const 角色属性 town = 设置::站街计算(r, 无装备, {});
    const 角色属性 town0 = 设置::站街计算(bare, 无装备, {});
    EXPECT_EQ(town.暗属性强化 - town0.暗属性强化, c.暗);
    EXPECT_EQ(town.光属性强化, town0.光属性强化);
  }
  // The grant counts before the percentage element bonus.
  角色属性 pct = 基础记录(job);
  pct.百分比属强 = 0.1;
  pct.伤害指数计算();
  EXPECT_EQ(pct.暗属性强化, 13 + 60 + std::trunc((13 + 60 - 22) * 0.1));
}

}  // namespace
}  // namespace ostwyn
