// Condition choices, item-to-item checks and refit/reinforcement thresholds of the accessory,
// special, mixed-slot, crafted and custom-page records, each on a dressed 极诣剑影 record.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "catalogue/装备.h"
#include "jobs/职业库.h"
#include "model/职业.h"
#include "model/角色属性.h"

namespace ostwyn {
namespace {

const 装备目录& C() { return 目录(); }

int 位(const char* name) {
  const int p = C().装备位(name);
  EXPECT_GE(p, 0) << name;
  return p;
}
int 套(const char* key) {
  const int p = C().套装位(key);
  EXPECT_GE(p, 0) << key;
  return p;
}

// A fresh record of the job wearing the named items (each in its own slot) and set bonuses.
角色属性 穿(std::initializer_list<const char*> items,
            std::initializer_list<const char*> sets = {}) {
  const 职业定义* job = 查找职业("极诣剑影");
  EXPECT_NE(job, nullptr);
  角色属性 r = job->新记录();
  std::array<std::int16_t, 部位数> slots;
  slots.fill(-1);
  for (const char* n : items) {
    const int p = 位(n);
    slots[C()[p].部位] = static_cast<std::int16_t>(p);
  }
  std::vector<std::int16_t> keys;
  for (const char* k : sets) keys.push_back(static_cast<std::int16_t>(套(k)));
  r.穿戴装备(slots, keys.data(), static_cast<int>(keys.size()));
  return r;
}

void 城镇(角色属性& r, const char* item) {
  const 装备& e = C()[位(item)];
  ASSERT_NE(e.城镇属性, nullptr) << item;
  e.城镇属性(r, e);
}
void 进图(角色属性& r, const char* item) {
  const 装备& e = C()[位(item)];
  ASSERT_NE(e.进图属性, nullptr) << item;
  e.进图属性(r, e);
}
void 其它(角色属性& r, const char* item) {
  const 装备& e = C()[位(item)];
  ASSERT_NE(e.其它属性, nullptr) << item;
  e.其它属性(r, e);
}
void 套城镇(角色属性& r, const char* key) {
  const 套装效果& s = C().套装列表[套(key)];
  ASSERT_NE(s.城镇属性, nullptr) << key;
  s.城镇属性(r, s);
}
void 套其它(角色属性& r, const char* key) {
  const 套装效果& s = C().套装列表[套(key)];
  ASSERT_NE(s.其它属性, nullptr) << key;
  s.其它属性(r, s);
}
void 选(角色属性& r, const char* mythic, std::array<int, 4> i) {
  const 装备& e = C()[位(mythic)];
  ASSERT_GE(e.神话序号, 0) << mythic;
  for (int j = 0; j < 4; ++j) r.神话选择[e.神话序号][j] = static_cast<std::uint8_t>(i[j]);
}

constexpr double eps = 1e-12;

// ---- where the records land ----

TEST(其它套装, RecordsSitAtTheirPersistentPositions) {
  struct Case {
    const char* name;
    int pos;
  } items[] = {{"莱多：变幻的规律", 164},
               {"火魔之焰-沙罗曼达", 176},
               {"军神的古怪耳环", 180},
               {"堕落深渊黑魔法衬衫", 196},
               {"驱散黑暗短裤", 212},
               {"堕入地狱之脚", 228},
               {"心痛如绞的诀别", 243},
               {"无念的仪服", 244},
               {"噙毒手套", 250},
               {"先知者的预言", 252},
               {"赤鬼的次元石", 256},
               {"超界·苍天之幕：卷层云", 311},
               {"超界· 苍天之流：层云", 313},
               {"暗黑之云：被吞噬的太阳", 336},
               {"轮回·维度冲击臂环", 354},
               {"轮回·黑暗幽灵紫杉胸甲", 364},
               {"黑暗幽灵紫杉长靴", 370}};
  for (const auto& c : items) EXPECT_EQ(C().装备位(c.name), c.pos) << c.name;
  struct SetCase {
    const char* key;
    int pos;
  } sets[] = {{"深渊窥视者[2]", 45},     {"黑魔法探求者[2]", 49},   {"悲剧的残骸[2]", 56},
              {"深渊窥视者[3]", 57},     {"天命无常[3]", 67},       {"上古尘封术士[2]", 69},
              {"精灵使的权能[3]", 76},   {"军神的隐秘遗产[2]", 77}, {"时间战争的残骸[2]", 78},
              {"灵宝：世间真理[2]", 79}, {"能量主宰[3]", 84},       {"超界·苍穹之云[3]", 85},
              {"超界·苍穹之云[5]", 86},  {"黑暗的第一权能[3]", 95}, {"维度崩坏[3]", 97},
              {"堕落的暗黑之力[5]", 100}};
  for (const auto& c : sets) EXPECT_EQ(C().套装位(c.key), c.pos) << c.key;
}

TEST(其它套装, RecordShapeOfTheOwnedPositions) {
  for (int p = 164; p <= 370; ++p) {
    if (p == 251 || (p > 256 && p < 311)) continue;  // weapons of other files
    const 装备& e = C()[p];
    SCOPED_TRACE(e.名称);
    EXPECT_NE(e.城镇属性, nullptr);  // every one of these does something in town
    if (e.部位 <= 4) {
      for (int t = 0; t < 5; ++t) EXPECT_GT(e.力量甲[t] + e.智力甲[t], 0);
    } else {
      EXPECT_GT(e.力量, 0);
      EXPECT_EQ(e.力量, e.智力);
    }
    if (p >= 311) {
      EXPECT_EQ(e.模式, 1);
      const bool 轮回 = e.名称.rfind("轮回·", 0) == 0;
      EXPECT_EQ(e.智慧产物, 轮回);
      EXPECT_EQ(!e.所属套装2.empty(), 轮回);
      const bool 九五 = e.名称.rfind("超界", 0) == 0 || e.名称.rfind("暗黑之", 0) == 0;
      EXPECT_EQ(e.等级, 九五 ? 95 : 100);
    } else {
      EXPECT_EQ(e.模式, 0);
      EXPECT_EQ(e.等级, 100);
    }
  }
}

TEST(其它套装, MythicOptionRangesFollowTheirRules) {
  int mythics = 0;
  for (int p = 164; p <= 243; ++p) {
    const 装备& e = C()[p];
    if (e.品质 != Quality::神话) continue;
    ++mythics;
    for (int j = 0; j < 4; ++j) {
      SCOPED_TRACE(e.名称 + " option " + std::to_string(j + 1));
      const auto [max, min, step] = e.属性范围[j];
      if (e.属性描述[j] == "无") {
        EXPECT_EQ(max, 0);
        EXPECT_EQ(step, 0);
        continue;
      }
      ASSERT_GT(step, 0);
      EXPECT_GT(max, min);
      EXPECT_GT(min, 0);
      // Only [48, 35, 5] offers a max that is not a multiple of its step.
      if (max % step != 0) {
        EXPECT_EQ(e.属性范围[j], (std::array<int, 3>{48, 35, 5}));
      }
      EXPECT_GE(神话选项文本(e.属性描述[j], e.属性范围[j]).size(), 2u);
      // Percent options ("…：") step by one so that their texts carry the "%".
      const std::string& label = e.属性描述[j];
      const bool 百分比 = label.size() >= 3 && label.compare(label.size() - 3, 3, "：") == 0;
      EXPECT_EQ(百分比, step == 1) << label;
    }
  }
  EXPECT_EQ(mythics, 20);
}

// ---- 天命无常 ----

struct 骰子 {
  int k;
  double 悲喜交加属强, 捉弄伤害增加, 挑战者终伤, 反抗者终伤, 二件攻速, 二件施放, 三件力智, 三件攻速;
};
// 反抗者 worn / not worn, per die face.
const 骰子 骰子表[2][7] = {
    {{0, 20, 0.08, 0.05, 0, 0.07, 0.105, 0.046666667, 0.055},
     {1, 0, 0, 0, 0, 0.02, 0.03, 0, 0},
     {2, 40, 0.12, 0, 0, 0.04, 0.06, 0, 0},
     {3, 0, 0.12, 0, 0, 0.06, 0.09, 0, 0},
     {4, 40, 0.12, 0, 0, 0.08, 0.12, 0.07, 0},
     {5, 0, 0.12, 0, 0, 0.1, 0.15, 0.07, 0.15},
     {6, 40, 0.12, 0.3, 0, 0.12, 0.18, 0.14, 0.18}},
    {{0, 24, 0.096, 0, 0.06, 0.08, 0.12, 0.056, 0.066},
     {1, 0, 0, 0, 0, 0.02, 0.03, 0, 0},
     {2, 40, 0.12, 0, 0, 0.04, 0.06, 0, 0},
     {3, 0, 0.12, 0, 0, 0.06, 0.09, 0, 0},
     {4, 40, 0.12, 0, 0, 0.08, 0.12, 0.07, 0},
     {5, 0, 0.12, 0, 0, 0.1, 0.15, 0.07, 0.15},
     {6, 40, 0.12, 0, 0.3, 0.12, 0.18, 0.14, 0.18}},
};

TEST(天命无常, DieFacesWithTheTwoPieceBonus) {
  for (int 反抗 = 0; 反抗 < 2; ++反抗) {
    for (const 骰子& c : 骰子表[反抗]) {
      SCOPED_TRACE("face " + std::to_string(c.k) +
                   (反抗 ? " with 命运反抗者" : " with 命运挑战者"));
      const char* earring = 反抗 ? "命运反抗者" : "命运挑战者";
      角色属性 base = 穿({"悲喜交加", "命运的捉弄", earring}, {"天命无常[2]", "天命无常[3]"});
      base.天命无常 = c.k;

      角色属性 r = base;
      const double 火 = r.火属性强化, 暗 = r.暗属性强化;
      进图(r, "悲喜交加");
      EXPECT_NEAR(r.火属性强化 - 火, c.悲喜交加属强, eps);
      EXPECT_NEAR(r.暗属性强化 - 暗, c.悲喜交加属强, eps);

      r = base;
      城镇(r, "命运的捉弄");
      EXPECT_NEAR(r.伤害增加, c.捉弄伤害增加, eps);
      EXPECT_NEAR(r.最终伤害, 0.06, eps);  // always, with or without the die
      EXPECT_NEAR(r.技能攻击力, 1.19, eps);

      r = base;
      城镇(r, earring);
      EXPECT_NEAR(r.最终伤害, 反抗 ? c.反抗者终伤 : c.挑战者终伤, eps);

      r = base;
      套其它(r, "天命无常[2]");
      EXPECT_NEAR(r.攻击速度, c.二件攻速, eps);
      EXPECT_NEAR(r.移动速度, c.二件攻速, eps);
      EXPECT_NEAR(r.释放速度, c.二件施放, eps);

      r = base;
      套城镇(r, "天命无常[3]");
      EXPECT_NEAR(r.百分比力智, 0.07 + c.三件力智, eps);
      EXPECT_NEAR(r.附加伤害, 0.1, eps);
      r = base;
      套其它(r, "天命无常[3]");
      EXPECT_NEAR(r.攻击速度, c.三件攻速, eps);
      EXPECT_NEAR(r.移动速度, c.三件攻速, eps);
      EXPECT_EQ(r.释放速度, 0);
    }
  }
}

TEST(天命无常, NoDieBonusWithoutTheTwoPieceBonus) {
  for (int k = 0; k <= 6; ++k) {
    SCOPED_TRACE(k);
    for (const char* earring : {"命运挑战者", "命运反抗者"}) {
      角色属性 base = 穿({"悲喜交加", "命运的捉弄", earring}, {"悲剧的残骸[2]"});
      base.天命无常 = k;
      角色属性 r = base;
      const double 火 = r.火属性强化;
      进图(r, "悲喜交加");
      EXPECT_EQ(r.火属性强化, 火);
      r = base;
      城镇(r, "命运的捉弄");
      EXPECT_EQ(r.伤害增加, 0);
      EXPECT_NEAR(r.最终伤害, 0.06, eps);
      r = base;
      城镇(r, earring);
      EXPECT_EQ(r.最终伤害, 0);
    }
  }
}

TEST(天命无常, DefierOptionsAndItsLevelRange) {
  const 职业定义* job = 查找职业("极诣剑影");
  ASSERT_NE(job, nullptr);
  const int 回天 = job->查找("幻鬼：回天");      // learned at 40
  const int 断魂 = job->查找("冥灵断魂斩");      // learned at 45
  const int 魂破 = job->查找("魂破斩");          // learned at 35
  const int 一闪 = job->查找("共鸣：离魂一闪");  // learned at 30, always inside the range
  ASSERT_GE(回天, 0);
  ASSERT_GE(断魂, 0);
  struct Case {
    std::array<int, 4> i;
    double 攻击, 力智, 附加;
    int 回天加, 断魂加;
  } cases[] = {
      {{0, 0, 0, 0}, 120, 0.14, 0.07, 1, 1},
      {{3, 1, 2, 4}, 90, 0.12, 0.03, 1, 0},
      {{8, 3, 7, 6}, 40, 0.07, 0.01, 0, 0},
  };
  for (const auto& c : cases) {
    角色属性 r = 穿({"命运反抗者"});
    选(r, "命运反抗者", c.i);
    for (int p : {回天, 断魂, 魂破, 一闪}) r.技能栏[p].等级 = 1;
    const double 物攻 = r.物理攻击力, 独立 = r.独立攻击力;
    城镇(r, "命运反抗者");
    EXPECT_NEAR(r.物理攻击力 - 物攻, c.攻击, eps);
    EXPECT_NEAR(r.独立攻击力 - 独立, c.攻击, eps);
    EXPECT_NEAR(r.百分比力智, c.力智, eps);
    EXPECT_NEAR(r.附加伤害, c.附加, eps);
    EXPECT_NEAR(r.暴击伤害, 0.22, eps);
    EXPECT_EQ(r.技能栏[回天].等级, 1 + c.回天加);
    EXPECT_EQ(r.技能栏[断魂].等级, 1 + c.断魂加);
    EXPECT_EQ(r.技能栏[一闪].等级, 2);
  }
}

// ---- 悲剧的残骸 ----

TEST(悲剧的残骸, HpBandsWithAndWithoutTheMythic) {
  struct Case {
    int h;
    double 附加有诀别, 附加无诀别, 归寂附加, 诀别附加, 攻速, 诀别移速;
  } cases[] = {
      {0, 0.106, 0.1, 0.1, 0.106, 0.021, 0.0315},
      {1, 0.1, 0.08, 0.08, 0.1, 0, 0},
      {2, 0.1, 0.1, 0.1, 0.1, 0.03, 0.045},
      {3, 0.12, 0.12, 0.12, 0.12, 0.03, 0.045},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.h);
    for (bool 诀别 : {false, true}) {
      const char* earring = 诀别 ? "心痛如绞的诀别" : "悲剧人生的归寂";
      角色属性 base = 穿({"崩溃世界的忧伤", "蓬勃生命的落幕", earring});
      base.悲剧的残骸 = c.h;
      const double want = 诀别 ? c.附加有诀别 : c.附加无诀别;

      角色属性 r = base;
      城镇(r, "崩溃世界的忧伤");
      EXPECT_NEAR(r.附加伤害, want, eps);
      EXPECT_NEAR(r.百分比力智, 0.17, eps);
      r = base;
      城镇(r, "蓬勃生命的落幕");
      EXPECT_NEAR(r.附加伤害, want, eps);
      EXPECT_NEAR(r.暴击伤害, 0.27, eps);
      r = base;
      城镇(r, earring);
      EXPECT_NEAR(r.附加伤害, 诀别 ? c.诀别附加 : c.归寂附加, eps);
      EXPECT_NEAR(r.伤害增加, 0.15, eps);

      for (const char* piece : {"崩溃世界的忧伤", "蓬勃生命的落幕"}) {
        r = base;
        其它(r, piece);
        EXPECT_NEAR(r.攻击速度, c.攻速, eps) << piece;
      }
      r = base;
      其它(r, earring);
      if (诀别) {
        EXPECT_NEAR(r.移动速度, c.诀别移速, eps);
        EXPECT_EQ(r.攻击速度, 0);
      } else {
        EXPECT_NEAR(r.攻击速度, c.攻速, eps);
      }
    }
  }
}

TEST(悲剧的残骸, MythicOptions) {
  角色属性 r = 穿({"心痛如绞的诀别"});
  选(r, "心痛如绞的诀别", {2, 3, 4, 1});
  const double 力量 = r.力量, 冰 = r.冰属性强化;
  城镇(r, "心痛如绞的诀别");
  EXPECT_NEAR(r.力量 - 力量, 120, eps);
  EXPECT_NEAR(r.冰属性强化 - 冰, 8, eps);
  EXPECT_NEAR(r.持续伤害, 0.07, eps);
  EXPECT_NEAR(r.暴击伤害, 0.14, eps);
}

// ---- crafted items ----

TEST(先知者的预言, ChoiceCountsFromRefitFour) {
  struct Want {
    double 属性附加, 技攻;
  } const choice[4] = {{0.017499999999999998, 1.07999999999999999}, {0.05, 1}, {0, 1.1}, {0, 1.15}};
  for (int 改 = 0; 改 <= 6; ++改) {
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE("refit " + std::to_string(改) + " choice " + std::to_string(k));
      角色属性 r = 穿({"先知者的预言"});
      r.改造等级[6] = static_cast<std::uint8_t>(改);
      r.先知者的预言 = k;
      城镇(r, "先知者的预言");
      EXPECT_NEAR(r.伤害增加, 0.04 * 改, eps);
      EXPECT_NEAR(r.百分比力智, 改 >= 1 ? 0.18 : 0, eps);
      EXPECT_NEAR(r.属性附加, 改 >= 4 ? choice[k].属性附加 : 0, eps);
      EXPECT_NEAR(r.技能攻击力, 改 >= 4 ? choice[k].技攻 : 1, eps);
    }
  }
}

TEST(智慧产物, RefitThresholds) {
  struct Case {
    const char* item;
    int slot;
    int 改;
    double 附加伤害, 伤害增加, 技攻, 暴击伤害, 百分比三攻;
  } cases[] = {
      {"骸麒之戒", 7, 0, 0, 0, 1, 0, 0},
      {"骸麒之戒", 7, 1, 0.4, 0, 1, 0, 0},
      {"骸麒之戒", 7, 4, 0.4, 0, 1, 0, 0},
      {"骸麒之戒", 7, 5, 0.58, 0, 1, 0, 0},
      {"窥视未来耳环", 8, 0, 0, 0, 1, 0, 0},
      {"窥视未来耳环", 8, 1, 0, 0.4, 1, 0, 0},
      {"完美掌控", 1, 4, 0, 0, 1, 0, 0},
      {"完美掌控", 1, 5, 0, 0, 1.2, 0, 0},
      {"无意识的花", 1, 0, 0, 0, 1, 0, 0},
      {"无意识的花", 1, 1, 0, 0.07, 1.04, 0, 0},
      {"无意识的花", 1, 5, 0, 0.07, 1.2 * 1.12, 0, 0},
      {"赤鬼的次元石", 10, 0, 0, 0, 1, 0, 0},
      {"赤鬼的次元石", 10, 1, 0, 0, 1, 0.04, 0.18},
      {"赤鬼的次元石", 10, 3, 0, 0, 1, 0.12, 0.18},
      {"赤鬼的次元石", 10, 4, 0, 0.14, 1, 0.16, 0.18},
      {"无形的贞节", 2, 1, 0, 0.15, 1, 0.03, 0},
      {"无形的贞节", 2, 5, 0, 0.15, 1.1, 0.15, 0},
      {"青面修罗的面具", 9, 3, 0.16, 0.09, 1, 0, 0},
      {"青面修罗的面具", 9, 4, 0.16, 0.12, 1.08, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " refit " + std::to_string(c.改));
    角色属性 r = 穿({c.item});
    r.改造等级[c.slot] = static_cast<std::uint8_t>(c.改);
    r.强化等级[c.slot] = 12;  // reinforcement does not drive crafted pieces
    城镇(r, c.item);
    EXPECT_NEAR(r.附加伤害, c.附加伤害, eps);
    EXPECT_NEAR(r.伤害增加, c.伤害增加, eps);
    EXPECT_NEAR(r.技能攻击力, c.技攻, eps);
    EXPECT_NEAR(r.暴击伤害, c.暴击伤害, eps);
    EXPECT_NEAR(r.百分比三攻, c.百分比三攻, eps);
  }
}

TEST(智慧产物, DungeonGrowthWithRefit) {
  struct Case {
    const char* item;
    int slot;
    double 力智每级, 攻击每级, 属强每级;
  } cases[] = {
      {"骸麒之戒", 7, 30, 0, 0},   {"窥视未来耳环", 8, 0, 40, 0},   {"完美掌控", 1, 0, 0, 20},
      {"无念的仪服", 0, 25, 0, 0}, {"青面修罗的面具", 9, 30, 0, 0}, {"噙毒手套", 5, 0, 35, 0},
  };
  for (const auto& c : cases) {
    for (int 改 : {0, 3, 10}) {
      SCOPED_TRACE(std::string(c.item) + " refit " + std::to_string(改));
      角色属性 r = 穿({c.item});
      r.改造等级[c.slot] = static_cast<std::uint8_t>(改);
      const double 力量 = r.力量, 智力 = r.智力, 魔攻 = r.魔法攻击力, 光 = r.光属性强化;
      进图(r, c.item);
      EXPECT_NEAR(r.力量 - 力量, c.力智每级 * 改, eps);
      EXPECT_NEAR(r.智力 - 智力, c.力智每级 * 改, eps);
      EXPECT_NEAR(r.魔法攻击力 - 魔攻, c.攻击每级 * 改, eps);
      EXPECT_NEAR(r.光属性强化 - 光, c.属强每级 * 改, eps);
    }
  }
}

TEST(赤鬼的次元石, ExtraDamageWithMaskOrGlove) {
  struct Case {
    std::initializer_list<const char*> also;
    double 附加;
  } cases[] = {{{}, 0},
               {{"青面修罗的面具"}, 0.07},
               {{"噙毒手套"}, 0.07},
               {{"青面修罗的面具", "噙毒手套"}, 0.07},
               {{"悲情者遗物"}, 0}};
  for (const auto& c : cases) {
    std::vector<const char*> items{"赤鬼的次元石"};
    items.insert(items.end(), c.also.begin(), c.also.end());
    角色属性 r = 穿({});
    std::array<std::int16_t, 部位数> slots;
    slots.fill(-1);
    for (const char* n : items) slots[C()[位(n)].部位] = static_cast<std::int16_t>(位(n));
    r.穿戴装备(slots, nullptr, 0);
    城镇(r, "赤鬼的次元石");
    EXPECT_NEAR(r.附加伤害, c.附加, eps) << items.size();
  }
}

// ---- reinforcement-driven pieces ----

TEST(破晓曦光, ReinforcementSumIsCapped) {
  struct Case {
    std::array<int, 12> lv;
    double x;
  } cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
      {{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 10},              // 60
      {{13, 13, 13, 13, 13, 12, 12, 12, 12, 12, 12, 12}, 24},  // 149
      {{12, 13, 12, 13, 12, 13, 12, 13, 12, 13, 12, 13}, 25},  // 150
      {{17, 17, 17, 17, 17, 17, 16, 16, 16, 16, 17, 17}, 25},  // 200
  };
  for (const auto& c : cases) {
    角色属性 r = 穿({"融化黑暗之温暖"});
    for (int i = 0; i < 12; ++i) r.强化等级[i] = static_cast<std::uint8_t>(c.lv[i]);
    其它(r, "融化黑暗之温暖");
    EXPECT_NEAR(r.物理暴击率, 0.005 * c.x, eps);
    EXPECT_NEAR(r.魔法暴击率, 0.005 * c.x, eps);
    EXPECT_NEAR(r.攻击速度, 0.008 * c.x, eps);
    EXPECT_NEAR(r.释放速度, 0.012 * c.x, eps);
  }
}

TEST(破晓曦光, OwnSlotReinforcementUpToThirteen) {
  struct Case {
    const char* item;
    int slot;
    int s;
    double 技攻, 力智, 伤害增加;
  } cases[] = {
      {"拥抱晨曦之温暖", 5, 0, 1.04, 0, 0},     {"拥抱晨曦之温暖", 5, 10, 1.14, 0, 0},
      {"拥抱晨曦之温暖", 5, 13, 1.17, 0, 0},    {"拥抱晨曦之温暖", 5, 20, 1.17, 0, 0},
      {"驱散月光之黎明", 6, 7, 1, 0.11, 0},     {"驱散月光之黎明", 6, 15, 1, 0.17, 0},
      {"寂静无言之露珠", 7, 12, 1, 0, 0.16},    {"寂静无言之露珠", 7, 14, 1, 0, 0.17},
      {"融化黑暗之温暖", 5, 11, 1.15, 0, 0.11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " +" + std::to_string(c.s));
    角色属性 r = 穿({c.item});
    r.强化等级[c.slot] = static_cast<std::uint8_t>(c.s);
    r.强化等级[(c.slot + 1) % 12] = 20;  // another slot's level does not count
    城镇(r, c.item);
    EXPECT_NEAR(r.技能攻击力, c.技攻, eps);
    EXPECT_NEAR(r.百分比力智, c.力智, eps);
    EXPECT_NEAR(r.伤害增加, c.伤害增加, eps);
  }
}

// ---- set choices ----

TEST(幸运三角, ThreePieceByChoice) {
  struct Case {
    int k;
    double 技攻, 攻速, 施放;
  } cases[] = {{0, 1.2915, 0.005, 0.0075}, {1, 1.27, 0, 0}, {2, 1.31, 0, 0}, {3, 1.34, 0.1, 0.15}};
  for (const auto& c : cases) {
    角色属性 r = 穿({"白象之庇护", "四叶草之初心", "红兔之祝福"}, {"幸运三角[2]", "幸运三角[3]"});
    r.幸运三角 = c.k;
    套城镇(r, "幸运三角[3]");
    EXPECT_NEAR(r.技能攻击力, c.技攻, eps) << c.k;
    套其它(r, "幸运三角[3]");
    EXPECT_NEAR(r.攻击速度, c.攻速, eps) << c.k;
    EXPECT_NEAR(r.移动速度, c.攻速, eps) << c.k;
    EXPECT_NEAR(r.释放速度, c.施放, eps) << c.k;
  }
}

// A damaged settings file may carry any index; a table choice outside its table selects nothing.
TEST(条件选择, IndexOutsideItsTableAddsNothing) {
  for (int bad : {-1, 4, 6, 99}) {
    SCOPED_TRACE(bad);
    角色属性 r = 穿({"白象之庇护", "四叶草之初心", "红兔之祝福"}, {"幸运三角[3]"});
    r.幸运三角 = bad;
    套城镇(r, "幸运三角[3]");
    EXPECT_EQ(r.技能攻击力, 1.0);
    if (bad >= 6 || bad < 0) {
      角色属性 m = 穿({"军神的古怪耳环", "军神的遗书", "军神的庇护宝石"}, {"军神的隐秘遗产[3]"});
      m.军神的隐秘遗产 = bad;
      套城镇(m, "军神的隐秘遗产[3]");
      EXPECT_EQ(m.百分比力智, 0.0);
      EXPECT_NEAR(m.技能攻击力, 1.1, eps);
    }
    if (bad >= 4 || bad < 0) {
      角色属性 h = 穿({"悲剧人生的归寂"});
      h.悲剧的残骸 = bad;
      城镇(h, "悲剧人生的归寂");
      EXPECT_EQ(h.附加伤害, 0.0);
    }
  }
}

TEST(军神的隐秘遗产, EarringAndTwoPieceReadTheLetter) {
  struct Case {
    std::initializer_list<const char*> items;
    double 耳环力智, 耳环移速;  // 军神的古怪耳环 when worn
    double 二件爆伤, 二件攻速, 二件移速;
  } cases[] = {
      {{"军神的古怪耳环", "军神的庇护宝石"}, 0, 0, 0, 0, 0},
      {{"军神的古怪耳环", "军神的遗书"}, 0.1, 0.1, 0.05, 0, 0.05},
      {{"军神的心之所念", "军神的遗书"}, 0, 0, 0.05, 0.05, 0.1},
      {{"军神的心之所念", "军神的庇护宝石"}, 0, 0, 0, 0, 0},
      {{"军神的遗书", "军神的庇护宝石"}, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    std::string what;
    for (const char* n : c.items) what += std::string(n) + " ";
    SCOPED_TRACE(what);
    角色属性 r = 穿(c.items, {"军神的隐秘遗产[2]"});
    const bool 古怪 = r.装备检查(位("军神的古怪耳环"));
    if (古怪) {
      角色属性 e = r;
      城镇(e, "军神的古怪耳环");
      EXPECT_NEAR(e.百分比力智, c.耳环力智, eps);
      其它(e, "军神的古怪耳环");
      EXPECT_NEAR(e.移动速度, c.耳环移速, eps);
    }
    套城镇(r, "军神的隐秘遗产[2]");
    EXPECT_NEAR(r.暴击伤害, c.二件爆伤, eps);
    套其它(r, "军神的隐秘遗产[2]");
    EXPECT_NEAR(r.攻击速度, c.二件攻速, eps);
    EXPECT_NEAR(r.移动速度, c.二件移速, eps);
  }
}

TEST(军神的隐秘遗产, ThreePieceByHpChoice) {
  const double 力智[6] = {0.1, 0.1, 0.08, 0.06, 0.04, 0.02};
  for (int k = 0; k < 6; ++k) {
    角色属性 r = 穿({"军神的古怪耳环", "军神的遗书", "军神的庇护宝石"}, {"军神的隐秘遗产[3]"});
    r.军神的隐秘遗产 = k;
    套城镇(r, "军神的隐秘遗产[3]");
    EXPECT_NEAR(r.技能攻击力, 1.1, eps) << k;
    EXPECT_NEAR(r.百分比力智, 力智[k], eps) << k;
    套其它(r, "军神的隐秘遗产[3]");
    EXPECT_NEAR(r.攻击速度, k == 0 ? 0.1 : 0, eps) << k;
    EXPECT_NEAR(r.释放速度, k == 0 ? 0.15 : 0, eps) << k;
  }
}

TEST(能量主宰, EarringsReadSubEquipmentAndStone) {
  struct Case {
    bool 回流, 电光;
  } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& c : cases) {
    for (const char* earring : {"电磁能量传送者", "等离子操控者"}) {
      SCOPED_TRACE(std::string(earring) + (c.回流 ? " 回流" : "") + (c.电光 ? " 电光" : ""));
      std::vector<const char*> items{earring};
      if (c.回流) items.push_back("能量回流控制者");
      if (c.电光) items.push_back("电光能量支配者");
      角色属性 r = 穿({});
      std::array<std::int16_t, 部位数> slots;
      slots.fill(-1);
      for (const char* n : items) slots[C()[位(n)].部位] = static_cast<std::int16_t>(位(n));
      r.穿戴装备(slots, nullptr, 0);
      const double 暗 = r.暗属性强化;
      城镇(r, earring);
      EXPECT_NEAR(r.附加伤害, c.回流 ? 0.1 : 0, eps);
      进图(r, earring);
      EXPECT_NEAR(r.暗属性强化 - 暗, c.电光 ? 40 : 0, eps);
      const 装备& e = C()[位(earring)];
      if (e.其它属性) e.其它属性(r, e);
      const bool mythic = e.品质 == Quality::神话;
      EXPECT_NEAR(r.移动速度, mythic && c.回流 ? 0.1 : 0, eps);
    }
  }
}

TEST(坎坷命运, SpeedsShrinkWithEachOtherPiece) {
  struct Case {
    bool 边缘, 项链, 遗物;
  } cases[] = {{true, false, false},
               {true, true, false},
               {false, true, true},
               {true, true, true},
               {false, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.边缘 ? "边缘 " : "") + (c.项链 ? "项链 " : "") +
                 (c.遗物 ? "遗物" : ""));
    std::vector<const char*> items;
    if (c.边缘) items.push_back("地狱边缘");
    if (c.项链) items.push_back("悲痛者项链");
    if (c.遗物) items.push_back("悲情者遗物");
    const int n = c.边缘 + c.项链 + c.遗物;
    角色属性 r = 穿({});
    std::array<std::int16_t, 部位数> slots;
    slots.fill(-1);
    for (const char* name : items) slots[C()[位(name)].部位] = static_cast<std::int16_t>(位(name));
    r.穿戴装备(slots, nullptr, 0);
    for (const char* name : items) {
      角色属性 x = r;
      其它(x, name);
      EXPECT_NEAR(x.攻击速度, 0.04 - 0.01 * (n - 1), eps) << name;
      EXPECT_NEAR(x.释放速度, 0.06 - 0.015 * (n - 1), eps) << name;
    }
    for (const char* key : {"坎坷命运[2]", "坎坷命运[3]"}) {
      角色属性 x = r;
      套其它(x, key);
      EXPECT_NEAR(x.移动速度, c.边缘 ? 0.02 : 0.03, eps) << key;
      EXPECT_NEAR(x.释放速度, c.边缘 ? 0.03 : 0.045, eps) << key;
    }
  }
}

TEST(坎坷命运, ReversalTradesAttackForExtraDamagePerPiece) {
  struct Case {
    std::array<int, 4> i;
    bool 项链, 遗物;
    double 力智, 攻击, 三攻, 附加, 终伤;
    int 鬼夜加, 断魂加, 回天加;  // levels 48, 45, 40
  } cases[] = {
      {{0, 0, 0, 0}, false, false, 160, 70, 0, 0, 0.05, 1, 1, 1},
      {{1, 2, 4, 6}, true, false, 40, 50, -0.1, 0.1, 0.01, 0, 1, 1},
      {{2, 6, 2, 3}, true, true, 100, 10, -0.2, 0.2, 0.03, 0, 0, 1},
      {{3, 0, 0, 0}, false, true, 160, 70, -0.1, 0.1, 0.05, 0, 0, 0},
  };
  const 职业定义* job = 查找职业("极诣剑影");
  ASSERT_NE(job, nullptr);
  const int 鬼夜 = job->查找("鬼夜"), 断魂 = job->查找("冥灵断魂斩"),
            回天 = job->查找("幻鬼：回天");
  ASSERT_GE(鬼夜, 0);
  for (const auto& c : cases) {
    std::vector<const char*> items{"逆转结局"};
    if (c.项链) items.push_back("悲痛者项链");
    if (c.遗物) items.push_back("悲情者遗物");
    角色属性 r = 穿({});
    std::array<std::int16_t, 部位数> slots;
    slots.fill(-1);
    for (const char* n : items) slots[C()[位(n)].部位] = static_cast<std::int16_t>(位(n));
    r.穿戴装备(slots, nullptr, 0);
    选(r, "逆转结局", c.i);
    for (int p : {鬼夜, 断魂, 回天}) r.技能栏[p].等级 = 1;
    const double 力量 = r.力量, 物攻 = r.物理攻击力;
    城镇(r, "逆转结局");
    EXPECT_NEAR(r.力量 - 力量, c.力智, eps);
    EXPECT_NEAR(r.物理攻击力 - 物攻, c.攻击, eps);
    EXPECT_NEAR(r.百分比三攻, c.三攻, eps);
    EXPECT_NEAR(r.附加伤害, c.附加, eps);
    EXPECT_NEAR(r.最终伤害, c.终伤, eps);
    EXPECT_NEAR(r.技能攻击力, 1.35, eps);
    EXPECT_EQ(r.技能栏[鬼夜].等级, 1 + c.鬼夜加);
    EXPECT_EQ(r.技能栏[断魂].等级, 1 + c.断魂加);
    EXPECT_EQ(r.技能栏[回天].等级, 1 + c.回天加);
  }
}

// ---- legendary sets ----

TEST(传说套装, SmallerBonusWithTheKeyPiece) {
  struct Case {
    std::initializer_list<const char*> items;
    const char* key;
    bool 二百;
    double 技攻;
  } cases[] = {
      {{"维度冲击臂环", "维度定位项链", "维度粉碎戒指"}, "维度崩坏[3]", false, 1.08},
      {{"轮回·维度冲击臂环", "维度定位项链", "维度粉碎戒指"}, "维度崩坏[3]", true, 1},
      {{"轮回·维度冲击臂环(庭院)", "维度定位项链", "维度粉碎戒指"}, "维度崩坏[3]", true, 1},
      {{"腐蚀之黑色十字耳环", "腐蚀之黑色面具", "腐蚀之黑色尖角"}, "暗之腐蚀[3]", false, 1.08},
      {{"轮回·腐蚀之黑色十字耳环", "腐蚀之黑色面具", "腐蚀之黑色尖角"}, "暗之腐蚀[3]", true, 1},
      {{"黑暗幽灵紫杉胸甲", "黑暗幽灵紫杉护肩", "黑暗幽灵紫杉护腿"},
       "堕落的暗黑之力[3]",
       false,
       1.08},
      {{"轮回·黑暗幽灵紫杉胸甲", "黑暗幽灵紫杉护肩", "黑暗幽灵紫杉护腿"},
       "堕落的暗黑之力[3]",
       true,
       1},
      {{"黑暗幽灵紫杉胸甲", "黑暗幽灵紫杉护肩", "黑暗幽灵紫杉护腿", "黑暗幽灵紫杉腰带",
        "黑暗幽灵紫杉长靴"},
       "堕落的暗黑之力[5]",
       false,
       1.1},
      {{"轮回·黑暗幽灵紫杉胸甲(庭院)", "黑暗幽灵紫杉护肩", "黑暗幽灵紫杉护腿", "黑暗幽灵紫杉腰带",
        "黑暗幽灵紫杉长靴"},
       "堕落的暗黑之力[5]",
       true,
       1.14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " with " + *c.items.begin());
    角色属性 r = 穿(c.items, {c.key});
    const double 力量 = r.力量, 智力 = r.智力;
    套城镇(r, c.key);
    EXPECT_NEAR(r.力量 - 力量, c.二百 ? 200 : 0, eps);
    EXPECT_NEAR(r.智力 - 智力, c.二百 ? 200 : 0, eps);
    EXPECT_NEAR(r.技能攻击力, c.技攻, eps);
    套其它(r, c.key);
    if (std::string(c.key).find("[3]") != std::string::npos) {
      EXPECT_NEAR(r.物理暴击率, 0.03, eps);
    }
  }
}

TEST(传说套装, DimensionCollapseValues) {
  角色属性 key = 穿({"维度冲击臂环", "维度定位项链", "维度粉碎戒指"}, {"维度崩坏[3]"});
  套城镇(key, "维度崩坏[3]");
  EXPECT_NEAR(key.百分比力智, 0.08, eps);
  EXPECT_NEAR(key.附加伤害, 0.08, eps);
  EXPECT_EQ(key.暴击伤害, 0);
  角色属性 loop = 穿({"轮回·维度冲击臂环", "维度定位项链", "维度粉碎戒指"}, {"维度崩坏[3]"});
  套城镇(loop, "维度崩坏[3]");
  EXPECT_NEAR(loop.百分比力智, 0.15, eps);
  EXPECT_NEAR(loop.附加伤害, 0.1, eps);
  EXPECT_NEAR(loop.暴击伤害, 0.1, eps);
  EXPECT_NEAR(loop.百分比三攻, 0.13, eps);
}

TEST(轮回, CourtyardTwinAddsSkillAttackInTown) {
  struct Case {
    const char* base;
    const char* twin;
    int slot;
  } cases[] = {{"轮回·维度冲击臂环", "轮回·维度冲击臂环(庭院)", 5},
               {"轮回·腐蚀之黑色十字耳环", "轮回·腐蚀之黑色十字耳环(庭院)", 8},
               {"轮回·黑暗幽灵紫杉胸甲", "轮回·黑暗幽灵紫杉胸甲(庭院)", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base);
    for (int 改 : {0, 5}) {
      角色属性 a = 穿({c.base});
      角色属性 b = 穿({c.twin});
      a.改造等级[c.slot] = b.改造等级[c.slot] = static_cast<std::uint8_t>(改);
      城镇(a, c.base);
      城镇(b, c.twin);
      EXPECT_NEAR(b.技能攻击力, a.技能攻击力 * 1.1, 1e-9);
      EXPECT_EQ(a.火属性强化, b.火属性强化);
      const double 技攻 = a.技能攻击力;
      进图(a, c.base);
      EXPECT_NEAR(a.技能攻击力, 技攻 * (1 + 0.02 * 改), 1e-9);
    }
    const 装备& e = C()[位(c.base)];
    EXPECT_EQ(e.所属套装, "智慧产物");
    EXPECT_TRUE(e.智慧产物);
  }
  角色属性 r = 穿({"轮回·维度冲击臂环"});
  r.改造等级[5] = 4;
  const double 力量 = r.力量;
  城镇(r, "轮回·维度冲击臂环");
  EXPECT_NEAR(r.百分比力智, 0.12, eps);
  EXPECT_NEAR(r.技能攻击力, 1.16, eps);
  进图(r, "轮回·维度冲击臂环");
  EXPECT_NEAR(r.力量 - 力量, 100, eps);
  EXPECT_NEAR(r.技能攻击力, 1.16 * 1.08, eps);
}

}  // namespace
}  // namespace ostwyn
