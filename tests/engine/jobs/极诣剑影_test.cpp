// 极诣剑影: its skill table, derived lists, overrides and the worked examples of its numbers.
#include <gtest/gtest.h>

#include <cmath>

#include "catalogue/装备.h"
#include "model/职业.h"
#include "jobs/职业库.h"
#include "model/装备函数.h"
#include "model/角色属性.h"

namespace ostwyn {
namespace {

const 职业定义& 剑影() {
  const 职业定义* job = 查找职业("极诣剑影");
  if (!job) throw std::runtime_error("极诣剑影 not in the job table");
  return *job;
}

int 位置(const std::string& name) { return 剑影().查找(name); }

// A fresh record with every skill at its base level and TP 0.
角色属性 基础记录() {
  角色属性 r = 剑影().新记录();
  for (int p = 0; p < r.技能数; ++p)
    r.技能栏[p].等级 = static_cast<std::int16_t>(r.定义(p).基础等级);
  return r;
}

TEST(极诣剑影, SkillTable) {
  const 职业定义& job = 剑影();
  ASSERT_EQ(job.技能列表.size(), 23u);
  struct Row {
    const char* 名称;
    int 所在等级, 等级上限, 基础等级;
    bool 主动;
    double CD;
    int TP上限;
  } rows[] = {
      {"鬼步", 15, 60, 46, true, 5.0, 7},
      {"鬼连斩", 15, 60, 46, true, 5.0, 7},
      {"剑影太刀精通", 15, 20, 10, false, 0, 0},
      {"幻鬼：一闪", 20, 60, 43, true, 6, 7},
      {"幻鬼之力", 25, 20, 10, false, 0, 0},
      {"鬼连牙", 25, 60, 41, true, 8.0, 7},
      {"幻鬼：连斩", 25, 60, 41, true, 8.0, 7},
      {"共鸣：离魂一闪", 30, 60, 38, true, 12.0, 7},
      {"魂破斩", 35, 60, 36, true, 12, 5},
      {"共鸣：鬼灵斩", 35, 60, 36, true, 15.0, 7},
      {"幻鬼：回天", 40, 60, 33, true, 20.0, 7},
      {"冥灵断魂斩", 45, 60, 31, true, 45, 7},
      {"冥夜鬼天杀", 50, 40, 12, true, 145.0, 0},
      {"鬼夜", 48, 40, 20, false, 0, 0},
      {"幻鬼：奈落", 60, 40, 23, true, 20.0, 7},
      {"共鸣：聚渊", 70, 40, 18, true, 50.0, 5},
      {"幻鬼：大回天", 75, 40, 16, true, 40.0, 0},
      {"鬼咲", 75, 40, 11, false, 0, 0},
      {"裂魂乱舞", 80, 40, 13, true, 45.0, 0},
      {"鬼隐·夜奈落", 85, 40, 5, true, 180.0, 0},
      {"睥睨万物", 95, 40, 4, false, 0, 0},
      {"无式·极影剑", 95, 40, 6, true, 60.0, 0},
      {"灭魂极影剑·止煞", 100, 40, 2, true, 290.0, 0},
  };
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const 技能定义& d = job.技能列表[i];
    EXPECT_EQ(d.名称, rows[i].名称);
    EXPECT_EQ(d.所在等级, rows[i].所在等级) << d.名称;
    EXPECT_EQ(d.等级上限, rows[i].等级上限) << d.名称;
    EXPECT_EQ(d.基础等级, rows[i].基础等级) << d.名称;
    EXPECT_EQ(d.是否主动, rows[i].主动) << d.名称;
    EXPECT_EQ(d.是否有伤害, rows[i].主动) << d.名称;
    EXPECT_EQ(d.初值.CD, rows[i].CD) << d.名称;
    EXPECT_EQ(d.TP上限, rows[i].TP上限) << d.名称;
    EXPECT_EQ(d.TP成长, rows[i].TP上限 ? 0.1 : 0.0) << d.名称;
  }
  EXPECT_EQ(job.技能列表[12].初值.基础, 42851.600000000006);
}

TEST(极诣剑影, DerivedListsAndAttributes) {
  const 职业定义& job = 剑影();
  EXPECT_EQ(job.一觉序号, 12);
  EXPECT_EQ(job.二觉序号, 19);
  EXPECT_EQ(job.三觉序号, 22);
  EXPECT_EQ(job.护石选项, (std::vector<std::string>{"无", "魂破斩", "幻鬼：回天", "冥灵断魂斩",
                                                    "幻鬼：奈落", "共鸣：聚渊"}));
  EXPECT_EQ(job.符文选项,
            (std::vector<std::string>{"无", "幻鬼：一闪", "鬼连牙", "幻鬼：连斩", "共鸣：离魂一闪",
                                      "魂破斩", "共鸣：鬼灵斩", "幻鬼：回天", "冥灵断魂斩",
                                      "幻鬼：奈落", "共鸣：聚渊", "幻鬼：大回天", "裂魂乱舞"}));
  EXPECT_EQ(job.武器选项, std::vector<std::string>{"太刀"});
  EXPECT_EQ(job.武器选项序号, std::vector<int>{武器类型序号("太刀")});
  EXPECT_EQ(job.伤害类型选择, std::vector<std::string>{"物理百分比"});
  EXPECT_EQ(job.默认伤害类型, DamageType::物理百分比);
  EXPECT_EQ(job.防具类型, "皮甲");
  EXPECT_EQ(job.防具精通属性, std::vector<std::string>{"力量"});
  EXPECT_EQ(job.主BUFF, 2.0);
  EXPECT_EQ(job.基础力量, 923.0);
  EXPECT_EQ(job.基础智力, 827.0);
  EXPECT_EQ(job.远古记忆, -1);
  EXPECT_EQ(job.刀魂之卡赞, -1);
  EXPECT_EQ(job.职业字段名, std::vector<std::string>{"无式极影剑形态"});
  EXPECT_EQ(job.职业字段默认[0], 0);
  EXPECT_TRUE(job.三觉有伤害);
  const 角色属性 r = job.新记录();
  EXPECT_EQ(r.力量, 923.0);
  EXPECT_EQ(r.智力, 827.0);
  EXPECT_EQ(r.物理攻击力, 65.0);
  EXPECT_EQ(r.独立攻击力, 1045.0);
  EXPECT_EQ(r.火属性强化, 13);
}

TEST(极诣剑影, Percentages) {
  struct Case {
    const char* 名称;
    int 等级, TP;
    bool 护石;
    double expected;
  } cases[] = {
      {"鬼步", 46, 0, false, 10630},
      {"鬼步", 46, 7, false, 18072},
      {"幻鬼：回天", 33, 0, false, 34061},
      {"幻鬼：回天", 33, 0, true, 42235},  // only the second component grows by 40 %
      {"鬼步", 0, 7, false, 0},
  };
  for (const auto& c : cases) {
    角色属性 r = 剑影().新记录();
    const int p = 位置(c.名称);
    r.技能栏[p].等级 = static_cast<std::int16_t>(c.等级);
    r.技能栏[p].TP等级 = static_cast<std::int16_t>(c.TP);
    if (c.护石) r.定义(p).装备护石(r.技能栏[p]);
    EXPECT_EQ(r.等效百分比(p), c.expected) << c.名称 << " Lv" << c.等级 << " TP" << c.TP;
  }
}

TEST(极诣剑影, FormOfTheShadowBladeIsChosenByTheJobField) {
  const std::pair<double, double> cases[] = {{0, 146302}, {1, 123082}};
  const 角色属性 prepared = 基础记录();
  for (auto [form, expected] : cases) {
    角色属性 r = prepared;  // every calculation starts from a fresh copy
    r.职业字段[0] = form;
    r.被动倍率计算();
    EXPECT_EQ(r.等效百分比(位置("无式·极影剑")), expected) << form;
  }
  // Switching back uses the first component again.
  角色属性 again = prepared;
  again.被动倍率计算();
  EXPECT_EQ(again.等效百分比(位置("无式·极影剑")), 146302);
  // The damage calculation and its detail use the chosen form.
  double per_cast[2];
  for (int form : {0, 1}) {
    角色属性 r = prepared;
    r.职业字段[0] = form;
    r.时间输入 = 60;
    r.技能栏[位置("无式·极影剑")].次数输入 = 1;
    std::vector<double> detail;
    r.伤害计算(1, &detail);
    per_cast[form] = detail.at(4 * 位置("无式·极影剑") + 2);
  }
  EXPECT_GT(per_cast[1], 0);
  EXPECT_NEAR(per_cast[0] / per_cast[1], 146302.0 / 123082.0, 1e-12);
}

TEST(极诣剑影, EffectiveCooldowns) {
  struct Case {
    const char* 名称;
    bool 护石;
    double expected;
  } cases[] = {
      {"冥灵断魂斩", false, 42.8}, {"冥夜鬼天杀", false, 137.8}, {"幻鬼：奈落", true, 16.1},
      {"幻鬼：奈落", false, 19.0}, {"鬼步", false, 4.8},
  };
  for (const auto& c : cases) {
    角色属性 r = 基础记录();
    const int p = 位置(c.名称);
    if (c.护石) r.定义(p).装备护石(r.技能栏[p]);
    EXPECT_EQ(r.等效CD(p), c.expected) << c.名称;
  }
}

TEST(极诣剑影, PassiveFactorsAtBaseLevels) {
  const std::pair<const char*, double> cases[] = {{"剑影太刀精通", 1.2},
                                                  {"幻鬼之力", 1.3},
                                                  {"鬼夜", 1.435},
                                                  {"鬼咲", 1.44},
                                                  {"睥睨万物", 1.26}};
  const 角色属性 r = 基础记录();
  double product = 1;
  for (auto [name, f] : cases) {
    const int p = 位置(name);
    const 技能定义& d = r.定义(p);
    EXPECT_EQ(d.关联技能[0].kind, 目标列表::种类::所有) << name;
    EXPECT_EQ(d.加成倍率[0](r, d, r.技能栏[p], r.武器类型), f) << name;
    product *= f;
  }
  // Each damage skill gets all five; a passive at level 0 gives 1.0.
  角色属性 a = 基础记录();
  a.被动倍率计算();
  EXPECT_DOUBLE_EQ(a.技能栏[位置("鬼步")].被动倍率, product);
  角色属性 b = 基础记录();
  b.技能栏[位置("鬼咲")].等级 = 0;
  b.被动倍率计算();
  EXPECT_DOUBLE_EQ(b.技能栏[位置("鬼步")].被动倍率, product / 1.44);
  // 剑影太刀精通 also multiplies the displayed physical attack.
  const 技能定义& m = r.定义(位置("剑影太刀精通"));
  ASSERT_NE(m.物理攻击力倍率, nullptr);
  EXPECT_EQ(m.物理攻击力倍率(r, m, r.技能栏[位置("剑影太刀精通")], r.武器类型), 1.2);
}

TEST(极诣剑影, AwakeningLinkIsNeutral) {
  const 职业定义& job = 剑影();
  for (int awakening : {job.一觉序号, job.二觉序号}) {
    角色属性 linked = 基础记录();
    linked.技能栏[job.三觉序号].关联覆盖 = static_cast<std::int16_t>(awakening);
    linked.被动倍率计算();
    角色属性 unlinked = 基础记录();
    unlinked.被动倍率计算();
    EXPECT_GT(linked.技能栏[awakening].被动倍率, 1.0);
    EXPECT_EQ(linked.技能栏[awakening].被动倍率, unlinked.技能栏[awakening].被动倍率);
  }
  // The level-100 skill's own factor stays 0.0 at every level.
  const 技能定义& d = job.技能列表[job.三觉序号];
  角色属性 r = 基础记录();
  for (int lv : {0, 1, 2, 40}) {
    r.技能栏[job.三觉序号].等级 = static_cast<std::int16_t>(lv);
    EXPECT_EQ(d.加成倍率[0](r, d, r.技能栏[job.三觉序号], r.武器类型), 0.0);
  }
  // The chosen awakening keeps its damage in the total.
  角色属性 t = 基础记录();
  t.时间输入 = 60;
  for (int p = 0; p < t.技能数; ++p)
    if (t.定义(p).是否有伤害) t.技能栏[p].次数输入 = -1;
  t.技能栏[job.三觉序号].关联覆盖 = static_cast<std::int16_t>(job.一觉序号);
  std::vector<double> detail;
  t.伤害计算(1, &detail);
  EXPECT_GT(detail.at(4 * job.一觉序号 + 1), 0.0);
}

// A one-weapon catalogue: the weapon's contribution to physical attack equals its contribution
// to magical attack, whatever its own physical attack is.
TEST(极诣剑影, WeaponMagicalAttackCountsAsPhysical) {
  const int 太刀 = 武器类型序号("太刀");
  struct Case {
    int 物攻, 魔攻, 强化;
  } cases[] = {{1113, 1044, 12}, {1044, 1113, 12}, {0, 987, 0}, {1200, 0, 20}};
  for (const auto& c : cases) {
    装备目录 cat;
    装备 w;
    w.名称 = "测试太刀";
    w.品质 = Quality::史诗;
    w.部位 = 11;
    w.类型 = "太刀";
    w.物理攻击力 = c.物攻;
    w.魔法攻击力 = c.魔攻;
    w.独立攻击力 = 519;
    w.力量 = 72;
    w.位置 = 0;
    w.武器类型 = 太刀;
    cat.装备列表.push_back(w);
    角色属性 r = 剑影().新记录();
    r.装备库 = &cat;
    r.装备栏[11] = 0;
    r.武器类型 = static_cast<std::int16_t>(太刀);
    r.强化等级[11] = static_cast<std::uint8_t>(c.强化);
    const double 物0 = r.物理攻击力, 魔0 = r.魔法攻击力, 独0 = r.独立攻击力, 力0 = r.力量;
    r.装备基础();
    const double enh = 武器计算(100, Quality::史诗, c.强化, 太刀, false);
    EXPECT_EQ(r.物理攻击力 - 物0, r.魔法攻击力 - 魔0) << c.物攻;
    EXPECT_EQ(r.物理攻击力 - 物0, c.魔攻 + enh) << c.物攻;
    EXPECT_EQ(r.独立攻击力 - 独0, 519 + 锻造计算(100, Quality::史诗, 0));
    EXPECT_EQ(r.力量 - 力0, 72);
  }
  EXPECT_EQ(武器计算(100, Quality::史诗, 12, 太刀, false), 837);
}

// Other slots add as in the shared computation.
TEST(极诣剑影, NonWeaponSlotsMatchTheSharedBaseStats) {
  装备目录 cat;
  auto add = [&](int slot, const char* type, Quality q) {
    装备 e;
    e.名称 = std::string("测试") + std::to_string(slot);
    e.部位 = slot;
    e.品质 = q;
    e.类型 = type;
    e.力量甲 = {40, 41, 42, 43, 44};
    e.智力甲 = {50, 51, 52, 53, 54};
    if (slot >= 5)
      e.力量 = 30 + slot, e.智力 = 20 + slot, e.物理攻击力 = slot, e.魔法攻击力 = 2 * slot;
    e.位置 = static_cast<int>(cat.装备列表.size());
    cat.装备列表.push_back(e);
    return e.位置;
  };
  角色属性 mine = 剑影().新记录();
  mine.装备库 = &cat;
  for (int s = 0; s < 11; ++s) {
    mine.装备栏[s] = static_cast<std::int16_t>(
        add(s, s < 5 ? "皮甲" : "首饰", s % 2 ? Quality::神话 : Quality::史诗));
    mine.强化等级[s] = static_cast<std::uint8_t>(s + 3);
    mine.是否增幅[s] = s % 3 == 0;
  }
  角色属性 shared = mine;
  mine.装备基础();
  共享::装备基础(shared);
  EXPECT_EQ(mine.力量, shared.力量);
  EXPECT_EQ(mine.智力, shared.智力);
  EXPECT_EQ(mine.物理攻击力, shared.物理攻击力);
  EXPECT_EQ(mine.魔法攻击力, shared.魔法攻击力);
  EXPECT_EQ(mine.独立攻击力, shared.独立攻击力);
  EXPECT_GT(mine.力量, 923.0);
}

TEST(极诣剑影, ASkillAtLevelZeroDealsNothing) {
  角色属性 r = 基础记录();
  r.时间输入 = 60;
  for (int p = 0; p < r.技能数; ++p)
    if (r.定义(p).是否有伤害) r.技能栏[p].次数输入 = -1;
  const int p = 位置("裂魂乱舞");
  r.技能栏[p].等级 = 0;
  std::vector<double> detail;
  const double total = r.伤害计算(1, &detail);
  ASSERT_EQ(detail.size(), 4u * 23);
  EXPECT_EQ(detail[4 * p + 1], 0.0);
  EXPECT_GT(total, 0.0);
}

}  // namespace
}  // namespace ostwyn
