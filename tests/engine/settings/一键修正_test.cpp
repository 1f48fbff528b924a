// One-click corrections on the shipped job: the typed town panel is reached exactly, the
// messages and their order, and every refused case leaves the inputs as they were.
#include <gtest/gtest.h>

#include "修正_fixture.h"

namespace {
using namespace support;

const char* const kCrafted[6] = {"噙毒手套",     "先知者的预言",   "骸麒之戒",
                                 "窥视未来耳环", "青面修罗的面具", "赤鬼的次元石"};

class 一键修正Test : public ::testing::Test {
 protected:
  const 职业定义& job = shipped_job();
  设置模型 m = shipped_model(job);
  std::array<std::int16_t, 部位数> outfit{};

  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(kReset / "attr.ini")) << "build the shipped defaults first";
    outfit = page1_outfit(job);
    for (auto p : outfit) ASSERT_GE(p, 0);
    wear(m, outfit);
  }
  void targets(const std::string& a, const std::string& b, const std::string& c) {
    m.一键站街设置输入 = {a, b, c};
  }
  修正结果 run(const 职业定义& j) { return 一键修正(m, j.新记录()); }
  修正结果 run() { return run(job); }
};

TEST_F(一键修正Test, SelectionMustDescribeExactlyOneOutfit) {
  const int second_coat = first_item(job, 0, "", Quality::神话);
  ASSERT_GE(second_coat, 0);
  struct Case {
    const char* what;
    std::function<void(设置模型&)> change;
    const char* text;
  };
  const Case cases[] = {
      {"nothing marked",
       [](设置模型& x) { std::fill(x.装备选择状态.begin(), x.装备选择状态.end(), 0); },
       "请勾选齐全身上穿戴的装备"},
      {"no weapon", [&](设置模型& x) { x.装备选择状态[outfit[11]] = 0; },
       "请勾选齐全身上穿戴的装备"},
      {"two coats", [&](设置模型& x) { x.装备选择状态[second_coat] = 1; },
       "请勿勾选身上未穿戴的装备"},
      // The product of the slot counts is 0 as soon as one slot is empty.
      {"two coats, no weapon",
       [&](设置模型& x) {
         x.装备选择状态[second_coat] = 1;
         x.装备选择状态[outfit[11]] = 0;
       },
       "请勾选齐全身上穿戴的装备"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    设置模型 x = m;
    x.一键站街设置输入 = {"3000", "2500", "300"};
    c.change(x);
    const 输入快照 before(x);
    const auto r = 一键修正(x, job.新记录());
    ASSERT_EQ(r.提示.size(), 1u);
    EXPECT_EQ(r.提示[0], (消息{"错误", c.text}));
    EXPECT_FALSE(r.已写入);
    EXPECT_FALSE(r.B.has_value());
    EXPECT_TRUE(输入快照(x) == before);
  }
}

TEST_F(一键修正Test, WornSetEffectsCountArmourPiecesAndNotCraftedOnes) {
  for (int s = 5; s <= 10; ++s) {
    const int p = 目录().装备位(kCrafted[s - 5]);
    ASSERT_GE(p, 0) << kCrafted[s - 5];
    ASSERT_EQ(目录()[p].部位, s);
    outfit[s] = static_cast<std::int16_t>(p);
  }
  wear(m, outfit);
  const auto worn = 修正套装计算(m, 目录());
  ASSERT_FALSE(worn.错误);
  const std::string set = 目录().防具套装.front();
  EXPECT_EQ(worn.套装名称, (std::vector<std::string>{set + "[2]", set + "[3]", set + "[5]"}));
  ASSERT_EQ(worn.套装.size(), 3u);
  EXPECT_EQ(worn.套装[2], 目录().套装位(set + "[5]"));
  EXPECT_EQ(worn.装备, outfit);
}

// The figures typed are those of a character whose hidden town corrections differ from the
// current ones by (ds, da, de); the correction recovers exactly those cells, and the panel computed
// again from the inputs shows the typed figures.
struct 隐藏修正 {
  double ds, da, de;
};
const 隐藏修正 kHidden[] = {
    {123, 457, 17}, {-40, -1, -9}, {0, 1, 0}, {2000, 30000, 250}, {1, -333, 1}};

double 数值(const std::string& t) { return t.empty() ? 0 : std::stod(t); }
std::string 整数文本(double v) { return std::to_string(static_cast<long long>(v)); }

TEST_F(一键修正Test, TypedTownPanelIsReachedExactly) {
  for (const auto& c : kHidden) {
    SCOPED_TRACE(testing::Message() << c.ds << "/" << c.da << "/" << c.de);
    设置模型 truth = m;
    cell(truth, 0) = 整数文本(数值(cell(m, 0)) + c.ds);
    cell(truth, 2) = 整数文本(数值(cell(m, 2)) + c.da);
    cell(truth, 5) = 整数文本(数值(cell(m, 5)) + c.de);
    const 站街面板 typed = town(truth, job.新记录());
    设置模型 x = m;
    x.一键站街设置输入 = {整数文本(typed.力量), 整数文本(typed.物攻), 整数文本(typed.属强)};
    const auto r = 一键修正(x, job.新记录());
    ASSERT_TRUE(r.已写入);
    EXPECT_EQ(r.提示.back(), (消息{修正完毕标题, 修正完毕文本}));
    for (int col : {0, 2, 5}) EXPECT_EQ(数值(cell(x, col)), 数值(cell(truth, col))) << col;
    // The magic columns are not this job's and stay as they were.
    for (int col : {1, 3, 4}) EXPECT_EQ(cell(x, col), cell(m, col)) << col;
    const 站街面板 after = town(x, job.新记录());
    EXPECT_EQ(after.力量, typed.力量);
    EXPECT_EQ(after.物攻, typed.物攻);
    EXPECT_EQ(after.属强, typed.属强);
    // A second run on the corrected inputs changes nothing.
    设置模型 y = x;
    ASSERT_TRUE(一键修正(y, job.新记录()).已写入);
    EXPECT_EQ(y.属性设置输入, x.属性设置输入);
  }
}

// Between two reachable panel figures the search keeps the base attack whose figure lies just
// below the typed one.
TEST_F(一键修正Test, UnreachableFigureTakesTheBaseJustBelow) {
  设置模型 truth = m;
  cell(truth, 2) = 整数文本(数值(cell(m, 2)) + 250);
  const 站街面板 typed = town(truth, job.新记录());
  设置模型 next = m;
  cell(next, 2) = 整数文本(数值(cell(m, 2)) + 251);
  const double above = town(next, job.新记录()).物攻;
  ASSERT_GT(above - typed.物攻, 2) << "the panel moves more than one point per base attack";
  for (double T : {typed.物攻, typed.物攻 + 1, above - 1}) {
    设置模型 x = m;
    x.一键站街设置输入 = {"", 整数文本(T), ""};
    const auto r = 一键修正(x, job.新记录());
    ASSERT_TRUE(r.已写入);
    EXPECT_EQ(cell(x, 2), cell(truth, 2)) << T;
    // The completion box says the panel equals the input only when it does; otherwise it names
    // the figure reached and the next one the panel can show.
    const std::string& text = r.提示.back().second;
    EXPECT_EQ(r.提示.back().first, 修正完毕标题);
    if (T == typed.物攻) {
      EXPECT_EQ(text, 修正完毕文本) << T;
    } else {
      EXPECT_NE(text.find("站街三攻无法恰为 " + 整数文本(T)), std::string::npos) << text;
      EXPECT_NE(text.find("只能显示 " + 整数文本(typed.物攻) + " 或 " + 整数文本(above)),
                std::string::npos)
          << text;
    }
  }
}

// Each damage type corrects its own stat and attack columns.
TEST_F(一键修正Test, EveryDamageTypeCorrectsItsColumns) {
  struct Case {
    const char* type;
    int stat_col, attack_col;
    double 站街面板::*stat;
    double 站街面板::*attack;
  };
  const Case cases[] = {{"物理百分比", 0, 2, &站街面板::力量, &站街面板::物攻},
                        {"魔法百分比", 1, 3, &站街面板::智力, &站街面板::魔攻},
                        {"物理固伤", 0, 4, &站街面板::力量, &站街面板::独立},
                        {"魔法固伤", 1, 4, &站街面板::智力, &站街面板::独立}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    职业定义 j = job;
    j.伤害类型选择 = {c.type};
    设置模型 truth = m;
    cell(truth, c.stat_col) = 整数文本(数值(cell(m, c.stat_col)) + 311);
    cell(truth, c.attack_col) = 整数文本(数值(cell(m, c.attack_col)) + 1234);
    const 站街面板 typed = town(truth, j.新记录());
    设置模型 x = m;
    x.一键站街设置输入 = {整数文本(typed.*c.stat), 整数文本(typed.*c.attack), ""};
    ASSERT_TRUE(一键修正(x, j.新记录()).已写入);
    for (int col = 0; col < 6; ++col) {
      const bool moved = col == c.stat_col || col == c.attack_col;
      EXPECT_EQ(数值(cell(x, col)), 数值(moved ? cell(truth, col) : cell(m, col))) << col;
    }
    const 站街面板 after = town(x, j.新记录());
    EXPECT_EQ(after.*c.stat, typed.*c.stat);
    EXPECT_EQ(after.*c.attack, typed.*c.attack);
  }
}

// For a fixed-damage job the attack search ignores the stat: raising only the stat target does
// not move the independent attack correction.
TEST_F(一键修正Test, FixedDamageSearchHasNoStatFactor) {
  职业定义 j = job;
  j.伤害类型选择 = {"物理固伤"};
  const 站街面板 now = town(m, j.新记录());
  auto independent_cell = [&](double P) {
    设置模型 x = m;
    x.一键站街设置输入 = {整数文本(P), 整数文本(now.独立 + 500), ""};
    EXPECT_TRUE(一键修正(x, j.新记录()).已写入);
    return cell(x, 4);
  };
  EXPECT_EQ(independent_cell(now.力量), independent_cell(now.力量 + 5000));
}

TEST_F(一键修正Test, AttackWithoutStatKeepsTheStatCell) {
  for (const char* stat : {"37", "", "-12"}) {
    SCOPED_TRACE(stat);
    设置模型 x = m;
    cell(x, 0) = stat;
    设置模型 truth = x;
    cell(truth, 2) = 整数文本(数值(cell(x, 2)) + 900);
    const 站街面板 typed = town(truth, job.新记录());
    x.一键站街设置输入 = {"", 整数文本(typed.物攻), ""};
    ASSERT_TRUE(一键修正(x, job.新记录()).已写入);
    EXPECT_EQ(cell(x, 0), stat);
    EXPECT_EQ(cell(x, 2), cell(truth, 2));
  }
}

TEST_F(一键修正Test, OnlyElementTypedChangesOnlyTheElementCell) {
  const 站街面板 now = town(m, job.新记录());
  const 输入快照 before(m);
  targets("", "", std::to_string((long long)now.属强 + 44));
  const auto r = run();
  ASSERT_TRUE(r.已写入);
  EXPECT_EQ(r.提示, (std::vector<消息>{{修正完毕标题, 修正完毕文本}}));
  for (int col = 0; col < 5; ++col) EXPECT_EQ(cell(m, col), before.属性[col][站街修正行]);
  EXPECT_EQ(town(m, job.新记录()).属强, now.属强 + 44);
}

// A job skill's town element bonus counts toward the highest element.
TEST_F(一键修正Test, ElementCorrectionAddsTheJobsElementBonus) {
  职业定义 j = job;
  j.操作.冰属性强化加成 = [](const 角色属性&) { return 500.0; };
  cell(m, 5) = "8";
  const 站街面板 plain = town(m, job.新记录());
  targets("", "", std::to_string((long long)plain.属强 + 600));
  ASSERT_TRUE(run(j).已写入);
  // Measured with the bonus counted: ignoring it in the correction would overshoot.
  const 站街面板 with = town(m, j.新记录());
  EXPECT_EQ(with.属强, plain.属强 + 600);
}

TEST_F(一键修正Test, MessagesForTargets) {
  struct Case {
    std::array<std::string, 3> in;
    std::vector<消息> boxes;  // before the completion box, if any
    bool written;
    std::array<std::string, 3> after;
  };
  const Case cases[] = {
      {{"", "", ""}, {}, false, {"", "", ""}},
      {{"0", " 0 ", "0"}, {}, false, {"0", " 0 ", "0"}},
      {{"3000", "", ""}, {{"错误", "请输入三攻"}}, false, {"3000", "", ""}},
      {{"abc", "", ""}, {{"错误", "力智输入格式错误，已重置为空"}}, false, {"", "", ""}},
      {{"12.5", "x", "3.0"},
       {{"错误", "力智输入格式错误，已重置为空"},
        {"错误", "三攻输入格式错误，已重置为空"},
        {"错误", "属强输入格式错误，已重置为空"}},
       false,
       {"", "", ""}},
      {{"3000", "1e4", ""},
       {{"错误", "三攻输入格式错误，已重置为空"}, {"错误", "请输入三攻"}},
       false,
       {"3000", "", ""}},
      {{"", "", "+250"}, {}, true, {"", "", "+250"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in[0] + "|" + c.in[1] + "|" + c.in[2]);
    设置模型 x = m;
    x.一键站街设置输入 = c.in;
    const auto row_before = x.属性设置输入;
    const auto r = 一键修正(x, job.新记录());
    std::vector<消息> expect = c.boxes;
    if (c.written) expect.emplace_back(修正完毕标题, 修正完毕文本);
    EXPECT_EQ(r.提示, expect);
    EXPECT_EQ(r.已写入, c.written);
    EXPECT_EQ(x.一键站街设置输入, c.after);
    if (!c.written) {
      EXPECT_EQ(x.属性设置输入, row_before);
    }
  }
}

// Cases without a defined correction: a clear box, no completion box, every input unchanged.
TEST_F(一键修正Test, UndefinedCasesWriteNothing) {
  const 站街面板 now = town(m, job.新记录());
  职业定义 skewed = job;
  // A town attack display that is not proportional to the base attack puts the target out of
  // reach of the five candidates.
  skewed.操作.站街物理攻击力 = [](const 角色属性& r) { return 共享::站街物理攻击力(r) * 1.5; };
  // A skill whose town attack multiplier is 0 leaves nothing to divide by.
  职业定义 nullified = job;
  nullified.技能列表[0].物理攻击力倍率 = [](const 角色属性&, const 技能定义&, const 技能状态&,
                                            int) { return 0.0; };
  struct Case {
    const char* what;
    const 职业定义* j;
    std::array<std::string, 3> in;
    int decimal_col;  // -1 none
    const char* title;
    const char* fragment;
  };
  const std::string T = std::to_string((long long)now.物攻 + 4000);
  const Case cases[] = {
      {"stat target -250", &job, {"-250", T, "300"}, -1, "错误", "-250"},
      {"decimal strength cell", &job, {"3000", T, "300"}, 0, "错误", "含小数"},
      {"decimal cell of another type", &job, {"", "", "300"}, 3, "错误", "含小数"},
      {"decimal independent cell", &job, {"", T, ""}, 4, "错误", "含小数"},
      {"no candidate brackets", &skewed, {"", T, "300"}, -1, "计算错误", "找不到"},
      {"zero attack multiplier", &nullified, {"3000", T, "300"}, -1, "错误", "倍率为0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    设置模型 x = m;
    x.一键站街设置输入 = c.in;
    if (c.decimal_col >= 0) cell(x, c.decimal_col) = "12.5";
    const 输入快照 before(x);
    const auto r = 一键修正(x, c.j->新记录());
    EXPECT_FALSE(r.已写入);
    ASSERT_EQ(r.提示.size(), 1u);
    EXPECT_EQ(r.提示[0].first, c.title);
    EXPECT_NE(r.提示[0].second.find(c.fragment), std::string::npos) << r.提示[0].second;
    EXPECT_NE(r.提示[0].second.find("未作任何修改"), std::string::npos);
    EXPECT_TRUE(输入快照(x) == before);
  }
}

// A whole number written with decimals is still a whole number.
TEST_F(一键修正Test, WholeCellWrittenWithDecimalsIsAccepted) {
  cell(m, 0) = "20.0";
  const 站街面板 now = town(m, job.新记录());
  targets(std::to_string((long long)now.力量 + 5), std::to_string((long long)now.物攻), "");
  ASSERT_TRUE(run().已写入);
  EXPECT_EQ(cell(m, 0), "25");
}

TEST(解析整数Test, Forms) {
  struct Case {
    const char* text;
    bool ok;
    long long v;
  };
  const Case cases[] = {{"12", true, 12},
                        {" -7 ", true, -7},
                        {"+3", true, 3},
                        {"0", true, 0},
                        {"", false, 0},
                        {"1.0", false, 0},
                        {"1e3", false, 0},
                        {"12a", false, 0},
                        {"- 3", false, 0},
                        {"--3", false, 0},
                        {"99999999999999999999", false, 0},
                        {"９", false, 0}};
  for (const auto& c : cases) {
    long long v = -99;
    EXPECT_EQ(解析整数(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.v) << c.text;
    }
  }
}

}  // namespace
