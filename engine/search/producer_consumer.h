#pragma once
// The worker pool: 工作线程数 threads named worker#1 … worker#N, fed by one joinable work queue.
// Every task is taken by exactly one worker and acknowledged exactly once, whether it ran, threw
// or was dropped at shutdown, so a producer's join() always returns once its tasks are through.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace ostwyn {

// Number of logical processors (at least 1): the worker count and the top process-count choice.
int logical_processors();
inline const int 工作线程数 = logical_processors();
inline constexpr int 每个工作线程应处理的任务数 = 4;
inline constexpr int 批量传回的结果数 = 100;

// One task: the calculation number it was queued under and the work to run (the calculation
// driver binds its CalcData into run).
struct 任务 {
  int calc_index = 0;
  std::function<void()> run;
};

// Thrown by a task whose result channel has gone away: the worker that meets it stops serving.
struct BrokenPipeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class WorkQueue {
 public:
  void put(任务 t);
  // Puts every task at once and wakes the workers after: a worker woken by the first task cannot
  // take the core of the thread still queueing the others.
  void put_all(std::vector<任务> ts);
  // Waits for the next task; nullopt once the queue is closed (then the worker ends).
  std::optional<任务> get();
  // Acknowledges one task taken with get().
  void task_done();
  // Waits until every task put so far has been acknowledged.
  void join();
  // Ends the queue: waiting workers wake and end; tasks not yet taken are dropped and counted as
  // acknowledged so that no join() waits for them.
  void close();
  std::size_t pending() const;  // tasks queued and not yet taken

 private:
  mutable std::mutex mutex_;
  std::condition_variable has_task_;
  std::condition_variable all_done_;
  std::deque<任务> tasks_;
  std::size_t unfinished_ = 0;
  bool closed_ = false;
};

struct ProducerData {
  std::shared_ptr<WorkQueue> work_queue;  // set when the workers are launched
  int calc_index = 0;                     // +1 at the start of every calculation
  int produced_count = 0;                 // tasks queued in the current calculation
};
extern ProducerData producer_data;

// The worker loop: serves tasks of the queue until it is closed or a task reports a broken pipe.
// description names the worker in its log lines ("worker#3").
void consumer(WorkQueue& queue, const std::string& description);

// A set of worker threads over one queue; joined cleanly on destruction (the queue is closed
// first, so tasks still buffered are not waited for; a task already running finishes).
class WorkerPool {
 public:
  WorkerPool(std::shared_ptr<WorkQueue> queue, int count);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  const std::vector<std::string>& names() const { return names_; }
  const std::shared_ptr<WorkQueue>& queue() const { return queue_; }

 private:
  std::shared_ptr<WorkQueue> queue_;
  std::vector<std::string> names_;
  std::vector<std::thread> threads_;
};

// Starts the program's pool once (later calls return the same pool): creates the queue, stores it
// in producer_data.work_queue, starts 工作线程数 workers and logs "已启动{}个工作进程".
WorkerPool& 初始化工作进程();

}  // namespace ostwyn
