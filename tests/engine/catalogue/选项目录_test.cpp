// Pets, titles, jades and option settings: records, their effects and the jade rules.
#include <gtest/gtest.h>

#include <set>

#include "catalogue/宠物.h"
#include "catalogue/称号.h"
#include "catalogue/辟邪玉.h"
#include "catalogue/选项设置.h"
#include "model/职业.h"
#include "model/角色属性.h"

namespace ostwyn {
namespace {

// A job with one skill at each learned level the level effects address.
const 职业定义& 夹具职业() {
  static const 职业定义 job = [] {
    职业定义 j;
    j.职业名称 = "选项测试职业";
    for (int lv : {1, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 95, 100}) {
      技能定义 d = 主动技能();
      d.名称 = "Lv" + std::to_string(lv);
      d.所在等级 = lv;
      d.等级上限 = 60;
      d.基础等级 = 10;
      d.初值.CD = 10;
      j.技能列表.push_back(d);
    }
    技能定义 p = 被动技能();
    p.名称 = "被动Lv20";
    p.所在等级 = 20;
    p.等级上限 = 30;
    p.关联技能[0] = 目标列表::无();
    j.技能列表.push_back(p);
    j.完成();
    return j;
  }();
  return job;
}

角色属性 记录() {
  角色属性 r = 夹具职业().新记录();
  for (int p = 0; p < r.技能数; ++p) r.技能栏[p].等级 = 10;
  return r;
}

std::vector<int> 等级(const 角色属性& r) {
  std::vector<int> v;
  for (int p = 0; p < r.技能数; ++p) v.push_back(r.技能栏[p].等级);
  return v;
}

// Levels that a bonus over learned levels a..b would give the fixture's skills.
std::vector<int> 预期等级(int a, int b, int n) {
  std::vector<int> v;
  for (const auto& d : 夹具职业().技能列表)
    v.push_back(10 + (d.所在等级 >= a && d.所在等级 <= b ? n : 0));
  return v;
}

template <class List, class Index>
void 检查索引(const List& list, const Index& index, std::size_t n, const std::string& last) {
  ASSERT_EQ(list.size(), n);
  ASSERT_EQ(index.size(), n);  // names are distinct
  for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(index.at(list[i].名称), static_cast<int>(i));
  EXPECT_EQ(list.back().名称, last);
}

TEST(选项目录, ListsAndIndexes) {
  检查索引(宠物列表(), 宠物序号(), 11, "无");
  检查索引(称号列表(), 称号序号(), 18, "无");
  检查索引(选项设置列表(), 选项设置序号(), 16, "奶系BUFF(5W/3K)");
  检查索引(辟邪玉列表(), 辟邪玉序号(), 19, "2次觉醒技能Lv增加");
  检查索引(宠物列表_buff(), 宠物序号_buff(), 4, "(19)普通·莱恩");
  检查索引(称号列表_buff(), 称号序号_buff(), 6, "无");
  检查索引(选项设置列表_buff(), 选项设置序号_buff(), 3, "特权网吧BUFF");
  检查索引(辟邪玉列表_buff(), 辟邪玉序号_buff(), 16, "2次觉醒技能Lv增加");
  EXPECT_EQ(宠物列表()[0].名称, "(20)至尊·暴风圣女");
  EXPECT_EQ(称号列表()[11].名称, "(16)至尊·桃园结义[义]");
  EXPECT_EQ(辟邪玉列表()[技能伤害辟邪玉].名称, "技能伤害增加增幅");
  for (std::size_t i = 0; i < 选项设置列表().size(); ++i)
    EXPECT_EQ(选项设置列表()[i].默认勾选, i < 7) << i;
  for (std::size_t i = 0; i < 选项设置列表_buff().size(); ++i)
    EXPECT_EQ(选项设置列表_buff()[i].默认勾选, i == 0) << i;
  for (const auto& p : 宠物列表()) EXPECT_NE(p.城镇属性, nullptr) << p.名称;
  for (const auto& t : 称号列表()) EXPECT_TRUE(t.城镇属性 && t.触发属性) << t.名称;
  for (const auto& o : 选项设置列表()) EXPECT_NE(o.适用效果, nullptr) << o.名称;
}

TEST(宠物, TownEffects) {
  struct Case {
    int 序号;
    double 力量, 物攻, 属强, 附加, 冷却, 终伤, 力智;
    bool 等级;
  } cases[] = {
      {0, 150, 0, 24, 0.15, 0.05, 0.05, 0.12, true},
      {2, 140, 0, 24, 0.12, 0.05, 0, 0.1, true},
      {7, 0, 35, 15, 0.08, 0.05, 0, 0, true},
      {9, 45, 25, 0, 0.08, 0, 0, 0, true},
      {10, 0, 0, 0, 0, 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    角色属性 r = 记录();
    const 角色属性 before = r;
    宠物列表()[c.序号].城镇属性(r);
    EXPECT_EQ(r.力量 - before.力量, c.力量) << c.序号;
    EXPECT_EQ(r.智力 - before.智力, c.力量) << c.序号;
    EXPECT_EQ(r.物理攻击力 - before.物理攻击力, c.物攻) << c.序号;
    EXPECT_EQ(r.火属性强化 - before.火属性强化, c.属强) << c.序号;
    EXPECT_EQ(r.暗属性强化 - before.暗属性强化, c.属强) << c.序号;
    EXPECT_DOUBLE_EQ(r.附加伤害, c.附加) << c.序号;
    EXPECT_DOUBLE_EQ(r.加算冷却缩减, c.冷却) << c.序号;
    EXPECT_DOUBLE_EQ(r.最终伤害, c.终伤) << c.序号;
    EXPECT_DOUBLE_EQ(r.百分比力智, c.力智) << c.序号;
    EXPECT_EQ(等级(r), 预期等级(1, 50, c.等级 ? 1 : 0)) << c.序号;
  }
}

TEST(宠物, SkippedLevelsWithTheRegionOption) {
  角色属性 r = 记录();
  r.特色选项 = 1;
  宠物列表()[0].城镇属性(r);
  EXPECT_EQ(等级(r), 预期等级(1, 50, 0));
  EXPECT_EQ(r.力量, 记录().力量 + 150);
}

// A stand-in of the support record with the fields the support-side catalogues touch.
struct 辅助记录 {
  double 智力 = 0, 体力 = 0, 精神 = 0, 百分比体精 = 0;
  bool 称号触发 = false;
  int BUFF力量 = 0, BUFF智力 = 0, BUFF物攻 = 0, BUFF魔攻 = 0, BUFF独立 = 0, 一觉力智 = 0;
  double BUFF力量per = 1, BUFF智力per = 1, BUFF物攻per = 1, BUFF魔攻per = 1, BUFF独立per = 1,
         一觉力智per = 1;
  int 特色选项 = 0;
  std::vector<std::array<int, 4>> 等级加成;  // (仅主动, min, max, lv)
  void 技能等级加成(bool 仅主动, int a, int b, double lv) {
    等级加成.push_back({仅主动, a, b, static_cast<int>(lv)});
  }
};

TEST(宠物, SupportSidePetsKeepTheirLevelsWhateverTheOption) {
  const std::pair<int, double> cases[] = {{0, 150}, {1, 120}, {2, 140}, {3, 120}};
  for (auto [i, n] : cases) {
    辅助记录 r;
    r.特色选项 = 1;
    宠物列表_buff()[i].城镇属性(r);
    EXPECT_EQ(r.智力, n);
    EXPECT_EQ(r.体力, n);
    EXPECT_EQ(r.精神, n);
    EXPECT_EQ(r.等级加成, (std::vector<std::array<int, 4>>{{0, 1, 50, 1}}));
  }
}

TEST(称号, TownAndTriggeredEffects) {
  struct Case {
    int 序号;
    bool 触发;
    double 力量, 独立, 属强, 暴伤, 伤增, 冷却, 进图力量, 进图属强;
  } cases[] = {
      {0, true, 90, 65, 20, 0.18, 0, 0, 35, 0}, {0, false, 90, 65, 20, 0.18, 0, 0, 0, 0},
      {4, true, 60, 0, 15, 0.15, 0, 0, 0, 10},  {11, true, 60, 50, 15, 0, 0.15, 0, 35, 0},
      {14, true, 30, 90, 0, 0, 0, 0.1, 0, 0},   {16, true, 35, 18, 12, 0, 0, 0.3, 0, 0},
      {16, false, 35, 18, 12, 0, 0, 0, 0, 0},   {17, true, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    角色属性 r = 记录();
    r.称号触发 = c.触发;
    const 角色属性 before = r;
    应用称号(r, c.序号);
    EXPECT_EQ(r.力量 - before.力量, c.力量) << c.序号;
    EXPECT_EQ(r.智力 - before.智力, c.力量) << c.序号;
    EXPECT_EQ(r.独立攻击力 - before.独立攻击力, c.独立) << c.序号;
    EXPECT_EQ(r.光属性强化 - before.光属性强化, c.属强) << c.序号;
    EXPECT_DOUBLE_EQ(r.暴击伤害, c.暴伤) << c.序号;
    EXPECT_DOUBLE_EQ(r.伤害增加, c.伤增) << c.序号;
    EXPECT_DOUBLE_EQ(r.加算冷却缩减, c.冷却) << c.序号;
    EXPECT_EQ(r.进图力量, c.进图力量) << c.序号;
    EXPECT_EQ(r.进图智力, c.进图力量) << c.序号;
    EXPECT_EQ(r.进图属强, c.进图属强) << c.序号;
  }
  角色属性 r = 记录();
  应用称号(r, 99);
  应用称号(r, -1);
  EXPECT_EQ(r.力量, 记录().力量);
}

TEST(称号, TheTriggerOptionWorksWhateverTheTitle) {
  角色属性 r = 记录();
  std::vector<bool> boxes(选项设置列表().size(), false);
  boxes[6] = true;  // 称号效果触发
  应用选项设置(r, boxes);
  应用称号(r, 8);
  EXPECT_EQ(r.进图力量, 35);
}

TEST(称号, SupportSideTitles) {
  const std::tuple<int, int, int> cases[] = {{0, 15, 35}, {1, 15, 20}, {4, 30, 35}};
  for (auto [i, a, b] : cases) {
    辅助记录 r;
    称号列表_buff()[i].城镇属性(r);
    r.称号触发 = true;
    称号列表_buff()[i].触发属性(r);
    EXPECT_EQ(r.智力, 80);
    EXPECT_EQ(r.体力, 80);
    EXPECT_EQ(r.精神, 80);
    EXPECT_EQ(r.等级加成, (std::vector<std::array<int, 4>>{{0, a, b, 1}}));
  }
  辅助记录 r;
  称号列表_buff()[5].城镇属性(r);
  EXPECT_EQ(r.智力, 0);
  EXPECT_TRUE(r.等级加成.empty());
}

TEST(选项设置, Effects) {
  角色属性 all = 记录();
  应用选项设置(all, std::vector<bool>(选项设置列表().size(), true));
  EXPECT_EQ(all.进图力量, 175 + 150 + 100 + 60 + 50000);
  EXPECT_EQ(all.进图智力, 175 + 150 + 100 + 60 + 50000);
  EXPECT_EQ(all.进图属强, 5 + 5);
  EXPECT_TRUE(all.斗神之吼秘药 && all.年宠技能 && all.称号触发 && all.白兔子技能 && all.系统奶);
  EXPECT_DOUBLE_EQ(all.加算冷却缩减, 0.3 + 0.1);
  EXPECT_DOUBLE_EQ(all.百分比力智, 0.2);
  EXPECT_EQ(all.进图物理攻击力, 3000);
  EXPECT_EQ(all.进图魔法攻击力, 3000);
  EXPECT_EQ(all.进图独立攻击力, 3000);
  EXPECT_EQ(等级(all), 预期等级(1, 85, 1));
  const int lv50 = 夹具职业().查找("Lv50"), lv95 = 夹具职业().查找("Lv95");
  EXPECT_DOUBLE_EQ(all.技能栏[lv50].CD, 10 * 0.8);  // 精神刺激灵药: cooldown 1–100 −0.2
  EXPECT_DOUBLE_EQ(all.技能栏[lv95].CD, 10 * 0.8);

  角色属性 none = 记录();
  应用选项设置(none, {});
  EXPECT_EQ(none.进图力量, 0);
  EXPECT_FALSE(none.系统奶);

  角色属性 only15 = 记录();
  std::vector<bool> boxes(16, false);
  boxes[15] = true;
  应用选项设置(only15, boxes);
  EXPECT_EQ(only15.进图力量, 50000);
  EXPECT_EQ(only15.进图智力, 50000);
  EXPECT_EQ(only15.进图物理攻击力, 3000);
  EXPECT_EQ(only15.力量, 记录().力量);
}

TEST(选项设置, SupportSide) {
  辅助记录 r;
  for (const auto& o : 选项设置列表_buff()) o.适用效果(r);
  EXPECT_TRUE(r.称号触发);
  EXPECT_DOUBLE_EQ(r.百分比体精, 0.2);
  EXPECT_EQ(r.智力, 100);
  EXPECT_EQ(r.体力, 100);
  EXPECT_EQ(r.精神, 100);
  EXPECT_EQ(r.等级加成, (std::vector<std::array<int, 4>>{{0, 1, 85, 1}}));
}

TEST(辟邪玉, BoostRule) {
  struct Case {
    int 序号;
    double 角色属性::*field;
    double before, v, after;
  } cases[] = {
      {1, &角色属性::附加伤害, 0.8, 3.0, 0.824},
      {1, &角色属性::附加伤害, 2.5, 3.0, 2.56},  // at or above 2 the gain is v/50
      {1, &角色属性::附加伤害, 2.0, 5.0, 2.1},   // exactly 2 counts as above
      {1, &角色属性::附加伤害, 0.8, -5.0, 0.76},
      {1, &角色属性::附加伤害, 2.5, -5.0, 2.4},
      {2, &角色属性::属性附加, 0.5, 4.0, 0.52},
      {4, &角色属性::暴击伤害, 1.0, 5.0, 1.05},
      {5, &角色属性::伤害增加, 1.237, 5.0, 1.29},  // 1.29885 cut to hundredths
      {5, &角色属性::伤害增加, 2.345, 5.0, 2.44},  // 2.445 cut to hundredths
      {5, &角色属性::伤害增加, 0.999, -0.1, 0.99},
      {6, &角色属性::最终伤害, 0.4, 2.5, 0.41},
      {7, &角色属性::百分比力智, 0.6, 5.0, 0.63},
      {8, &角色属性::百分比三攻, 0.3, -3.0, 0.291},
      {9, &角色属性::百分比属强, 0.1, 5.0, 0.15},
      {9, &角色属性::百分比属强, 2.5, 5.0, 2.55},  // not a boost: always + v/100
  };
  for (const auto& c : cases) {
    角色属性 r = 记录();
    r.*c.field = c.before;
    应用的辟邪玉 list;
    list.添加(c.序号, c.v);
    应用辟邪玉(r, list);
    EXPECT_NEAR(r.*c.field, c.after, 1e-12) << c.序号 << " " << c.before << " " << c.v;
  }
}

TEST(辟邪玉, LevelJades) {
  struct Case {
    int 序号, a, b;
  } cases[] = {{10, 10, 15}, {11, 20, 25}, {12, 30, 35}, {13, 40, 45}, {14, 55, 60},
               {15, 65, 70}, {16, 75, 80}, {17, 50, 50}, {18, 85, 85}};
  for (const auto& c : cases) {
    角色属性 r = 记录();
    应用的辟邪玉 list;
    list.添加(c.序号, 1);
    应用辟邪玉(r, list);
    EXPECT_EQ(等级(r), 预期等级(c.a, c.b, 1)) << 辟邪玉列表()[c.序号].名称;
  }
}

TEST(辟邪玉, CollectingRows) {
  using Rows = std::array<辟邪玉选择, 4>;
  // Rows at 无 or at value 0 apply nothing.
  EXPECT_EQ(收集辟邪玉(Rows{{{0, 0}, {0, 0}, {1, 0}, {5, 0}}}).个数, 0);
  // The same jade in two rows is applied twice, each with its own value, in row order.
  const 应用的辟邪玉 twice = 收集辟邪玉(Rows{{{1, 3.0}, {0, 0}, {1, 1.0}, {99, 2.0}}});
  ASSERT_EQ(twice.个数, 2);
  EXPECT_EQ(twice.项[0].当前值, 3.0);
  EXPECT_EQ(twice.项[1].当前值, 1.0);
  角色属性 r = 记录();
  r.附加伤害 = 0.8;
  应用辟邪玉(r, twice);
  EXPECT_DOUBLE_EQ(r.附加伤害, 0.8 * 1.03 * 1.01);
  // The skill-damage jade works through input collection only.
  const Rows skill{{{3, 3.0}, {3, -1.5}, {1, 2.0}, {0, 0}}};
  EXPECT_DOUBLE_EQ(技能伤害辟邪玉加成(skill), 0.015);
  角色属性 s = 记录();
  应用辟邪玉(s, 收集辟邪玉(skill));
  EXPECT_EQ(s.技能攻击力倍率, 1.0);
  EXPECT_DOUBLE_EQ(s.附加伤害, 0.0);
  // Support side: positions refer to its own list.
  EXPECT_EQ(收集辟邪玉(Rows{{{15, 1}, {16, 1}, {0, 0}, {0, 0}}}, true).个数, 1);
  EXPECT_EQ(收集辟邪玉(Rows{{{18, 1}, {0, 0}, {0, 0}, {0, 0}}}, true).个数, 0);
}

TEST(辟邪玉, ValueTexts) {
  const auto five = 辟邪玉数值选项(辟邪玉列表()[1]);
  ASSERT_EQ(five.size(), 101u);
  EXPECT_EQ(five.front(), "5.0%");
  EXPECT_EQ(five[1], "4.9%");
  EXPECT_EQ(five[50], "0.0%");
  EXPECT_EQ(five[53], "-0.3%");
  EXPECT_EQ(five.back(), "-5.0%");
  EXPECT_EQ(std::set<std::string>(five.begin(), five.end()).size(), 101u);  // no step lost
  const auto three = 辟邪玉数值选项(辟邪玉列表()[技能伤害辟邪玉]);
  ASSERT_EQ(three.size(), 61u);
  EXPECT_EQ(three.front(), "3.0%");
  EXPECT_EQ(three.back(), "-3.0%");
  EXPECT_EQ(辟邪玉数值选项(辟邪玉列表()[0]), std::vector<std::string>{"0.0%"});
  EXPECT_EQ(辟邪玉数值选项(辟邪玉列表()[17]), std::vector<std::string>{"1"});
  const auto awake = 辟邪玉数值选项(辟邪玉列表_buff()[5]);
  ASSERT_EQ(awake.size(), 41u);
  EXPECT_EQ(awake.front(), "100");
  EXPECT_EQ(awake[1], "95");
  EXPECT_EQ(awake.back(), "-100");
  EXPECT_EQ(辟邪玉数值选项(辟邪玉列表_buff()[3]).size(), 51u);
  EXPECT_EQ(辟邪玉数值选项(辟邪玉列表_buff()[2]).front(), "5.0%");
  const std::pair<const char*, double> parse[] = {
      {"4.9%", 4.9}, {"-5.0%", -5.0}, {"1", 1}, {"-100", -100}, {"0.0%", 0}, {"", 0}, {"abc", 0}};
  for (auto [text, v] : parse) EXPECT_EQ(辟邪玉数值(text), v) << text;
  // Every offered text reads back as the value it shows.
  for (std::size_t i = 0; i < five.size(); ++i)
    EXPECT_NEAR(辟邪玉数值(five[i]), 5.0 - 0.1 * i, 1e-9);
}

TEST(辟邪玉, SupportSideEffects) {
  using K = 辟邪玉_buff::种类;
  辅助记录 r;
  const auto& L = 辟邪玉列表_buff();
  应用的辟邪玉 list;
  list.添加(1, 3);    // BUFF三攻增加
  list.添加(2, 2.0);  // BUFF三攻增加量增加
  list.添加(5, -15);  // 一觉力智增加
  list.添加(15, 1);   // 2次觉醒技能Lv增加
  应用辟邪玉_buff(r, list);
  EXPECT_EQ(r.BUFF物攻, 3);
  EXPECT_EQ(r.BUFF独立, 3);
  EXPECT_DOUBLE_EQ(r.BUFF魔攻per, 1.02);
  EXPECT_EQ(r.一觉力智, -15);
  EXPECT_EQ(r.等级加成, (std::vector<std::array<int, 4>>{{0, 85, 85, 1}}));
  辅助记录 s;
  应用辟邪玉_buff(s, L[3], 25);
  应用辟邪玉_buff(s, L[4], -5);
  应用辟邪玉_buff(s, L[6], 5);
  EXPECT_EQ(s.BUFF力量, 25);
  EXPECT_EQ(s.BUFF智力, 25);
  EXPECT_DOUBLE_EQ(s.BUFF力量per, 0.95);
  EXPECT_DOUBLE_EQ(s.一觉力智per, 1.05);
  EXPECT_EQ(L[0].效果, K::无);
}

}  // namespace
}  // namespace ostwyn
