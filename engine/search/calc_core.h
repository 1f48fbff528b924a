#pragma once
// One task of a calculation (CalcData) and the enumeration it runs: the set-pattern walk of the
// speed and set modes and the single-piece walk with its filter, the evaluation of the outfits
// they hand out, and the sharing of a calculation's tasks among its workers.
//
// Everything a walk needs is resolved once per task by pre_calc_needed_data (sets' items per
// slot and quality, label positions, set ids per item); the walks touch no string and no map.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/辟邪玉.h"
#include "model/装备函数.h"
#include "model/角色属性.h"
#include "search/结果行.h"
#include "search/评估器.h"

namespace ostwyn {

class 结果队列;
struct 装备目录;

using 装备组 = std::array<std::int16_t, 部位数>;

// A set as the walks see it: its items per slot for both qualities and its label positions.
struct 有效套装 {
  std::string 名称;
  std::array<std::int16_t, 11> 史诗{};  // item position per slot 0-10, -1 where it has none
  std::array<std::int16_t, 11> 神话{};
  std::int16_t 标签[3] = {-1, -1, -1};  // "[2]", "[3]", "[5]" in 套装序号, -1 when absent
  bool 可替换 = true;                   // the wildcard may stand in for its epic pieces
};

// Lists derived from a selection (the valid weapons, the six valid set lists, the valid pieces
// per slot) by the derivation rule shared by tasks and the window's counts.
struct 有效列表 {
  std::vector<std::int16_t> 有效武器列表;
  // Six lists in the order 防具, 首饰, 特殊, 上链左, 镯下右, 环鞋指: indexes into 套装表.
  std::array<std::vector<std::int16_t>, 6> 有效总套装列表;
  std::array<std::vector<std::int16_t>, 部位数> 有效部位列表;
  std::vector<有效套装> 套装表;
};
// Builds the lists from a catalogue and one flag per position (positions past the end: 0).
有效列表 派生有效列表(const 装备目录& cat, const std::vector<std::uint8_t>& 选择);

struct CalcData {
  bool 是输出职业 = true;
  std::shared_ptr<结果队列> minheap_queue;
  // The record kind's evaluation (shared read-only by the tasks of one calculation). A task
  // without one evaluates damage records: pre_calc_needed_data makes the damage evaluator from
  // 角色属性A and 应用的辟邪玉列表.
  std::shared_ptr<const 评估器> 评估;
  角色属性 角色属性A;  // carries the catalogue and the 140 mythic choices
  应用的辟邪玉 应用的辟邪玉列表;
  int mode_index = 0;
  std::int64_t start_index = 0, end_index = -1;  // inclusive
  std::vector<std::uint8_t> 装备选择状态;
  bool 拥有百变怪 = false;

  // Run control shared with the driver (may be null): a cancel flag checked at every outfit,
  // the running index reached and the outfits evaluated (added to), published once per block.
  const std::atomic<bool>* 取消 = nullptr;
  std::atomic<std::int64_t>* 进度序号 = nullptr;
  std::atomic<std::int64_t>* 已评估 = nullptr;

  // Derived by pre_calc_needed_data.
  有效列表 有效;
  // Per catalogue position: the walk's set id of the item (index into 有效.套装表; -1 for "无",
  // "智慧产物" and unmarked items) and whether it is mythic.
  std::vector<std::int16_t> 套装号;
  std::vector<std::uint8_t> 是神话;
  // Outcome of calc_core: the outfits it evaluated.
  std::int64_t evaluated = 0;
};

void pre_calc_needed_data(CalcData& d);

// Thrown when an outfit needs a set bonus or set piece the catalogue lacks: it fails the task.
struct 查找错误 : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr std::array<int, 11> 单件顺序 = {0, 5, 8, 1, 3, 2, 4, 6, 9, 7, 10};

// --- the walks ---------------------------------------------------------------------------------

// One outfit as a walk hands it out: the items, the labels of its set bonuses, the wildcard
// marker and its running index.
struct 候选 {
  装备组 outfit{};
  std::array<std::int16_t, 标签上限> labels{};
  std::int8_t n = 0;  // labels used
  std::int16_t marker = 标记无;
  std::int64_t idx = 0;
};

// The filter of the single-piece walk for candidate n at loop level `lv` (slot 单件顺序[lv]).
// State: the set id per slot, the mythic flags of slots 0, 5, 8, the kind limit. True: reject.
struct 单件状态 {
  装备组 outfit{};
  std::array<std::int16_t, 11> 套装{};  // set id per slot, -1 for none
  std::array<std::uint8_t, 11> 神话{};
  int 种类数 = 11;
  int 末层 = 10;  // levels after it hold -1 in 套装
  // The kinds of the first 已计层 levels, kept level by level as the filter moves, so a call
  // counts its kinds in constant time instead of comparing every earlier level with every other.
  int 已计层 = 0;
  std::array<std::int16_t, 11> 已计套装{};  // the set id counted for each level
  std::array<std::uint8_t, 12> 前缀种类{};  // kinds among levels 0 .. i-1
  std::vector<std::uint8_t> 件数;           // per set id: pieces among the counted levels

  // 件数 must hold every set id counted.
  void 计入(int lv, std::int16_t s) {
    已计套装[lv] = s;
    std::uint8_t kinds = 前缀种类[lv];
    if (s >= 0 && 件数[static_cast<std::size_t>(s)]++ == 0) ++kinds;
    前缀种类[lv + 1] = kinds;
    已计层 = lv + 1;
  }
  void 退出() {
    const std::int16_t s = 已计套装[--已计层];
    if (s >= 0) --件数[s];
  }
};

[[gnu::always_inline]] inline bool 筛选(std::int16_t n, int lv, 单件状态& st, const CalcData& d) {
  const int x = 单件顺序[lv];
  if (st.件数.size() < d.有效.套装表.size()) st.件数.resize(d.有效.套装表.size(), 0);
  st.outfit[x] = n;
  // Later levels hold stale entries; they count as none.
  for (int j = lv + 1; j <= st.末层; ++j) st.套装[单件顺序[j]] = -1;
  st.末层 = lv;
  st.套装[x] = d.套装号[n];
  // The kinds of levels 0 .. lv: those counted before this level, as the state holds them, and
  // this level's set when it is a new one.
  while (st.已计层 > lv) st.退出();
  for (int j = std::max(st.已计层, 0); j < lv; ++j) st.计入(j, st.套装[单件顺序[j]]);
  st.计入(lv, st.套装[x]);
  const int count = st.前缀种类[lv + 1];
  if (count > st.种类数) return true;
  if (x == 10) st.种类数 = std::max(std::min(st.种类数, count), 4);
  if (x == 0 || x == 5 || x == 8) {
    if (x == 0) st.神话[5] = st.神话[8] = 0;
    if (x == 5) st.神话[8] = 0;
    if (d.是神话[n]) {
      st.神话[x] = 1;
      if (st.神话[0] + st.神话[5] + st.神话[8] > 1) return true;
    } else {
      st.神话[x] = 0;
    }
  }
  return false;
}

// The labels set s earns with `pieces` pieces ([2], [3], [5] as the count reaches them),
// appended to out[k ...] up to 标签上限; the new count. A single-piece outfit's labels are its
// sets' in order of their first slot. Throws 查找错误 for a label the catalogue lacks.
int 加套装标签(const 有效套装& s, int pieces, std::int16_t* out, int k);

// The walk of one task (the set-pattern walk of modes 0 and 1, the single-piece walk of mode 2)
// as a resumable cursor: each call hands out the next outfits in walk order, so the walk stays
// one sequence (running index, the filter's kind limit) while the outfits it hands out can be
// evaluated anywhere. `d` must be prepared by pre_calc_needed_data and outlive the walk.
class 走法 {
 public:
  explicit 走法(const CalcData& d);
  // Appends outfits until `out` holds at least `want` or the walk ends; a call finishes the
  // pattern (modes 0, 1) or the weapon loop (mode 2) it is in, so it may add a few more. False
  // when nothing was added: the walk has ended. Throws 查找错误 where the walk meets a set
  // bonus or set piece the catalogue lacks.
  bool 取(std::vector<候选>& out, std::size_t want);
  bool 已结束() const { return done_; }
  std::int64_t 序号() const { return idx_; }  // running index reached

 private:
  const CalcData& d_;
  bool done_ = false;
  std::int64_t idx_ = -1;
  // Pattern modes: the next pattern of section 段_ (0: 533, 1: 3332 in its four shapes, 2: 3233)
  // by its loop digits, outermost first, the shape last.
  int 段_ = 0;
  bool 段中_ = false;
  std::array<std::size_t, 5> 位_{};
  // Per set of the walk, bit x for slot x: it has an epic / mythic piece there, and it is marked.
  struct 套装槽位 {
    std::uint16_t 有史诗 = 0, 有神话 = 0, 选史诗 = 0, 选神话 = 0;
  };
  std::vector<套装槽位> 槽位_;
  // Single-piece mode: the list position per loop level and the level the walk is at.
  单件状态 st_;
  std::array<std::size_t, 11> pos_{};
  int lv_ = 0;
  // Bit lv for loop level lv: the levels with a piece of set s (层有_[s]; the last entry, for
  // "no set", is empty), and per level the levels that hold a piece of no set or of a set
  // counted above it (覆盖_; 覆盖_[0] is the levels with a piece of no set). At the kind limit a
  // level and those below it take only such pieces, so a level outside 覆盖_ ends the subtree.
  std::vector<std::uint16_t> 层有_;
  std::array<std::uint16_t, 11> 覆盖_{};
  // Per set id, the outfit whose labels last took it (标签代_ counts the outfits).
  std::vector<std::uint32_t> 标签戳_;
  std::uint32_t 标签代_ = 0;
  int 叶标签(std::int16_t* out);

  void 图案(std::vector<候选>& out, std::size_t want);
  void 单件(std::vector<候选>& out, std::size_t want);
};

// Sink: bool(const 装备组& outfit, const std::int16_t* labels, int label_count, std::int16_t
// marker, std::int64_t index); false stops the walk (cancellation).
template <class Sink>
void 走完(const CalcData& d, Sink&& sink) {
  走法 w(d);
  std::vector<候选> block;
  block.reserve(64);
  while (w.取(block, 32)) {
    for (const 候选& c : block)
      if (!sink(c.outfit, c.labels.data(), c.n, c.marker, c.idx)) return;
    block.clear();
  }
}

// The two walks by their names; both walk the task's own mode (d.mode_index).
template <class Sink>
void calc_speed_and_set_mode(CalcData& d, Sink&& sink) {
  走完(d, sink);
}

template <class Sink>
void calc_single_mode(CalcData& d, Sink&& sink) {
  走完(d, sink);
}

// --- evaluation -------------------------------------------------------------------------------

// One outfit on the worker's scratch state through the task's evaluator, into the row `out`.
inline void calc_damage(const 候选& c, const CalcData& d, 评估工作区& work, 结果行& out) {
  d.评估->评估(work, c, out);
}

// The tasks of one calculation as its workers see them. A worker walks and evaluates its own task
// to the end, then takes blocks of the task with the most left per worker already on it, so a
// slow or late worker does not hold the calculation up. A task's walk stays one sequence under
// its lock (the outfits, running index and kind limit of a lone walk); only the evaluation of its
// blocks is shared. A batch stands for 批量传回的结果数 evaluated outfits, its rows below the
// result queue's floor travelling as a count; each evaluator sends its short rest when it leaves a
// task, and a task is acknowledged once, when its last row is on the result queue.
class 任务组 {
 public:
  // The acknowledgement of task i: whether it failed, whether its walk reached its end (not
  // cancelled, not failed).
  using 确认函数 = std::function<void(int i, bool failed, bool walked)>;
  任务组(std::vector<std::shared_ptr<CalcData>> tasks, 确认函数 done);
  ~任务组();
  任务组(const 任务组&) = delete;
  任务组& operator=(const 任务组&) = delete;

  // The work function of task i. A failure of task i itself is rethrown once the task is
  // acknowledged; failures met while helping are logged and fail only their own task.
  void 运行(int i);
  // Task i was dropped unrun: acknowledged as failed unless some worker has started it.
  void 放弃(int i);

 private:
  struct 项;
  struct 评估者;
  std::vector<std::unique_ptr<项>> 项_;
  确认函数 done_;

  // Evaluates blocks of task t until it has none left. Throws what the task's walk or an
  // evaluation threw, after acknowledging the failure.
  void 做(项& t, 评估者& e);
  bool 取块(项& t, 评估者& e);
  static bool 批满(const 评估者& e);
  void 释放(项& t, int blocks, bool failed, bool cancelled);
  项* 最需要帮助();
  friend void calc_core(CalcData& d);
};

// The work function of a lone task: derive, walk, evaluate, send the batches (exactly
// 批量传回的结果数 rows each, the rest last). Throws what the walk or an evaluation threw.
void calc_core(CalcData& d);

}  // namespace ostwyn
