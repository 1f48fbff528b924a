#include "jobs/registry.h"

#include <gtest/gtest.h>

#include <set>

#include "jobs/职业库.h"
#include "model/职业.h"

namespace ostwyn {
namespace {

TEST(Registry, SizesAndPlaceholders) {
  const auto& list = 角色列表();
  ASSERT_EQ(list.size(), 71u);
  EXPECT_EQ(当前角色数(), 57);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const 职业信息& e = list[i];
    if (i < 57) {
      EXPECT_FALSE(e.占位()) << i;
      EXPECT_FALSE(e.显示名称.empty()) << i;
      EXPECT_FALSE(e.作者.empty()) << i;
      EXPECT_FALSE(e.时间.empty()) << i;
    } else {
      EXPECT_TRUE(e.占位()) << i;
      EXPECT_EQ(e.类名2, "无");
      EXPECT_TRUE(e.显示名称.empty() && e.作者.empty() && e.时间.empty() && e.备注.empty());
      EXPECT_EQ(e.版本(), std::vector<std::string>{"空"});
    }
  }
  const std::vector<int> placeholder_numbers = {10, 15, 20, 25, 30, 45, 50,
                                                55, 60, 65, 70, 73, 74, 75};
  for (std::size_t k = 0; k < placeholder_numbers.size(); ++k) {
    EXPECT_EQ(list[57 + k].序号, placeholder_numbers[k]);
  }
}

TEST(Registry, NumbersAreUniqueAndCoverAllButFour) {
  const auto& numbers = 完成职业();
  ASSERT_EQ(numbers.size(), 71u);
  const std::set<int> seen(numbers.begin(), numbers.end());
  EXPECT_EQ(seen.size(), 71u);
  for (int n = 1; n <= 75; ++n) {
    const bool absent = n == 13 || n == 19 || n == 33 || n == 51;
    EXPECT_EQ(在完成职业中(n), !absent) << n;
    EXPECT_EQ(序号对应职业(n) == nullptr, absent) << n;
  }
  EXPECT_FALSE(在完成职业中(0));
  EXPECT_FALSE(在完成职业中(76));
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    EXPECT_EQ(numbers[i], 角色列表()[i].序号);
    EXPECT_EQ(角色序号().at(numbers[i]), static_cast<int>(i));
  }
}

struct EntryCase {
  int 位置;
  int 序号;
  const char* 显示名称;
  std::vector<std::string> 版本;
  const char* 时间;
  const char* 备注;
};

TEST(Registry, EntriesOfTheTable) {
  const std::vector<EntryCase> cases = {
      {0, 1, "极诣·剑魂", {"极诣剑魂"}, "2020/6/10", "修正流系技能，修正拔刀护石神影手伤害"},
      {5, 9, "极诣·流浪武士", {"极诣流浪武士"}, "2020/6/9", "修正飞花逐月百分比(23+1 → 20+1)"},
      {10, 22, "毁灭者", {"毁灭者", "极诣枪炮师男"}, "2020/6/8", "无"},
      {14, 18, "毒神绝", {"毒神绝", "归元街霸女"}, "2020/6/21", "修正部分技能数据"},
      {22,
       41,
       "神思者",
       {"BUFF神思者", "战斗神思者", "BUFF垂迹圣骑士", "战斗垂迹圣骑士"},
       "2020/6/14",
       "校正部分小技能数据"},
      {27, 46, "炽天使", {"奶妈"}, "2020/6/13", "修正大祭司的神启礼服属性"},
      {32, 44, "永生者", {"永生者", "复仇者"}, "2020/7/1", "添加三觉版本"},
      {37,
       12,
       "归元·散打",
       {"归元散打男"},
       "2020/6/22",
       "修正进图面板取整&旋风碎心踢有BUG导致hit丢失"},
      {41, 54, "幽冥", {"影舞者"}, "2020/6/21", ""},
      {52, 72, "黑暗武士(测试)", {"黑暗武士"}, "2020/7/4", "实验性功能"},
      {56, 47, "炎狱裁决者", {"炎狱裁决者"}, "2020/7/6", "数据有待修正"},
  };
  for (const auto& c : cases) {
    const 职业信息& e = 角色列表().at(c.位置);
    EXPECT_EQ(e.序号, c.序号) << c.位置;
    EXPECT_EQ(e.显示名称, c.显示名称) << c.位置;
    EXPECT_EQ(e.版本(), c.版本) << c.位置;
    EXPECT_EQ(e.时间, c.时间) << c.位置;
    EXPECT_EQ(e.备注, c.备注) << c.位置;
  }
}

TEST(Registry, PositionLookupAndLoadOrder) {
  EXPECT_EQ(角色序号().at(41), 22);
  EXPECT_EQ(角色序号().at(75), 70);
  EXPECT_EQ(角色序号().at(1), 0);
  const 职业信息& four = 角色列表()[22];
  EXPECT_EQ(four.加载顺序(), (std::vector<std::string>{"战斗神思者", "BUFF神思者", "战斗垂迹圣骑士",
                                                       "BUFF垂迹圣骑士"}));
  EXPECT_EQ(角色列表()[10].加载顺序(), (std::vector<std::string>{"毁灭者", "极诣枪炮师男"}));
  // Only the four-version entry names 类名3/类名4; versions of one entry are distinct.
  for (const auto& e : 角色列表()) {
    if (&e != &four) {
      EXPECT_TRUE(e.类名3.empty() && e.类名4.empty()) << e.显示名称;
    }
    const auto v = e.版本();
    EXPECT_EQ(std::set<std::string>(v.begin(), v.end()).size(), v.size()) << e.显示名称;
  }
}

TEST(Registry, ClassNamesAreUniqueAcrossEntries) {
  std::set<std::string> names;
  int count = 0;
  for (const auto& e : 角色列表()) {
    if (e.占位()) continue;
    for (const auto& c : e.版本()) {
      names.insert(c);
      ++count;
    }
  }
  EXPECT_EQ(static_cast<int>(names.size()), count);
}

}  // namespace
}  // namespace ostwyn

namespace ostwyn {
namespace {

TEST(Registry, LoadingReportsExactlyTheClassesWithoutADefinition) {
  const auto missing = 载入职业定义();
  const std::set<std::string> missing_set(missing.begin(), missing.end());
  for (const auto& e : 角色列表()) {
    if (e.占位()) continue;
    for (const auto& c : e.版本()) {
      EXPECT_EQ(missing_set.count(c) == 1, 查找职业(c) == nullptr) << c;
    }
  }
}

}  // namespace
}  // namespace ostwyn
