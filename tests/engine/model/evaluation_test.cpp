// Whole evaluations of a real job on the shipped catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "catalogue/装备.h"
#include "fixture.h"
#include "jobs/职业库.h"
#include "model/职业.h"
#include "model/角色属性.h"

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace

// Counting allocator: the search's inner loop must not touch the heap. (GCC's mismatch warning
// is about the inlined pair below, which is malloc/free on both sides.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  if (g_counting.load(std::memory_order_relaxed))
    g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace ostwyn {
namespace {

struct 准备 {
  角色属性 record;
  std::array<std::int16_t, 部位数> outfit{};
  std::vector<std::int16_t> sets;
};

// A 极诣剑影 at its default levels in a katana and three complete epic sets.
准备 剑影() {
  const 职业定义* job = 查找职业("极诣剑影");
  if (!job) throw std::runtime_error("极诣剑影 missing");
  const 装备目录& cat = 目录();
  准备 p{job->新记录(), {}, {}};
  角色属性& r = p.record;
  r.时间输入 = 60;
  for (int i = 0; i < r.技能数; ++i) {
    r.技能栏[i].等级 = static_cast<std::int16_t>(r.定义(i).基础等级);
    r.技能栏[i].次数输入 = r.定义(i).是否有伤害 ? -1 : 0;
  }
  r.强化等级.fill(12);
  p.outfit.fill(-1);
  for (auto [lo, hi] : {std::pair{0, 4}, {5, 7}, {8, 10}}) {
    for (const 装备& first : cat.装备列表) {
      if (first.模式 != 0 || first.部位 != lo || first.品质 != Quality::史诗 ||
          first.所属套装 == "无" || first.智慧产物)
        continue;
      std::array<int, 部位数> found;
      found.fill(-1);
      for (const 装备& e : cat.装备列表)
        if (e.模式 == 0 && e.所属套装 == first.所属套装 && e.品质 == Quality::史诗 &&
            e.部位 >= lo && e.部位 <= hi && found[e.部位] < 0)
          found[e.部位] = e.位置;
      bool ok = true;
      for (int s = lo; s <= hi; ++s) ok = ok && found[s] >= 0;
      if (!ok) continue;
      for (int s = lo; s <= hi; ++s) p.outfit[s] = static_cast<std::int16_t>(found[s]);
      break;
    }
  }
  for (const 装备& e : cat.装备列表)
    if (e.模式 == 0 && e.部位 == 11 && e.类型 == "太刀") {
      p.outfit[11] = static_cast<std::int16_t>(e.位置);
      break;
    }
  std::map<std::string, int> count;
  for (auto i : p.outfit)
    if (i >= 0 && cat[i].所属套装 != "无") ++count[cat[i].所属套装];
  for (const auto& [name, n] : count)
    for (int k : {2, 3, 5})
      if (n >= k)
        if (const int s = cat.套装位(name + "[" + std::to_string(k) + "]"); s >= 0)
          p.sets.push_back(static_cast<std::int16_t>(s));
  return p;
}

TEST(评估, FreshRecordCarriesTheJobDefinition) {
  const 职业定义* job = 查找职业("极诣剑影");
  ASSERT_NE(job, nullptr);
  const 角色属性 r = job->新记录();
  EXPECT_EQ(r.job, job);
  EXPECT_EQ(r.装备库, &目录());
  EXPECT_EQ(r.技能数, job->技能列表.size());
  EXPECT_EQ(r.力量, job->基础力量);
  EXPECT_EQ(r.智力, job->基础智力);
  EXPECT_EQ(r.基础力量, job->基础力量);
  EXPECT_EQ(r.主BUFF, job->主BUFF);
  EXPECT_EQ(r.伤害类型, job->默认伤害类型);
  EXPECT_TRUE(r.精通力量);
  EXPECT_FALSE(r.精通智力);
  EXPECT_EQ(r.防具类型, 1);  // 皮甲
  EXPECT_EQ(r.武器类型, job->武器选项序号.front());
  for (int i = 0; i < r.技能数; ++i) {
    EXPECT_EQ(r.技能栏[i].基础, job->技能列表[i].初值.基础) << i;
    EXPECT_EQ(r.技能栏[i].CD, job->技能列表[i].初值.CD) << i;
  }
}

TEST(评估, NoHeapAllocationPerEvaluation) {
  const 准备 p = 剑影();
  {  // warm up function-local statics of hooks and effects
    角色属性 w = p.record;
    w.穿戴装备(p.outfit, p.sets.data(), static_cast<int>(p.sets.size()));
    w.装备属性计算();
    w.伤害计算();
  }
  g_allocations = 0;
  g_counting = true;
  double total = 0;
  for (int i = 0; i < 100; ++i) {
    角色属性 w = p.record;
    w.穿戴装备(p.outfit, p.sets.data(), static_cast<int>(p.sets.size()));
    w.装备属性计算();
    total += w.伤害计算();
  }
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
  EXPECT_GT(total, 0);
}

TEST(评估, DamagingThirdAwakeningKeepsTheChosenAwakening) {
  const 准备 p = 剑影();
  const 职业定义& job = *p.record.job;
  ASSERT_TRUE(job.三觉有伤害);
  auto detail = [&](int link) {
    角色属性 w = p.record;
    w.技能栏[job.三觉序号].关联覆盖 = static_cast<std::int16_t>(link);
    w.穿戴装备(p.outfit, p.sets.data(), static_cast<int>(p.sets.size()));
    w.装备属性计算();
    std::vector<double> d;
    w.伤害计算(1, &d);
    return d;
  };
  const auto none = detail(-2);
  for (int link : {job.一觉序号, job.二觉序号}) {
    const auto linked = detail(link);
    EXPECT_GT(linked[4 * link + 1], 0);
    EXPECT_DOUBLE_EQ(linked[4 * link + 1], none[4 * link + 1]);
  }
  EXPECT_GT(none[4 * job.三觉序号 + 1], 0);  // the level-100 skill deals its own damage
  EXPECT_EQ(none.size(), 4 * job.技能列表.size());
}

}  // namespace
}  // namespace ostwyn

namespace ostwyn {
namespace {

// A thread keeps the cast counts of its last evaluation and takes them when a skill's cooldown
// inputs are the same: records that differ in one of those inputs, evaluated in turn, must each
// give the figures they give on a fresh thread.
TEST(评估, CastCountsFollowEveryCooldownInputFromOneEvaluationToTheNext) {
  // A job with a skill whose cooldown has a weapon factor that differs between two of its weapons.
  const 职业定义* job = nullptr;
  int p = -1, w1 = -1, w2 = -1;
  for (const std::string& name : 已定义职业()) {
    const 职业定义* j = 查找职业(name);
    if (j == nullptr || j->是否辅助) continue;
    for (int i = 0; i < static_cast<int>(j->技能列表.size()) && !job; ++i) {
      const 技能定义& d = j->技能列表[i];
      if (!d.是否有伤害 || d.冷却武器因子 == nullptr || d.初值.CD <= 5) continue;
      for (int a : j->武器选项序号)
        for (int b : j->武器选项序号)
          if (!job && (*d.冷却武器因子)[a] != (*d.冷却武器因子)[b]) job = j, p = i, w1 = a, w2 = b;
    }
    if (job) break;
  }
  ASSERT_NE(job, nullptr);
  ASSERT_NE(job->标识.值(), 0u);
  角色属性 base = job->新记录();
  base.时间输入 = 60;
  base.武器类型 = static_cast<std::int16_t>(w1);
  for (int i = 0; i < base.技能数; ++i) {
    base.技能栏[i].等级 = static_cast<std::int16_t>(std::max(1, job->技能列表[i].基础等级));
    base.技能栏[i].次数输入 = job->技能列表[i].是否有伤害 ? -1 : 0;
  }
  std::vector<角色属性> records(7, base);
  records[1].技能栏[p].CD *= 0.8;
  records[2].技能栏[p].恢复 = 1.25;
  records[3].技能栏[p].演出时间 = 3.5;
  records[4].技能栏[p].基础释放次数 = 2;
  records[5].时间输入 = 40;
  records[6].武器类型 = static_cast<std::int16_t>(w2);
  std::vector<std::vector<double>> want;
  for (const auto& r : records) want.push_back(测试::新线程明细(r));
  for (std::size_t k = 1; k < records.size(); ++k)  // each change changes the count
    EXPECT_NE(want[k][4 * p], want[0][4 * p]) << job->职业名称 << ", input " << k;
  // Each changed record right after the unchanged one and back, so that only its one input
  // tells the two apart.
  for (std::size_t k = 1; k < records.size(); ++k)
    for (std::size_t i : {std::size_t{0}, k, std::size_t{0}}) {
      角色属性 w = records[i];
      std::vector<double> got;
      w.伤害计算(1, &got);
      EXPECT_EQ(got, want[i]) << "record " << i << " after changing input " << k;
    }
}

TEST(评估, ACopiedDefinitionHasNoIdentityUntilItIsFinalised) {
  const 职业定义* job = 查找职业("极诣剑影");
  ASSERT_NE(job, nullptr);
  职业定义 copy = *job;
  EXPECT_EQ(copy.标识.值(), 0u);
  copy.完成();
  EXPECT_NE(copy.标识.值(), 0u);
  EXPECT_NE(copy.标识.值(), job->标识.值());
}

}  // namespace
}  // namespace ostwyn
