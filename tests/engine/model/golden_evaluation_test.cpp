// Recorded figures of a few thousand deterministic evaluations, compared bit for bit.
//
// Any change to the damage model, the catalogue effects or the rounding that moves a single
// result shows up here. When a change of results is intended, regenerate the figures with
//   OSTWYN_REGENERATE_GOLDEN=1 ./test_model --gtest_filter='黄金*'
// and review the diff of golden_evaluation.txt.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/装备.h"
#include "catalogue/辟邪玉.h"
#include "fixture.h"
#include "jobs/职业库.h"
#include "model/职业.h"
#include "model/角色属性.h"
#include "search/calc_core.h"
#include "search/评估器.h"

namespace ostwyn {
namespace {

const char* const kGoldenFile = OSTWYN_SOURCE_DIR "/tests/engine/model/golden_evaluation.txt";

struct 随机 {
  std::uint64_t s;
  std::uint64_t next() {
    std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int in(int lo, int hi) {
    return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
  }
  bool chance(int percent) { return in(0, 99) < percent; }
};

// FNV-1a over the bit patterns, so one digest stands for a whole list of doubles.
struct 摘要值 {
  std::uint64_t h = 0xcbf29ce484222325ull;
  void add(double v) {
    std::uint64_t b = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i, b >>= 8) h = (h ^ (b & 0xff)) * 0x100000001b3ull;
  }
};

std::string hex(std::uint64_t v) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

// A test job that uses what 极诣剑影 leaves out: named target lists, cooldown links on a list
// and on every skill, the two job skills counted at levels 15 and 5, display multipliers and a
// passive without damage among the targets.
const 职业定义& 测试职业() {
  static const 职业定义 job = [] {
    using namespace 测试;
    职业定义 j;
    j.职业名称 = "黄金测试职业";
    j.默认伤害类型 = DamageType::魔法百分比;
    j.主BUFF = 1.5;
    j.基础力量 = 780;
    j.基础智力 = 951;
    j.远古记忆 = 0;
    j.刀魂之卡赞 = 0;
    j.防具类型 = "布甲";
    j.防具精通属性 = {"智力"};
    j.武器选项 = {"法杖", "魔杖"};
    j.武器选项序号 = {10, 11};
    auto& L = j.技能列表;
    L.push_back(主动("冰晶坠", 5, 46, 1520.5, 171.25, 4.5));
    L.push_back(主动("雷旋", 15, 46, 2210.0, 249.6, 7.0));
    L.push_back(被动("元素之力", 15, 11, 1.05, 0.021));
    L.push_back(主动("炎爆", 25, 41, 4321.75, 488.5, 10.0));
    L.push_back(主动("寒霜新星", 30, 38, 5120.0, 578.0, 15.0));
    {
      技能定义 d = 被动("冰霜之心", 20, 10, 1.0, 0.015);
      d.关联技能[0] = 目标列表::名单({"冰晶坠", "寒霜新星", "冰河时代"});
      d.参数[2] = 0.01;
      d.冷却关联技能[0] = 目标列表::名单({"冰晶坠", "寒霜新星"});
      d.CD缩减倍率[0] = &线性冷却;
      d.魔法攻击力倍率 = &线性加成;
      L.push_back(d);
    }
    L.push_back(主动("陨星", 35, 36, 6251.5, 705.9, 20.0));
    L.push_back(主动("冰河时代", 50, 12, 42851.6, 12938.2, 145.0));
    {
      技能定义 d = 被动("奥术冥想", 48, 20, 1.0, 0.0);
      d.关联技能[0] = 目标列表::无();
      d.参数[2] = 0.005;
      d.冷却关联技能[0] = 目标列表::所有();
      d.CD缩减倍率[0] = &线性冷却;
      d.独立攻击力倍率 = &线性加成;
      L.push_back(d);
    }
    L.push_back(主动("元素风暴", 60, 23, 9500.36, 1072.64, 30.0));
    {
      技能定义 d = 主动("星陨领域", 70, 18, 2361.29, 266.71, 50.0);
      d.初值.基础2 = 9448.18, d.初值.成长2 = 1066.82, d.初值.攻击次数2 = 1;
      d.初值.基础3 = 11810.47, d.初值.成长3 = 1333.53, d.初值.攻击次数3 = 2;
      d.TP成长 = 0.1;
      d.TP上限 = 5;
      L.push_back(d);
    }
    L.push_back(被动("法则掌握", 75, 11, 1.22, 0.02));
    L.push_back(主动("永冻之域", 85, 5, 94278.25, 28461.75, 180.0));
    {
      技能定义 d = 被动("觉醒之抉择", 100, 2, 1.1, 0.05);
      d.关联技能[0] = 目标列表::无();
      L.push_back(d);
    }
    for (auto& d : L) d.TP成长 = d.是否有伤害 ? 0.1 : 0.0, d.TP上限 = d.是否有伤害 ? 7 : 0;
    j.完成();
    return j;
  }();
  return job;
}

// One case: a record with varied inputs, a random outfit of the catalogue with the set bonuses
// it activates, and a random jade list.
struct 案例 {
  角色属性 record;
  std::array<std::int16_t, 部位数> outfit{};
  std::vector<std::int16_t> sets;
  应用的辟邪玉 jades;
};

// The set bonuses an outfit's pieces give, by set name.
std::vector<std::int16_t> 套装标签(const std::array<std::int16_t, 部位数>& outfit) {
  const 装备目录& cat = 目录();
  std::vector<std::int16_t> sets;
  std::map<std::string, int> count;
  for (auto i : outfit)
    if (i >= 0 && cat[i].所属套装 != "无" && !cat[i].智慧产物) ++count[cat[i].所属套装];
  for (const auto& [name, n] : count)
    for (int k : {2, 3, 5})
      if (n >= k)
        if (const int s = cat.套装位(name + "[" + std::to_string(k) + "]"); s >= 0)
          sets.push_back(static_cast<std::int16_t>(s));
  return sets;
}

案例 生成(const 职业定义& job, 随机& g) {
  const 装备目录& cat = 目录();
  案例 c{job.新记录(), {}, {}, {}};
  角色属性& r = c.record;
  if (job.武器选项序号.size() > 1)
    r.武器类型 = static_cast<std::int16_t>(
        job.武器选项序号[g.in(0, static_cast<int>(job.武器选项序号.size()) - 1)]);
  r.时间输入 = std::array{10, 20, 40, 60, 120}[g.in(0, 4)];
  for (int p = 0; p < r.技能数; ++p) {
    const 技能定义& d = r.定义(p);
    技能状态& s = r.技能栏[p];
    s.等级 = static_cast<std::int16_t>(
        g.chance(5) ? 0 : std::clamp(d.基础等级 + g.in(-3, 6), 0, d.等级上限));
    s.TP等级 = static_cast<std::int16_t>(g.in(0, d.TP上限));
    if (d.是否有伤害) {
      s.次数输入 = static_cast<std::int16_t>(g.chance(85) ? -1 : g.in(0, 6));
      s.宠物次数 = static_cast<std::int16_t>(g.chance(70) ? 0 : g.in(0, 4));
      if (g.chance(15)) 应用符文效果(s, g.in(1, 12));
      if (g.chance(20)) s.演出时间 = g.in(1, 8) * 0.5;
      if (g.chance(10)) s.基础释放次数 = static_cast<std::int16_t>(g.in(1, 2));
    }
  }
  for (int k = 0; k < 2; ++k) {
    const int p = g.in(0, r.技能数 - 1);
    if (r.定义(p).装备护石 && g.chance(60)) r.定义(p).装备护石(r.技能栏[p]);
  }
  const int 三觉 = job.三觉序号;
  switch (g.in(0, 3)) {
    case 0:
      r.技能栏[三觉].关联覆盖 = -1;
      break;
    case 1:
      r.技能栏[三觉].关联覆盖 = -2;
      break;
    case 2:
      r.技能栏[三觉].关联覆盖 = static_cast<std::int16_t>(job.二觉序号);
      break;
    default:
      r.技能栏[三觉].关联覆盖 = static_cast<std::int16_t>(job.一觉序号);
      break;
  }
  if (r.远古记忆 >= 0) r.远古记忆 = g.in(0, 15);
  if (r.刀魂之卡赞 >= 0) r.刀魂之卡赞 = g.in(0, 15);
  r.系统奶 = g.chance(30);
  r.年宠技能 = g.chance(40);
  r.白兔子技能 = g.chance(40);
  r.斗神之吼秘药 = g.chance(40);
  r.称号触发 = g.chance(50);
  r.攻击属性 = g.chance(60) ? 0 : g.in(1, 4);
  r.职业字段[0] = g.in(0, 1);
  r.特色选项 = g.in(0, 2);
  r.技能栏空位 = g.in(0, 6);
  for (int* v : {&r.角色熟练度, &r.命运的抉择, &r.悲剧的残骸, &r.先知者的预言, &r.贫瘠沙漠的遗产,
                 &r.幸运三角, &r.擎天战甲, &r.持续伤害计算比例, &r.军神的隐秘遗产, &r.太极天帝剑,
                 &r.绿色生命的面容})
    *v = g.chance(60) ? 0 : g.in(1, 3);
  r.天命无常 = g.chance(50) ? 0 : g.in(1, 6);
  r.技能攻击力倍率 = g.chance(30) ? 1.0 + g.in(1, 30) / 100.0 : 1.0;
  r.进图属强 = g.chance(30) ? g.in(1, 60) : 0;
  r.武器锻造等级 = g.in(0, 8);
  for (int i = 0; i < 部位数; ++i) {
    r.强化等级[i] = static_cast<std::uint8_t>(g.in(0, 20));
    r.是否增幅[i] = static_cast<std::uint8_t>(g.chance(70));
    r.改造等级[i] = static_cast<std::uint8_t>(g.in(0, 10));
  }
  for (int m = 0; m < 神话数量; ++m) {
    const 装备& e = cat[cat.神话位置[m]];
    for (int j = 0; j < 4; ++j) {
      const int n = static_cast<int>(神话选项文本(e.属性描述[j], e.属性范围[j]).size());
      r.神话选择[m][j] = static_cast<std::uint8_t>(n > 0 ? g.in(0, n - 1) : 0);
    }
  }

  // The outfit: any searchable item per slot, the weapon among the job's weapon types.
  c.outfit.fill(-1);
  for (int slot = 0; slot < 部位数; ++slot) {
    std::vector<int> choice;
    for (const 装备& e : cat.装备列表) {
      if (e.模式 != 0 || e.部位 != slot) continue;
      if (slot == 11 && std::find(job.武器选项序号.begin(), job.武器选项序号.end(), e.武器类型) ==
                            job.武器选项序号.end())
        continue;
      choice.push_back(e.位置);
    }
    if (!choice.empty() && !g.chance(3))
      c.outfit[slot] =
          static_cast<std::int16_t>(choice[g.in(0, static_cast<int>(choice.size()) - 1)]);
  }
  c.sets = 套装标签(c.outfit);

  const int jades = static_cast<int>(辟邪玉列表().size());
  for (int k = g.in(0, 4); k > 0; --k) {
    const 辟邪玉& j = 辟邪玉列表()[g.in(1, jades - 1)];
    const int lo = static_cast<int>(j.最小值 * 10), hi = static_cast<int>(j.最大值 * 10);
    const int step = std::max(1, static_cast<int>(j.间隔 * 10 + 0.5));
    const int v = lo + step * g.in(0, (hi - lo) / step);
    c.jades.添加(static_cast<int>(&j - 辟邪玉列表().data()), v / 10.0);
  }
  return c;
}

// A double as the shortest decimal text that reads back to the same bits.
std::string 数(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  for (int prec = 1; prec < 17; ++prec) {
    char shorter[40];
    std::snprintf(shorter, sizeof shorter, "%.*g", prec, v);
    if (std::strtod(shorter, nullptr) == v) return shorter;
  }
  return buf;
}

// The figures of one case, as the search and the detail view compute them: the total, the damage
// index, the panels and the town attacks in decimal, the per-skill breakdown as a digest.
std::string 计算(const 案例& c) {
  auto dressed = [&] {
    角色属性 w = c.record;
    w.穿戴装备(c.outfit, c.sets.data(), static_cast<int>(c.sets.size()));
    w.装备属性计算();
    应用辟邪玉(w, c.jades);
    return w;
  };
  try {
    角色属性 w = dressed();
    const std::string town = "站街三攻=" + 数(w.站街物理攻击力()) + "/" + 数(w.站街魔法攻击力()) +
                             "/" + 数(w.站街独立攻击力());
    const double total = w.伤害计算();
    const std::string panel = "面板=" + 数(w.面板力量()) + "/" + 数(w.面板智力()) + "/" +
                              数(w.面板物理攻击力()) + "/" + 数(w.面板魔法攻击力()) + "/" +
                              数(w.面板独立攻击力());
    角色属性 d = dressed();
    std::vector<double> 明细;
    摘要值 rows;
    rows.add(d.伤害计算(1, &明细));
    for (double v : 明细) rows.add(v);
    return "总伤害=" + 数(total) + " 指数=" + 数(w.伤害指数) + " " + panel + " " + town +
           " 明细=" + hex(rows.h);
  } catch (const std::exception& e) {
    摘要值 what;
    for (const char* p = e.what(); *p; ++p) what.add(static_cast<unsigned char>(*p));
    return "error " + hex(what.h);
  }
}

std::vector<std::string> 全部结果() {
  std::vector<std::string> out;
  struct 批 {
    const 职业定义* job;
    int n;
    std::uint64_t seed;
  };
  const 职业定义* 剑影 = 查找职业("极诣剑影");
  if (!剑影) throw std::runtime_error("极诣剑影 missing");
  std::vector<批> batches{{剑影, 3000, 20260101}, {&测试职业(), 1000, 20260202}};
  // Every other job module: a few hundred outfits each, seeded by its name, so that a new job
  // adds its lines and moves no other.
  for (const std::string& name : 已定义职业()) {
    std::uint64_t seed = 20270000;
    for (unsigned char ch : name) seed = (seed ^ ch) * 0x100000001b3ull;
    const 职业定义* j = 查找职业(name);
    if (j && j != 剑影 && !j->是否辅助) batches.push_back({j, 300, seed});
  }
  for (const 批& b : batches) {
    随机 g{b.seed};
    for (int i = 0; i < b.n; ++i)
      out.push_back(b.job->职业名称 + " " + std::to_string(i) + " " + 计算(生成(*b.job, g)));
  }
  return out;
}

TEST(黄金评估, EveryFigureMatchesTheRecordedOnes) {
  const std::vector<std::string> now = 全部结果();
  if (const char* e = std::getenv("OSTWYN_REGENERATE_GOLDEN"); e && *e == '1') {
    std::ofstream f(kGoldenFile, std::ios::trunc);
    for (const auto& line : now) f << line << '\n';
    ASSERT_TRUE(f.good()) << kGoldenFile;
    GTEST_SKIP() << "regenerated " << kGoldenFile;
  }
  std::ifstream f(kGoldenFile);
  ASSERT_TRUE(f.good()) << "missing " << kGoldenFile;
  std::vector<std::string> recorded;
  for (std::string line; std::getline(f, line);)
    if (!line.empty()) recorded.push_back(line);
  ASSERT_EQ(recorded.size(), now.size());
  int errors = 0, mismatches = 0;
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (now[i].find(" error ") != std::string::npos) ++errors;
    if (now[i] != recorded[i] && ++mismatches <= 10)
      ADD_FAILURE() << "now      " << now[i] << "\nrecorded " << recorded[i];
  }
  EXPECT_EQ(mismatches, 0);
  // The cases are meant to evaluate; a generator that mostly fails would test little.
  EXPECT_LT(errors, static_cast<int>(now.size()) / 20);
}

// The fixture job and every damage job module.
std::vector<const 职业定义*> 输出职业() {
  std::vector<const 职业定义*> jobs{&测试职业()};
  for (const std::string& name : 已定义职业())
    if (const 职业定义* j = 查找职业(name); j && !j->是否辅助) jobs.push_back(j);
  return jobs;
}

// The search evaluates through its own prepared evaluator (per-calculation tables, scratch
// records reused from outfit to outfit); every figure it ranks must be the one the model gives.
TEST(黄金评估, TheSearchEvaluatorGivesTheModelsTotals) {
  int compared = 0;
  for (const 职业定义* job : 输出职业()) {
    随机 g{20261225};
    for (std::uint64_t k = 0; k < job->职业名称.size(); ++k) g.next();
    for (int i = 0; i < 40; ++i) {
      const 案例 c = 生成(*job, g);
      // A random outfit may carry more bonuses than any walk produces.
      if (c.sets.size() > static_cast<std::size_t>(标签上限)) continue;
      double model = 0;
      try {
        角色属性 w = c.record;
        w.穿戴装备(c.outfit, c.sets.data(), static_cast<int>(c.sets.size()));
        w.装备属性计算();
        应用辟邪玉(w, c.jades);
        model = w.伤害计算();
      } catch (const std::exception&) {
        continue;
      }
      // One evaluator and one scratch record per case batch, as a worker holds them.
      const auto eval = 伤害评估器(c.record, c.jades);
      auto ws = eval->新工作区();
      候选 cand;
      cand.outfit = c.outfit;
      cand.n = static_cast<std::int8_t>(c.sets.size());
      std::copy(c.sets.begin(), c.sets.end(), cand.labels.begin());
      结果行 row;
      for (int twice = 0; twice < 2; ++twice) {
        eval->评估(*ws, cand, row);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(row.值), std::bit_cast<std::uint64_t>(model))
            << job->职业名称 << " case " << i << ": search " << row.值 << ", model " << model;
      }
      ++compared;
    }
  }
  EXPECT_GT(compared, 0);
}

// A worker keeps the record after an outfit's slots 0–9 and reuses it while the walk changes only
// the magic stone and the weapon: each outfit of such runs must rank with the bits of its whole
// evaluation. Runs of random outfits per job: the weapon through the job's types,
// then other magic stones (a new set count, so other bonuses) with the weapons again.
TEST(黄金评估, KeptSlotsGiveTheWholeEvaluationsBits) {
  const 装备目录& cat = 目录();
  std::vector<std::int16_t> stones;
  for (const 装备& e : cat.装备列表)
    if (e.模式 == 0 && e.部位 == 10) stones.push_back(static_cast<std::int16_t>(e.位置));
  int compared = 0, differing = 0;
  for (const 职业定义* job : 输出职业()) {
    std::vector<std::int16_t> weapons;
    for (const 装备& e : cat.装备列表)
      if (e.模式 == 0 && e.部位 == 11 &&
          std::find(job->武器选项序号.begin(), job->武器选项序号.end(), e.武器类型) !=
              job->武器选项序号.end())
        weapons.push_back(static_cast<std::int16_t>(e.位置));
    随机 g{20261226};
    for (unsigned char ch : job->职业名称) g.s = (g.s ^ ch) * 0x100000001b3ull;
    for (int i = 0; i < 12; ++i) {
      const 案例 c = 生成(*job, g);
      const auto kept = 伤害评估器(c.record, c.jades);
      const auto whole = 伤害评估器(c.record, c.jades, false);
      auto ws = kept->新工作区(), fresh = whole->新工作区();
      std::vector<候选> run;
      auto add = [&](std::array<std::int16_t, 部位数> outfit) {
        const std::vector<std::int16_t> sets = 套装标签(outfit);
        if (sets.size() > static_cast<std::size_t>(标签上限)) return;
        候选& k = run.emplace_back();
        k.outfit = outfit;
        k.n = static_cast<std::int8_t>(sets.size());
        std::copy(sets.begin(), sets.end(), k.labels.begin());
      };
      auto outfit = c.outfit;
      for (int s = 0; s < 4; ++s) {
        if (s > 0)
          outfit[10] =
              stones[static_cast<std::size_t>(g.in(0, static_cast<int>(stones.size()) - 1))];
        for (int w = 0; w < 4 && !weapons.empty(); ++w) {
          outfit[11] =
              weapons[static_cast<std::size_t>(g.in(0, static_cast<int>(weapons.size()) - 1))];
          add(outfit);
        }
      }
      for (const 候选& k : run) {
        结果行 a, b;
        bool ta = false, tb = false;
        try {
          kept->评估(*ws, k, a);
        } catch (const std::exception&) {
          ta = true;
        }
        try {
          whole->评估(*fresh, k, b);
        } catch (const std::exception&) {
          tb = true;
        }
        ASSERT_EQ(ta, tb) << job->职业名称 << " case " << i;
        if (ta) continue;
        ++compared;
        if (std::bit_cast<std::uint64_t>(a.值) != std::bit_cast<std::uint64_t>(b.值) ||
            a.装备 != b.装备 || a.套装数 != b.套装数 || a.套装 != b.套装) {
          if (++differing <= 10)
            ADD_FAILURE() << job->职业名称 << " case " << i << ": kept " << a.值 << ", whole "
                          << b.值;
        }
      }
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(compared, 1000);
}

// What the kept records rely on from the catalogue: an item's town and dungeon effects change
// each of the five base sums (strength, intelligence, the three attacks) by at most one addition
// of a value that does not depend on the sums, and read them nowhere else. Every searchable item
// of slots 0–10, on random records of a few jobs, from sums of several magnitudes: the sums must
// come out as the one addition found from zero, and the rest of the record (seen through the
// damage it gives) must not depend on them.
TEST(黄金评估, ItemEffectsAddToTheBaseSumsOnceWithoutReadingThem) {
  const 装备目录& cat = 目录();
  constexpr double 角色属性::*和[] = {&角色属性::力量, &角色属性::智力, &角色属性::物理攻击力,
                                      &角色属性::魔法攻击力, &角色属性::独立攻击力};
  // Fractions and magnitudes at which a second addition or a read would round differently.
  const double starts[] = {0.0, 1.0 / 3, 4095.7, 8191.95, 123456.789, 3.3e7 + 0.25};
  int checked = 0;
  for (const char* name : {"极诣剑影", "缔造者", "极诣剑魂"}) {
    const 职业定义* job = 查找职业(name);
    ASSERT_NE(job, nullptr) << name;
    随机 g{20261227};
    for (int i = 0; i < 3; ++i) {
      const 案例 c = 生成(*job, g);
      for (const 装备& e : cat.装备列表) {
        if (e.模式 != 0 || e.部位 < 0 || e.部位 > 10) continue;
        auto outfit = c.outfit;
        outfit[static_cast<std::size_t>(e.部位)] = static_cast<std::int16_t>(e.位置);
        const std::vector<std::int16_t> sets = 套装标签(outfit);
        if (sets.size() > static_cast<std::size_t>(标签上限)) continue;
        for (装备效果 hook : {e.城镇属性, e.进图属性}) {
          if (!hook) continue;
          std::array<double, 5> added{};
          double damage = 0;
          for (double x : starts) {
            角色属性 r = c.record;
            r.穿戴装备(outfit, sets.data(), static_cast<int>(sets.size()));
            for (auto f : 和) r.*f = x;
            hook(r, e);
            for (int k = 0; k < 5; ++k) {
              if (x == 0.0)
                added[static_cast<std::size_t>(k)] = r.*和[k];
              else
                ASSERT_EQ(std::bit_cast<std::uint64_t>(r.*和[k]),
                          std::bit_cast<std::uint64_t>(x + added[static_cast<std::size_t>(k)]))
                    << e.名称 << " on " << name << ": sum " << k << " from " << x;
            }
            for (auto f : 和) r.*f = 2000.0;
            double d = 0;
            try {
              d = r.伤害计算();
            } catch (const std::exception&) {
              d = -1;
            }
            if (x == 0.0)
              damage = d;
            else
              ASSERT_EQ(std::bit_cast<std::uint64_t>(d), std::bit_cast<std::uint64_t>(damage))
                  << e.名称 << " on " << name << " reads the base sums";
          }
          ++checked;
        }
      }
    }
  }
  EXPECT_GT(checked, 500) << checked;
}

// The search tabulates per level what a skill's 基础, 成长 and 攻击次数 (1–3) give, from the
// prepared record: a job whose evaluation changes them for some skill must name it
// (数值随装备技能). Random cases of every damage job with random choices of its window, the
// total and the detail, with the catalogue's item, set and jade effects among what runs.
TEST(黄金评估, OnlyTheDeclaredSkillsChangeTheirNumbersWhileEvaluating) {
  const double 技能状态::*const 数值[] = {&技能状态::基础,  &技能状态::成长,  &技能状态::攻击次数,
                                          &技能状态::基础2, &技能状态::成长2, &技能状态::攻击次数2,
                                          &技能状态::基础3, &技能状态::成长3, &技能状态::攻击次数3};
  int checked = 0;
  std::string undeclared;  // per job, the skills that change them without being declared
  for (const 职业定义* job : 输出职业()) {
    随机 g{20261228};
    for (unsigned char ch : job->职业名称) g.s = (g.s ^ ch) * 0x100000001b3ull;
    std::uint64_t found = 0;
    for (int i = 0; i < 60; ++i) {
      案例 c = 生成(*job, g);
      // The job's own choices too (forms, stacks, switches), as its window sets them.
      for (const 窗口输入& in : job->窗口输入列表) {
        const auto f = std::find(job->职业字段名.begin(), job->职业字段名.end(), in.字段);
        if (f == job->职业字段名.end() || in.kind == 窗口输入::种类::行编辑) continue;
        const int top = in.kind == 窗口输入::种类::列表 ? static_cast<int>(in.选项.size()) - 1 : 1;
        const double v = g.in(0, std::max(top, 0));
        c.record.职业字段[static_cast<std::size_t>(f - job->职业字段名.begin())] = v;
        if (in.应用) in.应用(c.record, v);
      }
      for (int x : {0, 1}) {
        角色属性 w = c.record;
        std::vector<double> 明细;
        try {
          w.穿戴装备(c.outfit, c.sets.data(), static_cast<int>(c.sets.size()));
          w.装备属性计算();
          应用辟邪玉(w, c.jades);
          w.伤害计算(x, &明细);
        } catch (const std::exception&) {
          continue;  // a failing case leaves the record half done
        }
        ++checked;
        for (int p = 0; p < w.技能数; ++p)
          for (auto f : 数值)
            if (std::bit_cast<std::uint64_t>(c.record.技能栏[p].*f) !=
                std::bit_cast<std::uint64_t>(w.技能栏[p].*f))
              found |= std::uint64_t{1} << p;
      }
    }
    found &= ~job->数值随装备位;
    if (found == 0) continue;
    undeclared += " " + job->职业名称 + ":";
    for (int p = 0; p < static_cast<int>(job->技能列表.size()); ++p)
      if (found >> p & 1) undeclared += " \"" + job->技能列表[p].名称 + "\"";
  }
  EXPECT_EQ(undeclared, "") << "skills whose numbers change, missing from 数值随装备技能";
  EXPECT_GT(checked, 1000);
}

}  // namespace
}  // namespace ostwyn
