// The passive step by the job's plan against the list-by-list step it stands for: every passive
// multiplier and dungeon stat bit for bit, for every job whose plan the shared step takes on its
// own, over levels (past the caps too), starting multipliers and awakening links.
#include "model/被动计划.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "jobs/职业库.h"
#include "model/职业.h"
#include "model/角色属性.h"

namespace ostwyn {
namespace {

// Every skill at `等级` (its base level for -1, clamped to its cap unless `越限`), TP at its cap,
// multipliers from `起` in turn.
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
  r.刀魂之卡赞 = 2;
  return r;
}

void 比较(const 角色属性& r, const std::string& what) {
  ASSERT_TRUE(r.job->被动步骤计划);
  角色属性 a = r, b = r;
  ASSERT_TRUE(按计划被动倍率计算(a, *r.job->被动步骤计划)) << what;
  共享::逐表被动倍率计算(b);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(a.进图智力), std::bit_cast<std::uint64_t>(b.进图智力))
      << what;
  EXPECT_EQ(std::bit_cast<std::uint64_t>(a.进图力量), std::bit_cast<std::uint64_t>(b.进图力量))
      << what;
  for (int p = 0; p < r.技能数; ++p)
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a.技能栏[p].被动倍率),
              std::bit_cast<std::uint64_t>(b.技能栏[p].被动倍率))
        << what << ": " << r.定义(p).名称 << " " << a.技能栏[p].被动倍率 << " vs "
        << b.技能栏[p].被动倍率;
}

TEST(被动计划, GivesTheListByListMultipliersForEveryJobThatTakesIt) {
  const std::vector<std::vector<double>> 起值 = {
      {}, {1.0, 1.25, 1.0, 0.8}, {-0.0, 1.0, 2.0}, {1.1, 1.1, 1.3, 1.3, 1.3}};
  for (const std::string& name : 已定义职业()) {
    const 职业定义* job = 查找职业(name);
    ASSERT_NE(job, nullptr) << name;
    if (!job->被动步骤计划 || !job->被动步骤计划->全为等级钩子) continue;
    for (int 等级 : {-1, 0, 1, 7, 20, 60, 120})
      for (bool 越限 : {false, true})
        for (std::size_t i = 0; i < 起值.size(); ++i) {
          if (等级 < 0 && 越限) continue;
          const std::string what = name + " 等级 " + std::to_string(等级) + (越限 ? " 越限" : "") +
                                   " 起值 " + std::to_string(i);
          const 角色属性 r = 记录(*job, 等级, 越限, 起值[i]);
          比较(r, what);
          // The awakening linked to each damaging skill in turn.
          if (job->三觉序号 > 0 && i == 1) {
            for (int q = 0; q < r.技能数; ++q) {
              if (!r.定义(q).是否有伤害) continue;
              角色属性 linked = r;
              linked.技能栏[job->三觉序号].关联覆盖 = static_cast<std::int16_t>(q);
              比较(linked, what + " 关联 " + r.定义(q).名称);
            }
          }
        }
  }
  // The reference job's passives are level hooks: the plan is what it runs.
  const 职业定义* job = 查找职业("极诣剑影");
  ASSERT_NE(job, nullptr);
  ASSERT_TRUE(job->被动步骤计划);
  EXPECT_TRUE(job->被动步骤计划->全为等级钩子);
}

TEST(被动计划, LeavesRecordsOutsideItToTheListByListStep) {
  const 职业定义* job = 查找职业("极诣剑影");
  ASSERT_NE(job, nullptr);
  ASSERT_TRUE(job->被动步骤计划);
  角色属性 r = 记录(*job, -1, false, {});
  // A link on a skill other than the awakening.
  角色属性 other = r;
  other.技能栏[job->三觉序号 == 0 ? 1 : 0].关联覆盖 = 2;
  角色属性 before = other;
  EXPECT_FALSE(按计划被动倍率计算(other, *job->被动步骤计划));
  EXPECT_EQ(std::bit_cast<std::uint64_t>(other.进图智力),
            std::bit_cast<std::uint64_t>(before.进图智力));
  // A record of a job copy that was not finalised takes the list-by-list step through the
  // shared entry, which still gives the same multipliers.
  职业定义 copy = *job;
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
