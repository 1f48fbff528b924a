#include "settings/输入收集.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "fixture.h"

namespace {
using namespace ostwyn;
using namespace ostwyn::设置;
using namespace fixture;

int 位置(const std::vector<std::string>& items, const std::string& text) {
  auto it = std::find(items.begin(), items.end(), text);
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

class 输入收集Test : public ::testing::Test {
 protected:
  职业定义 job = make_job();
  装备目录 cat = make_catalogue();
  设置模型 m;
  角色属性 r;

  void SetUp() override {
    job.技能列表[0].装备护石 = [](技能状态& s) { s.倍率 *= 1.1; };
    m = 初始模型(job, cat);
    // A neutral start: no option box, no title, no pet, so each test sees only its own inputs.
    std::fill(m.复选框列表.begin(), m.复选框列表.end(), 0);
    m.称号 = 位置(称号项(), "无");
    m.宠物 = 位置(宠物项(), "无");
    for (int k = 0; k < static_cast<int>(job.技能列表.size()); ++k)
      m.等级调整[k] = 位置(等级调整项(job, k), "0");
    r = record(job, cat);
  }
  std::vector<消息> collect(int x = 0) { return 输入属性(m, r, x); }
};

TEST_F(输入收集Test, NeutralModelChangesOnlyWhatTheControlsSay) {
  const auto msgs = collect();
  EXPECT_TRUE(msgs.empty());
  EXPECT_EQ(r.技能栏[0].等级, 46);
  EXPECT_EQ(r.技能栏[0].次数输入, -1);  // "/CD"
  EXPECT_EQ(r.时间输入, 1);
  EXPECT_DOUBLE_EQ(r.主BUFF, 2.0);     // the default text "100.0"
  EXPECT_EQ(r.技能栏[4].关联覆盖, 3);  // awakening 2 links the second awakening
  EXPECT_DOUBLE_EQ(r.力量, 0.0);
  EXPECT_DOUBLE_EQ(r.最终伤害, 0.0);
}

TEST_F(输入收集Test, LevelsTpTimeAndCrafting) {
  m.等级调整[0] = 位置(等级调整项(job, 0), "-46");
  m.等级调整[2] = 位置(等级调整项(job, 2), "3");
  m.TP输入[0] = 5;
  m.时间输入 = 位置(时间输入项(), "60");
  m.装备打造选项[11] = 1;
  m.装备打造选项[23] = 12;
  m.装备打造选项[35] = 5;
  m.装备打造选项[36] = 8;
  collect();
  EXPECT_EQ(r.技能栏[0].等级, 0);
  EXPECT_EQ(r.技能栏[2].等级, 15);
  EXPECT_EQ(r.技能栏[0].TP等级, 5);
  EXPECT_EQ(r.时间输入, 60);
  EXPECT_EQ(r.是否增幅[11], 1);
  EXPECT_EQ(r.强化等级[11], 12);
  EXPECT_EQ(r.改造等级[11], 5);
  EXPECT_EQ(r.武器锻造等级, 8);
}

// Cast counts: a typed count lowers the pet count to count + base casts; "/CD" leaves it.
TEST_F(输入收集Test, TypedCastCountCapsThePetCount) {
  struct Case {
    int count_index, pet, base, pet_after, cast;
  } cases[] = {
      {4, 5, 0, 3, 3},   // "3" with 5 pets -> 3
      {0, 5, 0, 5, -1},  // "/CD": as chosen
      {4, 5, 1, 4, 3},   // one base cast: cap 4
      {4, 2, 0, 2, 3},   // already below the cap
      {1, 7, 0, 0, 0},   // "0" -> no pets
  };
  for (const auto& c : cases) {
    SetUp();
    r.技能栏[0].基础释放次数 = static_cast<std::int16_t>(c.base);
    m.次数输入[0] = c.count_index;
    m.宠物次数[0] = c.pet;
    collect();
    EXPECT_EQ(m.宠物次数[0], c.pet_after) << c.count_index << "/" << c.pet;
    EXPECT_EQ(r.技能栏[0].宠物次数, c.pet_after);
    EXPECT_EQ(r.技能栏[0].次数输入, c.cast);
  }
}

TEST_F(输入收集Test, RunesOnOneSkillCompound) {
  const auto effects = 符文效果项();
  m.符文[0] = m.符文[3] = 1;  // both on 斩月
  m.符文效果[0] = 位置(effects, "攻击-3%,CD-6%");
  m.符文效果[3] = 位置(effects, "攻击+5%,CD+3%");
  m.符文[1] = 2;  // 裂空 without an effect: nothing
  collect();
  EXPECT_DOUBLE_EQ(r.技能栏[0].倍率, 1.0 * 0.97 * 1.05);
  EXPECT_DOUBLE_EQ(r.技能栏[0].CD, 10 * 0.94 * 1.03);
  EXPECT_DOUBLE_EQ(r.技能栏[2].倍率, 1.0);
}

TEST_F(输入收集Test, TalismanAppliesItsHookAndNamesTheSkill) {
  m.护石第一栏 = 1;
  m.护石第二栏 = 2;
  collect();
  EXPECT_EQ(r.护石第一栏, 0);
  EXPECT_EQ(r.护石第二栏, 2);
  EXPECT_DOUBLE_EQ(r.技能栏[0].倍率, 1.1);
}

TEST_F(输入收集Test, BuffTextMustBeAFiniteNumber) {
  struct Case {
    const char* text;
    bool ok;
    double buff;
  } cases[] = {{"120", true, 2.2},    {" 85.5 ", true, 1.855}, {"abc", false, 2.0},
               {"nan", false, 2.0},   {"inf", false, 2.0},     {"-inf", false, 2.0},
               {"1e400", false, 2.0}, {"", false, 2.0},        {"0x10", false, 2.0}};
  for (const auto& c : cases) {
    SetUp();
    r.主BUFF = 2.0;
    m.BUFF输入 = c.text;
    const auto msgs = collect();
    EXPECT_DOUBLE_EQ(r.主BUFF, c.buff) << c.text;
    if (c.ok) {
      EXPECT_TRUE(msgs.empty()) << c.text;
      EXPECT_EQ(m.BUFF输入, c.text);
    } else {
      ASSERT_EQ(msgs.size(), 1u) << c.text;
      EXPECT_EQ(msgs[0], (消息{"错误", "BUFF数值输入错误,已设置为默认数值"}));
      EXPECT_EQ(m.BUFF输入, "100.0");
    }
  }
}

TEST_F(输入收集Test, AwakeningChoiceLinksOnlyForOneOrTwo) {
  for (auto [choice, link] : {std::pair{1, 2}, {2, 3}, {3, -1}, {0, -1}, {-7, -1}}) {
    SetUp();
    m.觉醒选择状态 = choice;
    collect();
    EXPECT_EQ(r.技能栏[4].关联覆盖, link) << choice;
  }
}

TEST_F(输入收集Test, Page3CellsAreValidatedThenAdded) {
  struct Case {
    const char* text;
    bool bad;
    double added;
  } cases[] = {{"", false, 0},   {"12.5", false, 12.5}, {"abc", true, 0},     {"nan", true, 0},
               {"inf", true, 0}, {"-3", false, -3},     {"1.5e2", false, 150}};
  for (const auto& c : cases) {
    SetUp();
    m.属性设置输入[0][0] = c.text;  // 工会属性 力量 (town)
    m.属性设置输入[7][2] = c.text;  // 头肩 力量 (town, grid 2)
    const auto msgs = collect();
    EXPECT_DOUBLE_EQ(r.力量, 2 * c.added) << c.text;
    if (c.bad) {
      ASSERT_EQ(msgs.size(), 2u);
      EXPECT_EQ(msgs[0], (消息{"错误", "工会属性：力量  输入格式错误，已重置为空"}));
      EXPECT_EQ(msgs[1], (消息{"错误", "头肩：力量  输入格式错误，已重置为空"}));
      EXPECT_EQ(m.属性设置输入[0][0], "");
    } else {
      EXPECT_TRUE(msgs.empty()) << c.text;
    }
  }
}

TEST_F(输入收集Test, DungeonRowsEmblemsAndPercentColumns) {
  m.属性设置输入[0][1] = "100";  // 训练官BUFF: dungeon strength
  m.属性设置输入[0][16] = "40";  // 进图修正
  m.属性设置输入[2][5] = "30";   // 晶体契约 物攻: dungeon
  m.属性设置输入[5][10] = "20";  // 快捷栏纹章 属强: dungeon
  m.属性设置输入[13][0] = "10";  // 徽力智
  m.属性设置输入[14][0] = "7";   // 徽三攻
  m.属性设置输入[6][3] = "5";    // 白字
  m.属性设置输入[15][4] = "2";   // 终伤
  collect();
  EXPECT_DOUBLE_EQ(r.进图力量, 140);
  EXPECT_DOUBLE_EQ(r.进图物理攻击力, 30);
  EXPECT_DOUBLE_EQ(r.进图属强, 20);
  EXPECT_DOUBLE_EQ(r.力量, 10);
  EXPECT_DOUBLE_EQ(r.智力, 10);
  EXPECT_DOUBLE_EQ(r.物理攻击力, 7);
  EXPECT_DOUBLE_EQ(r.独立攻击力, 7);
  EXPECT_DOUBLE_EQ(r.附加伤害, 0.05);
  EXPECT_DOUBLE_EQ(r.最终伤害, 0.02);
}

TEST_F(输入收集Test, CorrectionsAcceptMinus20To100) {
  struct Case {
    const char* text;
    const char* message;  // nullptr: accepted
    double t;
  } cases[] = {{"100", nullptr, 1.0},
               {"-20", nullptr, -0.2},
               {"100.5", "爆伤 输入数值超出[-20,100]，已重置为空", 0},
               {"-20.5", "爆伤 输入数值超出[-20,100]，已重置为空", 0},
               {"x", "爆伤 输入格式错误，已重置为空", 0},
               {"nan", "爆伤 输入格式错误，已重置为空", 0}};
  for (const auto& c : cases) {
    SetUp();
    m.属性设置输入[16][5] = c.text;
    const auto msgs = collect();
    EXPECT_DOUBLE_EQ(r.暴击伤害, c.t) << c.text;
    if (c.message) {
      ASSERT_EQ(msgs.size(), 1u);
      EXPECT_EQ(msgs[0].second, c.message);
      EXPECT_EQ(m.属性设置输入[16][5], "");
    } else {
      EXPECT_TRUE(msgs.empty());
      EXPECT_EQ(m.属性设置输入[16][5], c.text);
    }
  }
  SetUp();
  m.属性设置输入[16][7] = "10";
  collect();
  EXPECT_DOUBLE_EQ(r.技能攻击力, 1.1);
}

TEST_F(输入收集Test, LevelDisableIgnoresGenericBonusesButNotSkillOnes) {
  for (bool disabled : {false, true}) {
    SetUp();
    m.特色选项 = disabled;
    m.技能设置输入[12] = 位置(技能设置项(job, 12), "Lv1-50(主动)Lv+1");
    m.技能设置输入[8] = 位置(技能设置项(job, 8), "裂空Lv+1");
    collect();
    EXPECT_EQ(r.特色选项, disabled ? 1 : 0);
    EXPECT_EQ(r.技能栏[0].等级, disabled ? 46 : 47) << disabled;  // 斩月 is level 15
    EXPECT_EQ(r.技能栏[2].等级, disabled ? 13 : 14) << disabled;  // 裂空 is level 50
  }
}

TEST_F(输入收集Test, FusionThreeAppliesItsMultipliersThreeTimes) {
  m.装备条件选择[13] = 3;
  collect();
  EXPECT_DOUBLE_EQ(r.最终伤害, 0.05);
  EXPECT_DOUBLE_EQ(r.百分比三攻, 0.05);
  EXPECT_DOUBLE_EQ(r.技能攻击力, 1.05);
  EXPECT_DOUBLE_EQ(r.技能栏[2].倍率, 1.17 * 1.17 * 1.17);
  EXPECT_DOUBLE_EQ(r.技能栏[3].倍率, 1.17 * 1.17 * 1.17);
  EXPECT_DOUBLE_EQ(r.技能栏[4].倍率, 1.1 * 1.1 * 1.1);
  EXPECT_DOUBLE_EQ(r.技能栏[0].倍率, 1.0);
}

TEST_F(输入收集Test, ConditionsAndFusionStrength) {
  for (int i = 0; i < 13; ++i) m.装备条件选择[i] = 1;
  m.装备条件选择[9] = 10;
  m.装备条件选择[13] = 6;
  collect();
  EXPECT_EQ(r.角色熟练度, 1);
  EXPECT_EQ(r.持续伤害计算比例, 10);
  EXPECT_EQ(r.绿色生命的面容, 1);
  EXPECT_DOUBLE_EQ(r.火属性强化, 90);
  EXPECT_DOUBLE_EQ(r.暗属性强化, 90);
}

TEST_F(输入收集Test, SkillAttackJadeActsInCollectionUnlessLeftOut) {
  m.辟邪玉选择[0] = m.辟邪玉选择[2] = 技能伤害辟邪玉;
  m.辟邪玉数值[0] = 0;   // 3.0%
  m.辟邪玉数值[2] = 20;  // 1.0%
  collect(0);
  EXPECT_NEAR(r.技能攻击力倍率, 1.04, 1e-12);
  SetUp();
  m.辟邪玉选择[0] = 技能伤害辟邪玉;
  collect(1);
  EXPECT_DOUBLE_EQ(r.技能攻击力倍率, 1.0);
}

TEST_F(输入收集Test, AppliedJadesSkipZeroRowsAndRepeatAJadeWithItsOwnValue) {
  m.辟邪玉选择 = {1, 1, 4, 0};
  m.辟邪玉数值 = {0, 20, 50, 0};  // 5.0%, 3.0%, 0.0%, 无
  const auto list = 应用的辟邪玉列表(m);
  ASSERT_EQ(list.个数, 2);
  EXPECT_EQ(list.项[0].序号, 1);
  EXPECT_DOUBLE_EQ(list.项[0].当前值, 5.0);
  EXPECT_DOUBLE_EQ(list.项[1].当前值, 3.0);

  r.附加伤害 = 0.8;
  辟邪玉属性计算(m, r);
  EXPECT_NEAR(r.附加伤害, 0.8 * 1.05 * 1.03, 1e-12);
}

TEST_F(输入收集Test, JobExtensionSetsItsField) {
  job.职业名称 = "极诣剑影";
  job.职业字段名 = {"无式极影剑形态"};
  job.窗口输入列表 = {
      窗口输入::列表("无式极影剑形态选择", {"无式极影剑(共鸣)", "无式极影剑(幻鬼)"}, 0, "无式极影剑形态")};
  m = 初始模型(job, cat);
  ASSERT_EQ(m.扩展, std::vector<int>{0});
  m.扩展[0] = 1;
  r = record(job, cat);
  collect();
  EXPECT_EQ(r.职业字段[0], 1);
  m.扩展[0] = 5;  // out of range reads as the first item
  r = record(job, cat);
  collect();
  EXPECT_EQ(r.职业字段[0], 0);
  EXPECT_EQ(m.扩展[0], 0);
}

TEST(自选套装, CountsSecondarySetsAndOnlyExistingThresholds) {
  const auto cat = make_catalogue();
  auto names = [&](std::array<std::int16_t, 部位数> outfit) {
    std::vector<std::string> out;
    for (auto k : 自选套装列表(cat, outfit))
      out.push_back(cat.套装列表[k].名称 + "[" + std::to_string(cat.套装列表[k].件数) + "]");
    return out;
  };
  // 深潜 上衣 + 护肩; 轮回手镯 counts for 寂静 with 耳环 and 项链: three pieces, no [2] effect.
  EXPECT_EQ(names({0, 6, -1, -1, -1, 4, 10, -1, 5, -1, -1, 2}),
            (std::vector<std::string>{"深潜[2]", "寂静[3]"}));
  // Two 寂静 pieces earn nothing; five 深潜 pieces earn [2], [3], [5].
  EXPECT_EQ(names({0, 6, 7, 8, 9, -1, 10, -1, 5, -1, -1, 2}),
            (std::vector<std::string>{"深潜[2]", "深潜[3]", "深潜[5]"}));
}

TEST(解析实数Test, OnlyFiniteDecimalNumbers) {
  double v = 0;
  for (const char* ok : {"0", "-1.5", "+2", ".5", "5.", "1e3", " 7 "})
    EXPECT_TRUE(解析实数(ok, v)) << ok;
  for (const char* bad :
       {"", " ", "nan", "NaN", "inf", "infinity", "1e999", "0x1p3", "1,5", "--1", "1-", "e"})
    EXPECT_FALSE(解析实数(bad, v)) << bad;
}

}  // namespace
