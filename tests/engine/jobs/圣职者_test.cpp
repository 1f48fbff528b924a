// The male priest jobs: 战斗神思者/战斗垂迹圣骑士, 正义仲裁者/蓝拳圣使, 真龙星君/垂迹驱魔师 and
// 永生者/复仇者. Each mechanic is checked on the figure it changes, in both versions of a job
// where they share it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/装备.h"
#include "model/职业.h"
#include "jobs/职业库.h"
#include "model/装备函数.h"
#include "model/角色属性.h"
#include "settings/职业输入.h"
#include "settings/设置文件.h"
#include "settings/设置模型.h"
#include "settings/输入收集.h"

namespace ostwyn {
namespace {

const 职业定义& 职业(const std::string& name) {
  const 职业定义* job = 查找职业(name);
  if (!job) throw std::runtime_error(name + " not in the job table");
  return *job;
}

int 位置(const 职业定义& job, const std::string& skill) {
  const int p = job.查找(skill);
  if (p < 0) throw std::runtime_error(job.职业名称 + " has no skill " + skill);
  return p;
}

// A fresh record with every skill at its base level and TP 0.
角色属性 基础记录(const 职业定义& job) {
  角色属性 r = job.新记录();
  for (int p = 0; p < r.技能数; ++p)
    r.技能栏[p].等级 = static_cast<std::int16_t>(r.定义(p).基础等级);
  return r;
}

// The window's model right after construction, with every skill at its base level (the level
// adjustment "0") as a player leaves it.
设置::设置模型 窗口模型(const 职业定义& job) {
  设置::设置模型 m = 设置::初始模型(job, 目录());
  for (int k = 0; k < static_cast<int>(job.技能列表.size()); ++k) {
    const auto items = 设置::等级调整项(job, k);
    m.等级调整[k] = static_cast<int>(std::find(items.begin(), items.end(), "0") - items.begin());
  }
  return m;
}

技能状态& 技能(角色属性& r, const std::string& skill) { return r.技能栏[位置(*r.job, skill)]; }

// The factor the job's passive step gives `skill` beyond what every damage skill gets (the
// ["所有"] passives), measured against `reference`.
double 额外倍率(角色属性& r, const std::string& skill, const std::string& reference) {
  return 技能(r, skill).被动倍率 / 技能(r, reference).被动倍率;
}

// --- 战斗神思者 / 战斗垂迹圣骑士 ---

TEST(圣职者, 落凤锤TakesTheWeightOf神罚之锤) {
  struct Case {
    const char* 职业;
    int 神罚之锤等级, 落凤锤等级;
    double 基础;
  } cases[] = {
      {"战斗神思者", 41, 41, 4552.2 + 513.8 * 41},
      {"战斗神思者", 10, 41, 4552.2 + 513.8 * 10},
      {"战斗神思者", 41, 5, 4552.2 + 513.8 * 41},  // its own level does not count
      {"战斗垂迹圣骑士", 41, 41, (4552.2 + 513.8 * 41) * 1.05},
      {"战斗垂迹圣骑士", 20, 60, (4552.2 + 513.8 * 20) * 1.05},
      {"战斗垂迹圣骑士", 0, 41, 4552.2 * 1.05},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.职业) + " 神罚之锤 Lv" + std::to_string(c.神罚之锤等级));
    角色属性 r = 基础记录(职业(c.职业));
    技能(r, "神罚之锤").等级 = static_cast<std::int16_t>(c.神罚之锤等级);
    技能(r, "落凤锤").等级 = static_cast<std::int16_t>(c.落凤锤等级);
    r.被动倍率计算();
    EXPECT_DOUBLE_EQ(技能(r, "落凤锤").基础, c.基础);
    EXPECT_EQ(技能(r, "落凤锤").成长, 0.0);
    EXPECT_EQ(r.等效百分比(位置(*r.job, "落凤锤")), std::trunc(c.基础));
  }
}

// 战斗神思者: 空斩打 loses the factors of 卓越之力 and 超卓之心 and gains 267 × their product.
TEST(圣职者, 神思者空斩打TradesTheLevel95FactorsForAFlatAddition) {
  struct Case {
    int 卓越之力, 超卓之心;
    double 乘积;
  } cases[] = {{4, 1, 1.16 * 1.05}, {0, 1, 1.05}, {10, 11, 1.28 * 1.25}, {0, 0, 1.0}};
  const 职业定义& job = 职业("战斗神思者");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.卓越之力) + "/" + std::to_string(c.超卓之心));
    角色属性 r = 基础记录(job);
    技能(r, "卓越之力").等级 = static_cast<std::int16_t>(c.卓越之力);
    技能(r, "超卓之心").等级 = static_cast<std::int16_t>(c.超卓之心);
    const double 基础 = 技能(r, "空斩打").基础;
    r.被动倍率计算();
    EXPECT_NEAR(额外倍率(r, "空斩打", "圣光突击"), 1 / c.乘积, 1e-12);
    EXPECT_NEAR(技能(r, "空斩打").基础, 基础 + 267 * c.乘积, 1e-9);
  }
}

// 战斗垂迹圣骑士: 空斩打 × (1 + 0.1 × TP of 神罚之锤) / 神之代行者's factor, plus 454 with the
// reversed slash or 267 × that factor / (1 + 0.08 × its own TP).
TEST(圣职者, 垂迹圣骑士空斩打FollowsTheReversedSlash) {
  struct Case {
    bool 反身;
    int 空斩打TP, 神罚之锤TP, 神之代行者;
    double 倍率, 加算;
  } cases[] = {
      {false, 0, 0, 4, 1 / 1.26, 267 * 1.26}, {false, 5, 7, 4, 1.7 / 1.26, 267 * 1.26 / 1.4},
      {true, 5, 3, 4, 1.3 / 1.26, 454},       {true, 0, 0, 0, 1.0, 454},
      {false, 2, 0, 0, 1.0, 267 / 1.16},
  };
  const 职业定义& job = 职业("战斗垂迹圣骑士");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.反身 ? "反身 " : "") + "TP " + std::to_string(c.空斩打TP) + "/" +
                 std::to_string(c.神罚之锤TP) + " 神之代行者 Lv" + std::to_string(c.神之代行者));
    角色属性 r = 基础记录(job);
    r.职业字段[0] = c.反身 ? 1 : 0;
    技能(r, "空斩打").TP等级 = static_cast<std::int16_t>(c.空斩打TP);
    技能(r, "神罚之锤").TP等级 = static_cast<std::int16_t>(c.神罚之锤TP);
    技能(r, "神之代行者").等级 = static_cast<std::int16_t>(c.神之代行者);
    const double 基础 = 技能(r, "空斩打").基础;
    r.被动倍率计算();
    EXPECT_NEAR(额外倍率(r, "空斩打", "圣光突击"), c.倍率, 1e-12);
    EXPECT_NEAR(技能(r, "空斩打").基础, 基础 + c.加算, 1e-9);
  }
}

// The check box reaches the calculation: only 空斩打's damage changes.
TEST(圣职者, 反身空斩打CheckBoxChangesOnly空斩打) {
  const 职业定义& job = 职业("战斗垂迹圣骑士");
  const int p = 位置(job, "空斩打");
  std::vector<double> detail[2];
  double 空斩打等级 = 0, 神之代行者等级 = 0;
  for (int on : {0, 1}) {
    设置::设置模型 m = 窗口模型(job);
    ASSERT_EQ(设置::设置职业输入(m, job, "反身空斩打", on ? "1" : "0"), std::nullopt);
    角色属性 r = job.新记录();
    设置::输入属性(m, r);
    EXPECT_EQ(r.职业字段[0], on);
    r.时间输入 = 20;
    r.伤害计算(1, &detail[on]);
    空斩打等级 = r.技能栏[p].等级;
    神之代行者等级 = 技能(r, "神之代行者").等级;
  }
  const 技能状态& d = job.技能列表[p].初值;
  const double f = 1.18 + 0.02 * 神之代行者等级;
  ASSERT_GT(detail[0][4 * p + 2], 0);
  EXPECT_NEAR(detail[1][4 * p + 2] / detail[0][4 * p + 2],
              (d.基础 + 454 + d.成长 * 空斩打等级) / (d.基础 + 267 * f + d.成长 * 空斩打等级),
              1e-3);
  for (int q = 0; q < static_cast<int>(job.技能列表.size()); ++q) {
    if (q == p) continue;
    EXPECT_DOUBLE_EQ(detail[1][4 * q + 1], detail[0][4 * q + 1]) << job.技能列表[q].名称;
  }
}

TEST(圣职者, 神思者RunesGoOnSkillsLearnedUpToLevel75) {
  struct Case {
    const char* 职业;
    const char* 技能;
    bool 可选;
  } cases[] = {
      {"战斗神思者", "十字审判", true},     {"战斗神思者", "光之神罚", false},
      {"战斗神思者", "光明惩戒", true},     {"战斗神思者", "空斩打", false},
      {"战斗垂迹圣骑士", "光之神罚", true}, {"战斗垂迹圣骑士", "十字审判", true},
      {"战斗神思者", "天启之珠", false},
  };
  for (const auto& c : cases) {
    const auto& runes = 职业(c.职业).符文选项;
    EXPECT_EQ(std::find(runes.begin(), runes.end(), c.技能) != runes.end(), c.可选)
        << c.职业 << " " << c.技能;
  }
}

// --- 正义仲裁者 / 蓝拳圣使 ---

TEST(圣职者, 神圣反击Lands俯冲腹拳) {
  struct Case {
    int 等级, TP, 反击等级;
  } cases[] = {{46, 0, 43}, {46, 7, 43}, {20, 3, 43}, {46, 0, 1}, {0, 5, 43}};
  for (const char* name : {"正义仲裁者", "蓝拳圣使"}) {
    const 职业定义& job = 职业(name);
    const 技能状态& b0 = job.技能列表[位置(job, "俯冲腹拳")].初值;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(name) + " 俯冲腹拳 Lv" + std::to_string(c.等级) + " TP" +
                   std::to_string(c.TP));
      角色属性 r = 基础记录(job);
      技能(r, "俯冲腹拳").等级 = static_cast<std::int16_t>(c.等级);
      技能(r, "俯冲腹拳").TP等级 = static_cast<std::int16_t>(c.TP);
      技能(r, "神圣反击").等级 = static_cast<std::int16_t>(c.反击等级);
      r.被动倍率计算();
      const double want = (b0.基础 * 1.1 + c.等级 * b0.成长 * 1.1 * (1 + 0.1 * c.TP)) * 0.8;
      EXPECT_DOUBLE_EQ(技能(r, "神圣反击").基础, want);
      EXPECT_EQ(技能(r, "神圣反击").成长, 0.0);
      EXPECT_EQ(r.等效百分比(位置(job, "神圣反击")), std::trunc(want));
    }
  }
}

// 刺拳猛击's TP adds a jab per level and 10 % per level to the straight and the hook; the skill's
// own TP growth is 0, so the TP is counted once.
TEST(圣职者, 刺拳猛击TPCountsInJabs) {
  for (const char* name : {"正义仲裁者", "蓝拳圣使"}) {
    const 职业定义& job = 职业(name);
    const int p = 位置(job, "刺拳猛击");
    const 技能状态& d = job.技能列表[p].初值;
    for (int tp : {0, 1, 3, 5}) {
      SCOPED_TRACE(std::string(name) + " TP" + std::to_string(tp));
      角色属性 r = 基础记录(job);
      r.技能栏[p].TP等级 = static_cast<std::int16_t>(tp);
      r.被动倍率计算();
      const 技能状态& s = r.技能栏[p];
      const int L = s.等级;
      const double f = 1 + 0.1 * tp;
      EXPECT_EQ(s.攻击次数, d.攻击次数 + tp);
      EXPECT_DOUBLE_EQ(s.基础2, d.基础2 * f);
      EXPECT_DOUBLE_EQ(s.成长3, d.成长3 * f);
      const double want = (d.攻击次数 + tp) * (d.基础 + d.成长 * L) + f * (d.基础2 + d.成长2 * L) +
                          f * (d.基础3 + d.成长3 * L);
      EXPECT_NEAR(r.等效百分比(p), std::trunc(want), 1.0);
    }
  }
}

// --- 真龙星君 / 垂迹驱魔师 ---

struct 力法 {
  const char* 名称;
  DamageType 伤害类型;
  const char* 防具;
  bool 力量, 智力;
};
constexpr 力法 k力法[] = {
    {"板甲力驱", DamageType::物理百分比, "板甲", true, false},
    {"重甲力驱", DamageType::物理百分比, "重甲", true, false},
    {"布甲法驱", DamageType::魔法百分比, "布甲", false, true},
};

// Every calculation takes damage type, armour and mastery from the list, through input collection.
TEST(圣职者, 力法及精通SetsDamageTypeArmourAndMasteryOnEveryCalculation) {
  for (const char* name : {"真龙星君", "垂迹驱魔师"}) {
    const 职业定义& job = 职业(name);
    EXPECT_TRUE(job.伤害类型选择.empty());
    EXPECT_EQ(job.防具类型, "");
    EXPECT_TRUE(job.防具精通属性.empty());
    设置::设置模型 m = 窗口模型(job);
    // One model through all modes and back: each calculation starts from a fresh record.
    for (const 力法& mode : {k力法[0], k力法[2], k力法[1], k力法[2], k力法[0]}) {
      SCOPED_TRACE(std::string(name) + " " + mode.名称);
      ASSERT_EQ(设置::设置职业输入(m, job, "力法及精通", mode.名称), std::nullopt);
      角色属性 r = job.新记录();
      设置::输入属性(m, r);
      EXPECT_EQ(r.伤害类型, mode.伤害类型);
      EXPECT_EQ(r.防具类型, 防具类型序号(mode.防具));
      EXPECT_EQ(r.精通力量, mode.力量);
      EXPECT_EQ(r.精通智力, mode.智力);
      // The damage index reads the mode's stat and no other.
      auto index = [&](double 力量, double 智力) {
        角色属性 c = r;
        c.力量 += 力量;
        c.智力 += 智力;
        c.伤害指数计算();
        return c.伤害指数;
      };
      const double base = index(0, 0);
      EXPECT_EQ(index(500, 0) > base, mode.力量);
      EXPECT_EQ(index(0, 500) > base, mode.智力);
    }
  }
}

// The physical modes use the second component of the awakenings with two forms.
TEST(圣职者, 物理ModesUseTheSecondFormOfTheAwakenings) {
  struct Case {
    const char* 职业;
    const char* 技能;
  } cases[] = {
      {"真龙星君", "真龙焚天"}, {"垂迹驱魔师", "真龙焚天"}, {"垂迹驱魔师", "式神合击：灭"}};
  for (const auto& c : cases) {
    const 职业定义& job = 职业(c.职业);
    const int p = 位置(job, c.技能);
    const 技能状态& d = job.技能列表[p].初值;
    for (int mode = 0; mode < 3; ++mode) {
      SCOPED_TRACE(std::string(c.职业) + " " + c.技能 + " " + k力法[mode].名称);
      角色属性 r = 基础记录(job);
      r.职业字段[0] = mode;
      r.被动倍率计算();
      const int L = r.技能栏[p].等级;
      const double first = d.基础 + d.成长 * L, second = d.基础2 + d.成长2 * L;
      ASSERT_NE(std::trunc(first), std::trunc(second));
      EXPECT_EQ(r.等效百分比(p), std::trunc(mode == 2 ? first : second));
    }
  }
}

// A learned 潜龙 builds up the basic attack chain; 无双击 is always × 1.2.
TEST(圣职者, 潜龙StrengthensTheBasicAttackChain) {
  struct Case {
    int 潜龙, 普通攻击TP;
    bool 反身;
  } cases[] = {{10, 0, false}, {10, 3, true}, {20, 5, false}, {1, 0, true}, {0, 5, true}};
  for (const char* name : {"真龙星君", "垂迹驱魔师"}) {
    const 职业定义& job = 职业(name);
    auto 初值 = [&](const char* skill) { return job.技能列表[位置(job, skill)].初值; };
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(name) + " 潜龙 Lv" + std::to_string(c.潜龙) + " TP" +
                   std::to_string(c.普通攻击TP) + (c.反身 ? " 反身" : ""));
      角色属性 r = 基础记录(job);
      技能(r, "潜龙").等级 = static_cast<std::int16_t>(c.潜龙);
      技能(r, "普通攻击").TP等级 = static_cast<std::int16_t>(c.普通攻击TP);
      r.职业字段[1] = c.反身 ? 1 : 0;
      r.被动倍率计算();
      const double L = c.潜龙;
      const bool on = c.潜龙 > 0;
      const 技能状态& a = 技能(r, "普通攻击");
      EXPECT_DOUBLE_EQ(a.基础, 初值("普通攻击").基础 + (on ? 200 : 0));
      EXPECT_DOUBLE_EQ(a.基础2, 初值("普通攻击").基础2 * (on ? 1.56 + 0.04 * L : 1));
      const 技能状态& w = 技能(r, "巨旋风");
      EXPECT_DOUBLE_EQ(w.成长, 初值("巨旋风").成长 * (on ? 1.23 + 0.02 * L : 1));
      EXPECT_DOUBLE_EQ(w.基础2, 初值("巨旋风").基础2 * (on ? 1.36 + 0.04 * L : 1));
      EXPECT_DOUBLE_EQ(w.攻击次数3, 初值("巨旋风").攻击次数3 + (on ? 1.3 + 0.05 * L : 0));
      EXPECT_EQ(技能(r, "疾风旋空破").攻击次数, 初值("疾风旋空破").攻击次数 + (on ? 2 : 0));
      const double slash =
          !on ? 1.0 : (1 + 0.1 * c.普通攻击TP) * (c.反身 ? 2.92 + 0.08 * L : 1.96 + 0.04 * L);
      EXPECT_NEAR(额外倍率(r, "空斩打", "破魔符"), slash, 1e-12);
      EXPECT_NEAR(额外倍率(r, "无双击", "破魔符"), 1.2, 1e-12);
    }
  }
}

// --- 永生者 / 复仇者 ---

TEST(圣职者, 审判TakesTheLevelOf末日审判者) {
  for (const char* name : {"永生者", "复仇者"}) {
    const 职业定义& job = 职业(name);
    EXPECT_EQ(job.技能列表[job.一觉序号].名称, "魔化：末日审判者") << name;
    for (int lv : {12, 15, 1, 0}) {
      SCOPED_TRACE(std::string(name) + " Lv" + std::to_string(lv));
      角色属性 r = 基础记录(job);
      技能(r, "魔化：末日审判者").等级 = static_cast<std::int16_t>(lv);
      技能(r, "审判").等级 = 3;
      r.被动倍率计算();
      EXPECT_EQ(技能(r, "审判").等级, lv);
      const 技能状态& d = job.技能列表[位置(job, "审判")].初值;
      EXPECT_EQ(r.等效百分比(位置(job, "审判")),
                lv == 0 ? 0 : std::trunc(d.攻击次数 * (d.基础 + d.成长 * lv)));
    }
  }
}

// The scythe 异教主的审判 raises 审判 by 30 % in both versions and nothing else's own multiplier.
TEST(圣职者, 异教主的审判Raises审判) {
  const 装备目录& cat = 目录();
  const auto it = cat.装备序号.find("异教主的审判");
  ASSERT_NE(it, cat.装备序号.end());
  const 装备& weapon = cat[it->second];
  ASSERT_NE(weapon.城镇属性, nullptr);
  for (const char* name : {"永生者", "复仇者"}) {
    const 职业定义& job = 职业(name);
    角色属性 r = 基础记录(job);
    weapon.城镇属性(r, weapon);
    for (int p = 0; p < r.技能数; ++p)
      EXPECT_DOUBLE_EQ(r.技能栏[p].倍率, job.技能列表[p].名称 == "审判" ? 1.3 : 1.0)
          << name << " " << job.技能列表[p].名称;
  }
}

// --- settings of the jobs whose damage type list is empty ---

// The window keeps -1 in the empty damage-type list and the shipped files 0: both load; any
// other value is a bad file.
TEST(圣职者, AnEmptyDamageTypeListLoadsItsStoredChoice) {
  const 职业定义& job = 职业("真龙星君");
  const 装备目录& cat = 目录();
  const auto dir = std::filesystem::path(::testing::TempDir()) / "ostwyn_圣职者_设置";
  std::filesystem::create_directories(dir);
  const std::pair<int, bool> cases[] = {{-1, true}, {0, true}, {1, false}};
  for (auto [stored, loads] : cases) {
    SCOPED_TRACE(stored);
    设置::设置模型 m = 设置::初始模型(job, cat);
    m.装备打造选项[36] = 6;
    m.装备打造选项[37] = stored;
    ASSERT_TRUE(设置::保存配置(m, job, cat, dir).empty());
    设置::设置模型 back = 设置::初始模型(job, cat);
    const auto rep = 设置::载入配置(back, job, cat, dir);
    const bool equ1_failed =
        std::any_of(rep.失败.begin(), rep.失败.end(),
                    [](const 设置::文件失败& f) { return f.文件 == "equ1.ini"; });
    EXPECT_EQ(!equ1_failed, loads);
    EXPECT_EQ(back.装备打造选项[36], 6);  // the lines before it are read either way
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ostwyn
