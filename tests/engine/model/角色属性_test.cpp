#include "model/角色属性.h"

#include <gtest/gtest.h>

#include <vector>

#include "catalogue/装备.h"
#include "fixture.h"
#include "model/装备函数.h"

namespace ostwyn {
namespace {

using namespace 测试;

职业定义 杂技() {
  职业定义 j;
  j.职业名称 = "测试杂技";
  j.技能列表.push_back(被动("基础精通", 1, 10, 1.0, 0.01));   // 0
  j.技能列表.push_back(主动("踢击", 15, 10, 100, 10, 6));     // 1
  j.技能列表.push_back(主动("旋风", 30, 5, 500, 50, 12));     // 2
  j.技能列表.push_back(主动("天崩", 50, 2, 9000, 900, 145));  // 3
  j.技能列表.push_back(被动("战意", 30, 3, 1.0, 0.02));       // 4: passive at 30
  j.技能列表.push_back(主动("地裂", 60, 0, 3000, 300, 30));   // 5: not learned
  j.技能列表[2].等级上限 = 12;
  解析(j);
  return j;
}

TEST(角色属性, CopyIsAnIndependentValue) {
  const 职业定义 j = 杂技();
  角色属性 a = 记录(j);
  a.力量 = 1234;
  a.技能栏[2].倍率 = 1.5;
  角色属性 b = a;
  b.技能栏[2].倍率 = 3.0;
  b.力量 = 1;
  EXPECT_EQ(a.技能栏[2].倍率, 1.5);
  EXPECT_EQ(a.力量, 1234);
  角色属性 c;
  c = a;
  EXPECT_EQ(c.技能数, 6);
  EXPECT_EQ(c.技能栏[5].基础, 3000);
  EXPECT_EQ(c.job, &j);
}

TEST(角色属性, LevelRangeBonusWithJobSkills) {
  struct Case {
    const char* what;
    bool 仅主动;
    int min, max;
    double lv;
    int 远古, 卡赞;
    int want远古, want卡赞;
    std::array<int, 6> levels;
  } cases[] = {
      {"actives 1-30", true, 1, 30, 1, 10, 3, 11, 4, {10, 11, 6, 2, 3, 0}},
      {"all 1-30", false, 1, 30, 1, 10, 3, 11, 4, {11, 11, 6, 2, 4, 0}},
      {"job skills at 0 stay 0", false, 1, 30, 1, 0, 0, 0, 0, {11, 11, 6, 2, 4, 0}},
      {"job skills lacking stay -1", false, 1, 30, 1, -1, -1, -1, -1, {11, 11, 6, 2, 4, 0}},
      {"capped at 20 and at the skill's limit",
       false,
       1,
       100,
       9.7,
       19,
       18,
       20,
       20,
       {19, 19, 12, 11, 12, 0}},
      {"range without 5 and 15", false, 16, 50, 1, 10, 3, 10, 3, {10, 10, 6, 3, 4, 0}},
      {"range with 5 only", false, 5, 10, 2, 10, 3, 10, 5, {10, 10, 5, 2, 3, 0}},
      {"negative bonus", true, 1, 100, -2, 10, 3, 8, 1, {10, 8, 3, 0, 3, 0}},
  };
  const 职业定义 j = 杂技();
  for (const auto& c : cases) {
    角色属性 r = 记录(j);
    r.远古记忆 = c.远古;
    r.刀魂之卡赞 = c.卡赞;
    r.技能等级加成(c.仅主动, c.min, c.max, c.lv);
    EXPECT_EQ(r.远古记忆, c.want远古) << c.what;
    EXPECT_EQ(r.刀魂之卡赞, c.want卡赞) << c.what;
    for (int p = 0; p < 6; ++p)
      EXPECT_EQ(r.技能栏[p].等级, c.levels[p]) << c.what << " skill " << p;
  }
}

TEST(角色属性, RangeOperationsTouchOnlyDamageSkillsInRange) {
  const 职业定义 j = 杂技();
  角色属性 r = 记录(j);
  r.技能冷却缩减(1, 45, 0.2);
  r.技能冷却缩减(60, 80, 0.2);
  EXPECT_EQ(r.技能栏[3].CD, 145);  // level 50 untouched
  EXPECT_DOUBLE_EQ(r.技能栏[1].CD, 6 * 0.8);
  EXPECT_DOUBLE_EQ(r.技能栏[2].CD, 12 * 0.8);
  EXPECT_DOUBLE_EQ(r.技能栏[5].CD, 30 * 0.8);  // unlearned skills still take the change
  EXPECT_EQ(r.技能栏[4].CD, 0);
  r.技能恢复加成(30, 50, 0.3);
  EXPECT_DOUBLE_EQ(r.技能栏[2].恢复, 1.3);
  EXPECT_DOUBLE_EQ(r.技能栏[3].恢复, 1.3);
  EXPECT_EQ(r.技能栏[1].恢复, 1.0);
  EXPECT_EQ(r.技能栏[4].恢复, 1.0);  // a passive at 30 is no damage skill
  r.技能倍率加成(30, 0.1);
  EXPECT_DOUBLE_EQ(r.技能栏[2].倍率, 1.1);
  EXPECT_EQ(r.技能栏[4].倍率, 1.0);
  EXPECT_EQ(r.技能栏[3].倍率, 1.0);
  r.加算冷却缩减 = 0.25;
  r.加算冷却计算();
  EXPECT_DOUBLE_EQ(r.技能栏[3].CD, 145 * 0.75);
  EXPECT_EQ(r.技能栏[0].CD, 0);
}

TEST(角色属性, SingleSkillOperations) {
  const 职业定义 j = 杂技();
  角色属性 r = 记录(j);
  r.单技能修改(技能名号("旋风"), 1.2, 0.9);
  EXPECT_DOUBLE_EQ(r.技能栏[2].倍率, 1.2);
  EXPECT_DOUBLE_EQ(r.技能栏[2].CD, 12 * 0.9);
  角色属性 before = r;
  r.单技能修改(技能名号("没有这个技能"), 2.0, 0.5);
  r.单技能修改(技能名号("战意"), 2.0, 0.5);  // a passive is no damage skill
  for (int p = 0; p < 6; ++p) {
    EXPECT_EQ(r.技能栏[p].倍率, before.技能栏[p].倍率);
    EXPECT_EQ(r.技能栏[p].CD, before.技能栏[p].CD);
  }
  r.单技能等级加成(技能名号("战意"), 2);  // levels reach passives too
  EXPECT_EQ(r.技能栏[4].等级, 5);
  r.单技能等级加成(技能名号("地裂"), 2);  // unlearned stays 0
  EXPECT_EQ(r.技能栏[5].等级, 0);
  r.所有属性强化(7);
  EXPECT_EQ(r.火属性强化, 20);
  EXPECT_EQ(r.冰属性强化, 20);
  EXPECT_EQ(r.光属性强化, 20);
  EXPECT_EQ(r.暗属性强化, 20);
}

// --- equipment base stats on a hand-built catalogue -------------------------------------

std::vector<int> 顺序;  // effect trace of the order test

装备 件(const char* 名称, int 部位, Quality q = Quality::史诗) {
  装备 e;
  e.名称 = 名称;
  e.部位 = 部位;
  e.品质 = q;
  e.所属套装 = "测试套装";
  return e;
}

装备目录 测试目录() {
  装备目录 c;
  装备 上衣 = 件("测试上衣", 0);
  上衣.力量甲 = {11, 12, 13, 14, 60};
  上衣.智力甲 = {21, 22, 23, 24, 50};
  上衣.力量 = 999;  // armour's plain fields are not step 6
  装备 手工上衣 = 上衣;
  手工上衣.名称 = "手工上衣";
  手工上衣.所属套装 = "智慧产物";
  手工上衣.智慧产物 = true;
  装备 戒指 = 件("测试戒指", 7);
  戒指.力量 = 50, 戒指.智力 = 40, 戒指.物理攻击力 = 30, 戒指.魔法攻击力 = 20, 戒指.独立攻击力 = 10;
  装备 辅助 = 件("测试辅助", 9);
  装备 魔法石 = 件("测试魔法石", 10);
  装备 耳环 = 件("测试耳环", 8);
  装备 太刀 = 件("测试太刀", 11);
  太刀.类型 = "太刀";
  太刀.武器类型 = 武器类型序号("太刀");
  太刀.物理攻击力 = 1100, 太刀.魔法攻击力 = 1200, 太刀.独立攻击力 = 600;
  装备 手工刀 = 太刀;
  手工刀.名称 = "手工太刀";
  手工刀.所属套装 = "智慧产物";
  手工刀.智慧产物 = true;
  c.装备列表 = {上衣, 手工上衣, 戒指, 辅助, 魔法石, 耳环, 太刀, 手工刀};
  for (auto* e : {&c.装备列表[0], &c.装备列表[2], &c.装备列表[6]}) {
    e->城镇属性 = [](角色属性&, const 装备& self) { 顺序.push_back(10 * self.部位 + 1); };
    e->进图属性 = [](角色属性&, const 装备& self) { 顺序.push_back(10 * self.部位 + 2); };
    e->其它属性 = [](角色属性&, const 装备& self) { 顺序.push_back(10 * self.部位 + 3); };
  }
  套装效果 s0;
  s0.名称 = "测试套装";
  s0.件数 = 2;
  s0.城镇属性 = [](角色属性&, const 套装效果&) { 顺序.push_back(1001); };
  s0.进图属性 = [](角色属性&, const 套装效果&) { 顺序.push_back(1002); };
  s0.其它属性 = [](角色属性&, const 套装效果&) { 顺序.push_back(1003); };
  套装效果 s1 = s0;
  s1.件数 = 3;
  s1.城镇属性 = [](角色属性&, const 套装效果&) { 顺序.push_back(2001); };
  s1.进图属性 = nullptr;
  s1.其它属性 = nullptr;
  c.套装列表 = {s0, s1};
  for (std::size_t i = 0; i < c.装备列表.size(); ++i) c.装备列表[i].位置 = static_cast<int>(i);
  return c;
}

struct 穿戴 {
  std::array<std::int16_t, 部位数> slots{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

角色属性 基础记录(const 职业定义& j, const 装备目录& cat, DamageType t, bool 力量, bool 智力) {
  角色属性 r = 记录(j, &cat);
  r.伤害类型 = t;
  r.防具类型 = 4;  // 板甲
  r.精通力量 = 力量;
  r.精通智力 = 智力;
  r.力量 = r.智力 = 0;
  r.物理攻击力 = r.魔法攻击力 = r.独立攻击力 = 0;
  return r;
}

TEST(装备基础, ArmourMasteryAndAmplification) {
  const 职业定义 j = 杂技();
  const 装备目录 cat = 测试目录();
  const double 精通12 = 96.75, 精通0 = 93.75, 增幅12 = 116;  // 精通计算 / 增幅计算 at 史诗 100
  struct Case {
    const char* what;
    int coat;
    bool 增幅, 力量, 智力;
    DamageType t;
    double 力量值, 智力值;
  } cases[] = {
      {"strength job", 0, false, true, false, DamageType::物理百分比, 精通12 + 60, 0},
      {"amplified, physical", 0, true, true, false, DamageType::物理百分比, 精通12 + 60 + 增幅12,
       0},
      {"amplified, magical", 0, true, true, false, DamageType::魔法百分比, 精通12 + 60, 增幅12},
      {"intelligence job gains no strength", 0, false, false, true, DamageType::魔法百分比, 0,
       精通12 + 50},
      {"both stats", 0, false, true, true, DamageType::物理固伤, 精通12 + 60, 精通12 + 50},
      {"crafted at 12: mastery at 0, no amplification", 1, true, true, false,
       DamageType::物理百分比, 精通0 + 60, 0},
  };
  for (const auto& c : cases) {
    角色属性 r = 基础记录(j, cat, c.t, c.力量, c.智力);
    穿戴 w;
    w.slots[0] = static_cast<std::int16_t>(c.coat);
    r.穿戴装备(w.slots, nullptr, 0);
    r.强化等级[0] = 12;
    r.是否增幅[0] = c.增幅;
    r.装备基础();
    EXPECT_DOUBLE_EQ(r.力量, c.力量值) << c.what;
    EXPECT_DOUBLE_EQ(r.智力, c.智力值) << c.what;
  }
}

TEST(装备基础, AccessoriesSubEquipmentEarringAndWeapon) {
  const 职业定义 j = 杂技();
  const 装备目录 cat = 测试目录();
  角色属性 r = 基础记录(j, cat, DamageType::物理百分比, true, false);
  穿戴 w;
  w.slots[7] = 2, w.slots[8] = 5, w.slots[9] = 3, w.slots[10] = 4, w.slots[11] = 6;
  r.穿戴装备(w.slots, nullptr, 0);
  EXPECT_EQ(r.武器类型, 武器类型序号("太刀"));
  for (int i : {7, 8, 9, 10, 11}) r.强化等级[i] = 12;
  r.是否增幅[7] = 1;
  r.武器锻造等级 = 8;
  r.装备基础();
  // ring: 116 amplification + 50 plain; sub-equipment and magic stone: 79 each.
  EXPECT_DOUBLE_EQ(r.力量, 116 + 50 + 79 + 79);
  EXPECT_DOUBLE_EQ(r.智力, 40 + 79 + 79);
  // weapon 830 / 837 at 12, forging 517 at 8, earring 114 on all three, plus plain values.
  EXPECT_DOUBLE_EQ(r.物理攻击力, 830 + 1100 + 114 + 30);
  EXPECT_DOUBLE_EQ(r.魔法攻击力, 837 + 1200 + 114 + 20);
  EXPECT_DOUBLE_EQ(r.独立攻击力, 517 + 600 + 114 + 10);
}

TEST(装备基础, CraftedWeaponAddsOnlyItsPlainAttack) {
  const 职业定义 j = 杂技();
  const 装备目录 cat = 测试目录();
  角色属性 r = 基础记录(j, cat, DamageType::物理百分比, true, false);
  穿戴 w;
  w.slots[11] = 7;
  r.穿戴装备(w.slots, nullptr, 0);
  r.强化等级[11] = 12;
  r.是否增幅[11] = 1;
  r.武器锻造等级 = 8;
  r.装备基础();
  EXPECT_EQ(r.物理攻击力, 1100);
  EXPECT_EQ(r.魔法攻击力, 1200);
  EXPECT_EQ(r.独立攻击力, 600);
  EXPECT_EQ(r.力量, 0);
}

TEST(装备属性计算, BaseThenItemsInSlotOrderThenSets) {
  const 职业定义 j = 杂技();
  const 装备目录 cat = 测试目录();
  角色属性 r = 基础记录(j, cat, DamageType::物理百分比, true, false);
  穿戴 w;
  w.slots[11] = 6, w.slots[0] = 0, w.slots[7] = 2;
  const std::int16_t sets[] = {1, 0};
  r.穿戴装备(w.slots, sets, 2);
  EXPECT_TRUE(r.套装检查(0));
  EXPECT_TRUE(r.套装检查(1));
  EXPECT_TRUE(r.装备检查(6));
  EXPECT_FALSE(r.装备检查(3));
  EXPECT_FALSE(r.装备检查(-1));
  顺序.clear();
  r.装备属性计算();
  EXPECT_EQ(顺序, (std::vector<int>{1, 2, 71, 72, 111, 112, 2001, 1001, 1002}));
  EXPECT_GT(r.力量, 0);  // 装备基础 ran first
  顺序.clear();
  r.其它属性计算();
  EXPECT_EQ(顺序, (std::vector<int>{3, 73, 113, 1003}));
}

TEST(穿戴装备, TooManySetBonusesIsRefused) {
  const 职业定义 j = 杂技();
  const 装备目录 cat = 测试目录();
  角色属性 r = 记录(j, &cat);
  std::vector<std::int16_t> many(最大套装数 + 1, 0);
  穿戴 w;
  EXPECT_THROW(r.穿戴装备(w.slots, many.data(), static_cast<int>(many.size())), std::length_error);
  r.武器类型 = 3;
  r.穿戴装备(w.slots, many.data(), 最大套装数);
  EXPECT_EQ(r.武器类型, 3);  // no weapon worn: the prepared weapon type stays
  EXPECT_EQ(r.套装数, 最大套装数);
}

TEST(穿戴装备, PositionsOutsideTheCatalogueAreLookupFailures) {
  const 职业定义 j = 杂技();
  const 装备目录 cat = 测试目录();
  角色属性 r = 记录(j, &cat);
  穿戴 w;
  w.slots[3] = static_cast<std::int16_t>(cat.装备列表.size());
  EXPECT_THROW(r.穿戴装备(w.slots, nullptr, 0), std::out_of_range);
  w.slots[3] = -1;
  for (std::int16_t bad : {std::int16_t{-1}, static_cast<std::int16_t>(cat.套装列表.size())}) {
    const std::int16_t sets[] = {0, bad};
    EXPECT_THROW(r.穿戴装备(w.slots, sets, 2), std::out_of_range) << bad;
  }
}

}  // namespace
}  // namespace ostwyn
