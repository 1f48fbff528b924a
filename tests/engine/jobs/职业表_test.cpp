// Every job module against the job catalogue: base values, skill counts and their split,
// talisman counts, the weapon cooldown factors, the third-awakening rule, the registry entry that
// opens it, and the rules every declaration must keep (base levels, talisman effects, inputs).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "common/图标字.h"
#include "jobs/registry.h"
#include "model/职业.h"
#include "jobs/职业库.h"
#include "model/装备函数.h"
#include "model/角色属性.h"

namespace ostwyn {
namespace {

struct 表行 {
  const char* 职业;
  int 注册序号;
  std::vector<std::string> 武器, 伤害类型;
  const char* 防具;  // "" where a window option sets it
  std::vector<std::string> 精通;
  double 主BUFF;
  double 力量, 智力;
  bool 远古记忆, 刀魂之卡赞;
  int 技能数, 伤害技能数, 护石数;
};

// The damage jobs' base values.
const std::vector<表行>& 基础值表() {
  static const std::vector<表行> rows = {
    {"不灭战神", 61, {"战戟"}, {"物理百分比"}, "重甲", {"力量"}, 1.8, 963, 788, false, false, 22, 14, 5},
    {"元素圣灵", 36, {"魔杖", "法杖"}, {"魔法百分比"}, "布甲", {"智力"}, 1.85, 832, 939, true, false, 22, 14, 5},
    {"刹那永恒", 32, {"魔杖", "法杖"}, {"魔法百分比"}, "皮甲", {"智力"}, 1.8, 774, 976, true, false, 24, 15, 5},
    {"圣武枪魂", 62, {"长枪"}, {"物理百分比"}, "轻甲", {"力量"}, 2.0, 920, 830, false, false, 22, 15, 5},
    {"垂迹驱魔师", 43, {"念珠", "战斧"}, {}, "", {}, 1.76, 906, 904, true, false, 32, 24, 5},
    {"复仇者", 44, {"镰刀"}, {"魔法百分比"}, "重甲", {"智力"}, 1.9, 793, 952, true, false, 23, 18, 5},
    {"大地女神", 56, {"巨剑"}, {"物理百分比"}, "板甲", {"力量"}, 2.03, 923, 827, false, false, 28, 22, 6},
    {"大将军", 24, {"手弩", "步枪"}, {"魔法百分比", "物理百分比"}, "皮甲", {"力量", "智力"}, 1.84, 893, 892, true, false, 23, 15, 5},
    {"屠戮之魂", 63, {"光枪"}, {"魔法百分比"}, "重甲", {"智力"}, 1.85, 775, 975, true, false, 25, 17, 5},
    {"巅峰狂徒", 68, {"重剑"}, {"物理百分比"}, "重甲", {"力量"}, 2.0, 937, 788, false, false, 22, 15, 5},
    {"幽影夜神", 64, {"暗矛"}, {"魔法百分比"}, "皮甲", {"智力"}, 1.93, 793, 963, true, false, 25, 17, 5},
    {"弑心镇魂者", 67, {"小太刀"}, {"物理百分比"}, "皮甲", {"力量"}, 2.0, 920, 830, false, false, 22, 15, 5},
    {"归元散打男", 12, {"拳套"}, {"物理百分比"}, "轻甲", {"力量"}, 2.04, 969, 0, false, false, 20, 16, 5},
    {"归元柔道家男", 14, {"臂铠", "手套", "东方棍", "爪"}, {"物理百分比"}, "轻甲", {"力量"}, 2.08, 929, 785, false, false, 24, 18, 5},
    {"归元气功师女", 16, {"手套"}, {"魔法百分比"}, "布甲", {"智力"}, 1.57, 799, 952, true, false, 23, 17, 5},
    {"归元气功师男", 11, {"手套"}, {"魔法百分比"}, "布甲", {"智力"}, 1.43, 940, 952, true, false, 25, 19, 3},
    {"归元街霸女", 18, {"爪"}, {"魔法百分比", "物理百分比"}, "重甲", {"力量", "智力"}, 9.5, 926, 909, true, false, 28, 20, 5},
    {"影舞者", 54, {"匕首"}, {"物理百分比"}, "皮甲", {"力量"}, 2.03, 969, 840, false, false, 24, 17, 6},
    {"忍者", 53, {"苦无"}, {"魔法百分比"}, "布甲", {"力量", "智力"}, 2.04, 884, 968, true, false, 27, 19, 5},
    {"念帝", 16, {"手套"}, {"魔法百分比"}, "布甲", {"智力"}, 1.57, 799, 952, true, false, 23, 15, 5},
    {"战斗垂迹圣骑士", 41, {"镰刀", "念珠", "战斧", "十字架"}, {"魔法固伤"}, "板甲", {"智力"}, 1.97, 793, 782, true, false, 25, 20, 5},
    {"战斗法师", 38, {"矛", "棍棒"}, {"物理百分比", "魔法百分比"}, "皮甲", {"力量", "智力"}, 1.79, 909, 926, true, false, 27, 17, 6},
    {"战斗神思者", 41, {"镰刀", "念珠", "战斧", "十字架"}, {"魔法固伤"}, "板甲", {"智力"}, 1.97, 793, 782, true, false, 25, 18, 5},
    {"掠天之翼", 21, {"左轮枪"}, {"物理百分比"}, "皮甲", {"力量"}, 2.25, 961, 790, false, false, 20, 13, 5},
    {"救世主", 49, {"镰刀"}, {"魔法百分比"}, "重甲", {"智力"}, 2.01, 793, 952, true, false, 25, 18, 5},
    {"月蚀", 37, {"法杖", "魔杖"}, {"魔法百分比"}, "布甲", {"智力"}, 1.79, 807, 952, true, false, 29, 18, 4},
    {"未来开拓者", 69, {"源力剑"}, {"魔法百分比"}, "布甲", {"智力"}, 2.0, 793, 958, true, false, 24, 17, 5},
    {"机械之灵", 28, {"自动手枪"}, {"魔法百分比"}, "布甲", {"智力"}, 1.85, 811, 960, true, false, 26, 19, 6},
    {"机械元首", 23, {"自动手枪"}, {"魔法百分比"}, "布甲", {"智力"}, 1.85, 811, 960, true, false, 26, 18, 6},
    {"极武圣", 17, {"拳套"}, {"物理百分比"}, "轻甲", {"力量"}, 2.13, 969, 782, false, false, 22, 13, 5},
    {"极诣剑影", 5, {"太刀"}, {"物理百分比"}, "皮甲", {"力量"}, 2.0, 923, 827, false, false, 23, 18, 5},
    {"极诣剑魂", 1, {"光剑", "巨剑", "钝器", "太刀", "短剑"}, {"物理百分比"}, "轻甲", {"力量"}, 1.82, 923, 827, false, true, 34, 19, 5},
    {"极诣契魔者", 8, {"巨剑", "钝器", "太刀", "短剑"}, {"物理百分比"}, "重甲", {"力量"}, 2.0, 963, 788, false, false, 22, 17, 5},
    {"极诣弹药专家男", 24, {"手弩", "步枪"}, {"魔法百分比", "物理百分比"}, "皮甲", {"力量", "智力"}, 1.84, 893, 892, true, false, 23, 17, 5},
    {"极诣暗殿骑士", 7, {"太刀", "短剑", "巨剑", "钝器"}, {"魔法百分比"}, "板甲", {"智力"}, 1.65, 793, 958, true, false, 24, 19, 5},
    {"极诣机械师男", 23, {"自动手枪"}, {"魔法百分比"}, "布甲", {"智力"}, 1.85, 811, 960, true, false, 26, 20, 6},
    {"极诣枪炮师男", 22, {"手炮"}, {"物理百分比"}, "重甲", {"力量"}, 1.957, 961, 790, false, false, 23, 17, 5},
    {"极诣流浪武士", 9, {"光剑", "巨剑", "钝器", "太刀", "短剑"}, {"物理百分比"}, "皮甲", {"力量"}, 2.25, 963, 788, false, false, 22, 18, 5},
    {"极诣漫游枪手男", 21, {"左轮枪"}, {"物理百分比"}, "皮甲", {"力量"}, 2.25, 961, 790, false, false, 20, 15, 5},
    {"极诣狂战士", 3, {"太刀", "钝器", "巨剑", "短剑"}, {"物理固伤"}, "重甲", {"力量"}, 2.16, 966, 784, false, true, 22, 16, 5},
    {"极诣阿修罗", 4, {"太刀", "钝器", "巨剑", "短剑"}, {"魔法固伤"}, "板甲", {"智力"}, 1.59, 753, 997, true, true, 30, 25, 5},
    {"极诣驭剑士", 6, {"巨剑", "短剑", "太刀", "钝器"}, {"物理百分比"}, "轻甲", {"力量"}, 1.71, 920, 830, false, false, 25, 19, 5},
    {"极诣鬼泣", 2, {"太刀", "短剑"}, {"魔法百分比"}, "布甲", {"智力"}, 1.69, 923, 954, true, false, 30, 20, 5},
    {"正义仲裁者", 42, {"图腾", "战斧", "镰刀", "念珠", "十字架"}, {"物理百分比"}, "轻甲", {"力量"}, 1.99, 938, 816, false, false, 26, 19, 5},
    {"死灵术士", 52, {"匕首", "手杖"}, {"魔法百分比"}, "轻甲", {"智力"}, 2.14, 901, 951, true, false, 34, 25, 5},
    {"毁灭者", 22, {"手炮"}, {"物理百分比"}, "重甲", {"力量"}, 1.957, 961, 790, false, false, 23, 15, 5},
    {"毒神绝", 18, {"爪"}, {"魔法百分比", "物理百分比"}, "重甲", {"力量", "智力"}, 9.5, 926, 909, true, false, 28, 18, 5},
    {"永生者", 44, {"镰刀"}, {"魔法百分比"}, "重甲", {"智力"}, 1.9, 793, 952, true, false, 23, 16, 5},
    {"混沌行者", 35, {"扫把", "矛", "魔杖", "法杖", "棍棒"}, {"魔法固伤"}, "布甲", {"智力"}, 1.85, 774, 976, true, false, 24, 17, 5},
    {"混沌魔灵", 57, {"太刀", "钝器", "巨剑", "短剑"}, {"魔法固伤"}, "重甲", {"智力"}, 2, 798, 958, true, false, 32, 23, 5},
    {"湮灭之瞳", 31, {"魔杖", "法杖"}, {"魔法百分比"}, "布甲", {"智力"}, 2.07, 774, 976, true, false, 27, 18, 5},
    {"炎狱裁决者", 47, {"战斧"}, {"物理百分比"}, "重甲", {"力量"}, 1.93, 938, 782, false, false, 22, 16, 5},
    {"真龙星君", 43, {"念珠", "战斧"}, {}, "", {}, 1.76, 906, 904, true, false, 32, 22, 5},
    {"破晓女神", 58, {"钝器"}, {"物理百分比"}, "板甲", {"力量"}, 1.89, 923, 657, false, false, 23, 16, 5},
    {"神龙天女", 48, {"念珠"}, {"魔法百分比"}, "布甲", {"智力"}, 2.08, 793, 952, true, false, 25, 18, 5},
    {"绯红玫瑰", 26, {"左轮枪"}, {"物理百分比"}, "皮甲", {"力量"}, 2.25, 961, 790, false, false, 22, 15, 5},
    {"缔造者", 71, {"魔杖", "法杖", "棍棒", "矛", "扫把"}, {"魔法固伤"}, "板甲", {"智力"}, 1.66, 819, 926, true, false, 20, 13, 5},
    {"芙蕾雅", 29, {"手弩", "步枪"}, {"魔法固伤", "物理固伤"}, "皮甲", {"力量", "智力"}, 1.84, 893, 892, true, false, 23, 15, 5},
    {"蓝拳圣使", 42, {"图腾", "战斧", "镰刀", "念珠", "十字架"}, {"物理百分比"}, "轻甲", {"力量"}, 1.99, 938, 816, false, false, 26, 21, 5},
    {"铁血统帅", 66, {"长刀"}, {"物理百分比"}, "轻甲", {"力量"}, 1.85, 963, 788, false, false, 24, 17, 5},
    {"风暴骑兵", 27, {"手炮"}, {"物理百分比"}, "重甲", {"力量"}, 1.957, 961, 790, false, false, 23, 15, 5},
    {"风神", 34, {"棍棒"}, {"物理百分比"}, "皮甲", {"力量"}, 2.11, 944, 806, false, false, 23, 16, 5},
    {"魔道学者", 39, {"魔杖", "法杖", "棍棒", "矛", "扫把"}, {"魔法固伤"}, "皮甲", {"智力"}, 1.92, 867, 943, true, false, 25, 15, 5},
    {"黑暗武士", 72, {"光剑", "太刀", "巨剑", "短剑", "钝器"}, {"物理百分比", "魔法百分比"}, "轻甲", {"力量", "智力"}, 1.54, 906, 844, true, false, 44, 32, 5},
    {"龙神", 59, {"太刀", "钝器", "巨剑", "短剑"}, {"物理固伤"}, "轻甲", {"力量"}, 1.85, 923, 827, false, false, 28, 21, 6},
  };
  return rows;
}

// Weapon cooldown factors of the job-level active bases; jobs not listed use 1.0.
const std::map<std::string, std::map<std::string, double>>& 武器因子表() {
  static const std::map<std::string, std::map<std::string, double>> t = {
      {"复仇者", {{"镰刀", 0.95}}},
      {"大地女神", {{"巨剑", 1.0}}},
      {"巅峰狂徒", {{"重剑", 1.1}}},
      {"归元散打男", {{"拳套", 0.9 * 0.85}}},
      {"归元柔道家男", {{"臂铠", 1.1}, {"手套", 0.9}, {"东方棍", 1.0}, {"爪", 1.0}}},
      {"归元气功师女", {{"手套", 1.05}}},
      {"归元气功师男", {{"手套", 1.05}}},
      {"念帝", {{"手套", 1.05}}},
      {"战斗法师", {{"矛", 1.05}, {"棍棒", 0.95}}},
      {"月蚀", {{"法杖", 1.1}, {"魔杖", 1.0}}},
      {"刹那永恒", {{"魔杖", 1.0}, {"法杖", 1.1}}},
      {"湮灭之瞳", {{"魔杖", 1.0}, {"法杖", 1.1}}},
      {"未来开拓者", {{"源力剑", 1.05}}},
      {"极诣剑影", {{"太刀", 0.95}}},
      {"极诣剑魂", {{"巨剑", 1.1}, {"太刀", 0.95}, {"钝器", 1.05}, {"短剑", 1.0}, {"光剑", 0.9}}},
      {"极诣契魔者", {{"巨剑", 1.1}, {"太刀", 0.95}, {"钝器", 1.05}, {"短剑", 1.0}}},
      {"极诣驭剑士", {{"巨剑", 1.1}, {"太刀", 0.95}, {"钝器", 1.05}, {"短剑", 1.0}}},
      {"极诣流浪武士",
       {{"巨剑", 1.1}, {"太刀", 0.95}, {"钝器", 1.05}, {"短剑", 1.0}, {"光剑", 0.81}}},
      {"极诣暗殿骑士", {{"太刀", 1}, {"短剑", 1.05}, {"钝器", 1}, {"巨剑", 1}}},
      {"极诣鬼泣", {{"太刀", 1.0}, {"短剑", 1.05}}},
      {"正义仲裁者", {{"图腾", 0.9}, {"镰刀", 0.95}, {"战斧", 1.1}, {"十字架", 1.0}, {"念珠", 0.95}}},
      {"蓝拳圣使", {{"图腾", 0.9}, {"镰刀", 0.95}, {"战斧", 1.1}, {"十字架", 1.0}, {"念珠", 0.95}}},
      {"死灵术士", {{"匕首", 0.95}, {"手杖", 1.1}}},
      {"炎狱裁决者", {{"战斧", 1.1}}},
      {"破晓女神", {{"钝器", 1.05}}},
      {"神龙天女", {{"念珠", 1.05}}},
      {"铁血统帅", {{"长刀", 1.05}}},
      {"风神", {{"棍棒", 1}}},
  };
  return t;
}

// The damage jobs whose level-100 skill deals damage.
const std::vector<std::string> k三觉有伤害 = {
    "垂迹驱魔师",   "复仇者",         "归元散打男",     "归元柔道家男", "归元气功师女",
    "归元气功师男", "归元街霸女",     "战斗垂迹圣骑士", "极诣剑影",     "极诣剑魂",
    "极诣契魔者",   "极诣弹药专家男", "极诣暗殿骑士",   "极诣机械师男", "极诣枪炮师男",
    "极诣流浪武士", "极诣漫游枪手男", "极诣狂战士",     "极诣阿修罗",   "极诣驭剑士",
    "极诣鬼泣",     "蓝拳圣使",
};

// Awakening positions the walk does not give (-1: walked).
const std::map<std::string, std::array<int, 3>> k觉醒位置 = {
    {"复仇者", {12, 19, 22}},   {"归元街霸女", {15, 22, 27}}, {"极诣阿修罗", {15, 26, 29}},
    {"缔造者", {16, 16, 19}},   {"战斗法师", {12, -1, -1}},   {"永生者", {11, -1, -1}},
    {"极诣剑魂", {-1, 21, -1}}, {"毒神绝", {-1, 22, -1}},     {"黑暗武士", {0, -1, -1}},
};

const 表行* 行之(const std::string& job) {
  for (const auto& r : 基础值表())
    if (job == r.职业) return &r;
  return nullptr;
}

std::vector<const 职业定义*> 伤害职业() {
  std::vector<const 职业定义*> out;
  for (const auto& name : 已定义职业()) {
    const 职业定义* j = 查找职业(name);
    if (j && !j->是否辅助) out.push_back(j);
  }
  return out;
}

TEST(职业表, EveryJobLoads) {
  for (const auto& name : 已定义职业()) EXPECT_NE(查找职业(name), nullptr) << name;
}

TEST(职业表, BaseValuesCountsAndTalismansFollowTheCatalogue) {
  for (const 职业定义* j : 伤害职业()) {
    SCOPED_TRACE(j->职业名称);
    const 表行* row = 行之(j->职业名称);
    ASSERT_NE(row, nullptr) << "没有表行";
    EXPECT_EQ(j->武器选项, row->武器);
    EXPECT_EQ(j->伤害类型选择, row->伤害类型);
    EXPECT_EQ(j->防具类型, row->防具);
    EXPECT_EQ(j->防具精通属性, row->精通);
    EXPECT_DOUBLE_EQ(j->主BUFF, row->主BUFF);
    EXPECT_DOUBLE_EQ(j->基础力量, row->力量);
    EXPECT_DOUBLE_EQ(j->基础智力, row->智力);
    EXPECT_EQ(j->远古记忆 != -1, row->远古记忆);
    EXPECT_EQ(j->刀魂之卡赞 != -1, row->刀魂之卡赞);
    EXPECT_DOUBLE_EQ(j->物理攻击力, 65.0);
    EXPECT_DOUBLE_EQ(j->魔法攻击力, 65.0);
    EXPECT_DOUBLE_EQ(j->独立攻击力, 1045.0);
    for (double e : {j->火属性强化, j->冰属性强化, j->光属性强化, j->暗属性强化}) EXPECT_EQ(e, 13);
    const int damaging = static_cast<int>(std::count_if(
        j->技能列表.begin(), j->技能列表.end(), [](const 技能定义& d) { return d.是否有伤害; }));
    EXPECT_EQ(static_cast<int>(j->技能列表.size()), row->技能数);
    EXPECT_EQ(damaging, row->伤害技能数);
    EXPECT_EQ(static_cast<int>(j->护石选项.size()) - 1, row->护石数);
  }
}

TEST(职业表, RegistryEntryOpensTheModule) {
  for (const 职业定义* j : 伤害职业()) {
    const 表行* row = 行之(j->职业名称);
    if (!row) continue;
    const 职业信息* e = 序号对应职业(row->注册序号);
    bool opens = false;
    for (const auto& entry : 角色列表()) {
      if (entry.占位()) continue;
      const auto versions = entry.版本();
      if (std::find(versions.begin(), versions.end(), j->职业名称) != versions.end()) {
        opens = true;
        EXPECT_EQ(&entry, e) << j->职业名称 << " 不在注册表第 " << row->注册序号 << " 项";
      }
    }
    EXPECT_TRUE(opens) << j->职业名称 << " 没有注册表项";
  }
}

TEST(职业表, WeaponCooldownFactorsCoverEveryWeapon) {
  for (const 职业定义* j : 伤害职业()) {
    SCOPED_TRACE(j->职业名称);
    if (j->职业名称 == "黑暗武士") continue;  // cooldowns by skill type and weapon, its own table
    const auto it = 武器因子表().find(j->职业名称);
    bool based = false;
    for (const auto& d : j->技能列表) {
      if (!d.武器因子) continue;
      based = true;
      for (std::size_t i = 0; i < j->武器选项.size(); ++i) {
        const double f = (*d.武器因子)[j->武器选项序号[i]];
        const double want = it == 武器因子表().end() ? 1.0 : it->second.at(j->武器选项[i]);
        EXPECT_DOUBLE_EQ(f, want) << d.名称 << " " << j->武器选项[i];
      }
    }
    if (it != 武器因子表().end()) {
      EXPECT_TRUE(based) << "没有带武器因子的主动技能";
    }
  }
}

TEST(职业表, ThirdAwakeningRuleAndAwakeningPositions) {
  for (const 职业定义* j : 伤害职业()) {
    SCOPED_TRACE(j->职业名称);
    const bool damaging = std::find(k三觉有伤害.begin(), k三觉有伤害.end(), j->职业名称) !=
                          k三觉有伤害.end();
    EXPECT_EQ(j->三觉有伤害, damaging);
    const 技能定义& third = j->技能列表.at(j->三觉序号);
    EXPECT_EQ(third.所在等级, 100);
    if (damaging) {
      EXPECT_TRUE(third.是否有伤害) << third.名称;
    } else if (j->职业名称 != "黑暗武士") {
      EXPECT_EQ(third.名称, "觉醒之抉择");
      EXPECT_FALSE(third.是否有伤害);
    }
    const auto fixed = k觉醒位置.find(j->职业名称);
    const int* pos[3] = {&j->一觉序号, &j->二觉序号, &j->三觉序号};
    const int levels[3] = {50, 85, 100};
    for (int k = 0; k < 3; ++k) {
      if (fixed != k觉醒位置.end() && fixed->second[k] >= 0) {
        EXPECT_EQ(*pos[k], fixed->second[k]) << k;
        continue;
      }
      int walked = 0;
      for (int p = 0; p < static_cast<int>(j->技能列表.size()); ++p)
        if (j->技能列表[p].所在等级 == levels[k]) walked = p;
      EXPECT_EQ(*pos[k], walked) << k;
    }
  }
}

// What the framework cannot check by itself: base levels follow the learning rule where a
// skill declares one, every offered talisman acts, inputs and defaults resolve.
TEST(职业表, DeclarationsKeepTheirOwnRules) {
  for (const auto& name : 已定义职业()) {
    const 职业定义* j = 查找职业(name);
    ASSERT_NE(j, nullptr) << name;
    SCOPED_TRACE(name);
    for (const auto& d : j->技能列表) {
      EXPECT_GE(d.基础等级, 0) << d.名称;
      EXPECT_LE(d.基础等级, d.等级上限) << d.名称;
      if (d.学习间隔 > 0) {
        EXPECT_EQ(d.基础等级, 基础等级之(d.所在等级, d.学习间隔, d.等级精通)) << d.名称;
      }
    }
    for (std::size_t i = 1; i < j->护石选项.size(); ++i) {
      const 技能定义& d = j->技能列表[j->查找(j->护石选项[i])];
      EXPECT_NE(d.装备护石, nullptr) << d.名称;
    }
    // A talisman must change the skill's record when it is put on.
    for (std::size_t i = 1; i < j->护石选项.size(); ++i) {
      const int p = j->查找(j->护石选项[i]);
      角色属性 r = j->新记录();
      技能状态 before = r.技能栏[p];
      j->技能列表[p].装备护石(r.技能栏[p]);
      const 技能状态& after = r.技能栏[p];
      const bool changed = before.基础 != after.基础 || before.基础2 != after.基础2 ||
                           before.基础3 != after.基础3 || before.CD != after.CD ||
                           before.倍率 != after.倍率 || before.攻击次数 != after.攻击次数 ||
                           before.攻击次数2 != after.攻击次数2 ||
                           before.攻击次数3 != after.攻击次数3 || before.附加 != after.附加;
      EXPECT_TRUE(changed) << j->护石选项[i] << " 的护石不改变技能";
    }
    const auto& def = j->默认;
    for (const auto& s : def.TP技能) EXPECT_GE(j->查找(s), 0) << s;
    for (const auto& s : {def.护石1, def.护石2}) {
      if (!s.empty()) {
        EXPECT_NE(std::find(j->护石选项.begin(), j->护石选项.end(), s), j->护石选项.end()) << s;
      }
    }
    for (const auto& [s, effect] : def.符文)
      EXPECT_NE(std::find(j->符文选项.begin(), j->符文选项.end(), s), j->符文选项.end()) << s;
  }
}

// A job's skill icons tell its skills apart: no two share a glyph, no two a hue within a few
// degrees (鬼连斩 and 鬼连牙 once both read 鬼连).
TEST(职业表, SkillIconsAreDistinctWithinEveryJob) {
  for (const auto& name : 已定义职业()) {
    const 职业定义* j = 查找职业(name);
    ASSERT_NE(j, nullptr) << name;
    std::vector<std::string> names;
    for (const auto& d : j->技能列表) names.push_back(d.名称);
    const auto glyphs = 技能图标字(names);
    const auto hues = 技能图标色(names);
    ASSERT_EQ(glyphs.size(), names.size());
    for (std::size_t a = 0; a < names.size(); ++a) {
      EXPECT_FALSE(glyphs[a].empty()) << name << " " << names[a];
      for (std::size_t b = a + 1; b < names.size(); ++b) {
        EXPECT_NE(glyphs[a], glyphs[b]) << name << ": " << names[a] << " / " << names[b];
        const int d = std::abs(hues[a] - hues[b]) % 360;
        EXPECT_GE(std::min(d, 360 - d), 7) << name << ": " << names[a] << " / " << names[b];
      }
    }
  }
  const auto g = 技能图标字({"鬼连斩", "鬼连牙", "共鸣：聚渊", "共鸣：鬼灵斩", "无式·极影剑"});
  EXPECT_EQ(g, (std::vector<std::string>{"连斩", "连牙", "聚渊", "鬼灵", "无式"}));
}

}  // namespace
}  // namespace ostwyn
