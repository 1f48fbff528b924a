// The custom-outfit page: set counting with 轮回 and 超界 pieces, the set and mythic pickers, the
// jade gains against direct evaluations, the result panel and a whole refresh.
#include "settings/自选计算.h"

#include <gtest/gtest.h>

#include <cmath>

#include "settings/控件联动.h"
#include "settings/详细计算.h"
#include "修正_fixture.h"

namespace {
using namespace support;

using 组合 = std::array<std::int16_t, 部位数>;

组合 空组合() {
  组合 o;
  o.fill(-1);
  return o;
}

int 位(const char* name) {
  const int p = 目录().装备位(name);
  if (p < 0) ADD_FAILURE() << "missing item " << name;
  return p;
}

std::vector<std::string> 名称(const std::vector<std::int16_t>& sets) {
  std::vector<std::string> out;
  for (auto k : sets)
    out.push_back(目录().套装列表[k].名称 + "[" + std::to_string(目录().套装列表[k].件数) + "]");
  return out;
}

// The pieces of a set for slots 0-4 in catalogue order.
std::vector<int> 套装部件(const std::string& set, Quality q) {
  std::vector<int> out;
  for (const auto& e : 目录().装备列表)
    if (e.所属套装 == set && e.品质 == q && e.部位 < 5) out.push_back(e.位置);
  return out;
}

TEST(自选套装计数, 轮回AndLegendaryPiecesOfOneSet) {
  ASSERT_GE(目录().套装位("维度崩坏[3]"), 0);
  ASSERT_LT(目录().套装位("维度崩坏[2]"), 0) << "the case needs a set without a 2-piece effect";
  struct Case {
    const char* what;
    std::vector<const char*> items;
    std::vector<std::string> expect;
  };
  const Case cases[] = {
      {"轮回 bracelet with both legendary pieces",
       {"轮回·维度冲击臂环", "维度定位项链", "维度粉碎戒指"},
       {"维度崩坏[3]"}},
      {"its courtyard version counts the same",
       {"轮回·维度冲击臂环(庭院)", "维度定位项链", "维度粉碎戒指"},
       {"维度崩坏[3]"}},
      {"two legendary pieces: no [2] effect exists", {"维度定位项链", "维度粉碎戒指"}, {}},
      {"轮回 bracelet and one piece", {"轮回·维度冲击臂环", "维度定位项链"}, {}},
      {"legendary bracelet instead of the 轮回 one",
       {"维度冲击臂环", "维度定位项链", "维度粉碎戒指"},
       {"维度崩坏[3]"}},
      {"crafted pieces without a second set count for nothing",
       {"噙毒手套", "先知者的预言", "骸麒之戒"},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    组合 o = 空组合();
    for (const char* n : c.items) {
      const int p = 位(n);
      ASSERT_GE(p, 0);
      o[目录()[p].部位] = static_cast<std::int16_t>(p);
    }
    EXPECT_EQ(名称(自选套装列表(目录(), o)), c.expect);
  }
}

TEST(自选套装计数, 超界PiecesReachOnlyTheirThreeAndFivePieceEffects) {
  const std::string set = "超界·苍穹之云";
  const auto pieces = 套装部件(set, Quality::史诗);
  ASSERT_EQ(pieces.size(), 5u);
  ASSERT_LT(目录().套装位(set + "[2]"), 0);
  const std::vector<std::vector<std::string>> expect = {
      {}, {}, {}, {set + "[3]"}, {set + "[3]"}, {set + "[3]", set + "[5]"}};
  for (std::size_t n = 0; n <= 5; ++n) {
    组合 o = 空组合();
    for (std::size_t i = 0; i < n; ++i)
      o[目录()[pieces[i]].部位] = static_cast<std::int16_t>(pieces[i]);
    EXPECT_EQ(名称(自选套装列表(目录(), o)), expect[n]) << n << " pieces";
  }
}

class 自选页Test : public ::testing::Test {
 protected:
  const 职业定义& job = shipped_job();
  const 装备目录& cat = 目录();
  设置模型 m = shipped_model(job);

  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(kReset / "attr.ini")) << "build the shipped defaults first";
  }

  int 序号(int slot, int pos) const {
    const auto items = 自选装备位置(job, cat, slot);
    const auto it = std::find(items.begin(), items.end(), pos);
    EXPECT_NE(it, items.end()) << pos;
    return static_cast<int>(it - items.begin());
  }
  int 当前(int slot) const { return 自选装备位置(job, cat, slot)[m.自选装备[slot]]; }
  void 选(const 组合& o) {
    for (int s = 0; s < 部位数; ++s) m.自选装备[s] = 序号(s, o[s]);
  }
  int 映射(const std::string& set, const char* q, int slot) const {
    const auto it = cat.套装映射.find(set + "-" + q + "-" + 部位列表[slot]);
    return it == cat.套装映射.end() ? -1 : it->second;
  }
  // A set with a mythic piece in `slot`.
  std::string 神话套装(int slot) const {
    for (int p : cat.神话位置)
      if (cat[p].部位 == slot && 映射(cat[p].所属套装, "史诗", slot) >= 0) return cat[p].所属套装;
    return {};
  }
};

TEST_F(自选页Test, SetPickerFillsItsSlotsAndNeverPicksAMythic) {
  const auto kinds = 自选套装种类();
  for (int kind = 0; kind < 自选套装数; ++kind) {
    const auto names = 自选套装项(cat, kind);
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
      SCOPED_TRACE(std::string(kinds[kind]) + " " + names[i]);
      设置模型 x = m;
      x.自选套装[kind] = i;
      const auto before = x.自选装备;
      自选套装更改(x, job, cat, kind);
      EXPECT_EQ(x.自选装备[11], before[11]);
      for (int s = 0; s < 11; ++s) {
        const 装备& e = cat[自选装备位置(job, cat, s)[x.自选装备[s]]];
        if (x.自选装备[s] == before[s]) continue;
        EXPECT_NE(e.品质, Quality::神话) << e.名称;
        EXPECT_TRUE(e.所属套装2 == names[i] || e.所属套装 == names[i]) << e.名称;
      }
    }
  }
  // The 轮回 bracelet comes before the legendary one in catalogue order.
  const auto acc = 自选套装项(cat, 1);
  const auto it = std::find(acc.begin(), acc.end(), "维度崩坏");
  ASSERT_NE(it, acc.end());
  m.自选套装[1] = static_cast<int>(it - acc.begin());
  自选套装更改(m, job, cat, 1);
  EXPECT_EQ(cat[当前(5)].名称, "轮回·维度冲击臂环");
  EXPECT_EQ(cat[当前(6)].名称, "维度定位项链");
  EXPECT_EQ(cat[当前(7)].名称, "维度粉碎戒指");
}

TEST_F(自选页Test, MythicSlotMovesTheMythicPiece) {
  const std::string coat_set = 神话套装(0), bracelet_set = 神话套装(5), earring_set = 神话套装(8);
  ASSERT_FALSE(coat_set.empty());
  ASSERT_FALSE(bracelet_set.empty());
  ASSERT_FALSE(earring_set.empty());
  组合 o = 自选装备组合(m, job, cat);
  o[0] = static_cast<std::int16_t>(映射(coat_set, "神话", 0));
  o[5] = static_cast<std::int16_t>(映射(bracelet_set, "史诗", 5));
  o[8] = static_cast<std::int16_t>(映射(earring_set, "史诗", 8));
  选(o);
  struct Step {
    int choice;  // index of 神话部位项()
    int coat, bracelet, earring;
  };
  const Step steps[] = {
      // 手镯: the bracelet's set gets its mythic; the mythic coat goes back to its epic.
      {2, 映射(coat_set, "史诗", 0), 映射(bracelet_set, "神话", 5), 映射(earring_set, "史诗", 8)},
      {3, 映射(coat_set, "史诗", 0), 映射(bracelet_set, "史诗", 5), 映射(earring_set, "神话", 8)},
      {1, 映射(coat_set, "神话", 0), 映射(bracelet_set, "史诗", 5), 映射(earring_set, "史诗", 8)},
      {0, 映射(coat_set, "史诗", 0), 映射(bracelet_set, "史诗", 5), 映射(earring_set, "史诗", 8)},
  };
  for (const auto& st : steps) {
    SCOPED_TRACE(神话部位项()[st.choice]);
    m.神话部位选项 = st.choice;
    神话部位更改(m, job, cat);
    EXPECT_EQ(cat[当前(0)].名称, cat[st.coat].名称);
    EXPECT_EQ(cat[当前(5)].名称, cat[st.bracelet].名称);
    EXPECT_EQ(cat[当前(8)].名称, cat[st.earring].名称);
    for (int s : {1, 2, 3, 4, 6, 7, 9, 10, 11}) EXPECT_EQ(当前(s), o[s]) << s;
  }
}

TEST_F(自选页Test, MythicSlotWithoutAMythicOfTheSetKeepsTheChoice) {
  组合 o = 自选装备组合(m, job, cat);
  o[5] = static_cast<std::int16_t>(位("维度冲击臂环"));  // legendary: no mythic of its set
  选(o);
  m.神话部位选项 = 2;
  神话部位更改(m, job, cat);
  EXPECT_EQ(当前(5), o[5]);
}

// Each gain is what that jade at its maximum, set on a page-2 row, brings to the outfit's
// damage evaluated as the detail view evaluates it.
TEST_F(自选页Test, JadeGainsMatchDirectEvaluationsWithAndWithoutTheJade) {
  // The gains skip the items' 其它属性 step; an outfit without such effects makes both paths equal.
  组合 o = page1_outfit(job);
  for (int s = 0; s < 部位数; ++s) {
    if (cat[o[s]].其它属性 == nullptr) continue;
    for (int p : 自选装备位置(job, cat, s))
      if (cat[p].其它属性 == nullptr) {
        o[s] = static_cast<std::int16_t>(p);
        break;
      }
    ASSERT_EQ(cat[o[s]].其它属性, nullptr) << cat[o[s]].名称;
  }
  选(o);
  const auto sets = 自选套装列表(cat, o);
  ASSERT_FALSE(sets.empty());
  for (auto k : sets) ASSERT_EQ(cat.套装列表[k].其它属性, nullptr) << cat.套装列表[k].名称;
  // Page-2 jades play no part in the gains.
  m.辟邪玉选择 = {1, 5, 3, 0};
  m.辟邪玉数值 = {0, 0, 0, 0};
  const 自选页面 page = 自选刷新(m, job.新记录());
  ASSERT_EQ(page.装备, o);

  auto direct = [&](int jade) {
    设置模型 y = m;
    y.辟邪玉选择 = {jade, 0, 0, 0};
    y.辟邪玉数值 = {0, 0, 0, 0};  // index 0: the maximum
    角色属性 A = job.新记录();
    输入属性(y, A, 0);
    return 详细计算(y, A, o, sets).总伤害;
  };
  const double d0 = direct(0);
  ASSERT_GT(d0, 0);
  const auto& jades = 辟邪玉列表();
  ASSERT_EQ(page.提升率.size(), jades.size());
  EXPECT_EQ(page.提升率[0], 0);
  bool some_gain = false;
  for (std::size_t i = 1; i < jades.size(); ++i) {
    SCOPED_TRACE(jades[i].名称);
    const double expect = direct(static_cast<int>(i)) / d0 - 1;
    EXPECT_NEAR(page.提升率[i], expect, 1e-12);
    EXPECT_EQ(page.提升率文本[i], 提升率文本(expect));
    some_gain = some_gain || page.提升率[i] > 0.001;
  }
  EXPECT_TRUE(some_gain);
  // The skill-attack jade at +3 %.
  EXPECT_GT(page.提升率[技能伤害辟邪玉], 0);
}

TEST_F(自选页Test, ZeroBaseDamageShowsEveryGainAsZero) {
  m.BUFF输入 = "-100";  // 主BUFF 0: every cast deals nothing
  const 自选页面 page = 自选刷新(m, job.新记录());
  ASSERT_EQ(page.总伤害值, 0);
  for (std::size_t i = 1; i < page.提升率文本.size(); ++i)
    EXPECT_EQ(page.提升率文本[i], "0.00%") << i;
  // Equal rates share the first position: all get the best colour.
  for (std::size_t i = 1; i < page.提升率样式.size(); ++i)
    EXPECT_EQ(page.提升率样式[i], "QLabel{font-size:12px;color:rgb(245, 233, 17)}");
}

TEST(提升率样式Test, RankColours) {
  std::vector<double> rates(19);
  for (int i = 1; i <= 18; ++i) rates[i] = (19 - i) * 0.01;  // jade 1 best ... jade 18 worst
  rates[5] = rates[4];                                       // a tie takes the first position
  const auto st = 提升率样式(rates);
  EXPECT_EQ(st[0], "");
  EXPECT_EQ(st[1], "QLabel{font-size:12px;color:rgb(245, 233, 17)}");
  EXPECT_EQ(st[4], st[5]);
  // r = 17 of 18: q = 7.44, y = 0.99941.
  EXPECT_EQ(st[18], "QLabel{font-size:12px;color:rgb(175, 145, 149)}");
  // r = 9 of 18: q = 3, y = 0.9526.
  EXPECT_EQ(st[10], "QLabel{font-size:12px;color:rgb(178, 149, 142)}");
}

TEST(提升率文本Test, TwoDecimals) {
  EXPECT_EQ(提升率文本(0), "0.00%");
  EXPECT_EQ(提升率文本(0.123456), "12.35%");
  EXPECT_EQ(提升率文本(-0.00001), "0.00%");
  EXPECT_EQ(提升率文本(-0.0525), "-5.25%");
  EXPECT_EQ(提升率名称(1), "附加伤害增加增幅+5%");
  EXPECT_EQ(提升率名称(技能伤害辟邪玉), "技能伤害增加增幅+3%");
  EXPECT_EQ(提升率名称(10), "10~15技能Lv增加+1");
}

TEST(伤害文本Test, GroupingAndHundredMillions) {
  struct Case {
    double v;
    bool yi;
    const char* text;
  };
  const Case cases[] = {
      {1234567, false, "1,234,567"},   {123, false, "123"}, {1234, false, "1,234"},
      {12345678, false, "12,345,678"}, {0, false, "0"},     {1234567, true, "0.01亿"},
      {12345678901, true, "123.46亿"}, {0, true, "0.00亿"}};
  for (const auto& c : cases) EXPECT_EQ(伤害文本(c.v, c.yi), c.text) << c.v;
}

TEST_F(自选页Test, ResultPanelLinesAndSetColours) {
  const std::string coat_set = 神话套装(0);
  ASSERT_FALSE(coat_set.empty());
  组合 o = page1_outfit(job);
  o[0] = static_cast<std::int16_t>(映射(coat_set, "神话", 0));
  const std::vector<std::int16_t> sets = {
      static_cast<std::int16_t>(cat.套装位(coat_set + "[2]")),
      static_cast<std::int16_t>(cat.套装位(cat.防具套装.back() + "[2]"))};
  ASSERT_GE(sets[0], 0);
  ASSERT_GE(sets[1], 0);
  ASSERT_NE(coat_set, cat.防具套装.back());
  角色属性 B = job.新记录(), C = job.新记录();
  B.属性附加 = 0.1;
  B.火属性强化 = 300;
  B.附加伤害 = 0.3;
  B.技能攻击力 = 1.25;
  B.百分比力智 = 0.126;
  C.火属性强化 = 211.7;
  const 结果面板 p = 结果面板计算(B, C, o, sets);
  EXPECT_EQ(p.词条[0], "力智：13%");
  EXPECT_EQ(p.词条[3], "白字：30% (54%)");
  EXPECT_EQ(p.词条[4], "属白：10% (24%)");
  EXPECT_EQ(p.词条[7], "技攻：25%");
  EXPECT_EQ(p.面板[5], "300");
  EXPECT_EQ(p.面板[13], "211");
  EXPECT_EQ(p.面板[4].rfind("<font color=\"#FFFFFF\">", 0), 0u);
  ASSERT_EQ(p.套装名称.size(), 3u);
  EXPECT_EQ(p.套装名称[0].文本, cat[o[11]].名称);
  EXPECT_EQ(p.套装名称[0].样式, "QLabel{font-size:12px;color:rgb(255,255,255)}");
  EXPECT_EQ(p.套装名称[1].文本, coat_set + "[2]");
  EXPECT_EQ(p.套装名称[1].样式, "QLabel{font-size:12px;color:rgb(224,146,151)}");
  EXPECT_EQ(p.套装名称[2].样式, "QLabel{font-size:12px;color:rgb(255,255,255)}");
  // Without element damage the two lines carry no bracket.
  B.属性附加 = 0;
  const 结果面板 q = 结果面板计算(B, C, o, sets);
  EXPECT_EQ(q.词条[3], "白字：30%");
  EXPECT_EQ(q.词条[4], "属白：0%");
}

// A refresh agrees with the detail view's evaluation of the same outfit.
TEST_F(自选页Test, RefreshAgreesWithTheDetailEvaluation) {
  const 自选页面 page = 自选刷新(m, job.新记录());
  const 组合 o = 自选装备组合(m, job, cat);
  EXPECT_EQ(page.装备, o);
  EXPECT_EQ(page.套装, 自选套装列表(cat, o));
  角色属性 A = job.新记录();
  输入属性(m, A, 0);
  const 详细结果 d = 详细计算(m, A, o, page.套装);
  EXPECT_NEAR(page.总伤害值, std::trunc(d.总伤害), std::max(1.0, d.总伤害 * 1e-12));
  EXPECT_EQ(page.总伤害, 伤害文本(page.总伤害值, m.显示选项));
  const 结果面板 p = 结果面板计算(d.B, d.C, o, page.套装);
  EXPECT_EQ(page.面板.面板, p.面板);
  EXPECT_EQ(page.面板.词条, p.词条);
  // The working record is the flag-0 one (with the skill-attack jade of page 2).
  EXPECT_EQ(page.A.技能攻击力倍率, A.技能攻击力倍率);
  EXPECT_EQ(page.提升率文本[0], "");
  EXPECT_EQ(page.提升率文本.size(), 辟邪玉列表().size());
}

TEST_F(自选页Test, DetailRowIsTheCustomOutfit) {
  const 自选详情 d = 自选详情准备(m, job.新记录());
  const 组合 o = 自选装备组合(m, job, cat);
  const auto sets = 自选套装列表(cat, o);
  EXPECT_EQ(d.行.装备, o);
  EXPECT_EQ(d.行.值, 0);
  EXPECT_EQ(d.行.百变怪, 标记无);
  ASSERT_EQ(d.行.套装数, sets.size());
  for (std::size_t i = 0; i < sets.size(); ++i) EXPECT_EQ(d.行.套装[i], sets[i]);
}

}  // namespace
