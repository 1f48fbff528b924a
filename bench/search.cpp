// Whole calculations for 极诣剑影, on one worker and on all, in outfits evaluated per second:
// 套装模式 with every grouped-set item and the job's weapons marked, and 单件模式 on the shipped
// defaults (the single-piece walk's kind limit makes its outfit count depend on the partition).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "buff/评估.h"
#include "catalogue/buff/装备_buff.h"
#include "catalogue/装备.h"
#include "common/logging.h"
#include "jobs/职业库.h"
#include "model/职业.h"
#include "search/producer_consumer.h"
#include "search/计算.h"
#include "settings/设置文件.h"
#include "settings/设置模型.h"
#include "settings/输入收集.h"

using namespace ostwyn;

namespace {

const 职业定义& 极诣剑影() {
  const 职业定义* job = 查找职业("极诣剑影");
  if (job == nullptr) throw std::runtime_error("job 极诣剑影 is not defined");
  return *job;
}

// The request as the window prepares it from a settings model.
计算输入 从模型(const 职业定义& job, 设置::设置模型& model, int mode, int processes) {
  计算输入 in;
  in.角色属性A = job.新记录();
  in.角色属性A.装备库 = &目录();
  设置::输入属性(model, in.角色属性A);
  in.应用的辟邪玉列表 = 设置::应用的辟邪玉列表(model);
  in.装备选择状态 = model.装备选择状态;
  in.拥有百变怪 = model.百变怪选项;
  in.mode_index = mode;
  in.进程数 = processes;
  return in;
}

// A new user's settings with every grouped-set item and the job's weapons marked, 套装模式.
计算输入 请求(int processes) {
  const 职业定义& job = 极诣剑影();
  const 装备目录& cat = 目录();
  auto model = 设置::初始模型(job, cat);
  计算输入 in = 从模型(job, model, 1, processes);
  in.装备选择状态.assign(cat.装备列表.size(), 0);
  for (const auto& e : cat.装备列表) {
    const bool grouped = std::find(cat.所有套装列表.begin(), cat.所有套装列表.end(), e.所属套装) !=
                         cat.所有套装列表.end();
    const bool weapon =
        e.部位 == 11 && e.模式 == 0 &&
        std::find(job.武器选项.begin(), job.武器选项.end(), e.类型) != job.武器选项.end();
    if ((grouped && e.模式 == 0) || weapon) in.装备选择状态[e.位置] = 1;
  }
  return in;
}

// The shipped defaults of 极诣剑影, loaded as the window loads them, in single-piece mode.
计算输入 默认单件请求(int processes) {
  const 职业定义& job = 极诣剑影();
  const 装备目录& cat = 目录();
  const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path() / "ResourceFiles" /
                      "极诣剑影" / "reset";
  auto model = 设置::初始模型(job, cat);
  设置::载入配置(model, job, cat, folder);
  return 从模型(job, model, 2, processes);
}

// 奶妈, 套装模式 over every grouped-set item of the support catalogue and its crosses.
计算输入 辅助请求(int processes) {
  const buff::职业定义& job = *buff::查找职业("奶妈");
  const auto& cat = buff::目录_buff();
  buff::角色属性 A = job.新记录();
  for (int k = 0; k < A.技能数; ++k) A.技能栏[k].参与 = true;
  A.强化等级.fill(10);
  A.是否增幅.fill(1);
  计算输入 in;
  in.装备选择状态.assign(cat.装备列表.size(), 0);
  for (const auto& e : cat.装备列表)
    if (e.套装号 >= 0 || (e.部位 == 11 && e.类型 == "十字架")) in.装备选择状态[e.位置] = 1;
  in.mode_index = 1;
  in.进程数 = processes;
  in.是输出职业 = false;
  in.评估 = buff::BUFF评估器(A, {});
  return in;
}

void 整个计算(benchmark::State& state, 计算输入 (*请求)(int)) {
  const int processes = state.range(0) == 0 ? 工作线程数 : static_cast<int>(state.range(0));
  初始化工作进程();
  std::int64_t evaluated = 0;
  double seconds = 0;
  for (auto _ : state) {
    auto r = 同步计算(请求(processes));
    if (r.failed_tasks > 0 || !r.错误.empty()) state.SkipWithError("calculation failed");
    evaluated += r.evaluated;
    seconds += r.seconds;
    benchmark::DoNotOptimize(r.排行数据.data());
  }
  state.counters["processes"] = processes;
  state.counters["evaluated"] =
      static_cast<double>(evaluated) / std::max<int64_t>(1, state.iterations());
  state.counters["outfits/s"] = seconds > 0 ? evaluated / seconds : 0;
  state.counters["outfits/s/worker"] = seconds > 0 ? evaluated / seconds / processes : 0;
}

// The draining side: rows offered to the 100-row heap, per row.
void 堆接收(benchmark::State& state) {
  const 装备目录& cat = 目录();
  行排序 order(cat);
  std::vector<结果行> rows(1 << 16);
  std::uint64_t x = 88172645463325252ull;
  for (auto& r : rows) {
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    r.值 = static_cast<double>(x % 1000000);
    for (int s = 0; s < 部位数; ++s)
      r.装备[s] = static_cast<std::int16_t>((x >> (s * 4)) % cat.装备列表.size());
  }
  MinHeap heap(堆大小上限, &order);
  std::size_t i = 0;
  for (auto _ : state) {
    heap.add(rows[i++ & (rows.size() - 1)]);
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(堆接收);
void 套装模式(benchmark::State& state) { 整个计算(state, &请求); }
void 单件模式(benchmark::State& state) { 整个计算(state, &默认单件请求); }
void 奶妈套装模式(benchmark::State& state) { 整个计算(state, &辅助请求); }

BENCHMARK(套装模式)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(奶妈套装模式)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(单件模式)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

BENCHMARK_MAIN();
