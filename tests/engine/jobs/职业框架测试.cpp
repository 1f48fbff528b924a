// The derived job data: numbering, name index, awakening walk, talisman and rune choices,
// target resolution and independent records.
#include <gtest/gtest.h>

#include "common/interning.h"
#include "jobs/职业基础.h"
#include "model/职业.h"
#include "model/角色属性.h"

namespace ostwyn::jobs {
namespace {

技能定义 主动于(const std::string& 名称, int 所在等级, bool 护石 = false, bool 伤害 = true) {
  技能构造 b(主动技能(), 名称, 所在等级, 40, 1);
  b.段(1, 100, 10, 1).冷却(10);
  if (护石) b.定义().是否有护石 = true;
  if (!伤害) b.无伤害();
  return b;
}

// A damaging skill at each level of `levels`, named after its level and position.
职业定义 夹具(const std::string& 职业, const std::vector<int>& levels) {
  职业定义 job;
  job.职业名称 = 职业;
  for (std::size_t i = 0; i < levels.size(); ++i)
    job.技能列表.push_back(
        主动于("技" + std::to_string(i) + "_" + std::to_string(levels[i]), levels[i]));
  return job;
}

TEST(按编号收集, StopsAtTheFirstMissingNumber) {
  struct Case {
    std::vector<int> numbers;
    std::size_t expected;
  } cases[] = {
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, 22},
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21}, 12},
      {{1, 2, 3}, 0},
      {{2, 0, 1}, 3},  // declaration order does not matter, the numbers do
  };
  for (const auto& c : cases) {
    std::vector<std::pair<int, 技能定义>> in;
    for (int n : c.numbers) in.emplace_back(n, 主动于("技" + std::to_string(n), 20));
    const auto list = 按编号收集(std::move(in));
    ASSERT_EQ(list.size(), c.expected);
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].名称, "技" + std::to_string(i));
  }
}

TEST(职业完成, NameIndexAndInternedPositionsKeepTheLastOfARepeatedName) {
  职业定义 job = 夹具("测试职业甲", {20, 30, 40});
  job.技能列表[2].名称 = job.技能列表[0].名称;
  job.完成();
  EXPECT_EQ(job.技能序号.at(job.技能列表[0].名称), 2);
  EXPECT_EQ(job.查找(job.技能列表[0].名称), 2);
  EXPECT_EQ(job.查找(技能名号(job.技能列表[0].名称)), 2);
  EXPECT_EQ(job.查找(技能名号(job.技能列表[1].名称)), 1);
  EXPECT_EQ(job.查找("没有这个技能"), -1);
  EXPECT_EQ(job.查找(技能名号("另一个没有的技能")), -1);
  EXPECT_EQ(job.查找(-1), -1);
  EXPECT_EQ(job.名号, 职业名号("测试职业甲"));
}

TEST(职业完成, AwakeningWalk) {
  struct Case {
    std::string job;
    std::vector<int> levels;
    int 一觉, 二觉, 三觉;
  } cases[] = {
      {"测试职业乙", {15, 50, 85, 100}, 1, 2, 3},
      {"测试职业乙", {15, 85, 50, 85, 100}, 2, 3, 4},  // two at 85: the later one
      {"测试职业乙", {15, 30, 45}, 0, 0, 0},           // none: all stay 0
      {"测试职业乙", {50, 50, 100, 85}, 1, 3, 2},
  };
  for (const auto& c : cases) {
    职业定义 job = 夹具(c.job, c.levels);
    job.完成();
    EXPECT_EQ(job.一觉序号, c.一觉);
    EXPECT_EQ(job.二觉序号, c.二觉);
    EXPECT_EQ(job.三觉序号, c.三觉);
  }
}

TEST(职业完成, ExplicitAwakeningPositionsOfTheJobsTheWalkGetsWrong) {
  std::vector<int> levels(30, 20);
  levels[5] = 50, levels[6] = 85, levels[7] = 100;
  struct Case {
    std::string job;
    int 一觉, 二觉, 三觉;
  } cases[] = {
      {"复仇者", 12, 19, 22}, {"归元街霸女", 15, 22, 27}, {"极诣阿修罗", 15, 26, 29},
      {"缔造者", 16, 16, 19}, {"战斗法师", 12, 6, 7},     {"永生者", 11, 6, 7},
      {"极诣剑魂", 5, 21, 7}, {"毒神绝", 5, 22, 7},       {"黑暗武士", 0, 6, 7},
  };
  for (const auto& c : cases) {
    职业定义 job = 夹具(c.job, levels);
    job.完成();
    EXPECT_EQ(job.一觉序号, c.一觉) << c.job;
    EXPECT_EQ(job.二觉序号, c.二觉) << c.job;
    EXPECT_EQ(job.三觉序号, c.三觉) << c.job;
  }
}

TEST(职业完成, PositionsAModuleFixesItselfAreKept) {
  职业定义 job = 夹具("测试职业丙", {50, 85, 100});
  job.二觉序号 = 0;
  job.完成({.二觉固定 = true});
  EXPECT_EQ(job.一觉序号, 0);
  EXPECT_EQ(job.二觉序号, 0);
  EXPECT_EQ(job.三觉序号, 2);
}

TEST(职业完成, TalismanChoicesNeedDamageAndTalisman) {
  职业定义 job;
  job.职业名称 = "测试职业丁";
  job.技能列表 = {主动于("有伤有护石", 35, true), 主动于("无伤有护石", 40, true, false),
                  主动于("有伤无护石", 45), 主动于("第二个护石", 60, true)};
  job.完成();
  EXPECT_EQ(job.护石选项, (std::vector<std::string>{"无", "有伤有护石", "第二个护石"}));
}

TEST(职业完成, RuneChoicesAndTheirVariants) {
  auto list = [] {
    return std::vector<技能定义>{
        主动于("一级", 1),    主动于("十五", 15), 主动于("二十", 20),
        主动于("爆裂弹", 30), 主动于("一觉", 50), 主动于("无伤", 60, false, false),
        主动于("七十五", 75), 主动于("八十", 80), 主动于("二觉", 85)};
  };
  struct Case {
    std::string job;
    std::vector<std::string> runes;
  } cases[] = {
      {"测试职业戊", {"无", "二十", "爆裂弹", "七十五", "八十"}},
      {"大将军", {"无", "二十", "七十五", "八十"}},
      {"芙蕾雅", {"无", "二十", "七十五", "八十"}},
      {"战斗神思者", {"无", "二十", "爆裂弹", "七十五"}},
      {"缔造者", {"无", "一级", "十五", "二十", "爆裂弹", "一觉", "七十五"}},
  };
  for (const auto& c : cases) {
    职业定义 job;
    job.职业名称 = c.job;
    job.技能列表 = list();
    job.完成();
    EXPECT_EQ(job.符文选项, c.runes) << c.job;
  }
  职业定义 own;
  own.职业名称 = "测试职业戊";
  own.技能列表 = list();
  own.符文选项 = {"无", "八十"};
  own.完成({.自定符文 = true});
  EXPECT_EQ(own.符文选项, (std::vector<std::string>{"无", "八十"}));
}

TEST(职业完成, TargetListsResolveToPositions) {
  职业定义 job = 夹具("测试职业己", {20, 30, 40});
  job.技能列表.push_back(
      技能构造(被动技能(), "被动甲", 15, 20, 10)
          .加成(1, 目标列表::名单({job.技能列表[2].名称, job.技能列表[0].名称}), &线性倍率)
          .加成(2, 目标列表::名单({"所有"}), &线性倍率)
          .加成(3, 目标列表::名单({"无"}), &线性倍率));
  job.完成();
  const 技能定义& p = job.技能列表[3];
  EXPECT_EQ(p.关联技能[0].位置, (std::vector<std::int16_t>{2, 0}));
  EXPECT_TRUE(p.关联技能[0].未知名称.empty());
  EXPECT_EQ(p.关联技能[1].kind, 目标列表::种类::所有);
  EXPECT_EQ(p.关联技能[2].kind, 目标列表::种类::无);
  // "所有" next to other names is a list of names (and here names no skill).
  职业定义 mixed = 夹具("测试职业己", {20});
  mixed.技能列表.push_back(
      技能构造(被动技能(), "被动乙", 15, 20, 10)
          .加成(1, 目标列表::名单({"所有", mixed.技能列表[0].名称}), &线性倍率));
  mixed.完成();
  EXPECT_EQ(mixed.技能列表[1].关联技能[0].kind, 目标列表::种类::名单);
  EXPECT_EQ(mixed.技能列表[1].关联技能[0].未知名称, "所有");
}

TEST(职业完成, AnUnknownTargetFailsTheEvaluationNamingJobAndSkill) {
  职业定义 job = 夹具("测试职业庚", {20, 30});
  job.技能列表.push_back(技能构造(被动技能(), "错名被动", 15, 20, 10)
                             .加成(1, 目标列表::名单({"不存在的技能"}), &线性倍率));
  job.完成();
  EXPECT_EQ(job.技能列表[2].关联技能[0].未知名称, "不存在的技能");
  角色属性 r = job.新记录();
  for (int p = 0; p < r.技能数; ++p) r.技能栏[p].等级 = 1;
  try {
    r.被动倍率计算();
    FAIL() << "no definition error";
  } catch (const 定义错误& e) {
    const std::string m = e.what();
    EXPECT_NE(m.find("测试职业庚"), std::string::npos) << m;
    EXPECT_NE(m.find("错名被动"), std::string::npos) << m;
  }
}

TEST(职业完成, RecordsOfOneJobAreIndependent) {
  职业定义 job = 夹具("测试职业辛", {20, 30});
  job.完成();
  角色属性 a = job.新记录();
  角色属性 b = job.新记录();
  a.技能栏[0].倍率 *= 1.5;
  a.技能栏[1].等级 = 7;
  EXPECT_EQ(b.技能栏[0].倍率, 1.0);
  EXPECT_EQ(b.技能栏[1].等级, 0);
  EXPECT_EQ(job.技能列表[0].初值.倍率, 1.0);
  // A copy made for the next calculation starts from the template again.
  角色属性 template_ = job.新记录();
  for (int run = 0; run < 3; ++run) {
    角色属性 c = template_;
    c.技能栏[0].倍率 *= 1.1;
    EXPECT_DOUBLE_EQ(c.技能栏[0].倍率, 1.1);
  }
  EXPECT_EQ(template_.技能栏[0].倍率, 1.0);
}

TEST(职业基础, LinearPassivesAndCooldownPassives) {
  技能定义 d = 线性被动("测试被动", 15, 20, 10, 1.0, 0.02);
  d.参数[2] = 0.015;
  struct Case {
    int 等级;
    double 倍率, 冷却;
  } cases[] = {{0, 1.0, 1.0}, {1, 1.02, 0.985}, {10, 1.2, 0.85}, {20, 1.4, 0.7}};
  角色属性 r;
  for (const auto& c : cases) {
    技能状态 s = d.初值;
    s.等级 = static_cast<std::int16_t>(c.等级);
    EXPECT_EQ(线性倍率(r, d, s, 0), c.倍率) << c.等级;
    EXPECT_EQ(线性冷却(r, d, s, 0), c.冷却) << c.等级;
  }
}

TEST(职业基础, TwoSlopePassive) {
  const 技能定义 d = 折线被动("测试折线", 20, 40, 10, 1.0, 0.01, 20, 0.8, 0.02);
  角色属性 r;
  const std::pair<int, double> cases[] = {{0, 1.0}, {1, 1.01}, {20, 1.2}, {21, 1.22}, {30, 1.4}};
  for (auto [lv, f] : cases) {
    技能状态 s = d.初值;
    s.等级 = static_cast<std::int16_t>(lv);
    EXPECT_EQ(折线倍率(r, d, s, 0), f) << lv;
  }
}

TEST(职业基础, TwoDecimalPercentages) {
  技能定义 d = 技能构造(主动技能(), "测试百分比", 20, 40, 10)
                   .段(1, 100.123, 10.0011, 1)
                   .段(2, 5, 0.5, 2)
                   .TP(0.1, 5);
  d.等效百分比 = &两位小数百分比;
  角色属性 r;
  技能状态 s = d.初值;
  s.等级 = 3;
  s.TP等级 = 2;
  // (100.123 + 30.0033 + 2 × 6.5) × 1.2 = 171.75156
  EXPECT_EQ(两位小数百分比(r, d, s, 0), 171.75);
  EXPECT_EQ(百倍两位小数百分比(r, d, s, 0), 17175);
  s.等级 = 0;
  EXPECT_EQ(两位小数百分比(r, d, s, 0), 0);
}

TEST(职业基础, ThirdAwakeningChoice) {
  const 技能定义 d = 觉醒之抉择(40, 2);
  EXPECT_EQ(d.名称, "觉醒之抉择");
  EXPECT_EQ(d.所在等级, 100);
  EXPECT_EQ(d.关联技能[0].kind, 目标列表::种类::无);
  EXPECT_FALSE(d.是否有伤害);
  角色属性 r;
  const std::pair<int, double> cases[] = {{0, 1.0}, {1, 1.15}, {2, 1.2}, {5, 1.35}};
  for (auto [lv, f] : cases) {
    技能状态 s = d.初值;
    s.等级 = static_cast<std::int16_t>(lv);
    EXPECT_EQ(d.加成倍率[0](r, d, s, 0), f) << lv;
  }
}

constexpr 武器因子 测试因子[] = {
    {"巨剑", 1.1}, {"太刀", 0.95}, {"钝器", 1.05}, {"短剑", 1.0}, {"光剑", 0.9}};
constexpr 武器因子 全部因子[] = {{"所有", 1.05}};

TEST(职业基础, WeaponCooldownFactor) {
  职业定义 job;
  job.职业名称 = "测试职业壬";
  job.技能列表.push_back(武器主动<测试因子>("测试技能", 20, 40, 1).冷却(14.5));
  job.技能列表.push_back(武器主动<全部因子>("全武器技能", 20, 40, 1).冷却(10));
  job.完成();
  角色属性 r = job.新记录();
  const 技能定义& d = job.技能列表[0];
  技能状态 s = r.技能栏[0];
  struct Case {
    const char* 武器;
    double 恢复, cd;
  } cases[] = {
      {"巨剑", 1.0, 16.0},  // 15.95 is stored just above the tie
      {"太刀", 1.0, 13.8}, {"钝器", 1.0, 15.2}, {"短剑", 2.0, 7.2}, {"光剑", 1.0, 13.1},
  };
  for (const auto& c : cases) {
    s.恢复 = c.恢复;
    EXPECT_EQ(d.等效CD(r, d, s, 武器类型序号(c.武器)), c.cd) << c.武器;
  }
  EXPECT_THROW(d.等效CD(r, d, s, 武器类型序号("法杖")), 定义错误);
  EXPECT_THROW(d.等效CD(r, d, s, -1), 定义错误);
  const 技能定义& all = job.技能列表[1];
  EXPECT_EQ(all.等效CD(r, all, r.技能栏[1], 武器类型序号("法杖")), 10.5);
}

TEST(职业表, LookupAndListing) {
  const auto names = 已定义职业();
  ASSERT_FALSE(names.empty());
  for (const auto& n : names) {
    const 职业定义* job = 查找职业(n);
    ASSERT_NE(job, nullptr) << n;
    EXPECT_EQ(job->职业名称, n);
    EXPECT_EQ(查找职业(n), job);  // built once, the same definition every time
  }
  EXPECT_EQ(查找职业("不存在的职业"), nullptr);
  EXPECT_EQ(查找职业(""), nullptr);
}

}  // namespace
}  // namespace ostwyn::jobs
