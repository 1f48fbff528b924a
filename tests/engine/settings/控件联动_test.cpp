#include "settings/控件联动.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace {
using namespace ostwyn;
using namespace ostwyn::设置;
using namespace fixture;

TEST(时装, SetAndPieceTotals) {
  struct Case {
    const char* name;
    std::array<int, 8> pieces;
    int 力量, 智力, 属强;
  } cases[] = {
      {"all 神器", {3, 3, 3, 3, 3, 3, 3, 3}, 230, 230, 10},
      {"all 高级", {0, 0, 0, 0, 0, 0, 0, 0}, 65, 110, 0},
      {"all 节日", {1, 1, 1, 1, 1, 1, 1, 1}, 90, 135, 6},
      {"all 稀有", {2, 2, 2, 2, 2, 2, 2, 2}, 190, 190, 6},
      // Five 神器 and three 稀有: the set bonuses are 50 + 40 and 属强 6.
      {"5 神器 3 稀有", {2, 2, 2, 3, 3, 3, 3, 3}, 90 + 65 + 65, 90 + 55 + 55, 6},
  };
  for (const auto& c : cases) {
    const auto t = 时装合计(c.pieces);
    EXPECT_EQ(t.力量, c.力量) << c.name;
    EXPECT_EQ(t.智力, c.智力) << c.name;
    EXPECT_EQ(t.属强, c.属强) << c.name;
  }
}

TEST(时装, SetChoiceUpdatesThePiecesAndGrid2) {
  const auto job = make_job();
  const auto cat = make_catalogue();
  设置模型 m = 初始模型(job, cat);
  m.时装选项[8] = 3;
  时装选项更新(m, 8);
  for (int p = 0; p < 8; ++p) EXPECT_EQ(m.时装选项[p], 3);
  EXPECT_EQ(m.属性设置输入[7][16], "230");
  EXPECT_EQ(m.属性设置输入[8][16], "230");
  EXPECT_EQ(m.属性设置输入[12][16], "10");
}

class 选择Test : public ::testing::Test {
 protected:
  职业定义 job = make_job();
  装备目录 cat = make_catalogue();
  设置模型 m = 初始模型(job, cat);
};

TEST_F(选择Test, ClickingTwiceUnmarksAndMode1ItemsNeverChange) {
  装备图标点击事件(m, cat, 0, 10);
  EXPECT_EQ(m.装备选择状态[0], 1);
  装备图标点击事件(m, cat, 0, 10);
  EXPECT_EQ(m.装备选择状态[0], 0);
  装备图标点击事件(m, cat, 1, 1);
  EXPECT_EQ(m.装备选择状态[1], 0);
}

TEST_F(选择Test, SetButtonClearsAPartialSetThenMarksItAll) {
  装备图标点击事件(m, cat, 6, 1);
  套装按钮点击事件(m, job, cat, "深潜");
  for (int i : {0, 6, 7, 8, 9}) EXPECT_EQ(m.装备选择状态[i], 0) << i;
  套装按钮点击事件(m, job, cat, "深潜");
  for (int i : {0, 6, 7, 8, 9}) EXPECT_EQ(m.装备选择状态[i], 1) << i;
  // The weapon list toggles only the job's weapon types.
  套装按钮点击事件(m, job, cat, "无");
  EXPECT_EQ(m.装备选择状态[2], 1);
  EXPECT_EQ(m.装备选择状态[3], 0);
}

TEST_F(选择Test, SelectAllSkipsForeignWeapons) {
  批量选择(m, job, cat, 1);
  for (int i = 0; i < static_cast<int>(cat.装备列表.size()); ++i)
    EXPECT_EQ(m.装备选择状态[i], i == 1 || i == 3 ? 0 : 1) << i;
  批量选择(m, job, cat, 0);
  for (auto f : m.装备选择状态) EXPECT_EQ(f, 0);
}

TEST_F(选择Test, NothingMarkedCountsZeroInEveryMode) {
  const auto texts = 计算模式文本(m, cat);
  EXPECT_EQ(texts[0], "计算模式：极速模式  组合：0");
  EXPECT_EQ(texts[1], "计算模式：套装模式  组合：0");
  EXPECT_EQ(texts[2], "计算模式：单件模式  组合：0");
}

TEST_F(选择Test, CraftingPresetFollowsTheDamageType) {
  struct Case {
    std::vector<std::string> types;
    int kind, level;  // weapon after the preset (kind 1 / level 3 when left alone)
  } cases[] = {{{"物理百分比"}, 0, 12}, {{"魔法固伤"}, 1, 10}, {{"力量"}, 1, 3}};
  for (const auto& c : cases) {
    job.伤害类型选择 = c.types;
    m.装备打造选项[11] = 1;
    m.装备打造选项[23] = 3;
    批量打造(m, job);
    EXPECT_EQ(m.装备打造选项[11], c.kind) << c.types[0];
    EXPECT_EQ(m.装备打造选项[23], c.level) << c.types[0];
    EXPECT_EQ(m.装备打造选项[0], 1);
    EXPECT_EQ(m.装备打造选项[12], 10);
    EXPECT_EQ(m.装备打造选项[8], 0);
    EXPECT_EQ(m.装备打造选项[20], 12);
    EXPECT_EQ(m.装备打造选项[30], 5);
    EXPECT_EQ(m.装备打造选项[36], 8);
  }
}

TEST_F(选择Test, ProcessCountCountsDownFromTheWorkers) {
  m.线程数选择 = 0;
  EXPECT_EQ(进程数(m, 8), 8);
  m.线程数选择 = 7;
  EXPECT_EQ(进程数(m, 8), 1);
  m.线程数选择 = 12;  // beyond the list: every worker
  EXPECT_EQ(进程数(m, 8), 8);
}

TEST_F(选择Test, LevelAdjustMarking) {
  const auto items = 等级调整项(job, 0);
  auto mark = [&](const char* text) {
    m.等级调整[0] = static_cast<int>(std::find(items.begin(), items.end(), text) - items.begin());
    return 等级调整标注(job, m, 0);
  };
  EXPECT_EQ(mark("0").颜色, 等级标注::普通);
  EXPECT_FALSE(mark("1").警告);
  EXPECT_EQ(mark("1").颜色, 等级标注::红);
  EXPECT_TRUE(mark("2").警告);
  EXPECT_EQ(mark("-3").颜色, 等级标注::绿);
  m.等级调整[0] = -1;  // no current item counts as 1
  EXPECT_EQ(等级调整标注(job, m, 0).颜色, 等级标注::红);
  EXPECT_TRUE(特色选项提醒(true));
  EXPECT_FALSE(特色选项提醒(false));
}

TEST_F(选择Test, JadeRowRestartsAtTheMaximumOnlyForAnotherJade) {
  m.辟邪玉选择[1] = 4;
  m.辟邪玉数值[1] = 30;
  辟邪玉数值选项更新(m, 1, 4);
  EXPECT_EQ(m.辟邪玉数值[1], 30);
  辟邪玉数值选项更新(m, 1, 6);
  EXPECT_EQ(m.辟邪玉选择[1], 6);
  EXPECT_EQ(m.辟邪玉数值[1], 0);
}

class 自选Test : public 选择Test {
 protected:
  void SetUp() override {
    auto add = [&](装备 e) {
      e.位置 = static_cast<int>(cat.装备列表.size());
      cat.装备序号[e.名称] = e.位置;
      cat.装备列表.push_back(e);
    };
    add(item("深潜者神话外衣", 0, "皮甲", "深潜", 0, Quality::神话));  // 14
    add(item("寂静手镯", 5, "首饰", "寂静"));                          // 15
    add(item("寂静神话手镯", 5, "首饰", "寂静", 0, Quality::神话));    // 16
    m = 初始模型(job, cat);
  }
  int pick(int slot) { return 自选装备位置(job, cat, slot)[m.自选装备[slot]]; }
  void choose(int slot, int item) {
    const auto items = 自选装备位置(job, cat, slot);
    m.自选装备[slot] =
        static_cast<int>(std::find(items.begin(), items.end(), item) - items.begin());
  }
};

TEST_F(自选Test, SetPickerNeverTakesAMythic) {
  m.自选套装[0] = 0;  // 防具: 深潜
  choose(0, 14);
  自选套装更改(m, job, cat, 0);
  EXPECT_EQ(pick(0), 0);
  EXPECT_EQ(pick(1), 6);
  EXPECT_EQ(pick(4), 9);
  // 寂静 (首饰): the 轮回 bracelet counts for it through its secondary set.
  m.自选套装[1] = 0;
  自选套装更改(m, job, cat, 1);
  EXPECT_EQ(pick(5), 4);
  EXPECT_EQ(pick(8), 5);
}

TEST_F(自选Test, MovingTheMythicToTheBracelet) {
  choose(0, 14);
  choose(5, 15);
  m.神话部位选项 = 2;  // 手镯
  神话部位更改(m, job, cat);
  EXPECT_EQ(pick(5), 16);
  EXPECT_EQ(pick(0), 0);
  m.神话部位选项 = 0;  // 无: every mythic of the three slots back to its set's epic
  神话部位更改(m, job, cat);
  EXPECT_EQ(pick(5), 15);
}

}  // namespace
