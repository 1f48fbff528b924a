// The worker side of a calculation: evaluate the outfits of the tasks' walks on a scratch copy of
// the prepared record and send the rows in batches; workers that are done with their own task
// help with the others' blocks.
#include "search/calc_core.h"

#include <algorithm>
#include <bit>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>

#include "catalogue/装备.h"
#include "common/logging.h"
#include "model/技能摘要.h"
#include "search/minheap.h"
#include "search/producer_consumer.h"

namespace ostwyn {

namespace {

// Outfits per block: small enough that the last blocks of a task spread over every idle worker,
// large enough that taking one (a lock and a short stretch of walk) is noise beside evaluating it.
constexpr std::size_t 块大小 = 64;

void 提升到(std::atomic<std::int64_t>* a, std::int64_t v) {
  if (a == nullptr) return;
  std::int64_t cur = a->load(std::memory_order_relaxed);
  while (cur < v && !a->compare_exchange_weak(cur, v, std::memory_order_relaxed)) {
  }
}

// A batch holds the rows of 批量传回的结果数 evaluated outfits. Once the floor leaves most rows
// out, batches of nothing but a count wait until they stand for this many outfits: the count is
// as exact, and the queue sees a lock per 6400 outfits instead of one per 100.
constexpr std::int64_t 空批上限 = 64 * 批量传回的结果数;

bool 已请求取消(const CalcData& d) {
  return d.取消 != nullptr && d.取消->load(std::memory_order_relaxed);
}

}  // namespace

namespace {

// The five sums 装备基础 writes: the only record fields it sets.
constexpr double 角色属性::*基础和[] = {&角色属性::力量, &角色属性::智力, &角色属性::物理攻击力,
                                        &角色属性::魔法攻击力, &角色属性::独立攻击力};
constexpr int 基础和数 = 5;

// The record after the effects of an outfit's slots 0–9, reused for the next outfits that differ
// from it in the magic stone and the weapon only: the walks' innermost loops (the weapons of a
// pattern; the stones and weapons under one single-piece prefix).
//
// Reuse is exact when nothing those outfits change is read before the stone's and the weapon's
// own effects run, and when each kept hook changes each of the five base sums by at most one
// addition of a value that does not depend on the sums (the catalogue's effects; the tests hold
// every item to it). What the kept items read, they declare (装备::读取部位, 读取套装): a state
// whose items read the stone or the worn sets is reused only by outfits with the same stone or
// sets; one whose items read the weapon is not reused. 装备基础 puts every slot's figures amid
// the others' in the sums, so the kept record is made from sums of zero, which shows each hook's
// addition as it is, and an outfit replays those additions in hook order on its own sums: the
// same additions on the same values as the whole step.
struct 前缀状态 {
  static constexpr int 末位 = 9;  // the last slot it keeps
  bool 有 = false;
  bool 可用 = false;
  bool 含魔法石 = false, 含套装 = false;  // parts of the key beyond slots 0–9
  装备组 键{};
  std::array<std::int16_t, 标签上限> 标签{};
  std::int8_t 标签数 = 0;
  // Each sum's additions in hook order (at most one per hook, two hooks per slot): the sums are
  // independent, so an outfit replays each one's in a register.
  std::array<std::array<double, (末位 + 1) * 2>, 基础和数> 加{};
  std::array<std::uint8_t, 基础和数> 加数{};
  // On the outfit's own sums, one sum at a time (unrolled: each sum's field is known).
  template <std::size_t... i>
  void 重放(角色属性& w, std::index_sequence<i...>) const {
    (重放(w.*基础和[i], i), ...);
  }
  void 重放(double& sum, std::size_t i) const {
    const int n = 加数[i];
    if (n == 0) return;
    double v = sum;
    for (int j = 0; j < n; ++j) v += 加[i][static_cast<std::size_t>(j)];
    sum = v;
  }
  // 装备基础's figures: those of the kept slots, made with the state; the last two per outfit.
  std::array<共享::部位基础, 部位数> 基础{};
  角色属性 记录{};

  bool 对应(const 候选& c) const {
    if (!有) return false;
    for (int i = 0; i <= 末位; ++i)
      if (c.outfit[i] != 键[i]) return false;
    if (含魔法石 && c.outfit[末位 + 1] != 键[末位 + 1]) return false;
    return !含套装 || 同标签(c);
  }
  bool 同标签(const 候选& c) const {
    if (c.n != 标签数) return false;
    for (int i = 0; i < c.n; ++i)
      if (c.labels[i] != 标签[i]) return false;
    return true;
  }
};

static_assert(前缀状态::末位 + 1 == 部位数 - 2,
              "共享::部位效果 is instantiated for the last two slots");

struct 伤害工作区 final : 评估工作区 {
  角色属性 work{};
  前缀状态 前缀;
};

class 伤害评估 final : public 评估器 {
 public:
  伤害评估(角色属性 A, 应用的辟邪玉 jades, bool 保留前缀)
      : A_(std::move(A)), jades_(std::move(jades)) {
    if (A_.装备库 == nullptr) A_.装备库 = &目录();
    基础值_ = 装备基础值表(A_);
    A_.基础值 = &基础值_;
    // A finalised job's skills outside 数值随装备位 keep their nine numbers from the prepared
    // record to the damage loop: what they give per level is taken once.
    if (A_.job->标识.值() != 0) {
      等级和_.assign(static_cast<std::size_t>(A_.技能数) * 等级和跨度, 0.0);
      for (int p = 0; p < A_.技能数; ++p)
        for (int L = 0; L < 等级和跨度; ++L)
          等级和_[static_cast<std::size_t>(p * 等级和跨度 + L)] = 摘要::等级和(A_.技能栏[p], L);
      A_.等级和表 = 等级和_.data();
    }
    // The kept state is the shared equipment step's first part; a job with a step of its own
    // evaluates every outfit whole (a job step after it, 装备属性后续, runs on each outfit).
    const 职业操作& op = A_.job->操作;
    保留前缀_ =
        保留前缀 && op.装备属性计算 == &共享::装备属性计算 && op.装备基础 == &共享::装备基础;
    const auto& items = A_.装备库->装备列表;
    读取_.resize(items.size());
    for (std::size_t p = 0; p < items.size(); ++p) {
      const 装备& e = items[p];
      读取_[p] = static_cast<std::uint8_t>(
          ((e.读取部位 >> (前缀状态::末位 + 1)) & 1 ? 读魔法石 : 0) |
          ((e.读取部位 >> (前缀状态::末位 + 2)) & 1 ? 读武器 : 0) | (e.读取套装 ? 读套装 : 0));
    }
    // A kept slot's figures depend on its item and the prepared inputs alone: each item's, in its
    // own slot, once (only the kept path reads them).
    if (!保留前缀_) return;
    部位表_.resize(items.size());
    部位拒绝_.assign(items.size(), 0);
    角色属性 one = A_;
    std::array<共享::部位基础, 部位数> out{};
    for (std::size_t p = 0; p < items.size(); ++p) {
      const int slot = items[p].部位;
      if (slot < 0 || slot > 前缀状态::末位) continue;
      one.装备栏.fill(-1);
      one.装备栏[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(p);
      try {
        共享::部位基础项<0, 前缀状态::末位 + 1>(one, out.data());
        部位表_[p] = out[static_cast<std::size_t>(slot)];
      } catch (const std::exception&) {
        部位拒绝_[p] = 1;
      }
    }
  }
  const 装备目录& 索引() const override { return *A_.装备库; }
  std::unique_ptr<评估工作区> 新工作区() const override { return std::make_unique<伤害工作区>(); }
  void 评估(评估工作区& w, const 候选& c, 结果行& r) const override {
    auto& ws = static_cast<伤害工作区&>(w);
    角色属性& work = ws.work;
    if (!保留前缀_ || !接续(ws, c)) {
      work = A_;
      work.穿戴装备(c.outfit, c.labels.data(), c.n);
      work.装备属性计算();
    }
    应用辟邪玉(work, jades_);
    r.值 = work.伤害计算();
    r.装备 = work.装备栏;
    r.套装数 = static_cast<std::uint8_t>(std::min<int>(work.套装数, 标签上限));
    for (int i = 0; i < r.套装数; ++i) r.套装[i] = work.套装栏[i];
    r.百变怪 = c.marker;
  }

 private:
  // Dresses ws.work for c from the kept state (made anew when c differs from it in what its key
  // holds); false when it cannot be reused.
  bool 接续(伤害工作区& ws, const 候选& c) const {
    前缀状态& k = ws.前缀;
    if (!k.对应(c)) 记下(k, c);
    if (!k.可用) return false;
    角色属性& work = ws.work;
    work = k.记录;
    work.武器类型 = A_.武器类型;  // an empty weapon slot keeps the prepared type
    // The kept record wears the labels it was made with: the same ones need not be worn again.
    if (k.同标签(c))
      work.穿戴部位(c.outfit, 前缀状态::末位 + 1);
    else
      work.穿戴装备(c.outfit, c.labels.data(), c.n, 前缀状态::末位 + 1);
    for (double 角色属性::*f : 基础和) work.*f = A_.*f;
    共享::部位基础项<前缀状态::末位 + 1, 部位数>(work, k.基础.data());
    共享::基础累加(work, k.基础.data());
    k.重放(work, std::make_index_sequence<基础和数>{});
    共享::部位效果<前缀状态::末位 + 1, 部位数>(work);
    共享::套装效果计算(work);
    if (const auto after = A_.job->操作.装备属性后续) after(work);
    return true;
  }

  void 记下(前缀状态& k, const 候选& c) const {
    std::uint8_t reads = 0;
    for (int i = 0; i <= 前缀状态::末位; ++i)
      if (c.outfit[i] >= 0) reads |= 读取_[static_cast<std::size_t>(c.outfit[i])];
    k.有 = false;  // until it is made: an effect that fails leaves nothing to reuse
    k.可用 = (reads & 读武器) == 0;
    k.含魔法石 = (reads & 读魔法石) != 0;
    k.含套装 = (reads & 读套装) != 0;
    k.键 = c.outfit;
    k.标签 = c.labels;
    k.标签数 = c.n;
    k.加数.fill(0);
    if (!k.可用) {
      k.有 = true;
      return;
    }
    角色属性& P = k.记录;
    P = A_;
    P.穿戴装备(c.outfit, c.labels.data(), c.n);
    // A kept slot's figure that fails leaves the outfit to the whole step, which fails at the
    // first refused figure of all twelve slots.
    const auto& items = A_.装备库->装备列表;
    for (int i = 0; i <= 前缀状态::末位; ++i) {
      共享::部位基础& o = k.基础[static_cast<std::size_t>(i)];
      const int p = c.outfit[i];
      if (p < 0) {
        o.e = nullptr;
        o.有 = 0;
        continue;
      }
      const auto u = static_cast<std::size_t>(p);
      if (部位拒绝_[u] != 0 || items[u].部位 != i) {
        k.可用 = false;
        k.有 = true;
        return;
      }
      o = 部位表_[u];
    }
    for (double 角色属性::*f : 基础和) P.*f = 0.0;
    // The order of 共享::部位效果, one hook at a time.
    auto hook = [&](装备效果 h, const 装备& e) {
      if (!h) return;
      h(P, e);
      // Most hooks add to none of the sums: one test over the bits of all five (±0 alike).
      std::uint64_t bits = 0;
      for (int i = 0; i < 基础和数; ++i) bits |= std::bit_cast<std::uint64_t>(P.*基础和[i]) << 1;
      if (bits == 0) return;
      for (int i = 0; i < 基础和数; ++i) {
        double& v = P.*基础和[i];
        if (v == 0.0) continue;
        const auto u = static_cast<std::size_t>(i);
        k.加[u][k.加数[u]++] = v;
        v = 0.0;
      }
    };
    const 装备目录& cat = *A_.装备库;
    for (int s = 0; s <= 前缀状态::末位; ++s) {
      if (c.outfit[s] < 0) continue;
      const 装备& e = cat[c.outfit[s]];
      hook(e.城镇属性, e);
      hook(e.进图属性, e);
    }
    k.有 = true;
  }

  std::vector<装备基础值> 基础值_;
  std::vector<double> 等级和_;  // skill p's level sums at 0 … 等级和跨度 − 1, skill after skill
  角色属性 A_;
  应用的辟邪玉 jades_;
  bool 保留前缀_ = false;
  // By catalogue position, what the item's effects read beyond the kept slots.
  static constexpr std::uint8_t 读魔法石 = 1, 读武器 = 2, 读套装 = 4;
  std::vector<std::uint8_t> 读取_;
  // By catalogue position, for items of slots 0–9: the figures in the item's own slot, or whether
  // they are refused.
  std::vector<共享::部位基础> 部位表_;
  std::vector<std::uint8_t> 部位拒绝_;
};

}  // namespace

std::shared_ptr<const 评估器> 伤害评估器(角色属性 A, 应用的辟邪玉 jades, bool 保留前缀) {
  return std::make_shared<伤害评估>(std::move(A), std::move(jades), 保留前缀);
}

struct 任务组::项 {
  int i = 0;
  std::shared_ptr<CalcData> d;
  std::mutex m;
  // Guarded by m.
  std::unique_ptr<走法> walk;  // made by the first worker that takes a block
  bool 开始 = false;
  bool 走尽 = false;  // no block left to take (walk ended, failed or cancelled)
  bool 失败 = false;
  bool 取消 = false;
  bool 已确认 = false;
  int 未刷块 = 0;  // blocks taken whose rows are not all on the result queue yet
  // Read without the lock to choose whom to help.
  std::atomic<bool> 可取{true};
  std::atomic<std::int64_t> 剩余{0};  // running-index positions left, roughly
  std::atomic<int> 在做{0};           // workers evaluating its blocks now
  std::atomic<std::int64_t> 评估数{0};

  // Under m: whether the acknowledgement is due (once, when the last row of the task is on the
  // queue), with what it reports.
  struct 确认 {
    bool due = false, failed = false, walked = false;
  };
  确认 该确认() {
    if (走尽) 可取.store(false);
    if (!走尽 || 未刷块 > 0 || 已确认) return {};
    已确认 = true;
    return {true, 失败, !失败 && !取消};
  }
};

struct 任务组::评估者 {
  std::unique_ptr<评估工作区> ws;
  std::vector<结果行> rows;
  std::int64_t skipped = 0;  // rows of the current batch left out below the floor
  std::vector<候选> block;
  评估者() {
    rows.reserve(批量传回的结果数);
    block.reserve(块大小 * 2);
  }
};

bool 任务组::批满(const 评估者& e) {
  const std::int64_t outfits = static_cast<std::int64_t>(e.rows.size()) + e.skipped;
  return outfits >= 批量传回的结果数 && (!e.rows.empty() || outfits >= 空批上限);
}

任务组::任务组(std::vector<std::shared_ptr<CalcData>> tasks, 确认函数 done)
    : done_(std::move(done)) {
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    auto t = std::make_unique<项>();
    t->i = static_cast<int>(i);
    t->d = std::move(tasks[i]);
    t->剩余.store(t->d->end_index - t->d->start_index + 1);
    项_.push_back(std::move(t));
  }
}

任务组::~任务组() = default;

bool 任务组::取块(项& t, 评估者& e) {
  e.block.clear();
  std::exception_ptr error;
  项::确认 ack;
  {
    // A block is taken in microseconds: wait for a busy walk by retrying a while before sleeping
    // on the lock, since a woken sleeper would leave the walk idle longer than the taking lasts.
    std::unique_lock lk(t.m, std::try_to_lock);
    for (int i = 0; !lk.owns_lock() && i < 200; ++i) {
      std::this_thread::yield();
      lk.try_lock();
    }
    if (!lk.owns_lock()) lk.lock();
    if (t.走尽) return false;
    if (已请求取消(*t.d)) {
      t.取消 = t.走尽 = true;
    } else {
      try {
        if (!t.walk) {
          t.开始 = true;
          pre_calc_needed_data(*t.d);
          t.walk = std::make_unique<走法>(*t.d);
        }
        t.walk->取(e.block, 块大小);
      } catch (...) {
        error = std::current_exception();
        t.失败 = t.走尽 = true;
        e.block.clear();
      }
      if (!error) {
        if (t.walk->已结束()) t.走尽 = true;
        t.剩余.store(t.d->end_index - t.walk->序号(), std::memory_order_relaxed);
        if (!e.block.empty()) ++t.未刷块;
      }
    }
    ack = t.该确认();
  }
  if (ack.due) done_(t.i, ack.failed, ack.walked);
  if (error) std::rethrow_exception(error);
  return !e.block.empty();
}

void 任务组::释放(项& t, int blocks, bool failed, bool cancelled) {
  项::确认 ack;
  {
    std::lock_guard lk(t.m);
    t.未刷块 -= blocks;
    if (failed) t.失败 = t.走尽 = true;
    if (cancelled) t.取消 = t.走尽 = true;
    ack = t.该确认();
  }
  if (ack.due) done_(t.i, ack.failed, ack.walked);
}

void 任务组::做(项& t, 评估者& e) {
  const CalcData& d = *t.d;
  struct 在做计数 {
    std::atomic<int>& n;
    explicit 在做计数(std::atomic<int>& c) : n(c) { n.fetch_add(1, std::memory_order_relaxed); }
    ~在做计数() { n.fetch_sub(1, std::memory_order_relaxed); }
  } busy(t.在做);
  int pending = 0;  // evaluated blocks whose rows may still wait in e.rows
  结果队列* queue = d.minheap_queue.get();
  auto send = [&] {
    if (e.rows.empty() && e.skipped == 0) return;
    if (queue)
      e.rows = queue->put_and_renew(std::move(e.rows), e.skipped);
    else
      e.rows.clear();
    e.skipped = 0;
  };
  bool in_block = false, row_open = false;
  std::int64_t n = 0;
  try {
    while (取块(t, e)) {
      in_block = true;
      n = 0;
      bool cancelled = false;
      // Rows below the ranking's floor would be discarded by the heap: counted, not sent.
      const double floor = queue ? queue->floor() : -std::numeric_limits<double>::infinity();
      for (const 候选& c : e.block) {
        if (已请求取消(d)) {
          cancelled = true;
          break;
        }
        row_open = true;
        if (!e.ws) e.ws = d.评估->新工作区();
        calc_damage(c, d, *e.ws, e.rows.emplace_back());
        row_open = false;
        ++n;
        if (e.rows.back().值 < floor) {
          e.rows.pop_back();
          ++e.skipped;
        }
        if (批满(e)) {
          send();
          if (pending > 0) 释放(t, std::exchange(pending, 0), false, false);
        }
      }
      in_block = false;
      ++pending;
      t.评估数.fetch_add(n, std::memory_order_relaxed);
      if (d.已评估) d.已评估->fetch_add(n, std::memory_order_relaxed);
      if (n > 0) 提升到(d.进度序号, e.block[n - 1].idx);
      if (cancelled) {
        send();
        释放(t, std::exchange(pending, 0), false, true);
        return;
      }
    }
    send();
    if (pending > 0) 释放(t, pending, false, false);
  } catch (...) {
    // The rows evaluated before the failure still go out; the task is failed and acknowledged.
    if (row_open) e.rows.pop_back();
    if (in_block) {
      ++pending;
      t.评估数.fetch_add(n, std::memory_order_relaxed);
      if (d.已评估) d.已评估->fetch_add(n, std::memory_order_relaxed);
    }
    try {
      send();
    } catch (...) {
      e.rows.clear();
      e.skipped = 0;
    }
    释放(t, pending, true, false);
    throw;
  }
}

// The task with the most left per worker already on it: a task's walk feeds only so many
// evaluators, so idle workers spread over the tasks instead of queueing at one lock.
任务组::项* 任务组::最需要帮助() {
  项* best = nullptr;
  double most = 0;
  for (auto& t : 项_) {
    if (!t->可取.load()) continue;
    const double share = static_cast<double>(t->剩余.load(std::memory_order_relaxed)) /
                         (1 + t->在做.load(std::memory_order_relaxed));
    if (best == nullptr || share > most) {
      best = t.get();
      most = share;
    }
  }
  return best;
}

void 任务组::运行(int i) {
  评估者 e;
  做(*项_.at(static_cast<std::size_t>(i)), e);
  while (项* t = 最需要帮助()) {
    try {
      做(*t, e);
    } catch (const std::exception& ex) {
      OSTWYN_ERROR("task {} failed while another worker helped with it: {}", t->i + 1, ex.what());
    } catch (...) {
      OSTWYN_ERROR("task {} failed while another worker helped with it: unknown error", t->i + 1);
    }
  }
}

void 任务组::放弃(int i) {
  项& t = *项_.at(static_cast<std::size_t>(i));
  项::确认 ack;
  {
    std::lock_guard lk(t.m);
    if (t.开始 || t.已确认) return;
    t.失败 = t.走尽 = true;
    ack = t.该确认();
  }
  if (ack.due) done_(t.i, ack.failed, ack.walked);
}

void calc_core(CalcData& d) {
  d.evaluated = 0;
  任务组 g({std::shared_ptr<CalcData>(&d, [](CalcData*) {})}, [](int, bool, bool) {});
  try {
    g.运行(0);
  } catch (...) {
    d.evaluated = g.项_[0]->评估数.load();
    throw;
  }
  d.evaluated = g.项_[0]->评估数.load();
}

}  // namespace ostwyn
