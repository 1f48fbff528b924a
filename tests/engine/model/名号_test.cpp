#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "common/interning.h"
#include "model/职业.h"

namespace ostwyn {
namespace {

TEST(名号, SameNameSameIdAcrossThreads) {
  constexpr int kThreads = 8, kNames = 200;
  std::vector<std::vector<int>> ids(kThreads, std::vector<int>(kNames));
  std::vector<std::thread> pool;
  for (int t = 0; t < kThreads; ++t)
    pool.emplace_back([t, &ids] {
      for (int i = 0; i < kNames; ++i) {
        const int k = (i * 7 + t * 13) % kNames;  // every thread in its own order
        ids[t][k] = 技能名号("并发技能" + std::to_string(k));
      }
    });
  for (auto& th : pool) th.join();
  for (int i = 0; i < kNames; ++i) {
    for (int t = 1; t < kThreads; ++t) EXPECT_EQ(ids[t][i], ids[0][i]) << i;
    EXPECT_EQ(技能名(ids[0][i]), "并发技能" + std::to_string(i));
    for (int j = 0; j < i; ++j) ASSERT_NE(ids[0][i], ids[0][j]);
  }
}

TEST(名号, SkillAndJobNamesAreSeparateTables) {
  const int a = 技能名号("鬼步");
  EXPECT_EQ(技能名号("鬼步"), a);
  EXPECT_EQ(技能名(a), "鬼步");
  EXPECT_EQ(职业名号("极诣剑影"), 职业名号("极诣剑影"));
  EXPECT_NE(职业名号("极诣剑影"), 职业名号("极诣剑魂"));
  EXPECT_EQ(技能名(-1), "");
  EXPECT_EQ(技能名(1 << 30), "");
}

TEST(伤害类型, NamesParseBackAndOthersAreDefinitionErrors) {
  for (auto t :
       {DamageType::物理百分比, DamageType::魔法百分比, DamageType::物理固伤, DamageType::魔法固伤})
    EXPECT_EQ(解析伤害类型(伤害类型名称(t)), t);
  EXPECT_STREQ(伤害类型名称(DamageType::魔法固伤), "魔法固伤");
  for (const char* bad : {"", "物理", "力量百分比", "魔法百分比 "})
    EXPECT_THROW(解析伤害类型(bad), 定义错误) << bad;
}

}  // namespace
}  // namespace ostwyn
