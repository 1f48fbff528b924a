#include "search/producer_consumer.h"

#include <pthread.h>

#include <exception>

#include "common/logging.h"

namespace ostwyn {

int logical_processors() {
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : static_cast<int>(n);
}

ProducerData producer_data;

void WorkQueue::put(任务 t) {
  {
    std::lock_guard lock(mutex_);
    if (closed_) return;  // nobody would ever take it; counting it would hang join()
    tasks_.push_back(std::move(t));
    ++unfinished_;
  }
  has_task_.notify_one();
}

void WorkQueue::put_all(std::vector<任务> ts) {
  {
    std::lock_guard lock(mutex_);
    if (closed_) return;  // as put: dropped, never counted
    for (auto& t : ts) tasks_.push_back(std::move(t));
    unfinished_ += ts.size();
  }
  has_task_.notify_all();
}

std::optional<任务> WorkQueue::get() {
  std::unique_lock lock(mutex_);
  has_task_.wait(lock, [&] { return closed_ || !tasks_.empty(); });
  if (closed_) return std::nullopt;
  任务 t = std::move(tasks_.front());
  tasks_.pop_front();
  return t;
}

void WorkQueue::task_done() {
  std::lock_guard lock(mutex_);
  if (unfinished_ == 0) throw std::logic_error("task_done() called more times than tasks were put");
  if (--unfinished_ == 0) all_done_.notify_all();
}

void WorkQueue::join() {
  std::unique_lock lock(mutex_);
  all_done_.wait(lock, [&] { return unfinished_ == 0; });
}

void WorkQueue::close() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    unfinished_ -= tasks_.size();
    tasks_.clear();
    if (unfinished_ == 0) all_done_.notify_all();
  }
  has_task_.notify_all();
}

std::size_t WorkQueue::pending() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

void consumer(WorkQueue& queue, const std::string& description) {
  OSTWYN_INFO("work thread={} started, ready to work", description);
  int last_calc = 0;
  int processed = 0;
  bool go_on = true;
  while (go_on) {
    std::optional<任务> t = queue.get();
    if (!t) break;
    try {
      if (t->calc_index != last_calc) {
        last_calc = t->calc_index;
        processed = 0;
      }
      ++processed;
      OSTWYN_INFO("work thread {} processing {}th work", description, processed);
      if (t->run) t->run();
    } catch (const BrokenPipeError&) {
      OSTWYN_WARN("work thread={} BrokenPipeError quit job", description);
      go_on = false;
    } catch (const std::exception& e) {
      OSTWYN_ERROR("work thread {} error={} processed count={}", description, e.what(), processed);
    } catch (...) {
      OSTWYN_ERROR("work thread {} error={} processed count={}", description, "unknown error",
                   processed);
    }
    queue.task_done();
  }
}

WorkerPool::WorkerPool(std::shared_ptr<WorkQueue> queue, int count) : queue_(std::move(queue)) {
  for (int i = 1; i <= count; ++i) names_.push_back("worker#" + std::to_string(i));
  for (const std::string& name : names_) {
    threads_.emplace_back([q = queue_, name] { consumer(*q, name); });
    // Named from here, so the name is in place once the pool exists (15 bytes is the limit).
    pthread_setname_np(threads_.back().native_handle(), name.substr(0, 15).c_str());
  }
}

WorkerPool::~WorkerPool() {
  queue_->close();
  for (std::thread& t : threads_) t.join();
}

WorkerPool& 初始化工作进程() {
  static std::mutex mutex;
  static std::unique_ptr<WorkerPool> pool;
  std::lock_guard lock(mutex);
  if (!pool) {
    auto queue = std::make_shared<WorkQueue>();
    producer_data.work_queue = queue;
    pool = std::make_unique<WorkerPool>(queue, 工作线程数);
    OSTWYN_INFO("已启动{}个工作进程", 工作线程数);
  }
  return *pool;
}

}  // namespace ostwyn
