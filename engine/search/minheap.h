#pragma once
// The bounded heap of result rows, the per-calculation result queue that feeds it, and the
// mythic-ranking collector.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "search/结果行.h"

namespace ostwyn {

inline constexpr int 堆大小上限 = 100;

// Batches of rows from the workers to the draining thread. One per calculation.
class 结果队列 {
 public:
  void put(std::vector<结果行>&& batch);
  // put, and an empty batch to fill next: one the draining side has handed back when there is
  // one, so that the rows of a calculation keep reusing the same memory (fresh memory for every
  // batch would be handed back to the system and faulted in again, page after page).
  // `skipped`: rows of this batch left out because they lie below the floor (see floor()); they
  // count as received all the same.
  std::vector<结果行> put_and_renew(std::vector<结果行>&& batch, std::int64_t skipped = 0);
  // The draining side hands the batches it has read back for reuse (a bounded number is kept).
  void recycle(std::deque<std::vector<结果行>>& batches);
  // Called (outside the lock) when a put makes `threshold` batches wait: the draining thread
  // then drains early, so the rows waiting between two regular passes stay bounded.
  void set_backlog_notify(std::size_t threshold, std::function<void()> notify);
  // Moves every waiting batch into `out` (appended) and, when `skipped` is given, adds the rows
  // their workers left out to it; false when none was waiting.
  bool take_all(std::deque<std::vector<结果行>>& out, std::int64_t* skipped = nullptr);
  std::size_t qsize() const;

  // The value below which a row cannot enter the ranking any more (the smallest kept value of a
  // full heap), published by the draining side; workers need not send such rows. It only rises,
  // so a worker reading an older floor sends more rows than needed, never fewer.
  double floor() const { return floor_.load(std::memory_order_relaxed); }
  void raise_floor(double v);

 private:
  alignas(64) std::atomic<double> floor_{-std::numeric_limits<double>::infinity()};
  alignas(64) mutable std::mutex m_;
  std::int64_t skipped_ = 0;
  std::deque<std::vector<结果行>> q_;
  std::vector<std::vector<结果行>> spare_;
  std::size_t threshold_ = 0;
  std::function<void()> notify_;
  // Under m_: queues a batch; the backlog notice to call (outside the lock) when it is due.
  std::function<void()> 入队(std::vector<结果行>&& batch, std::int64_t skipped);
};

// Keeps the `length` greatest rows. Once full, a row costs one comparison with the smallest kept
// row and, when it is greater, one logarithmic replacement.
class MinHeap {
 public:
  MinHeap(std::size_t length, const 行排序* order) : length_(length), order_(order) {}
  void add(const 结果行& row);
  std::vector<结果行> getTop() const;  // greatest first; the heap is unchanged
  std::size_t size() const { return h_.size(); }
  std::size_t length() const { return length_; }
  // Once the heap is full: the smallest kept value. A row of lower value is discarded by add.
  std::optional<double> floor() const;

 private:
  std::size_t length_;
  const 行排序* order_;
  std::vector<结果行> h_;
  bool 大于(const 结果行& a, const 结果行& b) const { return order_->小于(b, a); }
};

// For the mythic ranking: the best row per mythic item instead of every row. Walking the kept
// rows greatest first gives the same ranking as walking all rows, since each mythic's first row
// in that walk is its best row.
class 神话最佳 {
 public:
  神话最佳(const 装备目录& cat, const 行排序* order);
  void add(const 结果行& row);
  std::vector<结果行> getTop() const;  // the kept rows, greatest first

 private:
  const 行排序* order_;
  std::vector<std::int16_t> 神话号_;  // by catalogue position: index among the mythics, -1
  std::vector<结果行> 最佳_;
  std::vector<std::uint8_t> 有_;
};

// The ranking: every row, or (mythic ranking) walking greatest first, a row for each mythic item
// in slots 0, 5, 8 not seen before, stopping once 35 are seen.
std::vector<结果行> 排行提取(const std::vector<结果行>& 伤害列表, bool 神话排名,
                             const 装备目录& cat);

// The heap with the queue that feeds it and the progress figures of one calculation. With the
// mythic ranking the bounded heap gives way to the per-mythic collector.
struct MinHeapWithQueue {
  MinHeapWithQueue(const 装备目录& cat, const 行排序* order, bool 神话排名, 结果队列* queue);

  std::string name = "排行";
  MinHeap minheap;
  std::optional<神话最佳> 神话;
  结果队列* minheap_queue = nullptr;
  std::chrono::steady_clock::time_point start_time = std::chrono::steady_clock::now();
  std::int64_t processed_result_count = 0;

  void add(const 结果行& row) {
    if (神话)
      神话->add(row);
    else
      minheap.add(row);
  }
  std::vector<结果行> getTop() const { return 神话 ? 神话->getTop() : minheap.getTop(); }
  // The bounded heap's floor; none for the mythic ranking, which keeps a row per mythic.
  std::optional<double> floor() const { return 神话 ? std::nullopt : minheap.floor(); }
  double elapsed() const;
  double process_results_per_second() const;
  double remaining_time() const;
};

}  // namespace ostwyn
