// Every job from its shipped defaults, as a first run of a new user: the reset folder loads
// cleanly, each of the three modes ranks outfits, and the detail view of the best row adds up to
// the ranked value.
#include <gtest/gtest.h>

#include <filesystem>

#include "catalogue/装备.h"
#include "model/职业.h"
#include "jobs/职业库.h"
#include "search/计算.h"
#include "settings/自选计算.h"
#include "settings/设置文件.h"
#include "settings/详细计算.h"
#include "settings/输入收集.h"

namespace ostwyn {
namespace {
namespace fs = std::filesystem;

const fs::path kRuntime = OSTWYN_RUNTIME_DIR;

TEST(职业端到端, EveryJobRanksFromItsShippedDefaultsAndItsBestRowAddsUp) {
  const 装备目录& cat = 目录();
  for (const auto& name : 已定义职业()) {
    const 职业定义* job = 查找职业(name);
    ASSERT_NE(job, nullptr) << name;
    if (job->是否辅助) continue;
    SCOPED_TRACE(name);
    设置::设置模型 m = 设置::初始模型(*job, cat);
    const auto rep = 设置::载入配置(m, *job, cat, 设置::职业目录(kRuntime, name) / "reset");
    for (const auto& f : rep.失败) ADD_FAILURE() << f.文件 << ": " << f.原因;
    for (int mode : {0, 1, 2}) {
      SCOPED_TRACE(mode);
      m.计算模式选择 = mode;
      计算输入 in;
      in.角色属性A = job->新记录();
      设置::输入属性(m, in.角色属性A, 0);
      in.应用的辟邪玉列表 = 设置::应用的辟邪玉列表(m);
      in.装备选择状态 = m.装备选择状态;
      in.拥有百变怪 = m.百变怪选项;
      in.mode_index = mode;
      in.神话排名 = false;
      const 角色属性 A = in.角色属性A;
      const auto res = 同步计算(std::move(in));
      for (const auto& e : res.错误) ADD_FAILURE() << e;
      EXPECT_EQ(res.failed_tasks, 0);
      ASSERT_FALSE(res.排行数据.empty());
      const 结果行& best = res.排行数据.front();
      EXPECT_GT(best.值, 0);
      if (mode != 0) continue;
      const auto sets = 设置::自选套装列表(cat, best.装备);
      const auto d = 设置::详细计算(m, A, best.装备, sets);
      EXPECT_DOUBLE_EQ(d.总伤害, best.值);
      // The breakdown is a breakdown: shares add up to 100 and no skill has more.
      double shares = 0;
      for (const auto& s : d.技能) {
        EXPECT_GE(s.总伤害, 0) << job->技能列表[s.位置].名称;
        shares += s.占比;
      }
      EXPECT_NEAR(shares, 100.0, 1e-6);
    }
  }
}

}  // namespace
}  // namespace ostwyn
