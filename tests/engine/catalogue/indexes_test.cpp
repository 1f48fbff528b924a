// The catalogue's shape: counts and composition, persistent positions, indexes and keys, set
// groups, mythic options, and the effect vocabulary the records are written in.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../model/fixture.h"
#include "catalogue/目录构建.h"
#include "catalogue/装备.h"

// Records name only the fields they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace ostwyn {
namespace {

const 装备目录& C() { return 目录(); }

TEST(目录索引, LoadsWithoutShapeFaults) {
  EXPECT_EQ(C().装备列表.size(), 375u);
  EXPECT_EQ(C().套装列表.size(), 101u);
  for (const auto& p : 目录问题(C())) ADD_FAILURE() << p;
}

// Per slot: epic 模式 0 / 1, mythic 模式 0, legendary 模式 1.
struct 构成 {
  int 部位, 史诗0, 史诗1, 神话0, 传说1;
};
const 构成 构成表[] = {
    {0, 20, 7, 19, 1}, {1, 17, 5, 0, 1}, {2, 20, 5, 0, 1}, {3, 16, 5, 0, 1},
    {4, 20, 5, 0, 1},  {5, 9, 5, 8, 1},  {6, 9, 3, 0, 1},  {7, 9, 3, 0, 1},
    {8, 9, 5, 8, 1},   {9, 9, 3, 0, 1},  {10, 9, 3, 0, 1}, {11, 96, 37, 0, 0},
};

TEST(目录索引, CompositionBySlotQualityAndMode) {
  std::map<std::tuple<int, Quality, int>, int> n;
  for (const auto& e : C().装备列表) ++n[{e.部位, e.品质, e.模式}];
  int total = 0;
  for (const auto& c : 构成表) {
    SCOPED_TRACE(部位列表[c.部位]);
    EXPECT_EQ((n[{c.部位, Quality::史诗, 0}]), c.史诗0);
    EXPECT_EQ((n[{c.部位, Quality::史诗, 1}]), c.史诗1);
    EXPECT_EQ((n[{c.部位, Quality::神话, 0}]), c.神话0);
    EXPECT_EQ((n[{c.部位, Quality::传说, 1}]), c.传说1);
    EXPECT_EQ((n[{c.部位, Quality::神话, 1}]), 0);
    EXPECT_EQ((n[{c.部位, Quality::传说, 0}]), 0);
    total += c.史诗0 + c.史诗1 + c.神话0 + c.传说1;
  }
  EXPECT_EQ(total, 375);
}

TEST(目录索引, NamesAreDistinctAndIndexed) {
  std::set<std::string> names;
  for (const auto& e : C().装备列表) {
    EXPECT_TRUE(names.insert(e.名称).second) << e.名称;
    EXPECT_EQ(C().装备位(e.名称), e.位置);
    EXPECT_FALSE(e.名称.empty());
  }
  EXPECT_EQ(C().装备序号.size(), 375u);
  EXPECT_EQ(C().装备位("不存在的装备"), -1);
  // The catalogue's own spellings, odd characters included.
  for (const char* n :
       {"魔法师[???]的长袍", "大魔法师[???]的长袍", "超界· 苍天之流：层云", "超界· 苍天之岭：积云"})
    EXPECT_GE(C().装备位(n), 0) << n;
}

TEST(目录索引, SetKeys) {
  EXPECT_EQ(C().套装序号.size(), 101u);
  EXPECT_EQ(C().套装位("幸运三角[5]"), -1);
  EXPECT_GE(C().套装位("龙血玄黄[5]"), 0);
  EXPECT_EQ(C().套装位("天命无常[2]"), C().套装序号.at("天命无常[2]"));
  for (const auto& s : C().套装列表) {
    EXPECT_EQ(C().套装位(s.名称 + "[" + std::to_string(s.件数) + "]"), s.位置);
    EXPECT_TRUE(s.件数 == 2 || s.件数 == 3 || s.件数 == 5) << s.名称;
  }
}

TEST(目录索引, SetMapResolvesEveryGroupedSlot) {
  // Slots each group's epic pieces cover; its mythic sits in the first.
  const std::vector<std::vector<int>> 覆盖 = {{0, 1, 2, 3, 4}, {5, 6, 7},  {8, 9, 10},
                                              {0, 6, 9},       {5, 2, 10}, {8, 4, 7}};
  ASSERT_EQ(C().总套装列表.size(), 6u);
  for (std::size_t g = 0; g < 6; ++g) {
    for (const auto& set : *C().总套装列表[g]) {
      for (int slot : 覆盖[g]) {
        const std::string key = set + "-史诗-" + 部位列表[slot];
        auto it = C().套装映射.find(key);
        ASSERT_NE(it, C().套装映射.end()) << key;
        const 装备& e = C()[it->second];
        EXPECT_EQ(e.所属套装, set);
        EXPECT_EQ(e.部位, slot);
        EXPECT_EQ(e.品质, Quality::史诗);
        EXPECT_EQ(e.模式, 0);
      }
      const std::string key = set + "-神话-" + 部位列表[覆盖[g][0]];
      auto it = C().套装映射.find(key);
      ASSERT_NE(it, C().套装映射.end()) << key;
      EXPECT_EQ(C()[it->second].品质, Quality::神话);
    }
  }
  EXPECT_EQ(C().套装映射.at("天命无常-史诗-鞋"), C().装备位("悲喜交加"));
}

TEST(目录索引, GroupListsInTheirOrder) {
  EXPECT_EQ(C().防具套装.front(), "古代祭祀的神圣仪式");
  EXPECT_EQ(C().防具套装.back(), "大自然的呼吸");
  EXPECT_EQ(C().防具套装.size(), 15u);
  const std::vector<std::string> 首饰 = {"上古尘封术士", "破晓曦光", "幸运三角", "精灵使的权能"};
  EXPECT_EQ(C().首饰套装, 首饰);
  EXPECT_EQ(C().环鞋指套装.back(), "悲剧的残骸");
  EXPECT_EQ(C().总套装列表[0], &C().防具套装);
  EXPECT_EQ(C().总套装列表[5], &C().环鞋指套装);
  ASSERT_EQ(C().所有套装列表.size(), 35u);
  EXPECT_EQ(C().所有套装列表[15], "上古尘封术士");
  EXPECT_EQ(C().所有套装列表[34], "悲剧的残骸");
  std::set<std::string> distinct(C().所有套装列表.begin(), C().所有套装列表.end());
  EXPECT_EQ(distinct.size(), 35u);
}

// Persistent ranges: [first, last], what every record there is.
struct 区段 {
  int 起, 止;
  const char* 前缀;  // name prefix, "" for any
  const char* 套装;  // 所属套装, "" for any
  int 部位;          // -1 for any
  int 模式;
};
const 区段 区段表[] = {
    {0, 73, "", "无", 11, 0},
    {244, 250, "", "智慧产物", -1, 0},
    {251, 251, "原初之梦", "智慧产物", 11, 0},
    {252, 256, "", "智慧产物", -1, 0},
    {257, 273, "原初之梦", "智慧产物", 11, 0},
    {274, 310, "界·夜语黑瞳", "无", 11, 1},
    {371, 374, "原初之梦", "智慧产物", 11, 0},
};

TEST(目录索引, PersistentPositionRanges) {
  for (const auto& z : 区段表) {
    for (int p = z.起; p <= z.止; ++p) {
      const 装备& e = C()[p];
      SCOPED_TRACE(std::to_string(p) + " " + e.名称);
      EXPECT_EQ(e.位置, p);
      EXPECT_EQ(e.名称.rfind(z.前缀, 0), 0u);
      if (*z.套装) {
        EXPECT_EQ(e.所属套装, z.套装);
      }
      if (z.部位 >= 0) {
        EXPECT_EQ(e.部位, z.部位);
      }
      EXPECT_EQ(e.模式, z.模式);
    }
  }
  // The non-weapon crafted items are exactly the twelve of 244–256 besides 251.
  for (int p = 244; p <= 256; ++p) EXPECT_TRUE(C()[p].智慧产物);
  EXPECT_NE(C()[250].部位, 11);
  EXPECT_NE(C()[252].部位, 11);
  // Armour sets fill 74–163, six records per set in group order.
  for (int s = 0; s < 15; ++s)
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(C()[74 + 6 * s + k].所属套装, C().防具套装[s]) << 74 + 6 * s + k;
  EXPECT_EQ(C()[74 + 6 * 1].名称, "魔法师[???]的长袍");
  EXPECT_EQ(C()[74 + 6 * 1 + 1].名称, "大魔法师[???]的长袍");
}

TEST(目录索引, DerivedFieldsOfRecords) {
  for (const auto& e : C().装备列表) {
    SCOPED_TRACE(e.名称);
    EXPECT_EQ(e.智慧产物, e.所属套装 == "智慧产物");
    if (e.部位 == 11) {
      ASSERT_GE(e.武器类型, 0);
      EXPECT_EQ(e.类型, 武器类型列表[e.武器类型]);
    } else {
      EXPECT_EQ(e.武器类型, -1);
    }
  }
  const 装备& dream = C()[251];
  EXPECT_EQ(dream.独立成长, 115);
  EXPECT_EQ(dream.力智成长, 20);
}

TEST(目录索引, SetRecordOrder) {
  const auto& L = C().套装列表;
  const std::vector<std::string> 防具序 = {
      "遗忘魔法师的馈赠",   "死亡阴影",       "贫瘠沙漠的遗产", "噩梦：地狱之路", "永恒不息之路",
      "天堂舞姬",           "皇家裁决者宣言", "炙炎之盛宴",     "传奇铁匠-封神",  "命运歧路",
      "古代祭祀的神圣仪式", "龙血玄黄",       "擎天战甲",       "荆棘漫天",       "大自然的呼吸"};
  for (int b = 0; b < 3; ++b)
    for (int i = 0; i < 15; ++i) {
      const auto& s = L[15 * b + i];
      EXPECT_EQ(s.名称, 防具序[i]) << 15 * b + i;
      EXPECT_EQ(s.件数, b == 0 ? 2 : b == 1 ? 3 : 5);
      EXPECT_EQ(s.类型, "防具");
    }
  std::vector<std::string> 混合;
  for (const auto* g : {&C().上链左套装, &C().镯下右套装, &C().环鞋指套装})
    混合.insert(混合.end(), g->begin(), g->end());
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(L[45 + i].名称, 混合[i]);
    EXPECT_EQ(L[45 + i].件数, 2);
    EXPECT_EQ(L[57 + i].名称, 混合[i]);
    EXPECT_EQ(L[57 + i].件数, 3);
  }
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(L[69 + i].名称, C().首饰套装[i]);
    EXPECT_EQ(L[73 + i].名称, C().首饰套装[i]);
    EXPECT_EQ(L[73 + i].件数, 3);
  }
  const std::vector<std::string> 特殊序 = {"军神的隐秘遗产", "时间战争的残骸", "灵宝：世间真理",
                                           "能量主宰"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(L[77 + i].名称, 特殊序[i]);
    EXPECT_EQ(L[81 + i].名称, 特殊序[i]);
    EXPECT_EQ(L[81 + i].件数, 3);
  }
  std::set<std::string> grouped(C().所有套装列表.begin(), C().所有套装列表.end());
  for (int p = 85; p <= 100; ++p) EXPECT_FALSE(grouped.count(L[p].名称)) << L[p].名称;
  for (std::size_t p = 0; p < L.size(); ++p) EXPECT_EQ(L[p].位置, static_cast<int>(p));
}

TEST(目录索引, MythicsAndTheirOptions) {
  ASSERT_EQ(C().神话位置.size(), 35u);
  std::map<int, int> per_slot;
  for (std::size_t i = 0; i < C().神话位置.size(); ++i) {
    const 装备& e = C()[C().神话位置[i]];
    SCOPED_TRACE(e.名称);
    EXPECT_EQ(e.神话序号, static_cast<int>(i));
    if (i > 0) {
      EXPECT_LT(C().神话位置[i - 1], C().神话位置[i]);
    }
    ++per_slot[e.部位];
    for (int j = 0; j < 4; ++j) {
      const auto& [max, min, step] = e.属性范围[j];
      if (e.属性描述[j] == "无") {
        EXPECT_EQ(e.属性范围[j], (std::array<int, 3>{0, 0, 0}));
        continue;
      }
      EXPECT_GT(step, 0);
      EXPECT_GT(max, min);
      EXPECT_GT(min, 0);
      EXPECT_TRUE(max % step == 0 || (max == 48 && min == 35 && step == 5)) << e.属性描述[j];
      EXPECT_GE(神话选项文本(e.属性描述[j], e.属性范围[j]).size(), 2u);
    }
  }
  EXPECT_EQ(per_slot[0], 19);
  EXPECT_EQ(per_slot[5], 8);
  EXPECT_EQ(per_slot[8], 8);
  for (const auto& e : C().装备列表)
    if (e.神话序号 < 0) {
      EXPECT_EQ(e.属性描述[0], "无") << e.名称;
    }
}

struct 选项例 {
  const char* 描述;
  std::array<int, 3> 范围;
  std::vector<std::string> 文本;
};
const 选项例 选项表[] = {
    {"技能等级Lv1-",
     {45, 5, 5},
     {"技能等级Lv1-45", "技能等级Lv1-40", "技能等级Lv1-35", "技能等级Lv1-30", "技能等级Lv1-25",
      "技能等级Lv1-20", "技能等级Lv1-15", "技能等级Lv1-10", "技能等级Lv1-5"}},
    {"伤害增加：",
     {11, 1, 1},
     {"伤害增加：11%", "伤害增加：10%", "伤害增加：9%", "伤害增加：8%", "伤害增加：7%",
      "伤害增加：6%", "伤害增加：5%", "伤害增加：4%", "伤害增加：3%", "伤害增加：2%",
      "伤害增加：1%"}},
    // The maximum is always offered, even off the step.
    {"技能等级Lv30-",
     {48, 35, 5},
     {"技能等级Lv30-48", "技能等级Lv30-45", "技能等级Lv30-40", "技能等级Lv30-35"}},
    {"力量/智力+",
     {160, 40, 20},
     {"力量/智力+160", "力量/智力+140", "力量/智力+120", "力量/智力+100", "力量/智力+80",
      "力量/智力+60", "力量/智力+40"}},
    {"无", {0, 0, 0}, {}},
};

TEST(目录索引, MythicOptionTexts) {
  for (const auto& c : 选项表) EXPECT_EQ(神话选项文本(c.描述, c.范围), c.文本) << c.描述;
}

// A fixture catalogue indexed the same way: a later record wins a set-map key.
TEST(目录索引, FixtureIndexingLaterRecordWinsKey) {
  装备目录 cat;
  cat.装备列表 = {
      {.名称 = "甲", .所属套装 = "无", .部位 = 11, .类型 = "太刀"},
      {.名称 = "乙", .所属套装 = "无", .部位 = 11, .类型 = "巨剑"},
      {.名称 = "丙", .所属套装 = "某套", .品质 = Quality::神话, .部位 = 0, .类型 = "布甲"},
  };
  cat.套装列表 = {{.名称 = "某套", .件数 = 2}, {.名称 = "某套", .件数 = 3}};
  建立索引(cat);
  EXPECT_EQ(cat.套装映射.at("无-史诗-武器"), 1);
  EXPECT_EQ(cat.套装映射.at("某套-神话-上衣"), 2);
  EXPECT_EQ(cat.套装序号.at("某套[3]"), 1);
  EXPECT_EQ(cat[0].武器类型, 武器类型序号("太刀"));
  EXPECT_EQ(cat[2].神话序号, 0);
  EXPECT_EQ(cat.神话位置, std::vector<int>{2});
  // Its shape is not the shipped one, and the checks say so.
  EXPECT_FALSE(目录问题(cat).empty());
}

// --- effect vocabulary on a small job ---

职业定义 小职业(const char* name) {
  职业定义 j;
  j.职业名称 = name;
  j.技能列表 = {测试::主动("一技", 30, 10, 1000, 100, 10),
                测试::主动("二技", 45, 10, 2000, 200, 20), 测试::被动("精通", 45, 10, 1.0, 0.02)};
  测试::解析(j);
  return j;
}

TEST(效果词汇, SkillOperations) {
  const 职业定义 j = 小职业("词汇测试职业");
  角色属性 r = 测试::记录(j, &C());
  r.技能攻击力倍率 = 0.5;
  效果::技攻(r, 0.2);
  效果::技攻(r, 0.1);
  EXPECT_DOUBLE_EQ(r.技能攻击力, 1.1 * 1.05);  // bonuses multiply, scaled by the rate

  效果::冷却(r, 40, 50, 0.2);
  EXPECT_DOUBLE_EQ(r.技能栏[1].CD, 16);
  EXPECT_DOUBLE_EQ(r.技能栏[0].CD, 10);
  效果::冷却(r, 30, 30, -0.3);  // a plus sign lengthens the cooldown
  EXPECT_DOUBLE_EQ(r.技能栏[0].CD, 13);
  效果::恢复(r, 45, 45, 1.0);
  EXPECT_DOUBLE_EQ(r.技能栏[1].恢复, 2.0);
  EXPECT_DOUBLE_EQ(r.技能栏[2].恢复, 1.0);  // no damage, untouched
  效果::伤害Lv(r, 45, -0.3);
  EXPECT_DOUBLE_EQ(r.技能栏[1].倍率, 0.7);
  EXPECT_DOUBLE_EQ(r.技能栏[0].倍率, 1.0);

  效果::等级(r, 45, 45, 2);
  EXPECT_EQ(r.技能栏[1].等级, 12);
  EXPECT_EQ(r.技能栏[2].等级, 12);  // level bonuses reach passives too
  EXPECT_EQ(r.技能栏[0].等级, 10);

  static const 效果::技能名 一技{"一技"}, 没有{"这个职业没有的技能"};
  效果::技能修改(r, 一技, 1.2, 0.5);
  EXPECT_DOUBLE_EQ(r.技能栏[0].倍率, 1.2);
  EXPECT_DOUBLE_EQ(r.技能栏[0].CD, 6.5);
  效果::技能等级(r, 一技, 3);
  EXPECT_EQ(r.技能栏[0].等级, 13);
  const 角色属性 before = r;
  效果::技能修改(r, 没有, 2.0, 0.5);
  效果::技能等级(r, 没有, 3);
  效果::技能附加(r, 没有, 附加_额外倍率, 5);
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(r.技能栏[p].倍率, before.技能栏[p].倍率);
    EXPECT_EQ(r.技能栏[p].等级, before.技能栏[p].等级);
    EXPECT_EQ(r.技能栏[p].附加, before.技能栏[p].附加);
  }
  效果::技能附加(r, 一技, 附加_额外倍率, 5);
  EXPECT_EQ(r.技能栏[0].附加[附加_额外倍率], 5);
}

TEST(效果词汇, StatSteps) {
  const 职业定义 j = 小职业("词汇测试职业");
  角色属性 r = 测试::记录(j, &C());
  const double 火 = r.火属性强化, 物 = r.物理攻击力, 独 = r.独立攻击力;
  效果::属强(r, 20);
  效果::三攻(r, 30);
  效果::三速(r, 0.1, 0.2, 0.15);
  效果::暴击(r, 0.05);
  EXPECT_DOUBLE_EQ(r.火属性强化, 火 + 20);
  EXPECT_DOUBLE_EQ(r.暗属性强化 - r.火属性强化, 0.0);
  EXPECT_DOUBLE_EQ(r.物理攻击力, 物 + 30);
  EXPECT_DOUBLE_EQ(r.独立攻击力, 独 + 30);
  EXPECT_DOUBLE_EQ(r.移动速度, 0.2);
  EXPECT_DOUBLE_EQ(r.释放速度, 0.15);
  EXPECT_DOUBLE_EQ(r.魔法暴击率, 0.05);
}

TEST(效果词汇, NamesResolveOnceAndUnknownNamesAreLoud) {
  EXPECT_EQ(效果::装备位("悲痛者项链"), C().装备位("悲痛者项链"));
  EXPECT_EQ(效果::套装位("天命无常[2]"), C().套装位("天命无常[2]"));
  EXPECT_EQ(效果::职业位("缔造者"), 职业名号("缔造者"));
  // A misspelt name in an effect would silently switch it off; it fails instead.
  EXPECT_THROW(效果::装备位("悲痛者的项链"), std::logic_error);
  EXPECT_THROW(效果::套装位("天命无常[4]"), std::logic_error);
}

// Every hook of every record runs on a record wearing that item (or nothing, for set bonuses):
// a name an effect misspells fails here rather than silently switching the effect off.
TEST(效果词汇, EveryHookRuns) {
  const 职业定义 j = 小职业("全目录测试职业");
  for (const 装备& e : C().装备列表) {
    角色属性 r = 测试::记录(j, &C());
    std::array<std::int16_t, 部位数> slots;
    slots.fill(-1);
    slots[e.部位] = static_cast<std::int16_t>(e.位置);
    r.穿戴装备(slots, nullptr, 0);
    for (装备效果 f : {e.城镇属性, e.进图属性, e.其它属性})
      if (f) {
        EXPECT_NO_THROW(f(r, e)) << e.名称;
      }
  }
  for (const 套装效果& s : C().套装列表) {
    角色属性 r = 测试::记录(j, &C());
    for (套装效果钩子 f : {s.城镇属性, s.进图属性, s.其它属性})
      if (f) {
        EXPECT_NO_THROW(f(r, s)) << s.名称 << s.件数;
      }
  }
}

}  // namespace
}  // namespace ostwyn
