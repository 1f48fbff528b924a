// The support catalogue: counts, positions and keys, agreement with the damage catalogue, the
// records given with values, the mythic line arithmetic and the 智慧产物 upgrade lines.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "buff/角色属性.h"
#include "catalogue/buff/装备_buff.h"
#include "catalogue/装备.h"
#include "support.h"

namespace ostwyn::buff {
namespace {

using testing::位;
using testing::新奶妈;
using testing::穿;

const 装备目录_buff& C() { return 目录_buff(); }

TEST(BUFF目录, CountsKeysAndNoShapeFaults) {
  EXPECT_EQ(C().装备列表.size(), 274u);
  EXPECT_EQ(C().套装列表.size(), 85u);
  EXPECT_EQ(C().索引.装备列表.size(), 274u);
  for (const auto& p : 目录问题_buff(C())) ADD_FAILURE() << p;
  for (const char* k : {"遗忘魔法师的馈赠[2]", "遗忘魔法师的馈赠[3]", "遗忘魔法师的馈赠[5]"})
    EXPECT_GE(C().套装位(k), 0) << k;
  EXPECT_LT(C().套装位("上古尘封术士[5]"), 0);
  EXPECT_EQ(C().索引.所有套装列表.size(), 35u);
  EXPECT_EQ(C().索引.神话位置.size(), 35u);
}

struct 位置例 {
  const char* key;
  int position;
};
class 套装映射Test : public ::testing::TestWithParam<位置例> {};
TEST_P(套装映射Test, ResolvesToThePinnedPosition) {
  const auto& m = C().索引.套装映射;
  auto it = m.find(GetParam().key);
  ASSERT_NE(it, m.end()) << GetParam().key;
  EXPECT_EQ(it->second, GetParam().position);
}
INSTANTIATE_TEST_SUITE_P(位置, 套装映射Test,
                         ::testing::Values(位置例{"深渊窥视者-神话-上衣", 108},
                                           位置例{"吞噬愤怒-神话-上衣", 111},
                                           位置例{"遗忘魔法师的馈赠-史诗-上衣", 74},
                                           位置例{"上古尘封术士-神话-手镯", 188},
                                           位置例{"军神的隐秘遗产-史诗-辅助装备", 212},
                                           位置例{"遗忘魔法师的馈赠-神话-上衣", 93},
                                           位置例{"黑魔法探求者-史诗-下装", 127},
                                           位置例{"狂乱追随者-神话-手镯", 195},
                                           位置例{"悲剧的残骸-神话-耳环", 243}));

// Blocks of the composition: first and last position, slot, quality.
struct 块例 {
  int from, to, slot;
  Quality q;
};
TEST(BUFF目录, CompositionByPosition) {
  const 块例 blocks[] = {
      {0, 73, 11, Quality::史诗},    {74, 92, 0, Quality::史诗},   {93, 111, 0, Quality::神话},
      {112, 130, 2, Quality::史诗},  {131, 145, 1, Quality::史诗}, {146, 164, 4, Quality::史诗},
      {165, 179, 3, Quality::史诗},  {180, 187, 5, Quality::史诗}, {188, 195, 5, Quality::神话},
      {196, 203, 6, Quality::史诗},  {204, 211, 7, Quality::史诗}, {212, 219, 9, Quality::史诗},
      {220, 227, 10, Quality::史诗}, {228, 235, 8, Quality::史诗}, {236, 243, 8, Quality::神话},
      {257, 273, 11, Quality::史诗}};
  for (const auto& b : blocks)
    for (int p = b.from; p <= b.to; ++p) {
      EXPECT_EQ(C()[p].部位, b.slot) << p;
      EXPECT_EQ(C()[p].品质, b.q) << p;
    }
  for (int p = 244; p <= 273; ++p) EXPECT_EQ(C()[p].所属套装, "智慧产物") << p;
  EXPECT_EQ(C()[251].部位, 11);
  for (int p = 244; p <= 256; ++p)
    if (p != 251) {
      EXPECT_NE(C()[p].部位, 11) << p;
    }
}

// The same item has the same set, quality, slot and type in both catalogues, and the positions
// the two share (weapons and 智慧产物) hold the same items.
TEST(BUFF目录, AgreesWithTheDamageCatalogue) {
  const 装备目录& d = 目录();
  for (const 装备& e : C().装备列表) {
    std::string name = e.名称;
    if (auto k = name.find("[---]"); k != std::string::npos) name.replace(k, 5, "[???]");
    const int p = d.装备位(name);
    ASSERT_GE(p, 0) << e.名称;
    EXPECT_EQ(d[p].所属套装, e.所属套装) << e.名称;
    EXPECT_EQ(d[p].品质, e.品质) << e.名称;
    EXPECT_EQ(d[p].部位, e.部位) << e.名称;
    EXPECT_EQ(d[p].类型, e.类型) << e.名称;
    if (e.部位 == 11 || e.智慧产物) {
      EXPECT_EQ(p, e.位置) << e.名称;
    }
  }
  std::map<std::string, int> groups;
  for (std::size_t i = 0; i < d.所有套装列表.size(); ++i)
    EXPECT_EQ(C().索引.所有套装列表[i], d.所有套装列表[i]);
}

TEST(BUFF目录, ArmourCarriesNoStatsAndEveryOtherPieceSome) {
  for (const 装备& e : C().装备列表) {
    const bool armour = e.部位 <= 4;
    const int sum = e.智力 + e.体力 + e.精神;
    if (armour) {
      EXPECT_EQ(sum, 0) << e.名称;
    }
    if (e.部位 >= 5 && e.部位 <= 10) {
      EXPECT_GT(sum, 0) << e.名称;
    }
    EXPECT_TRUE(e.城镇属性 || e.进图属性 || e.BUFF属性) << e.名称;
  }
}

// A fresh 奶妈 with nothing learned moving, dressed and with equipment effects applied.
角色属性 穿上(const std::vector<std::string>& items, const std::vector<std::string>& labels = {}) {
  角色属性 r = 新奶妈();
  穿(r, items, labels);
  r.装备属性计算();
  return r;
}

TEST(BUFF目录, SaintsMercyAloneGivesItsBuffLevels) {
  角色属性 r = 穿上({"圣者的慈悲"});
  EXPECT_EQ(r.BUFFLv, 5);
  EXPECT_EQ(r.一觉Lv, 3);
  EXPECT_EQ(r.守护恩赐体精, 152);
  EXPECT_EQ(r.转职被动智力, 152);
  EXPECT_DOUBLE_EQ(r.BUFF力量per, 1.12);
  EXPECT_DOUBLE_EQ(r.BUFF独立per, 1.2);
  EXPECT_EQ(r.一觉力智, 26);
}

TEST(BUFF目录, WorldTreeSpiritRaisesLevelsInTown) {
  角色属性 r = 新奶妈();
  穿(r, {"世界树之精灵"});
  const int 一觉 = r.技能栏[4].等级;
  r.站街装备计算();
  EXPECT_EQ(r.技能栏[4].等级, 一觉 + 2);  // 圣光天启, level 50
  EXPECT_EQ(r.技能栏[1].等级, 10);        // level 30 untouched
  EXPECT_EQ(r.守护恩赐体精, 0);
  EXPECT_EQ(r.转职被动智力, 152);
  EXPECT_EQ(r.一觉Lv, 1);
  EXPECT_DOUBLE_EQ(r.智力, 952 + 697 + 81);
}

TEST(BUFF目录, ForgottenMageSetBonuses) {
  角色属性 r = 穿上({}, {"遗忘魔法师的馈赠[2]", "遗忘魔法师的馈赠[3]", "遗忘魔法师的馈赠[5]"});
  EXPECT_EQ(r.守护恩赐体精, 150);
  EXPECT_EQ(r.转职被动智力, 150);
  EXPECT_EQ(r.BUFFLv, 2);
  EXPECT_EQ(r.一觉Lv, 1);
  EXPECT_EQ(r.一觉力智, 288);
  EXPECT_DOUBLE_EQ(r.BUFF力量per, 1.24 * 1.06);
  EXPECT_DOUBLE_EQ(r.守护徽章per, 0.15);
  EXPECT_DOUBLE_EQ(r.一觉力智per, 1.08);
  EXPECT_DOUBLE_EQ(r.BUFF额外增幅率, 0.05);
  EXPECT_EQ(r.技能栏[1].等级, 12);  // levels 1-85 +2
  EXPECT_EQ(r.技能栏[7].等级, 1);   // level 95 untouched
}

TEST(BUFF目录, AbyssWatcherThreeAndMageCoat) {
  角色属性 r = 穿上({"魔法师[---]的长袍"}, {"深渊窥视者[3]"});
  EXPECT_EQ(r.守护恩赐体精, 150 + 195);
  EXPECT_EQ(r.转职被动智力, 50 + 230);
  EXPECT_DOUBLE_EQ(r.BUFF物攻per, 1.25);
  EXPECT_DOUBLE_EQ(r.BUFF力量per, 1.06);
  EXPECT_EQ(r.一觉力智, 120);
  EXPECT_DOUBLE_EQ(r.一觉力智per, 1.03);
  EXPECT_EQ(r.技能栏[0].等级, 31 + 1);  // 1-45 +1
  EXPECT_EQ(r.技能栏[2].等级, 24 + 1);
  EXPECT_EQ(r.技能栏[4].等级, 12 + 1);  // 50 +1
  EXPECT_EQ(r.技能栏[5].等级, 11 + 2);  // 60-80 +2
  EXPECT_EQ(r.技能栏[1].等级, 10 + 1);  // 30: coat only
}

TEST(BUFF目录, WarGodsWillAndTheCrossOfTheFirstDream) {
  角色属性 r = 穿上({"军神的遗书"});
  EXPECT_EQ(r.守护恩赐体精, 208);
  EXPECT_EQ(r.转职被动智力, 124);
  EXPECT_DOUBLE_EQ(r.BUFF魔攻per, 1.06);
  EXPECT_EQ(r.一觉Lv, 1);
  角色属性 x = 新奶妈();
  穿(x, {"原初之梦十字架"});
  x.改造等级[11] = 5;
  const double 智 = x.智力;
  x.装备属性计算();
  EXPECT_DOUBLE_EQ(x.智力, 智 + 697 + 81 + 100);
  EXPECT_DOUBLE_EQ(x.体力, 97 + 100);
  EXPECT_DOUBLE_EQ(x.精神, 97 + 100);
  EXPECT_EQ(x.一觉力智, 68);
  EXPECT_EQ(x.一觉Lv, 2);
  EXPECT_EQ(x.守护恩赐体精, 127);
}

TEST(BUFF目录, AsuraMaskNeedsAnUpgradedSubEquipmentSlot) {
  for (int 改造 : {0, 1, 3}) {
    角色属性 r = 新奶妈();
    穿(r, {"青面修罗的面具"});
    r.改造等级[9] = static_cast<std::uint8_t>(改造);
    角色属性 before = r;
    r.装备属性计算();
    const int n = 改造 >= 1 ? 2 : 0;
    EXPECT_EQ(r.技能栏[0].等级, before.技能栏[0].等级 + n) << 改造;
    EXPECT_EQ(r.技能栏[4].等级, before.技能栏[4].等级 + n) << 改造;
    EXPECT_EQ(r.技能栏[7].等级, before.技能栏[7].等级) << 改造;  // level 95
    EXPECT_EQ(r.转职被动智力, 0);
  }
}

// 灭世之怒 at chosen indexes i1 ... i4.
struct 灭世例 {
  std::array<std::uint8_t, 4> i;
};
class 灭世之怒Test : public ::testing::TestWithParam<灭世例> {};
TEST_P(灭世之怒Test, LinesFollowTheWrittenOutForms) {
  const auto i = GetParam().i;
  角色属性 r = 新奶妈();
  r.神话选择[C()[位("灭世之怒")].神话序号] = i;
  穿(r, {"灭世之怒"});
  r.装备属性计算();
  EXPECT_EQ(r.守护恩赐体精, 450 - 20 * i[2]);
  EXPECT_EQ(r.信念光环体精, 160 - 20 * i[0]);
  EXPECT_EQ(r.转职被动智力, 350 - 20 * i[2]);
  EXPECT_DOUBLE_EQ(r.BUFF力量per, 1.13 - i[1] / 100.0);
  EXPECT_DOUBLE_EQ(r.BUFF智力per, 1.13 - i[1] / 100.0);
  EXPECT_DOUBLE_EQ(r.BUFF物攻per, 1.25);
  EXPECT_EQ(r.一觉被动力智, 140 - 20 * i[0]);
  EXPECT_EQ(r.一觉力智, 50 - 10 * i[3]);
}
INSTANTIATE_TEST_SUITE_P(选择, 灭世之怒Test,
                         ::testing::Values(灭世例{{0, 0, 0, 0}}, 灭世例{{0, 0, 0, 4}},
                                           灭世例{{3, 12, 3, 2}}, 灭世例{{1, 5, 2, 1}}));

TEST(BUFF目录, LaidoOrderCreatorLines) {
  角色属性 r = 新奶妈();
  r.神话选择[C()[位("莱多：秩序创造者")].神话序号] = {1, 2, 8, 5};
  穿(r, {"莱多：秩序创造者"});
  r.装备属性计算();
  EXPECT_EQ(r.守护恩赐体精, 430 - 40);
  EXPECT_EQ(r.转职被动智力, 450 - 40);
  EXPECT_DOUBLE_EQ(r.BUFF力量per, 1.08);
  EXPECT_DOUBLE_EQ(r.BUFF魔攻per, 1.07 - 0.05);
  EXPECT_EQ(r.一觉力智, 50);
  EXPECT_DOUBLE_EQ(r.一觉力智per, 1.09 - 0.08);
  EXPECT_DOUBLE_EQ(r.智力, 952 + 697 + 1 * 0 + 100);  // mythic bracelet: no top bonus
  EXPECT_DOUBLE_EQ(r.体力, 120);
}

// 逆转结局's option 4 "转职被动：" [160, 40, 20] moves both sides by 20 per step over its range.
TEST(BUFF目录, ReversedEndingPassiveOptionFollowsItsRangeOnBothSides) {
  const 装备& e = C()[位("逆转结局")];
  EXPECT_EQ(e.属性描述[3], "转职被动：");
  EXPECT_EQ(e.属性范围[3], (std::array<int, 3>{160, 40, 20}));
  for (std::uint8_t i = 0; i <= 6; ++i) {
    角色属性 r = 新奶妈();
    r.神话选择[e.神话序号] = {0, 0, 0, i};
    穿(r, {"逆转结局"});
    r.装备属性计算();
    EXPECT_EQ(r.守护恩赐体精, 410 - 20 * i) << int(i);
    EXPECT_EQ(r.转职被动智力, 310 - 20 * i) << int(i);
  }
}

// Authored mythics: the general rule fixed + (max − i × step), percentage 1 + (fixed + max −
// i)/100.
TEST(BUFF目录, AuthoredMythicsFollowTheGeneralRule) {
  const 装备& e = C()[位("深渊囚禁者长袍")];
  for (std::uint8_t i : {0, 3}) {
    角色属性 r = 新奶妈();
    r.神话选择[e.神话序号] = {i, i, i, i};
    穿(r, {"深渊囚禁者长袍"});
    r.装备属性计算();
    EXPECT_EQ(r.守护恩赐体精, 240 + (180 - 20 * i));
    EXPECT_EQ(r.转职被动智力, 220 + (180 - 20 * i));
    EXPECT_DOUBLE_EQ(r.BUFF力量per, 1 + (2 + 10 - i) / 100.0);
    EXPECT_EQ(r.一觉力智, 40 + (50 - 10 * i));
    EXPECT_EQ(r.信念光环体精, 80 + (60 - 20 * i));
    EXPECT_EQ(r.一觉被动力智, 60 + (60 - 20 * i));
  }
}

TEST(BUFF目录, MythicOptionLabelsFollowTheirNamingRules) {
  const std::vector<std::string> known = {"BUFF力智：", "BUFF三攻：",  "一觉力智：",
                                          "转职被动：", "转职被动Lv+", "守护恩赐/力智：",
                                          "无"};
  for (int p : C().索引.神话位置) {
    const 装备& e = C()[p];
    int used = 0;
    for (int j = 0; j < 4; ++j) {
      const std::string& l = e.属性描述[j];
      const bool ok =
          std::find(known.begin(), known.end(), l) != known.end() || l.rfind("一觉被动(", 0) == 0;
      EXPECT_TRUE(ok) << e.名称 << " " << l;
      if (l != "无") ++used;
    }
    EXPECT_GE(used, 3) << e.名称;
  }
}

}  // namespace
}  // namespace ostwyn::buff
