// The search over the shipped catalogue and a real job.
#include <gtest/gtest.h>

#include <algorithm>

#include "catalogue/装备.h"
#include "jobs/职业库.h"
#include "model/职业.h"
#include "search/组合计数.h"
#include "search/计算.h"
#include "settings/设置模型.h"
#include "settings/输入收集.h"

using namespace ostwyn;

TEST(ShippedCatalogue, EveryPatternOfEveryGroupedSetResolvesAndIsComplete) {
  const 职业定义* job = 查找职业("极诣剑影");
  ASSERT_NE(job, nullptr);
  const 装备目录& cat = 目录();
  计算输入 in;
  // The record as a new user's window prepares it.
  auto model = 设置::初始模型(*job, cat);
  in.角色属性A = job->新记录();
  in.角色属性A.装备库 = &cat;
  设置::输入属性(model, in.角色属性A);
  in.装备选择状态.assign(cat.装备列表.size(), 0);
  int weapons = 0;
  for (const auto& e : cat.装备列表) {
    const bool grouped = std::find(cat.所有套装列表.begin(), cat.所有套装列表.end(), e.所属套装) !=
                         cat.所有套装列表.end();
    if (grouped && e.模式 == 0) in.装备选择状态[e.位置] = 1;
    if (e.部位 == 11 && e.类型 == job->武器选项.front() && weapons < 1) {
      in.装备选择状态[e.位置] = 1;
      ++weapons;
    }
  }
  in.mode_index = 0;
  const auto r = 同步计算(in);
  EXPECT_TRUE(r.错误.empty());
  EXPECT_EQ(r.failed_tasks, 0);
  // With every piece marked, every candidate is a complete outfit.
  EXPECT_EQ(r.candidates, (15 * 4 * 4 + 4 * 15 * 4 * 4 * 4) * 4);
  EXPECT_EQ(r.evaluated, r.candidates);
  ASSERT_EQ(r.排行数据.size(), 100u);
  const auto top = 显示(r.排行数据[0], cat);
  EXPECT_EQ(top.套装.size(), 7u);
  EXPECT_EQ(top.百变怪, "无");
  EXPECT_GT(top.值, 0.0);
}
