#include "search/minheap.h"

#include <algorithm>

#include "catalogue/装备.h"
#include "search/producer_consumer.h"

namespace ostwyn {

std::function<void()> 结果队列::入队(std::vector<结果行>&& batch, std::int64_t skipped) {
  q_.push_back(std::move(batch));
  skipped_ += skipped;
  return threshold_ > 0 && q_.size() == threshold_ ? notify_ : nullptr;
}

void 结果队列::put(std::vector<结果行>&& batch) {
  std::function<void()> notify;
  {
    std::lock_guard<std::mutex> lk(m_);
    notify = 入队(std::move(batch), 0);
  }
  if (notify) notify();
}

std::vector<结果行> 结果队列::put_and_renew(std::vector<结果行>&& batch, std::int64_t skipped) {
  std::vector<结果行> next;
  std::function<void()> notify;
  {
    std::lock_guard<std::mutex> lk(m_);
    notify = 入队(std::move(batch), skipped);
    if (!spare_.empty()) {
      next = std::move(spare_.back());
      spare_.pop_back();
    }
  }
  if (notify) notify();
  if (next.capacity() < static_cast<std::size_t>(批量传回的结果数)) next.reserve(批量传回的结果数);
  return next;
}

void 结果队列::raise_floor(double v) {
  double cur = floor_.load(std::memory_order_relaxed);
  while (cur < v && !floor_.compare_exchange_weak(cur, v, std::memory_order_relaxed)) {
  }
}

void 结果队列::recycle(std::deque<std::vector<结果行>>& batches) {
  std::lock_guard<std::mutex> lk(m_);
  // Enough for the batches in flight between two drains; the rest is released.
  const std::size_t keep = std::max<std::size_t>(threshold_, 64) * 2;
  for (auto& b : batches) {
    if (spare_.size() >= keep) break;
    b.clear();
    spare_.push_back(std::move(b));
  }
  batches.clear();
}

void 结果队列::set_backlog_notify(std::size_t threshold, std::function<void()> notify) {
  std::lock_guard<std::mutex> lk(m_);
  threshold_ = threshold;
  notify_ = std::move(notify);
}

bool 结果队列::take_all(std::deque<std::vector<结果行>>& out, std::int64_t* skipped) {
  std::lock_guard<std::mutex> lk(m_);
  if (q_.empty()) return false;
  if (skipped) {
    *skipped += skipped_;
    skipped_ = 0;
  }
  for (auto& b : q_) out.push_back(std::move(b));
  q_.clear();
  return true;
}

std::size_t 结果队列::qsize() const {
  std::lock_guard<std::mutex> lk(m_);
  return q_.size();
}

void MinHeap::add(const 结果行& row) {
  auto cmp = [this](const 结果行& a, const 结果行& b) { return 大于(a, b); };
  if (h_.size() < length_) {
    h_.push_back(row);
    std::push_heap(h_.begin(), h_.end(), cmp);
    return;
  }
  if (h_.empty() || !order_->小于(h_.front(), row)) return;  // not greater than the smallest
  std::pop_heap(h_.begin(), h_.end(), cmp);
  h_.back() = row;
  std::push_heap(h_.begin(), h_.end(), cmp);
}

std::optional<double> MinHeap::floor() const {
  if (length_ == 0 || h_.size() < length_) return std::nullopt;
  return h_.front().值;
}

std::vector<结果行> MinHeap::getTop() const {
  std::vector<结果行> out = h_;
  std::sort(out.begin(), out.end(),
            [this](const 结果行& a, const 结果行& b) { return 大于(a, b); });
  return out;
}

神话最佳::神话最佳(const 装备目录& cat, const 行排序* order) : order_(order) {
  神话号_.assign(cat.装备列表.size(), -1);
  int n = 0;
  for (size_t p = 0; p < cat.装备列表.size(); ++p)
    if (cat.装备列表[p].品质 == Quality::神话) 神话号_[p] = static_cast<std::int16_t>(n++);
  最佳_.resize(n);
  有_.assign(n, 0);
}

void 神话最佳::add(const 结果行& row) {
  for (int s : {0, 5, 8}) {
    const int p = row.装备[s];
    if (p < 0) continue;
    const int m = 神话号_[p];
    if (m < 0) continue;
    if (!有_[m] || order_->小于(最佳_[m], row)) {
      最佳_[m] = row;
      有_[m] = 1;
    }
  }
}

std::vector<结果行> 神话最佳::getTop() const {
  std::vector<结果行> out;
  for (size_t m = 0; m < 最佳_.size(); ++m)
    if (有_[m]) out.push_back(最佳_[m]);
  std::sort(out.begin(), out.end(),
            [this](const 结果行& a, const 结果行& b) { return order_->小于(b, a); });
  // A row with two mythics would be kept twice; the walk in 排行提取 lists it per new mythic.
  out.erase(std::unique(out.begin(), out.end(),
                        [this](const 结果行& a, const 结果行& b) {
                          return !order_->小于(a, b) && !order_->小于(b, a);
                        }),
            out.end());
  return out;
}

std::vector<结果行> 排行提取(const std::vector<结果行>& 伤害列表, bool 神话排名,
                             const 装备目录& cat) {
  if (!神话排名) return 伤害列表;
  std::vector<结果行> out;
  std::vector<std::int16_t> seen;
  for (const auto& r : 伤害列表) {
    for (int s : {0, 5, 8}) {
      const int p = r.装备[s];
      if (p < 0 || cat.装备列表[p].品质 != Quality::神话) continue;
      if (std::find(seen.begin(), seen.end(), p) != seen.end()) continue;
      seen.push_back(static_cast<std::int16_t>(p));
      out.push_back(r);
    }
    if (seen.size() >= static_cast<size_t>(神话数量)) break;
  }
  return out;
}

MinHeapWithQueue::MinHeapWithQueue(const 装备目录& cat, const 行排序* order, bool 神话排名,
                                   结果队列* queue)
    : minheap(神话排名 ? 0 : 堆大小上限, order), minheap_queue(queue) {
  if (神话排名) 神话.emplace(cat, order);
}

double MinHeapWithQueue::elapsed() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_time).count();
}

double MinHeapWithQueue::process_results_per_second() const {
  return processed_result_count / (elapsed() + 0.0001);
}

double MinHeapWithQueue::remaining_time() const {
  if (processed_result_count == 0) return 86400.0;
  return elapsed() / processed_result_count * static_cast<double>(minheap_queue->qsize());
}

}  // namespace ostwyn
