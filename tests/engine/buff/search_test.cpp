// Buff records through the shared search: the evaluator's rows match a direct evaluation, the
// ranking holds the best outfit, and the mythic ranking sees the support catalogue's mythics.
#include <gtest/gtest.h>

#include <algorithm>

#include "buff/评估.h"
#include "search/计算.h"
#include "support.h"

namespace ostwyn::buff {
namespace {

using testing::新奶妈;

// Marks every grouped-set piece of some sets, two crosses and a mythic coat.
std::vector<std::uint8_t> 选择(const std::vector<std::string>& sets,
                               const std::vector<std::string>& items) {
  const auto& c = 目录_buff();
  std::vector<std::uint8_t> flags(c.装备列表.size(), 0);
  for (const auto& e : c.装备列表)
    if (std::find(sets.begin(), sets.end(), e.所属套装) != sets.end()) flags[e.位置] = 1;
  for (const auto& n : items) flags[testing::位(n)] = 1;
  return flags;
}

计算输入 输入(int mode, bool mythic) {
  计算输入 in;
  角色属性 A = 新奶妈();
  in.装备选择状态 =
      选择({"遗忘魔法师的馈赠", "死亡阴影", "上古尘封术士", "军神的隐秘遗产", "吞噬愤怒"},
           {"圣者的慈悲", "闪耀的神威"});
  in.mode_index = mode;
  in.神话排名 = mythic;
  in.是输出职业 = false;
  in.评估 = BUFF评估器(A, {});
  return in;
}

TEST(BUFF搜索, BestRowEqualsADirectEvaluationOfItsOutfit) {
  for (int mode : {0, 1, 2}) {
    计算输入 in = 输入(mode, false);
    ASSERT_FALSE(计算检查(in)) << mode;
    const 计算结果 res = 同步计算(in);
    ASSERT_FALSE(res.排行数据.empty()) << mode;
    EXPECT_EQ(res.failed_tasks, 0);
    const 结果行& best = res.排行数据.front();
    角色属性 r = 穿戴副本(新奶妈(), best, {});
    EXPECT_DOUBLE_EQ(r.BUFF计算(), best.值) << mode;
    EXPECT_GT(best.值, 100.0);
    for (std::size_t i = 1; i < res.排行数据.size(); ++i)
      EXPECT_GE(res.排行数据[i - 1].值, res.排行数据[i].值);
    // Only crosses reach 奶妈's rows: the two ordinary crosses.
    EXPECT_TRUE(best.装备[11] == testing::位("圣者的慈悲") ||
                best.装备[11] == testing::位("闪耀的神威"));
  }
}

TEST(BUFF搜索, MythicRankingGivesOneRowPerMarkedMythic) {
  计算输入 in = 输入(1, true);
  const 计算结果 res = 同步计算(in);
  std::vector<int> mythics;
  for (const auto& row : res.排行数据) {
    int n = 0;
    for (auto p : row.装备)
      if (p >= 0 && 目录_buff()[p].品质 == Quality::神话) ++n, mythics.push_back(p);
    EXPECT_EQ(n, 1);
  }
  // At most one row per marked mythic (吞噬愤怒's coat fits no set-mode pattern here).
  std::sort(mythics.begin(), mythics.end());
  EXPECT_EQ(std::unique(mythics.begin(), mythics.end()), mythics.end());
  EXPECT_GE(res.排行数据.size(), 3u);
  EXPECT_LE(res.排行数据.size(), 5u);
}

TEST(BUFF搜索, JadesReachTheEvaluatedCopy) {
  计算输入 plain = 输入(0, false);
  计算输入 jade = 输入(0, false);
  const auto& list = 辟邪玉列表_buff();
  int 力智 = -1;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].效果 == 辟邪玉_buff::种类::力智增加量) 力智 = static_cast<int>(i);
  ASSERT_GE(力智, 0);
  应用的辟邪玉 j;
  j.添加(力智, 5);
  jade.评估 = BUFF评估器(新奶妈(), j);
  EXPECT_GT(同步计算(jade).排行数据.front().值, 同步计算(plain).排行数据.front().值);
}

}  // namespace
}  // namespace ostwyn::buff
