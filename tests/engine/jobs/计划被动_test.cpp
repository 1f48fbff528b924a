// The passive step by the job's plan against the list-by-list step it stands for: every passive
// multiplier bit for bit, for the jobs that ask for it (共享::计划被动倍率计算: hooks that read no
// passive multiplier) and for every job the shared step takes it for on its own, over levels,
// starting multipliers and awakening links the golden outfits do not vary.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "jobs/职业基础.h"
#include "jobs/职业库.h"
#include "model/职业.h"
#include "model/被动计划.h"
#include "model/角色属性.h"

namespace ostwyn {
namespace {

const char* const 职业名[] = {"死灵术士", "湮灭之瞳",   "混沌魔灵", "月蚀",
                              "真龙星君", "垂迹驱魔师", "极诣鬼泣"};

const 职业定义& 职业(const std::string& name) {
  const 职业定义* job = 查找职业(name);
  if (!job) throw std::runtime_error(name + " not in the job table");
  return *job;
}

// Every skill at `等级` (clamped to its cap unless `越限`), TP at its cap, multipliers from `起`.
角色属性 记录(const 职业定义& job, int 等级, bool 越限, const std::vector<double>& 起) {
  角色属性 r = job.新记录();
  for (int p = 0; p < r.技能数; ++p) {
    const 技能定义& d = r.定义(p);
    const int L = 等级 < 0 ? d.基础等级 : 越限 ? 等级 : std::min(等级, d.等级上限);
    r.技能栏[p].等级 = static_cast<std::int16_t>(L);
    r.技能栏[p].TP等级 = static_cast<std::int16_t>(d.TP上限);
    if (!起.empty()) r.技能栏[p].被动倍率 = 起[static_cast<std::size_t>(p) % 起.size()];
  }
  r.远古记忆 = 3;
  return r;
}

// Both steps on copies of r; every passive multiplier and the dungeon stats must agree exactly.
// 须按计划: the plan itself must take the record (no fallback to the list-by-list step).
void 比较(const 角色属性& r, const std::string& what, bool 须按计划 = false) {
  角色属性 a = r, b = r;
  if (须按计划) {
    ASSERT_TRUE(r.job->被动步骤计划) << what;
    ASSERT_TRUE(按计划被动倍率计算(a, *r.job->被动步骤计划)) << what;
  } else {
    共享::计划被动倍率计算(a);
  }
  共享::逐表被动倍率计算(b);
  EXPECT_EQ(a.进图智力, b.进图智力) << what;
  EXPECT_EQ(a.进图力量, b.进图力量) << what;
  for (int p = 0; p < r.技能数; ++p)
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a.技能栏[p].被动倍率),
              std::bit_cast<std::uint64_t>(b.技能栏[p].被动倍率))
        << what << ": " << r.定义(p).名称 << " " << a.技能栏[p].被动倍率 << " vs "
        << b.技能栏[p].被动倍率;
}

TEST(计划被动, MatchesTheSharedStepOverLevelsAndStartingMultipliers) {
  const std::vector<std::vector<double>> 起值 = {
      {}, {1.0, 1.0, 1.25}, {1.1, -0.0, 0.0, 1.1, 1.1, 0.97}, {1.0 / 3, 1.0 / 3, 0.1 + 0.2}};
  for (const char* name : 职业名) {
    const 职业定义& job = 职业(name);
    for (int L : {-1, 0, 1, 7, 20, 40, 60})
      for (const auto& 起 : 起值)
        比较(记录(job, L, false, 起), std::string(name) + " level " + std::to_string(L));
    // Past a cap the hooks are called instead of read from their level tables.
    比较(记录(job, 75, true, {1.0, 1.05}), std::string(name) + " beyond the caps");
  }
}

TEST(计划被动, AwakeningLinksMatchTheSharedStep) {
  for (const char* name : 职业名) {
    const 职业定义& job = 职业(name);
    for (int link : {-1, -2, job.一觉序号, job.二觉序号, 0, job.三觉序号}) {
      角色属性 r = 记录(job, -1, false, {1.0 / 3, 1.2});
      r.技能栏[job.三觉序号].关联覆盖 = static_cast<std::int16_t>(link);
      比较(r, std::string(name) + " link " + std::to_string(link));
    }
  }
}

// A link that is not the last step of the linked skill's chain: the awakening placed among the
// skills, and a list of the awakening's own after its link.
TEST(计划被动, ALinkAmidTheStepsKeepsItsPlaceInTheChain) {
  职业定义 job = 职业("混沌魔灵");
  const int 中 = job.查找("混沌漩涡");
  ASSERT_GE(中, 0);
  const int 末 = job.三觉序号;
  技能定义& 觉醒 = job.技能列表[中];
  觉醒.加成倍率[0] = 觉醒.加成倍率[1] = &jobs::线性倍率;
  觉醒.参数 = job.技能列表[末].参数;
  觉醒.关联技能[1] = 目标列表::所有();
  job.技能列表[末].关联技能[1] = 目标列表::所有();
  job.技能列表[末].加成倍率[1] = &jobs::线性倍率;
  职业定义::完成选项 位置;
  位置.三觉 = 中;
  job.完成(位置);
  ASSERT_EQ(job.三觉序号, 中);
  // Starting values with full mantissas, so that a factor out of its place shows in the bits.
  for (int L : {-1, 5, 13, 20})
    for (int link : {job.一觉序号, job.二觉序号, 中 - 1, 中 + 1}) {
      角色属性 r = 记录(job, L, false, {1.0 / 3, 0.1 + 0.2, 1.0 / 7});
      r.技能栏[中].等级 = 3;
      r.技能栏[中].关联覆盖 = static_cast<std::int16_t>(link);
      比较(r, "awakening at " + std::to_string(中) + ", level " + std::to_string(L) + ", link " +
                  std::to_string(link));
    }
}

// Links the plan does not settle (on a skill other than the awakening) take the shared
// step: the same figures.
TEST(计划被动, LinksElsewhereTakeTheSharedStep) {
  for (const char* name : 职业名) {
    const 职业定义& job = 职业(name);
    角色属性 r = 记录(job, -1, false, {});
    r.技能栏[0].关联覆盖 = -2;
    r.技能栏[job.三觉序号].关联覆盖 = static_cast<std::int16_t>(job.二觉序号);
    比较(r, name);
  }
}

// Every job whose plan the shared step takes on its own (every hook a level hook), over levels
// within and past the caps, starting multipliers and the awakening linked to each damaging skill.
TEST(计划被动, GivesTheListByListMultipliersForEveryJobThatTakesItOnItsOwn) {
  const std::vector<std::vector<double>> 起值 = {
      {}, {1.0, 1.25, 1.0, 0.8}, {-0.0, 1.0, 2.0}, {1.1, 1.1, 1.3, 1.3, 1.3}};
  for (const std::string& name : 已定义职业()) {
    const 职业定义& job = 职业(name);
    if (!job.被动步骤计划 || !job.被动步骤计划->全为等级钩子) continue;
    for (int 等级 : {-1, 0, 1, 7, 20, 60, 120})
      for (bool 越限 : {false, true})
        for (std::size_t i = 0; i < 起值.size(); ++i) {
          if (等级 < 0 && 越限) continue;
          const std::string what = name + " 等级 " + std::to_string(等级) + (越限 ? " 越限" : "") +
                                   " 起值 " + std::to_string(i);
          角色属性 r = 记录(job, 等级, 越限, 起值[i]);
          r.刀魂之卡赞 = 2;
          比较(r, what, true);
          if (job.三觉序号 > 0 && i == 1) {
            for (int q = 0; q < r.技能数; ++q) {
              if (!r.定义(q).是否有伤害) continue;
              角色属性 linked = r;
              linked.技能栏[job.三觉序号].关联覆盖 = static_cast<std::int16_t>(q);
              比较(linked, what + " 关联 " + r.定义(q).名称, true);
            }
          }
        }
  }
  // The reference job's passives are level hooks: the plan is what it runs.
  const 职业定义& job = 职业("极诣剑影");
  ASSERT_TRUE(job.被动步骤计划);
  EXPECT_TRUE(job.被动步骤计划->全为等级钩子);
}

TEST(计划被动, LeavesRecordsOutsideItToTheListByListStep) {
  const 职业定义& job = 职业("极诣剑影");
  ASSERT_TRUE(job.被动步骤计划);
  角色属性 r = 记录(job, -1, false, {});
  r.刀魂之卡赞 = 2;
  // A link on a skill other than the awakening.
  角色属性 other = r;
  other.技能栏[job.三觉序号 == 0 ? 1 : 0].关联覆盖 = 2;
  角色属性 before = other;
  EXPECT_FALSE(按计划被动倍率计算(other, *job.被动步骤计划));
  EXPECT_EQ(std::bit_cast<std::uint64_t>(other.进图智力),
            std::bit_cast<std::uint64_t>(before.进图智力));
  // A record of a job copy that was not finalised takes the list-by-list step through the
  // shared entry, which still gives the same multipliers.
  职业定义 copy = job;
  角色属性 a = r, b = r;
  a.job = &copy;
  共享::被动倍率计算(a);
  共享::逐表被动倍率计算(b);
  for (int p = 0; p < r.技能数; ++p)
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a.技能栏[p].被动倍率),
              std::bit_cast<std::uint64_t>(b.技能栏[p].被动倍率));
}

}  // namespace
}  // namespace ostwyn
