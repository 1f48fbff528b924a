#include "search/producer_consumer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <thread>

#include "../common/support.h"

namespace ostwyn {
namespace {

using testing::LogCapture;

任务 task(int calc, std::function<void()> run) { return 任务{calc, std::move(run)}; }

TEST(WorkerPool, EachTaskRunsOnceAndJoinWaitsForAll) {
  auto queue = std::make_shared<WorkQueue>();
  constexpr int kTasks = 2000;
  std::vector<std::atomic<int>> runs(kTasks);
  {
    LogCapture capture;
    WorkerPool pool(queue, 8);
    for (int i = 0; i < kTasks; ++i) queue->put(task(1, [&runs, i] { runs[i].fetch_add(1); }));
    queue->join();
    for (int i = 0; i < kTasks; ++i) ASSERT_EQ(runs[i].load(), 1) << i;
    EXPECT_EQ(queue->pending(), 0u);
  }
  EXPECT_THROW(queue->task_done(), std::logic_error);  // nothing left to acknowledge
}

TEST(WorkerPool, AThrowingTaskIsLoggedAcknowledgedAndTheWorkerGoesOn) {
  auto queue = std::make_shared<WorkQueue>();
  LogCapture capture;
  int ran = 0;
  {
    WorkerPool pool(queue, 1);
    queue->put(task(1, [&] { ++ran; }));
    queue->put(task(1, [&] {
      ++ran;
      throw std::runtime_error("坐标越界");
    }));
    queue->put(task(1, [&] { ++ran; }));
    queue->join();
  }
  EXPECT_EQ(ran, 3);
  EXPECT_EQ(capture.lines(), (std::vector<std::string>{
                                 "info|work thread=worker#1 started, ready to work",
                                 "info|work thread worker#1 processing 1th work",
                                 "info|work thread worker#1 processing 2th work",
                                 "error|work thread worker#1 error=坐标越界 processed count=2",
                                 "info|work thread worker#1 processing 3th work",
                             }));
}

TEST(WorkerPool, ProcessedCountRestartsWithTheNextCalculation) {
  auto queue = std::make_shared<WorkQueue>();
  LogCapture capture;
  {
    WorkerPool pool(queue, 3);
    for (int calc = 1; calc <= 2; ++calc) {
      for (int i = 0; i < 12; ++i) queue->put(task(calc, [] {}));
      queue->join();
    }
  }
  // Per worker, the counts run 1, 2, ... and drop back to 1 exactly once: at its first task of
  // the second calculation.
  const std::regex line(R"(info\|work thread (worker#\d) processing (\d+)th work)");
  std::map<std::string, std::vector<int>> counts;
  for (const auto& l : capture.lines()) {
    std::smatch m;
    if (std::regex_match(l, m, line)) counts[m[1]].push_back(std::stoi(m[2]));
  }
  int total = 0;
  for (const auto& [worker, seq] : counts) {
    total += static_cast<int>(seq.size());
    ASSERT_EQ(seq.front(), 1) << worker;
    int restarts = 0;
    for (std::size_t i = 1; i < seq.size(); ++i) {
      if (seq[i] == 1) {
        ++restarts;
      } else {
        EXPECT_EQ(seq[i], seq[i - 1] + 1) << worker;
      }
    }
    EXPECT_LE(restarts, 1) << worker;
  }
  EXPECT_EQ(total, 24);
}

TEST(WorkerPool, BrokenPipeStopsOnlyThatWorkerAfterAcknowledging) {
  auto queue = std::make_shared<WorkQueue>();
  LogCapture capture;
  {
    WorkerPool pool(queue, 1);
    queue->put(task(1, [] { throw BrokenPipeError("result queue closed"); }));
    queue->join();  // returns: the task was acknowledged
    bool ran = false;
    queue->put(task(1, [&] { ran = true; }));
    EXPECT_EQ(queue->pending(), 1u);  // nobody serves any more
    EXPECT_FALSE(ran);
  }  // closing the pool drops the task nobody took
  const auto lines = capture.lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2], "warning|work thread=worker#1 BrokenPipeError quit job");
}

TEST(WorkerPool, CloseReleasesAProducerWaitingOnUntakenTasks) {
  auto queue = std::make_shared<WorkQueue>();
  queue->put(task(1, [] {}));
  queue->put(task(1, [] {}));
  std::thread closer([&] { queue->close(); });
  queue->join();
  closer.join();
  EXPECT_EQ(queue->pending(), 0u);
  EXPECT_FALSE(queue->get().has_value());
  queue->put(task(1, [] {}));  // after close: not counted, so join() does not hang
  queue->join();
}

std::set<std::string> thread_names() {
  std::set<std::string> names;
  for (const auto& t : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream in(t.path() / "comm");
    std::string n;
    std::getline(in, n);
    names.insert(n);
  }
  return names;
}

TEST(WorkerPool, PutAllQueuesEveryTaskOnceAndAClosedQueueDropsThem) {
  auto queue = std::make_shared<WorkQueue>();
  std::atomic<int> runs{0};
  {
    WorkerPool pool(queue, 4);
    std::vector<任务> batch;
    for (int i = 0; i < 50; ++i) batch.push_back(task(1, [&runs] { ++runs; }));
    queue->put_all(std::move(batch));
    queue->join();
    EXPECT_EQ(runs.load(), 50);
  }
  std::vector<任务> late;
  late.push_back(task(1, [&runs] { ++runs; }));
  queue->put_all(std::move(late));  // closed with the pool: nothing is counted or run
  EXPECT_EQ(queue->pending(), 0u);
  queue->join();
  EXPECT_EQ(runs.load(), 50);
}

TEST(WorkerPool, ProgramPoolHasOneNamedWorkerPerLogicalProcessor) {
  LogCapture capture;
  // The pool starts once per process: when another test of this binary started it first, its
  // start line was logged there.
  const bool starts_here = producer_data.work_queue == nullptr;
  WorkerPool& pool = 初始化工作进程();
  EXPECT_EQ(&pool, &初始化工作进程());  // started once
  EXPECT_EQ(工作线程数, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
  ASSERT_EQ(static_cast<int>(pool.names().size()), 工作线程数);
  // Hold every worker in a task at once: then each has written its start line, and none writes
  // while the capture is read or gives the logger its sinks back (the pool outlives this test).
  std::atomic<int> inside{0};
  for (int i = 0; i < 工作线程数; ++i)
    pool.queue()->put(task(1, [&inside] {
      ++inside;
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      while (inside.load() < 工作线程数 && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    }));
  pool.queue()->join();
  EXPECT_EQ(inside.load(), 工作线程数);
  const auto running = thread_names();
  for (int i = 1; i <= 工作线程数; ++i) {
    const std::string name = "worker#" + std::to_string(i);
    EXPECT_EQ(pool.names()[i - 1], name);
    EXPECT_TRUE(running.count(name)) << name;
  }
  EXPECT_EQ(producer_data.work_queue, pool.queue());
  const auto lines = capture.lines();
  if (starts_here) {
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "info|已启动" + std::to_string(工作线程数) + "个工作进程"),
              lines.end());
  }
  EXPECT_EQ(每个工作线程应处理的任务数, 4);
  EXPECT_EQ(批量传回的结果数, 100);
}

}  // namespace
}  // namespace ostwyn
