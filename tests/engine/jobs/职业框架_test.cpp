// The derived job data: numbering, name index, awakening walk, talisman and rune choices,
// target resolution and independent records.
#include <gtest/gtest.h>

#include "common/interning.h"
#include "jobs/职业基础.h"
#include "model/职业.h"
#include "jobs/职业库.h"
#include "model/角色属性.h"

namespace ostwyn::jobs {
namespace {

技能定义 主动于(const std::string& 名称, int 所在等级, bool 护石 = false, bool 伤害 = true) {
  技能构造 b(主动技能(), 名称, 所在等级, 40, 1);
  b.段(1, 100, 10, 1).冷却(10);
  if (护石) b.护石([](技能状态& s) { s.倍率 *= 1.1; });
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

TEST(按编号收集, OrdersByNumberAndRefusesGapsAndRepeats) {
  struct Case {
    std::vector<int> numbers;
    bool ok;
  } cases[] = {
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, true},
      {{2, 0, 1}, true},  // declaration order does not matter, the numbers do
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14}, false},  // 12 missing
      {{1, 2, 3}, false},
      {{0, 1, 1, 2}, false},
  };
  for (const auto& c : cases) {
    std::vector<std::pair<int, 技能定义>> in;
    for (int n : c.numbers) in.emplace_back(n, 主动于("技" + std::to_string(n), 20));
    if (!c.ok) {
      EXPECT_THROW(按编号收集(std::move(in)), 定义错误) << c.numbers.size();
      continue;
    }
    const auto list = 按编号收集(std::move(in));
    ASSERT_EQ(list.size(), c.numbers.size());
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

TEST(职业完成, ExplicitAwakeningPositionsReplaceTheWalkOnlyWhereGiven) {
  std::vector<int> levels(30, 20);
  levels[5] = 50, levels[6] = 85, levels[7] = 100;
  struct Case {
    int 定一觉, 定二觉, 定三觉;  // -1: walked
    int 一觉, 二觉, 三觉;
  } cases[] = {
      {12, 19, 22, 12, 19, 22},  // 复仇者
      {16, 16, 19, 16, 16, 19},  // 缔造者
      {12, -1, -1, 12, 6, 7},    // 战斗法师
      {-1, 21, -1, 5, 21, 7},    // 极诣剑魂
      {0, -1, -1, 0, 6, 7},      // 黑暗武士: 0, not walked
  };
  for (const auto& c : cases) {
    职业定义 job = 夹具("测试职业乙", levels);
    职业定义::完成选项 opt;
    opt.一觉 = c.定一觉, opt.二觉 = c.定二觉, opt.三觉 = c.定三觉;
    job.完成(opt);
    EXPECT_EQ(job.一觉序号, c.一觉);
    EXPECT_EQ(job.二觉序号, c.二觉);
    EXPECT_EQ(job.三觉序号, c.三觉);
  }
  职业定义 job = 夹具("测试职业乙", levels);
  职业定义::完成选项 past;
  past.三觉 = 30;
  EXPECT_THROW(job.完成(past), 定义错误);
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
    int lo, hi;
    bool 排除50;
    std::string 排除;
    std::vector<std::string> runes;
  } cases[] = {
      {"测试职业戊", 20, 80, true, "", {"无", "二十", "爆裂弹", "七十五", "八十"}},
      {"大将军", 20, 80, true, "爆裂弹", {"无", "二十", "七十五", "八十"}},
      {"战斗神思者", 20, 75, true, "", {"无", "二十", "爆裂弹", "七十五"}},
      {"缔造者", 1, 75, false, "", {"无", "一级", "十五", "二十", "爆裂弹", "一觉", "七十五"}},
  };
  for (const auto& c : cases) {
    职业定义 job;
    job.职业名称 = c.job;
    job.技能列表 = list();
    职业定义::完成选项 opt;
    opt.符文最低 = c.lo, opt.符文最高 = c.hi, opt.符文排除50 = c.排除50, opt.符文排除名称 = c.排除;
    job.完成(opt);
    EXPECT_EQ(job.符文选项, c.runes) << c.job;
  }
  职业定义 own;
  own.职业名称 = "测试职业戊";
  own.技能列表 = list();
  own.符文选项 = {"无", "八十"};
  职业定义::完成选项 own_runes;
  own_runes.自定符文 = true;
  own.完成(own_runes);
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
  // "所有" next to other names is a list of names, and here names no skill.
  职业定义 mixed = 夹具("测试职业己", {20});
  mixed.技能列表.push_back(
      技能构造(被动技能(), "被动乙", 15, 20, 10)
          .加成(1, 目标列表::名单({"所有", mixed.技能列表[0].名称}), &线性倍率));
  EXPECT_THROW(mixed.完成(), 定义错误);
}

// What a declaration names must resolve when the job loads, not when some evaluation meets it.
TEST(职业完成, DefinitionFaultsFailTheLoadNamingJobAndSkill) {
  struct Case {
    const char* what;
    void (*spoil)(职业定义&);
    const char* named;
  } cases[] = {
      {"unknown target",
       [](职业定义& j) {
         j.技能列表.push_back(技能构造(被动技能(), "错名被动", 15, 20, 10)
                                  .加成(1, 目标列表::名单({"不存在的技能"}), &线性倍率));
       },
       "不存在的技能"},
      {"unknown cooldown target",
       [](职业定义& j) {
         j.技能列表.push_back(技能构造(被动技能(), "错名冷却", 15, 20, 10)
                                  .冷却加成(2, 目标列表::名单({"没有"}), &线性冷却));
       },
       "错名冷却"},
      {"list without hook",
       [](职业定义& j) {
         技能定义 d = 被动技能();
         d.名称 = "无钩被动";
         j.技能列表.push_back(d);
       },
       "无钩被动"},
      {"talisman without effect", [](职业定义& j) { j.技能列表[0].是否有护石 = true; }, "技0_20"},
      {"weapon table without a worn weapon",
       [](职业定义& j) {
         static constexpr 武器因子 t[] = {{"太刀", 0.95}};
         j.技能列表.push_back(武器主动<t>("刀技", 30, 40, 1).段(1, 1, 1).冷却(5));
         基础值 v;
         v.武器 = {"太刀", "短剑"};
         v.主BUFF = 2, v.基础力量 = 1, v.基础智力 = 1;
         设定基础值(j, v);
       },
       "短剑"},
      {"input on an undeclared field",
       [](职业定义& j) { j.窗口输入列表.push_back(窗口输入::复选框("开关", true, "没有的字段")); },
       "没有的字段"},
      {"too many skills", [](职业定义& j) { j.技能列表.resize(最大技能数 + 1, j.技能列表[0]); },
       "超过上限"},
  };
  for (const auto& c : cases) {
    职业定义 job = 夹具("测试职业庚", {20, 30});
    c.spoil(job);
    try {
      job.完成();
      ADD_FAILURE() << c.what << ": no definition error";
    } catch (const 定义错误& e) {
      const std::string m = e.what();
      EXPECT_NE(m.find("测试职业庚"), std::string::npos) << c.what << ": " << m;
      EXPECT_NE(m.find(c.named), std::string::npos) << c.what << ": " << m;
    }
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

namespace ostwyn::jobs {
namespace {

// The base level a level-105 character has, and the percentage of a level-table skill.
TEST(等级表技能, BaseLevelFromCharacterLevelAndTablePercentage) {
  struct Case {
    int 所在等级, 学习间隔, 等级精通, 基础等级;
  } cases[] = {{30, 2, 50, 38}, {30, 2, 30, 30}, {15, 2, 50, 46}, {85, 5, 30, 5}, {100, 5, 10, 2}};
  for (const auto& c : cases)
    EXPECT_EQ(基础等级之(c.所在等级, c.学习间隔, c.等级精通), c.基础等级) << c.所在等级;

  std::vector<double> t1{0, 100.5, 120.25, 140}, t2{0, 10, 20, 30};
  技能定义 d = 技能构造(主动技能(), "表技", 30, 3, 0).间隔(2).数据(t1, 2, t2, 1).TP(0.1, 5).冷却(10);
  EXPECT_EQ(d.基础等级, 3);  // min(38, cap 3)
  职业定义 job;
  job.职业名称 = "测试表职业";
  job.技能列表 = {d};
  job.完成();
  角色属性 r = job.新记录();
  技能状态& s = r.技能栏[0];
  s.等级 = 2, s.TP等级 = 3, s.倍率 = 1.5;
  // Not truncated: (120.25 × 2 + 20 × 1) × 1.3 × 1.5.
  EXPECT_DOUBLE_EQ(r.等效百分比(0), (120.25 * 2 + 20) * (1 + 0.1 * 3) * 1.5);
  s.攻击次数2 = 0;  // a form without the second table's hit
  EXPECT_DOUBLE_EQ(r.等效百分比(0), 120.25 * 2 * 1.3 * 1.5);
  s.等级 = 0;
  EXPECT_EQ(r.等效百分比(0), 0);

  // A table of the wrong length is refused when the job loads.
  职业定义 bad;
  bad.职业名称 = "测试表职业";
  bad.技能列表 = {技能构造(主动技能(), "短表", 30, 5, 1).数据({0, 1, 2}, 1).冷却(5)};
  EXPECT_THROW(bad.完成(), 定义错误);
}

}  // namespace
}  // namespace ostwyn::jobs
