// Cost of handing tasks to the worker pool: how many small tasks per second go through the queue,
// for one worker and for the machine's worker count. A calculation queues only a few tasks per
// worker, so this bounds the dispatch overhead rather than the search itself.
#include <benchmark/benchmark.h>

#include <atomic>

#include "common/logging.h"
#include "search/producer_consumer.h"

namespace {

void BM_TasksThroughPool(benchmark::State& state) {
  const int workers = state.range(0) == 0 ? ostwyn::工作线程数 : static_cast<int>(state.range(0));
  constexpr int kTasks = 1000;
  auto queue = std::make_shared<ostwyn::WorkQueue>();
  // The worker loop logs every task; keep the records out of the figure (a logger without sinks).
  ostwyn::logging::日志()->sinks().clear();
  ostwyn::WorkerPool pool(queue, workers);
  std::atomic<long> sink{0};
  int calc = 0;
  for (auto _ : state) {
    ++calc;
    for (int i = 0; i < kTasks; ++i) {
      queue->put({calc, [&sink, i] { sink.fetch_add(i, std::memory_order_relaxed); }});
    }
    queue->join();
  }
  state.SetItemsProcessed(state.iterations() * kTasks);
  state.counters["workers"] = workers;
}
BENCHMARK(BM_TasksThroughPool)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
