#include "search/计算.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include "catalogue/装备.h"
#include "common/format_time.h"
#include "common/logging.h"
#include "search/calc_core.h"
#include "search/minheap.h"
#include "search/producer_consumer.h"
#include "search/组合计数.h"

namespace ostwyn {

namespace {

using Clock = std::chrono::steady_clock;

// producer_data is the program's; calculations may start from several threads (tests, tools).
std::mutex& 生产锁() {
  static std::mutex m;
  return m;
}

struct 任务进度 {
  std::int64_t start = 0, end = -1;
  std::atomic<std::int64_t> 序号{-1};
  std::atomic<std::int64_t> 已评估{0};
  std::atomic<bool> 结束{false};   // acknowledged (ran, failed or dropped)
  std::atomic<bool> 走完{false};   // the walk reached its end without cancel or failure
};

}  // namespace

struct 计算句柄::状态 {
  int calc_index = 0;
  std::atomic<bool> 取消{false};
  std::mutex m;
  std::condition_variable cv;
  int 未确认 = 0;
  bool 完成 = false;
  std::atomic<int> failed{0};
  // Filled by the calculation thread while the draining thread reports: guarded.
  mutable std::mutex 任务锁;
  std::vector<std::unique_ptr<任务进度>> 任务;
  Clock::time_point start = Clock::now();
  std::atomic<std::int64_t> total{0};

  void 确认(任务进度& t) {
    if (t.结束.exchange(true)) return;
    std::lock_guard lk(m);
    if (--未确认 == 0) cv.notify_all();
  }
};

namespace {

// Goes with a task's work function: when the queue drops the task unrun (the pool shut down)
// and no other worker has taken it up, its range is missing and it is acknowledged as failed.
struct 任务票 {
  std::shared_ptr<任务组> group;
  int i;
  ~任务票() { group->放弃(i); }
};

计算进度 进度快照(const 计算句柄::状态& s, std::int64_t received) {
  计算进度 p;
  p.总数 = s.total.load();
  p.已接收 = received;
  std::lock_guard lk(s.任务锁);
  for (const auto& t : s.任务) {
    const std::int64_t size = t->end - t->start + 1;
    if (t->结束.load()) {
      p.完成 += size;
    } else {
      const std::int64_t at = t->序号.load(std::memory_order_relaxed);
      if (at >= t->start) p.完成 += std::min(size, at - t->start + 1);
    }
    p.已评估 += t->已评估.load(std::memory_order_relaxed);
  }
  p.用时 = std::chrono::duration<double>(Clock::now() - s.start).count();
  p.速率 = p.用时 > 0 ? p.已评估 / p.用时 : 0.0;
  p.剩余秒 = p.完成 > 0 ? (p.总数 - p.完成) * p.用时 / p.完成 : 0.0;
  return p;
}

class 驱动 {
 public:
  驱动(std::shared_ptr<计算句柄::状态> s, 计算输入 in, 计算回调 cb)
      : s_(std::move(s)), in_(std::move(in)), cb_(std::move(cb)) {}

  void run() {
    计算结果 result;
    result.calc_index = s_->calc_index;
    std::thread drainer;
    try {
      计算线程(result, drainer);
    } catch (const std::exception& e) {
      失败(result, std::string("calculation failed: ") + e.what());
    } catch (...) {
      失败(result, "calculation failed: unknown error");
    }
    finished_ = true;
    {
      std::lock_guard lk(wake_->m);
      wake_->cv.notify_all();
    }
    if (drainer.joinable()) {
      // The driver failed part-way: keep whatever rows did arrive.
      drainer.join();
      try {
        if (heap_) {
          排空一次();
          result.伤害列表 = heap_->getTop();
          result.排行数据 = 排行提取(result.伤害列表, in_.神话排名, in_.评估->索引());
        }
      } catch (const std::exception& e) {
        失败(result, std::string("final draining failed: ") + e.what());
      }
    }
    result.failed_tasks = s_->failed.load();
    result.tasks = static_cast<int>(s_->任务.size());
    for (const auto& t : s_->任务) result.evaluated += t->已评估.load();
    for (const auto& t : s_->任务)
      if (!t->走完.load() && s_->取消.load()) result.partial = true;
    result.seconds = std::chrono::duration<double>(Clock::now() - s_->start).count();
    if (result.failed_tasks > 0)
      OSTWYN_WARN("calc#{}: {} of {} tasks failed", s_->calc_index, result.failed_tasks, result.tasks);
    try {
      if (cb_.完成) cb_.完成(std::move(result));
    } catch (const std::exception& e) {
      OSTWYN_ERROR("calc#{}: completion failed: {}", s_->calc_index, e.what());
    } catch (...) {
      OSTWYN_ERROR("calc#{}: completion failed", s_->calc_index);
    }
    std::lock_guard lk(s_->m);
    s_->完成 = true;
    s_->cv.notify_all();
  }

 private:
  std::shared_ptr<计算句柄::状态> s_;
  计算输入 in_;
  计算回调 cb_;
  std::atomic<bool> finished_{false};
  // Shared with the result queue's backlog notice, which a task may still hold after the driver.
  struct 唤醒 {
    std::mutex m;
    std::condition_variable cv;
  };
  std::shared_ptr<唤醒> wake_ = std::make_shared<唤醒>();
  std::unique_ptr<行排序> order_;
  std::shared_ptr<结果队列> queue_;
  std::unique_ptr<MinHeapWithQueue> heap_;
  std::mutex err_m_;
  std::vector<std::string> drain_errors_;
  std::atomic<int> produced_{0};
  std::atomic<bool> callbacks_failed_{false};
  bool report_due_ = false;  // draining side only
  static constexpr std::size_t kBacklog = 128;  // batches (at most 12,800 rows, about 0.7 MB)

  void 失败(计算结果& r, const std::string& what) {
    OSTWYN_ERROR("calc#{}: {}", s_->calc_index, what);
    r.错误.push_back(what);
  }

  void 计算线程(计算结果& result, std::thread& drainer) {
    OSTWYN_INFO("开始计算");
    const int 最大使用线程数 = in_.进程数 <= 0 || in_.进程数 > 工作线程数 ? 工作线程数 : in_.进程数;
    if (!in_.评估) {
      if (!in_.是输出职业) throw std::logic_error("a support calculation needs its evaluator");
      if (!in_.角色属性A.装备库) in_.角色属性A.装备库 = &目录();
      in_.评估 = 伤害评估器(in_.角色属性A, in_.应用的辟邪玉列表);
    }
    const 装备目录& cat = in_.评估->索引();
    queue_ = std::make_shared<结果队列>();
    queue_->set_backlog_notify(kBacklog, [w = wake_] {
      std::lock_guard lk(w->m);
      w->cv.notify_all();
    });
    // The draining thread builds the heap (its rank table sorts every name of the catalogue)
    // while this thread queues the tasks.
    drainer = std::thread([this, c = &cat] { 排空线程(*c); });

    const int mode = in_.mode_index;
    const std::int64_t total =
        mode == 2 ? 单件模式前四层组合(cat, in_.装备选择状态) : 组合计算(cat, in_.装备选择状态, mode);
    const int n = 任务数(total, 最大使用线程数);
    const auto ranges = 任务划分(total, n);
    s_->total = total;
    result.candidates = total;
    {
      std::lock_guard lk(s_->m);
      s_->未确认 = n;
    }
    for (int i = 0; i < n; ++i) {
      auto t = std::make_unique<任务进度>();
      t->start = ranges[i].start;
      t->end = ranges[i].end;
      std::lock_guard lk(s_->任务锁);
      s_->任务.push_back(std::move(t));
    }
    std::shared_ptr<WorkQueue> q;
    {
      std::lock_guard lk(生产锁());
      if (!producer_data.work_queue) 初始化工作进程();
      q = producer_data.work_queue;
      producer_data.produced_count = 0;
    }
    std::vector<std::shared_ptr<CalcData>> data;
    for (int i = 0; i < n; ++i) {
      auto d = std::make_shared<CalcData>();
      d->是输出职业 = in_.是输出职业;
      d->minheap_queue = queue_;
      d->评估 = in_.评估;
      d->mode_index = mode;
      d->start_index = ranges[i].start;
      d->end_index = ranges[i].end;
      d->装备选择状态 = in_.装备选择状态;
      d->拥有百变怪 = in_.拥有百变怪;
      d->取消 = &s_->取消;
      d->进度序号 = &s_->任务[i]->序号;
      d->已评估 = &s_->任务[i]->已评估;
      data.push_back(std::move(d));
    }
    // Every batch of a task is on the result queue before its acknowledgement.
    auto group = std::make_shared<任务组>(std::move(data), [st = s_](int i, bool failed, bool walked) {
      任务进度& tp = *st->任务[static_cast<std::size_t>(i)];
      if (failed) st->failed.fetch_add(1);
      if (walked) tp.走完.store(true);
      st->确认(tp);
    });
    std::vector<任务> tasks;
    for (int i = 0; i < n; ++i) {
      auto ticket = std::shared_ptr<任务票>(new 任务票{group, i});
      tasks.push_back(任务{s_->calc_index, [group, ticket, i]() { group->运行(i); }});
    }
    producer(*q, std::move(tasks));
    ticket_wait();
    finished_ = true;
    {
      std::lock_guard lk(wake_->m);
      wake_->cv.notify_all();
    }
    const double used = std::chrono::duration<double>(Clock::now() - s_->start).count();
    OSTWYN_WARN("所有工作线程均已完成计算，总计用时={}", format_time(used));
    drainer.join();
    if (!heap_) throw std::runtime_error("the ranking heap could not be built");
    汇报("after join");
    排空一次();
    汇报("after final");
    result.伤害列表 = heap_->getTop();
    result.排行数据 = 排行提取(result.伤害列表, in_.神话排名, cat);
    {
      std::lock_guard lk(err_m_);
      for (auto& e : drain_errors_) result.错误.push_back(e);
    }
    OSTWYN_INFO("计算完毕\n工作线程数={} 总计耗时={}", 工作线程数,
                format_time(std::chrono::duration<double>(Clock::now() - s_->start).count()));
  }

  // Queues the tasks in one step, then logs each as queued.
  void producer(WorkQueue& q, std::vector<任务> tasks) {
    const std::size_t n = tasks.size();
    q.put_all(std::move(tasks));
    for (std::size_t i = 0; i < n; ++i) {
      const int produced = ++produced_;
      {
        std::lock_guard lk(生产锁());
        producer_data.produced_count = produced;
      }
      char buf[16];
      std::snprintf(buf, sizeof buf, "%3d", produced);
      OSTWYN_INFO("producer put {}th work into work queue", buf);
    }
  }

  void ticket_wait() {
    std::unique_lock lk(s_->m);
    s_->cv.wait(lk, [&] { return s_->未确认 <= 0; });
  }

  void 排空线程(const 装备目录& cat) {
    try {
      order_ = std::make_unique<行排序>(cat);
      heap_ = std::make_unique<MinHeapWithQueue>(cat, order_.get(), in_.神话排名, queue_.get());
      heap_->start_time = s_->start;
      while (!finished_) {
        汇报("try_fetch_result_in_background");
        排空一次(true);
        // Sleep 0.5 s, but drain early (without a report) whenever a large backlog waits: at
        // millions of rows a second half a second of rows would be hundreds of megabytes.
        const auto tick = Clock::now() + std::chrono::milliseconds(500);
        while (!finished_) {
          std::unique_lock lk(wake_->m);
          const bool early = wake_->cv.wait_until(lk, tick, [&] {
            return finished_.load() || queue_->qsize() >= kBacklog;
          });
          lk.unlock();
          if (!early || finished_) break;
          排空一次(false);
        }
      }
    } catch (const std::exception& e) {
      记录排空错误(std::string("draining failed: ") + e.what());
    } catch (...) {
      记录排空错误("draining failed: unknown error");
    }
  }

  void 记录排空错误(const std::string& what) {
    OSTWYN_ERROR("calc#{}: {}", s_->calc_index, what);
    std::lock_guard lk(err_m_);
    drain_errors_.push_back(what);
  }

  // One pass over the waiting batches. The periodic report is issued once per pass at most: at
  // millions of rows a second a report per 100 rows would flood the log and the window.
  // `report`: a regular pass, which issues the periodic report when one is due (an early pass
  // only carries the due report over to the next regular one).
  void 排空一次(bool report = true) {
    std::deque<std::vector<结果行>> batches;
    std::int64_t skipped = 0;
    while (queue_->take_all(batches, &skipped)) {
      for (const auto& b : batches)
        for (const auto& r : b) {
          heap_->add(r);
          if (++heap_->processed_result_count % 100 == 0) report_due_ = true;
        }
      queue_->recycle(batches);
      // Rows the workers left out below the floor were received all the same.
      const std::int64_t before = heap_->processed_result_count;
      heap_->processed_result_count += std::exchange(skipped, 0);
      if (heap_->processed_result_count / 100 != before / 100) report_due_ = true;
      if (const auto floor = heap_->floor()) queue_->raise_floor(*floor);
    }
    if (report && report_due_) {
      report_due_ = false;
      汇报("try_fetch_result periodly report");
    }
  }

  void 汇报(const char* message) {
    OSTWYN_INFO(
        "calc#{}: {}: {} remaining_qize={}, processed_result={}, speed={:.2f}/s "
        "estimated_remaining_time={}, totalWork={}",
        s_->calc_index, heap_->name, message, queue_->qsize() * 100, heap_->processed_result_count,
        heap_->process_results_per_second(), format_time(heap_->remaining_time() * 100), produced_.load());
    // A failing receiver of the reports is logged once and ignored: the calculation goes on.
    if (callbacks_failed_) return;
    try {
      const std::string count = std::to_string(heap_->processed_result_count);
      if (cb_.update_remaining) cb_.update_remaining(count);
      if (cb_.进度) cb_.进度(进度快照(*s_, heap_->processed_result_count));
    } catch (const std::exception& e) {
      callbacks_failed_ = true;
      记录排空错误(std::string("progress report failed: ") + e.what());
    } catch (...) {
      callbacks_failed_ = true;
      记录排空错误("progress report failed: unknown error");
    }
  }
};

}  // namespace

std::optional<消息> 计算检查(const 计算输入& in) {
  const 装备目录& cat = in.评估                 ? in.评估->索引()
                        : in.角色属性A.装备库 ? *in.角色属性A.装备库
                                             : 目录();
  if (in.神话排名 && 神话数量判断(cat, in.装备选择状态))
    return 消息{"错误", "请勾选神话装备或取消勾选神话排名模式选项"};
  if (组合计算(cat, in.装备选择状态, in.mode_index) == 0)
    return 消息{"错误", "无有效组合，请更换模式或重新选择装备"};
  return std::nullopt;
}

std::optional<消息> 无结果消息(const 计算结果& r) {
  if (!r.排行数据.empty()) return std::nullopt;
  return 消息{"计算错误", "无有效组合"};
}

std::optional<消息> 失败任务消息(const 计算结果& r) {
  if (r.failed_tasks <= 0) return std::nullopt;
  return 消息{"警告", "有" + std::to_string(r.failed_tasks) + "个计算任务失败，排行可能不完整"};
}

std::vector<任务范围> 任务划分(std::int64_t total, int tasks) {
  std::vector<任务范围> out;
  if (tasks <= 0 || total <= 0) return out;
  const std::int64_t size = total / tasks, rem = total % tasks;
  std::int64_t start = 0;
  for (int i = 0; i < tasks; ++i) {
    std::int64_t end = start + size - 1;
    if (i < rem) end += 1;
    out.push_back({start, end});
    start = end + 1;
  }
  return out;
}

int 任务数(std::int64_t total, int 进程数) {
  std::int64_t n = std::min<std::int64_t>(每个工作线程应处理的任务数 * 工作线程数, total);
  n = std::min<std::int64_t>(n, 进程数);
  return static_cast<int>(std::max<std::int64_t>(n, 0));
}

void 计算句柄::取消() { s_->取消.store(true); }

void 计算句柄::等待() {
  std::unique_lock lk(s_->m);
  s_->cv.wait(lk, [&] { return s_->完成; });
}

bool 计算句柄::已完成() const {
  std::lock_guard lk(s_->m);
  return s_->完成;
}

int 计算句柄::calc_index() const { return s_->calc_index; }

std::shared_ptr<计算句柄> 开始计算(计算输入 in, 计算回调 cb) {
  auto s = std::make_shared<计算句柄::状态>();
  {
    std::lock_guard lk(生产锁());
    s->calc_index = ++producer_data.calc_index;
  }
  auto h = std::make_shared<计算句柄>(s);
  auto d = std::make_shared<驱动>(s, std::move(in), std::move(cb));
  try {
    // The thread owns the driver; it ends after the completion callback.
    std::thread([d] { d->run(); }).detach();
  } catch (const std::system_error& e) {
    // No thread to be had: run it here, so that the completion still runs.
    OSTWYN_ERROR("calc#{}: cannot start the calculation thread: {}", s->calc_index, e.what());
    d->run();
  }
  return h;
}

计算结果 同步计算(计算输入 in, 计算回调 cb, const std::atomic<bool>* cancel) {
  计算结果 out;
  auto done = cb.完成;
  cb.完成 = [&out, done](计算结果&& r) {
    out = std::move(r);
    if (done) {
      计算结果 copy = out;
      done(std::move(copy));
    }
  };
  auto h = 开始计算(std::move(in), std::move(cb));
  while (!h->已完成()) {
    if (cancel && cancel->load()) h->取消();
    std::unique_lock lk(h->状态指针()->m);
    h->状态指针()->cv.wait_for(lk, std::chrono::milliseconds(20), [&] { return h->状态指针()->完成; });
  }
  h->等待();
  return out;
}

std::string 数量显示(std::int64_t n) {
  if (n <= 9999) return std::to_string(n);
  char buf[64];
  // From 1亿 on (and what would print as 10000.00万) in 亿, so that the text fits the run button.
  if (n >= 99995000)
    std::snprintf(buf, sizeof buf, "%.2f亿", static_cast<double>(n) / 100000000);
  else
    std::snprintf(buf, sizeof buf, "%.2f万", static_cast<double>(n) / 10000);
  return buf;
}

}  // namespace ostwyn
