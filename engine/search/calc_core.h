#pragma once
// One task of a calculation (CalcData) and the enumeration it runs: the set-pattern walk of the
// speed and set modes and the single-piece walk with its filter. The walks are templates over
// the evaluation so that the worker inlines the model calls, and a test can watch the outfits.
//
// Everything a walk needs is resolved once per task by pre_calc_needed_data (sets' items per
// slot and quality, label positions, set ids per item); the walks touch no string and no map.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/辟邪玉.h"
#include "model/装备函数.h"
#include "model/角色属性.h"
#include "search/结果行.h"

namespace ostwyn {

class 结果队列;
struct 装备目录;

using 装备组 = std::array<std::int16_t, 部位数>;

// A set as the walks see it: its items per slot for both qualities and its label positions.
struct 有效套装 {
  std::string 名称;
  std::array<std::int16_t, 11> 史诗{};  // item position per slot 0-10, -1 where it has none
  std::array<std::int16_t, 11> 神话{};
  std::int16_t 标签[3] = {-1, -1, -1};   // "[2]", "[3]", "[5]" in 套装序号, -1 when absent
  bool 可替换 = true;                     // the wildcard may stand in for its epic pieces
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
  角色属性 角色属性A;                // carries the catalogue and the 140 mythic choices
  应用的辟邪玉 应用的辟邪玉列表;
  int mode_index = 0;
  std::int64_t start_index = 0, end_index = -1;  // inclusive
  std::vector<std::uint8_t> 装备选择状态;
  bool 拥有百变怪 = false;

  // Run control shared with the driver (may be null): a cancel flag checked at every outfit,
  // the running index reached and the outfits evaluated, published once per batch.
  const std::atomic<bool>* 取消 = nullptr;
  std::atomic<std::int64_t>* 进度序号 = nullptr;
  std::atomic<std::int64_t>* 已评估 = nullptr;

  // Derived by pre_calc_needed_data.
  有效列表 有效;
  // Per catalogue position: the walk's set id of the item (index into 有效.套装表; -1 for "无",
  // "智慧产物" and unmarked items) and whether it is mythic.
  std::vector<std::int16_t> 套装号;
  std::vector<std::uint8_t> 是神话;
  std::vector<结果行> results;
  std::int64_t evaluated = 0;
  bool 已取消 = false;
};

void pre_calc_needed_data(CalcData& d);
// The work function of a task: derive, walk, evaluate, send the batches.
void calc_core(CalcData& d);
// One outfit on `work` (a scratch record overwritten with a copy of the prepared one): dress,
// equipment effects, jades, damage; the row is appended and the batch sent once it holds
// 批量传回的结果数 rows. True when a batch was sent.
bool calc_damage(const 装备组& outfit, const std::int16_t* labels, int n, std::int16_t marker,
                 CalcData& d, 角色属性& work);

// Thrown when an outfit needs a set bonus or set piece the catalogue lacks: it fails the task.
struct 查找错误 : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr std::array<int, 11> 单件顺序 = {0, 5, 8, 1, 3, 2, 4, 6, 9, 7, 10};

// --- the walks ---------------------------------------------------------------------------------
// Sink: bool(const 装备组& outfit, const std::int16_t* labels, int label_count, std::int16_t marker,
// std::int64_t index); false stops the walk (cancellation).

// A label of a pattern: a set id of the walk and which bonus (0 "[2]", 1 "[3]", 2 "[5]").
struct 标签项 {
  std::int16_t 套装;
  std::int8_t 档;
};

template <class Sink>
void calc_speed_and_set_mode(CalcData& d, Sink&& sink) {
  const auto& L = d.有效;
  const auto& T = L.套装表;
  const auto& A = L.有效总套装列表[0];
  const auto& B = L.有效总套装列表[1];
  const auto& C = L.有效总套装列表[2];
  const auto& D = L.有效总套装列表[3];
  const auto& E = L.有效总套装列表[4];
  const auto& F = L.有效总套装列表[5];
  const auto& W = L.有效武器列表;
  const std::int64_t nw = static_cast<std::int64_t>(W.size());
  const std::int64_t nsel = static_cast<std::int64_t>(d.装备选择状态.size());
  std::int64_t idx = -1;
  const std::int16_t 无标记 = d.拥有百变怪 ? 标记空 : 标记无;
  装备组 outfit{};
  std::array<std::int16_t, 7> labels{};

  using P = std::array<std::int16_t, 11>;
  using Lb = std::array<标签项, 7>;
  // One pattern over the mythic slots -1, 0, 5, 8; false when the walk must end.
  auto pattern = [&](const P& p, const Lb& lab) -> bool {
    bool resolved = false;
    for (int k : {-1, 0, 5, 8}) {
      int owned = 0;
      std::int16_t marker = 无标记;
      for (int x = 0; x < 11; ++x) {
        const 有效套装& s = T[p[x]];
        const std::int16_t item = x == k ? s.神话[x] : s.史诗[x];
        if (item < 0)
          throw 查找错误("套装映射 has no " + s.名称 + (x == k ? "-神话-" : "-史诗-") + 部位列表[x]);
        if (item < nsel && d.装备选择状态[item] == 1) {
          ++owned;
        } else if (marker == 标记空 && x != k && s.可替换) {
          ++owned;
          marker = item;  // the wildcard stands in for this one piece
        }
        outfit[x] = item;
      }
      if (owned != 11) continue;
      if (idx + nw < d.start_index) {  // every weapon of this outfit lies before the range
        idx += nw;
        continue;
      }
      if (!resolved) {
        for (int i = 0; i < 7; ++i) {
          const 有效套装& s = T[lab[i].套装];
          labels[i] = s.标签[lab[i].档];
          if (labels[i] < 0)
            throw 查找错误("套装序号 has no " + s.名称 + (lab[i].档 == 0 ? "[2]" : lab[i].档 == 1 ? "[3]" : "[5]"));
        }
        resolved = true;
      }
      for (std::int64_t w = 0; w < nw; ++w) {
        ++idx;
        if (idx < d.start_index) continue;
        if (idx > d.end_index) return false;
        outfit[11] = W[w];
        if (!sink(outfit, labels.data(), 7, marker, idx)) return false;
      }
    }
    return true;
  };

  // 533: a a a a a b b b c c c.
  for (auto a : A)
    for (auto b : B)
      for (auto c : C)
        if (!pattern(P{a, a, a, a, a, b, b, b, c, c, c},
                     Lb{{{a, 0}, {a, 1}, {a, 2}, {b, 0}, {b, 1}, {c, 0}, {c, 1}}}))
          return;
  // 3332: one armour set with one set of each cross group, four ways.
  for (auto a : A)
    for (auto dd : D)
      for (auto e : E)
        for (auto f : F) {
          if (!pattern(P{dd, a, e, a, f, e, dd, f, f, dd, e},
                       Lb{{{a, 0}, {dd, 0}, {dd, 1}, {e, 0}, {e, 1}, {f, 0}, {f, 1}}}))
            return;
          if (!pattern(P{a, a, e, a, f, e, dd, f, f, dd, e},
                       Lb{{{a, 0}, {dd, 0}, {a, 1}, {e, 0}, {e, 1}, {f, 0}, {f, 1}}}))
            return;
          if (!pattern(P{dd, a, a, a, f, e, dd, f, f, dd, e},
                       Lb{{{a, 0}, {dd, 0}, {dd, 1}, {e, 0}, {a, 1}, {f, 0}, {f, 1}}}))
            return;
          if (!pattern(P{dd, a, e, a, a, e, dd, f, f, dd, e},
                       Lb{{{a, 0}, {dd, 0}, {dd, 1}, {e, 0}, {e, 1}, {f, 0}, {a, 1}}}))
            return;
        }
  if (d.mode_index != 1) return;
  // 3233: two armour sets, g on two of the five armour slots.
  static constexpr int g槽[10][2] = {{3, 4}, {2, 4}, {1, 4}, {0, 4}, {2, 3},
                                     {1, 3}, {0, 3}, {1, 2}, {0, 2}, {0, 1}};
  for (auto a : A)
    for (auto b : B)
      for (auto c : C)
        for (auto g : A) {
          if (g == a) continue;
          const Lb lab{{{a, 0}, {a, 1}, {g, 0}, {b, 0}, {b, 1}, {c, 0}, {c, 1}}};
          for (const auto& gs : g槽) {
            P p{a, a, a, a, a, b, b, b, c, c, c};
            p[gs[0]] = g;
            p[gs[1]] = g;
            if (!pattern(p, lab)) return;
          }
        }
}

// The filter of the single-piece walk for candidate n at loop level `lv` (slot 单件顺序[lv]).
// State: the set id per slot, the mythic flags of slots 0, 5, 8, the kind limit. True: reject.
struct 单件状态 {
  装备组 outfit{};
  std::array<std::int16_t, 11> 套装{};  // set id per slot, -1 for none
  std::array<std::uint8_t, 11> 神话{};
  int 种类数 = 11;
};

inline bool 筛选(std::int16_t n, int lv, 单件状态& st, const CalcData& d) {
  const int x = 单件顺序[lv];
  st.outfit[x] = n;
  // Later levels hold stale entries; they count as none.
  for (int j = lv + 1; j < 11; ++j) st.套装[单件顺序[j]] = -1;
  st.套装[x] = d.套装号[n];
  int count = 0;
  for (int j = 0; j <= lv; ++j) {
    const std::int16_t s = st.套装[单件顺序[j]];
    if (s < 0) continue;
    bool seen = false;
    for (int i = 0; i < j; ++i)
      if (st.套装[单件顺序[i]] == s) {
        seen = true;
        break;
      }
    if (!seen) ++count;
  }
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

// Labels of a complete single-piece outfit: per set in order of its first slot, [2], [3], [5]
// as its piece count reaches them. Returns the count.
int 单件标签(const 单件状态& st, const CalcData& d, std::int16_t* out);

template <class Sink>
void calc_single_mode(CalcData& d, Sink&& sink) {
  单件状态 st;
  st.outfit.fill(-1);
  st.套装.fill(-1);
  std::int64_t idx = -1;
  const auto& S = d.有效.有效部位列表;
  const auto& W = d.有效.有效武器列表;
  std::int16_t labels[标签上限];
  bool stop = false;

  auto level = [&](auto&& self, int lv) -> void {
    const auto& list = S[单件顺序[lv]];
    for (std::int16_t n : list) {
      if (筛选(n, lv, st, d)) continue;
      if (lv == 3) {
        ++idx;
        if (idx < d.start_index) continue;
        if (idx > d.end_index) {
          stop = true;
          return;
        }
      }
      if (lv == 10) {
        const int nl = 单件标签(st, d, labels);
        for (std::int16_t w : W) {
          st.outfit[11] = w;
          if (!sink(st.outfit, labels, nl, 标记空, idx)) {
            stop = true;
            return;
          }
        }
        continue;
      }
      self(self, lv + 1);
      if (stop) return;
    }
  };
  level(level, 0);
}

}  // namespace ostwyn
