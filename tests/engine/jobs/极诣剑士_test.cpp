// The slayer jobs (极诣狂战士, 极诣驭剑士, 极诣契魔者, 极诣流浪武士, 极诣暗殿骑士, 极诣鬼泣,
// 极诣阿修罗): each mechanic of their modules shown on the figure it changes, and their window
// inputs through the settings model.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/装备.h"
#include "common/rounding.h"
#include "model/职业.h"
#include "jobs/职业库.h"
#include "model/装备函数.h"
#include "model/角色属性.h"
#include "settings/职业输入.h"
#include "settings/设置模型.h"
#include "settings/输入收集.h"

namespace ostwyn {
namespace {

const 职业定义& 职业(const char* name) {
  const 职业定义* job = 查找职业(name);
  if (!job) throw std::runtime_error(std::string(name) + " not in the job table");
  return *job;
}

int 位(const 职业定义& job, const std::string& name) {
  const int p = job.查找(name);
  if (p < 0) throw std::runtime_error(job.职业名称 + " has no skill " + name);
  return p;
}

// Every skill at its base level, TP 0, no weapon.
角色属性 基础记录(const 职业定义& job) {
  角色属性 r = job.新记录();
  for (int p = 0; p < r.技能数; ++p)
    r.技能栏[p].等级 = static_cast<std::int16_t>(r.定义(p).基础等级);
  return r;
}

// A linear passive's factor at level L as the modules declare it (1.0 unlearned).
double 线性(double a, int L) { return L == 0 ? 1.0 : round_decimals(a + 0.02 * L, 5); }

void 设等级(角色属性& r, const 职业定义& job, const char* name, int lv, int tp = -1) {
  技能状态& s = r.技能栏[位(job, name)];
  s.等级 = static_cast<std::int16_t>(lv);
  if (tp >= 0) s.TP等级 = static_cast<std::int16_t>(tp);
}

std::vector<double> 字段(const 职业定义& job, const 设置::设置模型& m) {
  设置::设置模型 copy = m;
  角色属性 r = job.新记录();
  std::vector<std::pair<std::string, std::string>> 消息;
  设置::应用职业输入(copy, job, r, 消息);
  EXPECT_TRUE(消息.empty());
  return std::vector<double>(r.职业字段.begin(), r.职业字段.begin() + job.职业字段名.size());
}

// --- every job ---

TEST(极诣剑士, BuffInputOpensAtTheJobsReferenceBuff) {
  const std::pair<const char*, const char*> cases[] = {
      {"极诣狂战士", "116.0"},   {"极诣驭剑士", "71.0"},   {"极诣契魔者", "100.0"},
      {"极诣流浪武士", "125.0"}, {"极诣暗殿骑士", "65.0"}, {"极诣鬼泣", "69.0"},
      {"极诣阿修罗", "59.0"}};
  for (auto [name, text] : cases) {
    const 职业定义& job = 职业(name);
    EXPECT_EQ(设置::默认BUFF文本(job), text) << name;
    EXPECT_EQ(设置::初始模型(job, 目录()).BUFF输入, text) << name;
  }
}

TEST(极诣剑士, 刀魂之卡赞AddsDungeonStrengthAndIntelligence) {
  for (const char* name : {"极诣狂战士", "极诣阿修罗"}) {
    const 职业定义& job = 职业(name);
    EXPECT_EQ(job.刀魂之卡赞, 0) << name;
    角色属性 without = 基础记录(job);
    角色属性 with = without;
    with.刀魂之卡赞 = 10;
    without.被动倍率计算();
    with.被动倍率计算();
    EXPECT_EQ(with.进图力量 - without.进图力量, 131) << name;
    EXPECT_EQ(with.进图智力 - without.进图智力, 131) << name;
    with.伤害指数计算();
    without.伤害指数计算();
    EXPECT_GT(with.伤害指数, without.伤害指数) << name;
  }
}

// --- 极诣契魔者 ---

TEST(极诣契魔者, 唤魔弑神剑StrengthensBloodDanceAndTamosFinalBlow) {
  const 职业定义& job = 职业("极诣契魔者");
  for (int L : {0, 1, 11, 40}) {
    SCOPED_TRACE(L);
    角色属性 r = 基础记录(job);
    设等级(r, job, "唤魔弑神剑", L);
    const 技能状态 before = r.技能栏[位(job, "唤魔塔莫斯之袭")];
    r.被动倍率计算();
    const double x = 线性(1.22, L);
    const double k = L == 0 ? 1.0 : round_decimals(1.38 + 0.02 * L, 5) / x;
    // 蛇腹剑舞 takes every factor as usual: the reference.
    const double ordinary = r.技能栏[位(job, "蛇腹剑舞")].被动倍率;
    EXPECT_NEAR(r.技能栏[位(job, "血饮狂舞")].被动倍率 / ordinary, k, 1e-12);
    const 技能状态& t = r.技能栏[位(job, "唤魔塔莫斯之袭")];
    EXPECT_EQ(t.被动倍率, ordinary);
    EXPECT_EQ(t.基础, before.基础);
    EXPECT_NEAR(t.基础2, before.基础2 * k, 1e-9);
    EXPECT_NEAR(t.成长2, before.成长2 * k, 1e-9);
    EXPECT_EQ(t.攻击次数, before.攻击次数 + (L == 0 ? 0 : (L + 2) / 3 + 2));
  }
}

TEST(极诣契魔者, 蛇腹剑缠AddsTheTwoAwakeningFactors) {
  const 职业定义& job = 职业("极诣契魔者");
  const std::pair<int, int> cases[] = {{11, 20}, {0, 20}, {11, 0}, {40, 40}};
  for (auto [L弑神, L魔源] : cases) {
    SCOPED_TRACE(std::to_string(L弑神) + "/" + std::to_string(L魔源));
    角色属性 r = 基础记录(job);
    设等级(r, job, "唤魔弑神剑", L弑神);
    设等级(r, job, "魔源觉醒", L魔源);
    r.被动倍率计算();
    const double x = 线性(1.22, L弑神), y = 线性(1.035, L魔源);
    const double ratio =
        r.技能栏[位(job, "蛇腹剑缠")].被动倍率 / r.技能栏[位(job, "蛇腹剑舞")].被动倍率;
    EXPECT_NEAR(ratio, (x + y - 1) / (x * y), 1e-12);
  }
}

// --- 极诣驭剑士 ---

enum { 元素字段, 层数字段, 三绝斩字段, 瞬爆字段, 蓄力字段 };

TEST(极诣驭剑士, MasteryLevelRaisesWhirlAndSecondSlash) {
  const 职业定义& job = 职业("极诣驭剑士");
  for (int L : {0, 7, 10, 20}) {
    SCOPED_TRACE(L);
    角色属性 r = 基础记录(job);
    设等级(r, job, "毁灭之巨剑精通", L);
    const 技能状态 before = r.技能栏[位(job, "恶即斩")];
    r.被动倍率计算();
    EXPECT_NEAR(r.技能栏[位(job, "破军旋舞斩")].被动倍率 / r.技能栏[位(job, "拔刀斩")].被动倍率,
                round_decimals(1.096 + 0.004 * L, 3) * 1.2, 1e-12);
    const 技能状态& s = r.技能栏[位(job, "恶即斩")];
    const double f = round_decimals(1.375 + 0.005 * L, 3);
    EXPECT_EQ(s.基础, before.基础);
    EXPECT_DOUBLE_EQ(s.基础2, before.基础2 * f);
    EXPECT_DOUBLE_EQ(s.成长2, before.成长2 * f);
  }
}

TEST(极诣驭剑士, ElementSelectsTheComponentsOfItsSwords) {
  const 职业定义& job = 职业("极诣驭剑士");
  struct Case {
    int 元素;
    double 降临[3], 奥义[2];
  } cases[] = {
      {0, {1, 0, 0}, {0, 1}},  // 火
      {1, {1, 0, 0}, {1, 0}},  // 冰
      {2, {0, 1, 0}, {1, 0}},  // 光
      {3, {0, 0, 1}, {0, 1}},  // 暗
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.元素);
    角色属性 r = 基础记录(job);
    r.职业字段[元素字段] = c.元素;
    r.被动倍率计算();
    const 技能状态& a = r.技能栏[位(job, "魔剑降临")];
    EXPECT_EQ(a.攻击次数, c.降临[0]);
    EXPECT_EQ(a.攻击次数2, c.降临[1]);
    EXPECT_EQ(a.攻击次数3, c.降临[2]);
    const 技能状态& b = r.技能栏[位(job, "魔剑奥义")];
    EXPECT_EQ(b.攻击次数, c.奥义[0]);
    EXPECT_EQ(b.攻击次数2, c.奥义[1]);
    EXPECT_GT(r.等效百分比(位(job, "魔剑降临")), 0);
  }
}

TEST(极诣驭剑士, HurricaneSwordTakesItsStacksAndCharge) {
  const 职业定义& job = 职业("极诣驭剑士");
  for (int 元素 : {1, 3}) {
    for (int 层数 = 0; 层数 <= 5; ++层数) {
      for (int 蓄力 : {0, 1}) {
        SCOPED_TRACE(std::to_string(元素) + " " + std::to_string(层数) + " " +
                     std::to_string(蓄力));
        角色属性 r = 基础记录(job);
        设等级(r, job, "魔剑奥义", 38, 7);
        r.职业字段[元素字段] = 元素;
        r.职业字段[层数字段] = 层数;
        r.职业字段[蓄力字段] = 蓄力;
        const 技能状态 before = r.技能栏[位(job, "飓风魔剑")];
        r.被动倍率计算();
        const 技能状态& s = r.技能栏[位(job, "飓风魔剑")];
        EXPECT_EQ(s.攻击次数, 蓄力 ? 40 : 30);
        EXPECT_DOUBLE_EQ(s.基础, before.基础 * (1 + 0.03 * 层数));
        EXPECT_DOUBLE_EQ(s.成长, before.成长 * (1 + 0.03 * 层数));
        const double 奥义 = r.等效百分比(位(job, "魔剑奥义"));
        ASSERT_GT(奥义, 0);
        double third = 层数 * 奥义;
        if (元素 == 3) third += 10 * (0.09 + s.等级 / 100.0) * 奥义;
        EXPECT_DOUBLE_EQ(s.基础3, third);
        EXPECT_EQ(s.成长3, 0);
        EXPECT_EQ(s.攻击次数3, 1);
        // The second component (the closing cut) stays as declared.
        EXPECT_EQ(s.基础2, before.基础2);
        EXPECT_EQ(s.攻击次数2, before.攻击次数2);
      }
    }
  }
}

TEST(极诣驭剑士, SwordArrayBurstsAtOnceOrNot) {
  const 职业定义& job = 职业("极诣驭剑士");
  double pct[2];
  for (int 瞬爆 : {0, 1}) {
    角色属性 r = 基础记录(job);
    r.职业字段[瞬爆字段] = 瞬爆;
    r.被动倍率计算();
    const 技能状态& s = r.技能栏[位(job, "破剑阵")];
    EXPECT_EQ(s.攻击次数, 瞬爆 ? 1 : 0);
    EXPECT_EQ(s.攻击次数2, 瞬爆 ? 0 : 1);
    pct[瞬爆] = r.等效百分比(位(job, "破剑阵"));
  }
  const 技能状态& d = job.技能列表[位(job, "破剑阵")].初值;
  const int L = job.技能列表[位(job, "破剑阵")].基础等级;
  EXPECT_EQ(pct[1], std::trunc(d.基础 + d.成长 * L));
  EXPECT_EQ(pct[0], std::trunc(d.基础2 + d.成长2 * L));
}

TEST(极诣驭剑士, IceTripleSlashBonusOnlyWithTheIceSword) {
  const 职业定义& job = 职业("极诣驭剑士");
  const struct {
    int 元素, 百分比;
    double ratio;
  } cases[] = {{1, 12, 1.12}, {1, 0, 1.0}, {1, 29, 1.29}, {0, 12, 1.0}, {3, 29, 1.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.元素) + " " + std::to_string(c.百分比));
    角色属性 prepared = 基础记录(job);
    prepared.职业字段[元素字段] = c.元素;
    prepared.职业字段[三绝斩字段] = c.百分比;
    prepared.时间输入 = 20;
    for (int p = 0; p < prepared.技能数; ++p)
      if (prepared.定义(p).是否有伤害) prepared.技能栏[p].次数输入 = -1;
    // Two calculations from the same prepared record: the bonus acts once in each.
    std::vector<double> a, b;
    角色属性 r1 = prepared, r2 = prepared;
    r1.伤害计算(1, &a);
    r2.伤害计算(1, &b);
    EXPECT_EQ(a, b);
    EXPECT_NEAR(r1.技能栏[位(job, "瞬影三绝斩")].被动倍率 / r1.技能栏[位(job, "三段斩")].被动倍率,
                c.ratio, 1e-12);
  }
}

TEST(极诣驭剑士, DisplayedAttackTakes帝皇盟约TruncatedBeforeTheMastery) {
  const 职业定义& job = 职业("极诣驭剑士");
  for (double atk : {1234.0, 2875.5, 3001.0}) {
    SCOPED_TRACE(atk);
    角色属性 r = 基础记录(job);
    r.物理攻击力 = atk;
    r.进图物理攻击力 = 211;
    r.百分比三攻 = 0.17;
    const double 帝皇 = 线性(1.22, r.技能栏[位(job, "帝皇盟约")].等级);
    const double 精通 = 线性(1.0, r.技能栏[位(job, "毁灭之巨剑精通")].等级);
    const double town = round_decimals(std::trunc(atk * 帝皇) * 精通, 3) * (r.站街力量() / 250 + 1);
    EXPECT_DOUBLE_EQ(r.站街物理攻击力(), town);
    const double v = (atk + 211) * 1.17;
    const double panel = round_decimals(std::trunc(v * 帝皇) * 精通, 8) * (r.面板力量() / 250 + 1);
    EXPECT_DOUBLE_EQ(r.面板物理攻击力(), panel);
  }
  // The truncation is what sets it apart from the plain product of the display multipliers.
  角色属性 r = 基础记录(job);
  r.物理攻击力 = 1234.0;
  EXPECT_LT(r.站街物理攻击力(), 共享::站街物理攻击力(r));
}

TEST(极诣驭剑士, WindowInputsAndTheirDefaults) {
  const 职业定义& job = 职业("极诣驭剑士");
  ASSERT_EQ(job.窗口输入列表.size(), 5u);
  EXPECT_EQ(job.窗口输入列表[0].选项, (std::vector<std::string>{"魔剑降临：火", "魔剑降临：冰",
                                                                "魔剑降临：光", "魔剑降临：暗"}));
  const auto& stacks = job.窗口输入列表[1].选项;
  ASSERT_EQ(stacks.size(), 6u);
  EXPECT_EQ(stacks.front(), "魔剑堆：0层");
  EXPECT_EQ(stacks.back(), "魔剑堆：5层");
  const auto& ice = job.窗口输入列表[2].选项;
  ASSERT_EQ(ice.size(), 30u);
  EXPECT_EQ(ice.front(), "冰三绝斩：0%");
  EXPECT_EQ(ice.back(), "冰三绝斩：29%");
  EXPECT_EQ(job.窗口输入列表[3].名称, "破剑阵瞬爆");
  EXPECT_EQ(job.窗口输入列表[4].名称, "飓风魔剑蓄力");

  设置::设置模型 m = 设置::初始模型(job, 目录());
  EXPECT_EQ(字段(job, m), (std::vector<double>{1, 1, 0, 0, 0}));  // 冰, one stack
  for (const char* in : {"魔剑降临选择=魔剑降临：暗", "魔剑堆选择=魔剑堆：5层",
                         "冰三绝斩选择=冰三绝斩：29%", "破剑阵瞬爆=1", "飓风魔剑蓄力=1"})
    EXPECT_FALSE(设置::设置职业输入(m, job, in).has_value()) << in;
  EXPECT_EQ(字段(job, m), (std::vector<double>{3, 5, 29, 1, 1}));
  EXPECT_TRUE(设置::设置职业输入(m, job, "魔剑堆选择=魔剑堆：6层").has_value());
}

// --- 极诣鬼泣 ---

TEST(极诣鬼泣, DirectReleaseSwitchesBladeArrayToItsBlast) {
  const 职业定义& job = 职业("极诣鬼泣");
  const int p = 位(job, "幽魂之布雷德");
  const 技能状态& d = job.技能列表[p].初值;
  const int L = job.技能列表[p].基础等级;
  const struct {
    int 解放;
    double hits1, hits2, pct;
  } cases[] = {{0, d.攻击次数, 0, std::trunc(d.攻击次数 * (d.基础 + d.成长 * L))},
               {1, 0, 1, std::trunc(d.基础2 + d.成长2 * L)}};
  for (const auto& c : cases) {
    角色属性 r = 基础记录(job);
    r.职业字段[0] = c.解放;
    r.被动倍率计算();
    EXPECT_EQ(r.技能栏[p].攻击次数, c.hits1) << c.解放;
    EXPECT_EQ(r.技能栏[p].攻击次数2, c.hits2) << c.解放;
    EXPECT_EQ(r.等效百分比(p), c.pct) << c.解放;
  }
  // The check box writes that field.
  设置::设置模型 m = 设置::初始模型(job, 目录());
  EXPECT_EQ(字段(job, m), std::vector<double>{0});
  ASSERT_FALSE(设置::设置职业输入(m, job, "刀阵：直接解放", "1").has_value());
  EXPECT_EQ(字段(job, m), std::vector<double>{1});
}

TEST(极诣鬼泣, DarkMoonGrantsDarkStrengthInDungeonAndTown) {
  const 职业定义& job = 职业("极诣鬼泣");
  for (int L : {0, 1, 10, 20}) {
    SCOPED_TRACE(L);
    角色属性 r = 基础记录(job);
    设等级(r, job, "暗月降临", L);
    const double grant = L == 0 ? 0 : 10 + 4 * L;
    const 角色属性 town = 设置::站街计算(r, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, {});
    EXPECT_EQ(town.暗属性强化, 13 + grant);
    EXPECT_EQ(town.火属性强化, 13);
    r.伤害指数计算();
    EXPECT_EQ(r.暗属性强化, 13 + grant);
    EXPECT_EQ(r.光属性强化, 13);
  }
}

TEST(极诣鬼泣, KallaBurnAndSwordFollowKallasLevelAndTP) {
  const 职业定义& job = 职业("极诣鬼泣");
  const std::pair<int, int> cases[] = {{30, 5}, {0, 7}, {60, 0}};
  for (auto [lv, tp] : cases) {
    角色属性 r = 基础记录(job);
    设等级(r, job, "冥炎之卡洛", lv, tp);
    r.伤害指数计算();
    for (const char* sub : {"冥炎之卡洛(灼烧)", "冥炎剑"}) {
      EXPECT_EQ(r.技能栏[位(job, sub)].等级, lv) << sub;
      EXPECT_EQ(r.技能栏[位(job, sub)].TP等级, tp) << sub;
    }
    if (lv == 0) {
      EXPECT_EQ(r.等效百分比(位(job, "冥炎剑")), 0);
    }
  }
}

TEST(极诣鬼泣, GhostSlashGrowsWith噬灵鬼斩) {
  const 职业定义& job = 职业("极诣鬼泣");
  const int p = 位(job, "鬼斩");
  const 技能状态& d = job.技能列表[p].初值;
  for (int L : {0, 10, 20}) {
    SCOPED_TRACE(L);
    角色属性 r = 基础记录(job);
    设等级(r, job, "噬灵鬼斩", L);
    r.伤害指数计算();
    EXPECT_DOUBLE_EQ(r.技能栏[p].基础, d.基础 + 900);
    EXPECT_DOUBLE_EQ(r.技能栏[p].成长, d.成长 + 109 * 线性(1.1, L));
  }
}

TEST(极诣鬼泣, WeaponMasteryCountsWithItsOwnWeapon) {
  const 职业定义& job = 职业("极诣鬼泣");
  for (const char* weapon : {"太刀", "短剑"}) {
    角色属性 r = 基础记录(job);
    r.武器类型 = static_cast<std::int16_t>(武器类型序号(weapon));
    for (const char* mastery : {"太刀精通", "短剑精通"}) {
      const int q = 位(job, mastery);
      const 技能定义& d = job.技能列表[q];
      const double want = std::string(mastery).rfind(weapon, 0) == 0 ? 线性(1.0, 10) : 1.0;
      EXPECT_EQ(d.加成倍率[0](r, d, r.技能栏[q], r.武器类型), want) << weapon << mastery;
    }
  }
}

// --- 极诣阿修罗 ---

TEST(极诣阿修罗, WaveEyeStrikesAndLightningRodsFollowTheirSources) {
  const 职业定义& job = 职业("极诣阿修罗");
  EXPECT_EQ(job.技能列表[job.一觉序号].名称, "天雷·降魔杵");
  EXPECT_EQ(job.技能列表[job.二觉序号].名称, "暗天波动眼");
  角色属性 r = 基础记录(job);
  设等级(r, job, "暗天波动眼", 7);
  设等级(r, job, "地裂·波动剑", 46, 3);
  设等级(r, job, "冰刃·波动剑", 43, 5);
  设等级(r, job, "爆炎·波动剑", 38, 6);
  设等级(r, job, "天雷·降魔杵", 20);
  r.伤害指数计算();
  const struct {
    const char* 名称;
    int 等级, TP;
  } want[] = {{"波动剑·光翼", 7, 3},
              {"波动眼·天照", 7, 0},
              {"波动剑·闪枪", 7, 5},
              {"波动剑·刺轮", 7, 6},
              {"天雷·降魔杵(雷针)", 20, 0}};
  for (const auto& w : want) {
    EXPECT_EQ(r.技能栏[位(job, w.名称)].等级, w.等级) << w.名称;
    EXPECT_EQ(r.技能栏[位(job, w.名称)].TP等级, w.TP) << w.名称;
  }
}

TEST(极诣阿修罗, AWaveSwordsTPRaisesItsStrikeDamage) {
  const 职业定义& job = 职业("极诣阿修罗");
  double per_cast[2];
  for (int tp : {0, 7}) {
    角色属性 r = 基础记录(job);
    设等级(r, job, "爆炎·波动剑", 43, tp);
    r.时间输入 = 20;
    r.技能栏[位(job, "波动剑·刺轮")].次数输入 = 1;
    std::vector<double> detail;
    r.伤害计算(1, &detail);
    per_cast[tp ? 1 : 0] = detail.at(4 * 位(job, "波动剑·刺轮") + 2);
  }
  ASSERT_GT(per_cast[0], 0);
  EXPECT_NEAR(per_cast[1] / per_cast[0], 1.7, 1e-3);
  // Unlearned, the wave eye brings no strikes at all.
  角色属性 r = 基础记录(job);
  设等级(r, job, "暗天波动眼", 0);
  r.时间输入 = 20;
  r.技能栏[位(job, "波动剑·光翼")].次数输入 = -1;
  std::vector<double> detail;
  r.伤害计算(1, &detail);
  EXPECT_EQ(detail.at(4 * 位(job, "波动剑·光翼") + 1), 0);
}

}  // namespace
}  // namespace ostwyn
