// The level-range operations give the same states whichever way they find their skills: through
// the job's learned-level order, through the record's summary, or through the definitions.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "fixture.h"
#include "model/职业.h"
#include "jobs/职业库.h"
#include "model/角色属性.h"

namespace ostwyn {
namespace {

struct 范围 {
  int lo, hi;
};
constexpr 范围 kRanges[] = {{1, 30},    {1, 48},   {50, 50},  {48, 1},   {-5, 300}, {0, 0},
                            {100, 100}, {95, 95},  {256, 999}, {255, 255}, {INT_MIN, INT_MAX},
                            {15, 15},   {5, 5},    {31, 34},  {-10, -1}};

// Every level-range operation over every range, in turn, on one record.
void 全部作用(角色属性& r) {
  int k = 0;
  for (auto [lo, hi] : kRanges) {
    r.技能等级加成(k % 2 == 0, lo, hi, 1 + k % 3);
    r.技能冷却缩减(lo, hi, 0.01 * (k + 1));
    r.技能恢复加成(lo, hi, 0.02 * (k + 1));
    r.技能倍率加成(lo, 0.03 * (k + 1));
    ++k;
  }
}

// Learned skills at their base levels (a fresh record has them at 0, which no bonus moves).
void 学会(角色属性& r) {
  for (int p = 0; p < r.技能数; ++p) r.技能栏[p].等级 = static_cast<std::int16_t>(r.定义(p).基础等级);
}

void 期望相同(const 角色属性& a, const 角色属性& b) {
  ASSERT_EQ(a.技能数, b.技能数);
  EXPECT_EQ(a.远古记忆, b.远古记忆);
  EXPECT_EQ(a.刀魂之卡赞, b.刀魂之卡赞);
  for (int p = 0; p < a.技能数; ++p)
    EXPECT_EQ(std::memcmp(&a.技能栏[p], &b.技能栏[p], sizeof(技能状态)), 0) << "skill " << p;
}

TEST(等级范围, JobOrderSummaryAndDefinitionsAgree) {
  const 职业定义* job = 查找职业("极诣剑影");
  ASSERT_NE(job, nullptr);
  角色属性 ordered = job->新记录();
  ASSERT_TRUE(ordered.等级序有效);
  学会(ordered);
  角色属性 summary = ordered;
  summary.等级序有效 = false;
  角色属性 definitions = ordered;
  definitions.摘要有效 = false;
  全部作用(ordered);
  全部作用(summary);
  全部作用(definitions);
  期望相同(ordered, summary);
  期望相同(ordered, definitions);
}

TEST(等级范围, AJobChangedAfterFinishingFallsBackToTheSummary) {
  const 职业定义* job = 查找职业("极诣剑影");
  ASSERT_NE(job, nullptr);
  职业定义 changed = *job;
  changed.技能列表[3].所在等级 = 90;  // the stored order no longer fits
  changed.技能列表[20].所在等级 = 1;
  角色属性 r = 测试::记录(changed);
  学会(r);
  r.远古记忆 = 3;
  EXPECT_FALSE(r.等级序有效);
  角色属性 definitions = r;
  definitions.摘要有效 = false;
  全部作用(r);
  全部作用(definitions);
  期望相同(r, definitions);
  // The moved skill now counts as a level-90 skill, the other as a level-1 one.
  角色属性 probe = 测试::记录(changed);
  学会(probe);
  const int lv3 = probe.技能栏[3].等级, lv20 = probe.技能栏[20].等级;
  probe.技能等级加成(false, 90, 90, 1);
  probe.技能等级加成(false, 1, 1, 1);
  ASSERT_GT(lv3, 0);
  ASSERT_GT(lv20, 0);
  EXPECT_EQ(probe.技能栏[3].等级, std::min(lv3 + 1, changed.技能列表[3].等级上限));
  EXPECT_EQ(probe.技能栏[20].等级, std::min(lv20 + 1, changed.技能列表[20].等级上限));
}

}  // namespace
}  // namespace ostwyn
