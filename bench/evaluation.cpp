// One evaluation of the search's hot path: copy the prepared record, dress it, apply the item and
// set effects and run the damage formula, for 极诣剑影 in a 12-piece outfit of the catalogue.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "buff/角色属性.h"
#include "buff/评估.h"
#include "catalogue/buff/装备_buff.h"
#include "catalogue/装备.h"
#include "jobs/职业库.h"
#include "model/职业.h"
#include "model/角色属性.h"
#include "search/calc_core.h"
#include "search/评估器.h"

namespace {

using namespace ostwyn;

struct Prepared {
  角色属性 record;
  std::array<std::int16_t, 部位数> outfit{};
  std::vector<std::int16_t> sets;
};

// Slots lo..hi from one set of epic pieces that covers all of them.
void pick_set(const 装备目录& cat, int lo, int hi, std::array<std::int16_t, 部位数>& outfit) {
  for (const 装备& first : cat.装备列表) {
    if (first.模式 != 0 || first.部位 != lo || first.品质 != Quality::史诗 ||
        first.所属套装 == "无" || first.智慧产物)
      continue;
    std::array<int, 部位数> found;
    found.fill(-1);
    for (const 装备& e : cat.装备列表)
      if (e.模式 == 0 && e.所属套装 == first.所属套装 && e.品质 == Quality::史诗 && e.部位 >= lo &&
          e.部位 <= hi && found[e.部位] < 0)
        found[e.部位] = e.位置;
    bool complete = true;
    for (int s = lo; s <= hi; ++s) complete = complete && found[s] >= 0;
    if (!complete) continue;
    for (int s = lo; s <= hi; ++s) outfit[s] = static_cast<std::int16_t>(found[s]);
    return;
  }
  throw std::runtime_error("no complete set for slots " + std::to_string(lo) + "-" +
                           std::to_string(hi));
}

Prepared prepare(const std::string& name = "极诣剑影") {
  const 职业定义* job = 查找职业(name);
  if (!job) throw std::runtime_error(name + " is not defined");
  const 装备目录& cat = 目录();
  Prepared p{job->新记录(), {}, {}};
  角色属性& r = p.record;
  r.时间输入 = 60;
  for (int i = 0; i < r.技能数; ++i) {
    const 技能定义& d = r.定义(i);
    r.技能栏[i].等级 = static_cast<std::int16_t>(d.基础等级);
    r.技能栏[i].TP等级 = static_cast<std::int16_t>(d.TP上限);
    r.技能栏[i].次数输入 = d.是否有伤害 ? -1 : 0;
  }
  r.技能栏[job->三觉序号].关联覆盖 = static_cast<std::int16_t>(job->二觉序号);
  r.强化等级.fill(12);
  r.是否增幅.fill(1);
  r.武器锻造等级 = 8;

  p.outfit.fill(-1);
  pick_set(cat, 0, 4, p.outfit);
  pick_set(cat, 5, 7, p.outfit);
  pick_set(cat, 8, 10, p.outfit);
  const std::string weapon = job->武器选项.front();
  for (const 装备& e : cat.装备列表)
    if (e.模式 == 0 && e.部位 == 11 && e.类型 == weapon && e.品质 == Quality::史诗) {
      p.outfit[11] = static_cast<std::int16_t>(e.位置);
      break;
    }
  if (p.outfit[11] < 0) throw std::runtime_error("no " + weapon + " in the catalogue");

  // Active set bonuses of the outfit, as the enumeration labels them.
  std::map<std::string, int> count;
  for (auto i : p.outfit)
    if (cat[i].所属套装 != "无" && !cat[i].智慧产物) ++count[cat[i].所属套装];
  for (const auto& [name, n] : count)
    for (int k : {2, 3, 5})
      if (n >= k)
        if (const int s = cat.套装位(name + "[" + std::to_string(k) + "]"); s >= 0)
          p.sets.push_back(static_cast<std::int16_t>(s));
  return p;
}

const Prepared& prepared() {
  static const Prepared p = [] {
    Prepared q = prepare();
    std::string names;
    for (auto i : q.outfit) names += 目录()[i].名称 + " ";
    std::fprintf(stderr, "outfit: %s(%zu set bonuses)\n", names.c_str(), q.sets.size());
    return q;
  }();
  return p;
}

// As the search's worker does it: the calculation's evaluator and one workspace. The outfit is
// the same every time, so after the first its kept record of slots 0–9 serves it, as it serves
// the outfits of a walk that change only the magic stone and the weapon; `保留前缀` false
// evaluates it whole each time, as the first outfit after a change of those slots.
struct 搜索评估 {
  std::shared_ptr<const 评估器> eval;
  std::unique_ptr<评估工作区> ws;
  候选 c;
  结果行 row;
  explicit 搜索评估(const Prepared& p, bool 保留前缀 = true)
      : eval(伤害评估器(p.record, {}, 保留前缀)), ws(eval->新工作区()) {
    c.outfit = p.outfit;
    c.n = static_cast<std::int8_t>(std::min<std::size_t>(p.sets.size(), 标签上限));
    std::copy_n(p.sets.begin(), c.n, c.labels.begin());
  }
  double operator()() {
    eval->评估(*ws, c, row);
    return row.值;
  }
};

void BM_evaluation(benchmark::State& state) {
  搜索评估 e(prepared());
  for (auto _ : state) {
    double v = e();
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_evaluation);

void BM_evaluation_whole(benchmark::State& state) {
  搜索评估 e(prepared(), false);
  for (auto _ : state) {
    double v = e();
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_evaluation_whole);

// The model alone, without the search's per-calculation tables (the detail view's path).
void BM_model_evaluation(benchmark::State& state) {
  const Prepared& p = prepared();
  角色属性 w;
  for (auto _ : state) {
    w = p.record;
    w.穿戴装备(p.outfit, p.sets.data(), static_cast<int>(p.sets.size()));
    w.装备属性计算();
    double v = w.伤害计算();
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_model_evaluation);

void BM_record_copy(benchmark::State& state) {
  const Prepared& p = prepared();
  角色属性 w;
  for (auto _ : state) {
    w = p.record;
    benchmark::DoNotOptimize(&w);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_record_copy);

void BM_damage_only(benchmark::State& state) {
  const Prepared& p = prepared();
  角色属性 dressed = p.record;
  dressed.穿戴装备(p.outfit, p.sets.data(), static_cast<int>(p.sets.size()));
  dressed.装备属性计算();
  角色属性 w;
  for (auto _ : state) {
    w = dressed;
    double v = w.伤害计算();
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_damage_only);

// The same evaluation for every job module (BM_job/<职业名称>), so each can be held against
// 极诣剑影's in one run.
void BM_job(benchmark::State& state, const Prepared* p) {
  搜索评估 e(*p);
  for (auto _ : state) {
    double v = e();
    benchmark::DoNotOptimize(v);
  }
}

// The support side's evaluation as the search's worker runs it for 奶妈: copy the prepared buff
// record, dress it (a 5/3/3 outfit of grouped sets and a cross), apply four jades, BUFF计算.
struct 辅助准备 {
  buff::角色属性 record;
  std::array<std::int16_t, 部位数> outfit{};
  std::vector<std::int16_t> sets;
  应用的辟邪玉 jades;
};

const 辅助准备& 辅助() {
  static const 辅助准备 p = [] {
    辅助准备 q;
    const auto& cat = buff::目录_buff();
    q.record = buff::查找职业("奶妈")->新记录();
    for (int k = 0; k < q.record.技能数; ++k) q.record.技能栏[k].参与 = true;
    q.record.强化等级.fill(10);
    q.record.是否增幅.fill(1);
    const char* names[12] = {"魔法师[---]的长袍",    "魔法师[---]的披风", "魔法师[---]的护腿",
                             "魔法师[---]的腰带",    "魔法师[---]的长靴", "莱多：变幻的规律",
                             "肯那兹：精神燎原之火", "盖柏：完美的均衡",  "军神的古怪耳环",
                             "军神的遗书",           "军神的庇护宝石",    "圣者的慈悲"};
    for (int s = 0; s < 12; ++s) q.outfit[s] = static_cast<std::int16_t>(cat.装备位(names[s]));
    for (const char* k :
         {"遗忘魔法师的馈赠[2]", "遗忘魔法师的馈赠[3]", "遗忘魔法师的馈赠[5]", "上古尘封术士[2]",
          "上古尘封术士[3]", "军神的隐秘遗产[2]", "军神的隐秘遗产[3]"})
      q.sets.push_back(static_cast<std::int16_t>(cat.套装位(k)));
    for (int j : {4, 2, 6, 3}) q.jades.添加(j, 5);
    return q;
  }();
  return p;
}

void BM_buff_evaluation(benchmark::State& state) {
  const 辅助准备& p = 辅助();
  buff::角色属性 w;
  for (auto _ : state) {
    w = p.record;
    w.穿戴装备(p.outfit, p.sets.data(), static_cast<int>(p.sets.size()));
    应用辟邪玉_buff(w, p.jades);
    double v = w.BUFF计算();
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_buff_evaluation);

// The same with the first awakening cast in a switched outfit (a 3332 mix: four alternatives).
void BM_buff_evaluation_dual(benchmark::State& state) {
  const 辅助准备& p = 辅助();
  const auto& cat = buff::目录_buff();
  const char* names[12] = {"泣血之恨",   "魔法师[---]的披风", "时空漩涡护腿", "魔法师[---]的腰带",
                           "悲喜交加",   "时间指引之针",      "激狂之怒",     "命运的捉弄",
                           "命运挑战者", "失控之怒",          "被困的时之沙", "圣者的慈悲"};
  std::array<std::int16_t, 部位数> outfit{};
  for (int s = 0; s < 12; ++s) outfit[s] = static_cast<std::int16_t>(cat.装备位(names[s]));
  std::vector<std::int16_t> sets;
  for (const char* k : {"遗忘魔法师的馈赠[2]", "吞噬愤怒[2]", "吞噬愤怒[3]", "时空旅行者[2]",
                        "时空旅行者[3]", "天命无常[2]", "天命无常[3]"})
    sets.push_back(static_cast<std::int16_t>(cat.套装位(k)));
  buff::角色属性 base = p.record;
  base.双装备模式 = true;
  buff::角色属性 w;
  for (auto _ : state) {
    w = base;
    w.穿戴装备(outfit, sets.data(), static_cast<int>(sets.size()));
    应用辟邪玉_buff(w, p.jades);
    double v = w.BUFF计算();
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_buff_evaluation_dual);

}  // namespace

int main(int argc, char** argv) {
  // OSTWYN_BENCH_ITERATIONS=n runs BM_job/* exactly n times, so that two instruction counts
  // (valgrind) with different n give the cost of one evaluation without the harness's trials.
  long fixed = 0;
  if (const char* e = std::getenv("OSTWYN_BENCH_ITERATIONS")) fixed = std::strtol(e, nullptr, 10);
  static std::vector<std::unique_ptr<Prepared>> jobs;
  for (const std::string& name : 已定义职业()) {
    const 职业定义* job = 查找职业(name);
    if (!job || job->是否辅助) continue;
    jobs.push_back(std::make_unique<Prepared>(prepare(name)));
    auto* b = benchmark::RegisterBenchmark(("BM_job/" + name).c_str(), BM_job, jobs.back().get());
    if (fixed > 0) b->Iterations(fixed);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
