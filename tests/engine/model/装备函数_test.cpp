#include "model/装备函数.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ostwyn {
namespace {

TEST(装备函数, TableFormulas) {
  struct Case {
    const char* what;
    double got, want;
  } cases[] = {
      {"增幅 史诗 10", 增幅计算(100, Quality::史诗, 10), 44},
      {"增幅 史诗 20", 增幅计算(100, Quality::史诗, 20), 1102},
      {"增幅 神话 20", 增幅计算(100, Quality::神话, 20), 1176},
      {"增幅 稀有 0", 增幅计算(100, Quality::稀有, 0), 5},  // only the floor value
      // Level 55 counts as 57: trunc((57 + 46) * 1.4 * 33 / 100) + 6 = 47 + 6.
      {"增幅 传说 L55", 增幅计算(55, Quality::传说, 11), 53},
      {"耳环 史诗 12", 耳环计算(100, Quality::史诗, 12), 114},
      {"耳环 史诗 20", 耳环计算(100, Quality::史诗, 20), 1028},
      {"左右 史诗 12", 左右计算(100, Quality::史诗, 12), 79},
      {"武器 太刀 物理", 武器计算(100, Quality::史诗, 12, 武器类型序号("太刀"), true), 830},
      {"武器 太刀 魔法", 武器计算(100, Quality::史诗, 12, 武器类型序号("太刀"), false), 837},
      // Levels 50-55 count two higher: trunc((52 + 14) / 72 * 1.45 * 110 * 1.008).
      {"武器 L50 巨剑", 武器计算(50, Quality::史诗, 8, 武器类型序号("巨剑"), true), 147},
      {"锻造 史诗 8", 锻造计算(100, Quality::史诗, 8), 517},
      {"锻造 稀有 1 tie down", 锻造计算(96, Quality::稀有, 1), 26},  // 106 / 8 * 2 = 26.5
      {"锻造 稀有 1 tie up", 锻造计算(100, Quality::稀有, 1), 28},   // 110 / 8 * 2 = 27.5
      {"精通 史诗 12 上衣", 精通计算(100, Quality::史诗, 12, 0), 96.75},
      {"精通 神话 0 上衣", 精通计算(100, Quality::神话, 0, 0), 94.5},
      {"精通 史诗 20 鞋", 精通计算(100, Quality::史诗, 20, 4), 49.12},  // 49.125, a tie
      {"精通体力 史诗 12 上衣", 精通体力(100, Quality::史诗, 12, 0), 37.5},
      {"精通精神 史诗 12 上衣", 精通精神(100, Quality::史诗, 12, 0), 75},
      {"精通智力 史诗 12 上衣", 精通智力(100, Quality::史诗, 12, 0), 75},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(装备函数, MissingEntriesAreLookupFailures) {
  EXPECT_THROW(增幅计算(100, Quality::普通, 10), std::out_of_range);
  EXPECT_THROW(增幅计算(100, Quality::高级, 10), std::out_of_range);
  EXPECT_THROW(耳环计算(100, Quality::勇者, 10), std::out_of_range);
  EXPECT_THROW(精通计算(100, Quality::普通, 10, 0), std::out_of_range);
  EXPECT_THROW(增幅计算(100, Quality::史诗, 21), std::out_of_range);
  EXPECT_THROW(锻造计算(100, Quality::史诗, 9), std::out_of_range);
  EXPECT_THROW(武器计算(100, Quality::史诗, 10, -1, true), std::out_of_range);
  EXPECT_THROW(精通计算(100, Quality::史诗, 10, 5), std::out_of_range);  // 手镯 is no armour
}

TEST(装备函数, NameTables) {
  EXPECT_EQ(品质序号("普通"), 0);
  EXPECT_EQ(品质序号("神话"), 7);
  EXPECT_EQ(武器类型序号("左轮枪"), 0);
  EXPECT_EQ(武器类型序号("太刀"), 8);
  EXPECT_EQ(武器类型序号("源力剑"), 36);
  EXPECT_EQ(武器类型序号("光剑"), 6);
  EXPECT_EQ(防具类型序号("板甲"), 4);
  EXPECT_EQ(部位序号("上衣"), 0);
  EXPECT_EQ(部位序号("耳环"), 8);
  EXPECT_EQ(部位序号("武器"), 11);
  for (auto f : {品质序号, 武器类型序号, 防具类型序号, 部位序号}) EXPECT_EQ(f("木剑"), -1);
}

}  // namespace
}  // namespace ostwyn
