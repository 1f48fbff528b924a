// The dual-outfit case: the alternatives of 装备替换 for each outfit shape, and how 数据计算
// takes the best first-awakening row among them.
#include <gtest/gtest.h>

#include "buff/角色属性.h"
#include "support.h"

namespace ostwyn::buff {
namespace {

using testing::位;
using testing::新奶妈;
using testing::标签;
using testing::穿;

using testing::散搭;
using testing::散搭标签;

TEST(装备替换, MixedOutfitSwitchesTopTrousersOrShoesToTheArmourSet) {
  角色属性 r = 新奶妈();
  穿(r, 散搭, 散搭标签);
  const 替换结果 alt = 装备替换(r);
  ASSERT_EQ(alt.n, 4);
  EXPECT_EQ(alt.列表[0].装备栏, r.装备栏);
  EXPECT_EQ(alt.列表[0].切换文本(), "无");
  struct 期望 {
    int slot;
    const char* item;
    int label;
    const char* key;
    const char* text;
  } const want[3] = {
      {0, "魔法师[---]的长袍", 2, "遗忘魔法师的馈赠[3]", "上衣：泣血之恨 → 魔法师[---]的长袍"},
      {2, "魔法师[---]的护腿", 4, "遗忘魔法师的馈赠[3]", "下装：时空漩涡护腿 → 魔法师[---]的护腿"},
      {4, "魔法师[---]的长靴", 6, "遗忘魔法师的馈赠[3]", "鞋：悲喜交加 → 魔法师[---]的长靴"}};
  for (int j = 0; j < 3; ++j) {
    const 角色属性& a = alt.列表[j + 1];
    EXPECT_EQ(a.装备栏[want[j].slot], 位(want[j].item)) << j;
    EXPECT_EQ(a.套装栏[want[j].label], 标签(want[j].key)) << j;
    EXPECT_EQ(a.切换文本(), want[j].text);
    for (int k = 0; k < 7; ++k)
      if (k != want[j].label) {
        EXPECT_EQ(a.套装栏[k], r.套装栏[k]) << j << " " << k;
      }
  }
}

TEST(装备替换, ArmourSetWithTheTopSwitchesTheTopToTheNecklaceSet) {
  // 遗忘魔法师 top, shoulders and belt ([2], [3]); 吞噬愤怒 only necklace and sub-equipment.
  角色属性 r = 新奶妈();
  std::vector<std::string> items = 散搭;
  items[0] = "魔法师[---]的长袍";
  穿(r, items,
     {"遗忘魔法师的馈赠[2]", "吞噬愤怒[2]", "遗忘魔法师的馈赠[3]", "时空旅行者[2]", "时空旅行者[3]",
      "天命无常[2]", "天命无常[3]"});
  const 替换结果 alt = 装备替换(r);
  ASSERT_EQ(alt.n, 2);
  EXPECT_EQ(alt.列表[1].装备栏[0], 位("泣血之恨"));
  EXPECT_EQ(alt.列表[1].套装栏[2], 标签("吞噬愤怒[3]"));
  EXPECT_EQ(alt.列表[1].切换文本(), "上衣：魔法师[---]的长袍 → 泣血之恨");
}

TEST(装备替换, LabelsOutsideThePatternsGiveOnlyTheUnchangedCopy) {
  角色属性 r = 新奶妈();
  穿(r, 散搭,
     {"时空旅行者[2]", "吞噬愤怒[2]", "吞噬愤怒[3]", "遗忘魔法师的馈赠[2]", "时空旅行者[3]",
      "天命无常[2]", "天命无常[3]"});
  EXPECT_EQ(装备替换(r).n, 1);
}

TEST(装备替换, FewerThanSevenLabelsGiveOnlyTheUnchangedCopy) {
  角色属性 r = 新奶妈();
  穿(r, 散搭, {"吞噬愤怒[2]", "吞噬愤怒[3]"});
  EXPECT_EQ(装备替换(r).n, 1);
  r.双装备模式 = true;
  const 数据表 t = r.BUFF明细();
  EXPECT_EQ(r.切换文本(), "无");
  EXPECT_EQ(t.行[4][3], t.行[4][4]);
}

TEST(装备替换, ThreePlusTwoArmourSplitGivesFiveRecords) {
  // 遗忘魔法师 top, trousers, shoes (three) and 死亡阴影 shoulders and belt (two), with accessory
  // and special sets.
  角色属性 r = 新奶妈();
  穿(r,
     {"魔法师[---]的长袍", "死亡阴影头肩", "魔法师[---]的护腿", "死亡阴影腰带", "魔法师[---]的长靴",
      "莱多：变幻的规律", "肯那兹：精神燎原之火", "盖柏：完美的均衡", "军神的古怪耳环",
      "军神的遗书", "军神的庇护宝石", "圣者的慈悲"},
     {"遗忘魔法师的馈赠[2]", "遗忘魔法师的馈赠[3]", "死亡阴影[2]", "上古尘封术士[2]",
      "上古尘封术士[3]", "军神的隐秘遗产[2]", "军神的隐秘遗产[3]"});
  const 替换结果 alt = 装备替换(r);
  ASSERT_EQ(alt.n, 5);
  const char* const 换到[3] = {"死亡阴影夹克", "死亡阴影短裤", "死亡阴影长靴"};
  const int 部位[3] = {0, 2, 4};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(alt.列表[i + 1].装备栏[部位[i]], 位(换到[i]));
    EXPECT_EQ(alt.列表[i + 1].套装栏[1], 标签("死亡阴影[3]"));
  }
  const 角色属性& five = alt.列表[4];
  EXPECT_EQ(five.装备栏[1], 位("魔法师[---]的披风"));
  EXPECT_EQ(five.装备栏[3], 位("魔法师[---]的腰带"));
  EXPECT_EQ(five.套装栏[2], 标签("遗忘魔法师的馈赠[5]"));
  EXPECT_EQ(five.切换文本(), "死亡阴影[2] → 遗忘魔法师的馈赠[5]");
}

TEST(数据计算, DualOutfitTakesTheBestAwakeningRowAndItsDescription) {
  角色属性 base = 新奶妈();
  穿(base, 散搭, 散搭标签);
  角色属性 single = base;
  const 数据表 normal = single.BUFF明细();

  角色属性 dual = base;
  dual.双装备模式 = true;
  const 数据表 t = dual.BUFF明细();
  // Every other row is the normal case's.
  for (int p = 0; p < base.技能数; ++p)
    if (p != 4) {
      EXPECT_EQ(t.行[p], normal.行[p]) << p;
    }
  // The awakening row is the best alternative's entry 3 in entries 3 and 4.
  const 替换结果 alt = 装备替换(base);
  double best = -1;
  std::string text;
  for (int i = 0; i < alt.n; ++i) {
    角色属性 a = alt.列表[i];
    a.装备属性计算();
    a.适用数值计算();
    const double v = 结算统计(a.定义(4), a.技能栏[4])[3];
    if (v > best) best = v, text = a.切换文本();
  }
  EXPECT_EQ(t.行[4], (数据行{0, 0, 0, best, best, 0, 0, 0}));
  EXPECT_EQ(dual.切换文本(), text);
  EXPECT_GE(best, normal.行[4][3]);
}

TEST(数据计算, TiedAlternativesKeepTheUnchangedOutfit) {
  角色属性 r = 新奶妈();
  穿(r, 散搭, 散搭标签);
  r.双装备模式 = true;
  r.一觉力智per = 0;  // every alternative's awakening row is zero
  const 数据表 t = r.BUFF明细();
  EXPECT_EQ(r.切换文本(), "无");
  EXPECT_EQ(t.行[4], 数据行{});
}

TEST(数据计算, DualModeNeedsTheAwakeningToTakePart) {
  角色属性 r = 新奶妈();
  穿(r, 散搭, 散搭标签);
  r.双装备模式 = true;
  r.技能栏[4].参与 = false;
  const 数据表 t = r.BUFF明细();
  EXPECT_EQ(t.行[4], 数据行{});
  EXPECT_EQ(r.切换文本(), "无");
}

}  // namespace
}  // namespace ostwyn::buff
