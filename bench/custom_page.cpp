// The custom-outfit page's refresh (one evaluation per jade type plus the total, with input
// collection twice) and the one-click correction, for 极诣剑影 on its shipped defaults when they
// are found in the working folder.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "catalogue/装备.h"
#include "jobs/职业库.h"
#include "model/职业.h"
#include "settings/一键修正.h"
#include "settings/自选计算.h"
#include "settings/设置文件.h"

namespace {

using namespace ostwyn;

设置::设置模型 model(const 职业定义& job) {
  设置::设置模型 m = 设置::初始模型(job, 目录());
  const auto reset = 设置::职业目录(".", job.职业名称) / "reset";
  if (std::filesystem::exists(reset / "attr.ini")) 设置::载入配置(m, job, 目录(), reset);
  return m;
}

void BM_自选刷新(benchmark::State& state) {
  const 职业定义& job = *查找职业("极诣剑影");
  设置::设置模型 m = model(job);
  const 角色属性 tmpl = job.新记录();
  for (auto _ : state) {
    auto page = 设置::自选刷新(m, tmpl);
    benchmark::DoNotOptimize(page.总伤害值);
  }
}
BENCHMARK(BM_自选刷新)->Unit(benchmark::kMillisecond);

void BM_一键修正(benchmark::State& state) {
  const 职业定义& job = *查找职业("极诣剑影");
  设置::设置模型 m = model(job);
  // The custom outfit as the worn one.
  const auto outfit = 设置::自选装备组合(m, job, 目录());
  std::fill(m.装备选择状态.begin(), m.装备选择状态.end(), 0);
  for (auto p : outfit) m.装备选择状态[p] = 1;
  const 角色属性 tmpl = job.新记录();
  for (auto _ : state) {
    设置::设置模型 x = m;
    x.一键站街设置输入 = {"3500", "45000", "350"};
    auto r = 设置::一键修正(x, tmpl);
    benchmark::DoNotOptimize(r.已写入);
  }
}
BENCHMARK(BM_一键修正)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
