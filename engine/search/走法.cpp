// The walks as a resumable cursor. The set loops of the pattern modes are an odometer (one digit
// per loop, the pattern shape innermost), so the cursor is a section and its digits; the
// single-piece walk is the depth-first loop over the eleven slots, kept as a level and a
// position per level.
#include <bit>
#include <string>

#include "search/calc_core.h"

namespace ostwyn {

namespace {

constexpr std::uint16_t 全部槽位 = (1u << 11) - 1;
constexpr std::uint16_t 全部层 = (1u << 11) - 1;  // the single-piece walk's eleven levels

// The set variables of the patterns: a (armour), b (accessory), c (special), d, e, f (the three
// cross groups) and g (the second armour set of 3233).
enum 变量 : std::int8_t { va, vb, vc, vd, ve, vf, vg, 变量数 };

// A pattern shape: the variable worn in each slot, the labels (variable, 0 "[2]" 1 "[3]" 2 "[5]")
// and, derived, the slots each variable covers.
struct 模板 {
  std::array<std::int8_t, 11> 槽;
  std::array<std::array<std::int8_t, 2>, 7> 标签;
  std::array<std::uint16_t, 变量数> 掩码{};
  std::array<std::int8_t, 4> 用到{};  // the variables the shape uses
  std::int8_t 用到数 = 0;
};

constexpr 模板 做模板(std::array<std::int8_t, 11> slots, std::array<std::array<std::int8_t, 2>, 7> labels) {
  模板 t{slots, labels};
  for (int x = 0; x < 11; ++x) t.掩码[slots[x]] = static_cast<std::uint16_t>(t.掩码[slots[x]] | (1u << x));
  for (std::int8_t v = 0; v < 变量数; ++v)
    if (t.掩码[v] != 0) t.用到[t.用到数++] = v;
  return t;
}

// 533: a a a a a b b b c c c.
constexpr 模板 k533 = 做模板({va, va, va, va, va, vb, vb, vb, vc, vc, vc},
                            {{{va, 0}, {va, 1}, {va, 2}, {vb, 0}, {vb, 1}, {vc, 0}, {vc, 1}}});
// 3332: one armour set with one set of each cross group, four ways.
constexpr 模板 k3332[4] = {
    做模板({vd, va, ve, va, vf, ve, vd, vf, vf, vd, ve}, {{{va, 0}, {vd, 0}, {vd, 1}, {ve, 0}, {ve, 1}, {vf, 0}, {vf, 1}}}),
    做模板({va, va, ve, va, vf, ve, vd, vf, vf, vd, ve}, {{{va, 0}, {vd, 0}, {va, 1}, {ve, 0}, {ve, 1}, {vf, 0}, {vf, 1}}}),
    做模板({vd, va, va, va, vf, ve, vd, vf, vf, vd, ve}, {{{va, 0}, {vd, 0}, {vd, 1}, {ve, 0}, {va, 1}, {vf, 0}, {vf, 1}}}),
    做模板({vd, va, ve, va, va, ve, vd, vf, vf, vd, ve}, {{{va, 0}, {vd, 0}, {vd, 1}, {ve, 0}, {ve, 1}, {vf, 0}, {va, 1}}}),
};
// 3233: two armour sets, g on two of the five armour slots (in walk order).
constexpr 模板 做3233(int x, int y) {
  std::array<std::int8_t, 11> slots{va, va, va, va, va, vb, vb, vb, vc, vc, vc};
  slots[x] = vg;
  slots[y] = vg;
  return 做模板(slots, {{{va, 0}, {va, 1}, {vg, 0}, {vb, 0}, {vb, 1}, {vc, 0}, {vc, 1}}});
}
constexpr 模板 k3233[10] = {做3233(3, 4), 做3233(2, 4), 做3233(1, 4), 做3233(0, 4), 做3233(2, 3),
                            做3233(1, 3), 做3233(0, 3), 做3233(1, 2), 做3233(0, 2), 做3233(0, 1)};

}  // namespace

走法::走法(const CalcData& d) : d_(d) {
  st_.outfit.fill(-1);
  st_.套装.fill(-1);
  if (d.mode_index == 2) {
    const std::size_t sets = d.有效.套装表.size();
    st_.件数.assign(sets, 0);
    层有_.assign(sets + 1, 0);
    std::uint16_t 无套装层 = 0;
    for (int lv = 0; lv < 11; ++lv)
      for (const std::int16_t n : d.有效.有效部位列表[单件顺序[lv]]) {
        const std::int16_t s = d.套装号[static_cast<std::size_t>(n)];
        const auto bit = static_cast<std::uint16_t>(1u << lv);
        if (s < 0)
          无套装层 |= bit;
        else
          层有_[static_cast<std::size_t>(s)] |= bit;
      }
    覆盖_[0] = 无套装层;
    标签戳_.assign(sets, 0);
    return;
  }
  const std::int64_t nsel = static_cast<std::int64_t>(d.装备选择状态.size());
  auto marked = [&](std::int16_t item) { return item >= 0 && item < nsel && d.装备选择状态[item] == 1; };
  for (const 有效套装& s : d.有效.套装表) {
    套装槽位 b;
    for (int x = 0; x < 11; ++x) {
      const std::uint16_t bit = static_cast<std::uint16_t>(1u << x);
      if (s.史诗[x] >= 0) b.有史诗 |= bit;
      if (s.神话[x] >= 0) b.有神话 |= bit;
      if (marked(s.史诗[x])) b.选史诗 |= bit;
      if (marked(s.神话[x])) b.选神话 |= bit;
    }
    槽位_.push_back(b);
  }
}

bool 走法::取(std::vector<候选>& out, std::size_t want) {
  const std::size_t before = out.size();
  if (!done_) {
    if (d_.mode_index == 2)
      单件(out, want);
    else
      图案(out, want);
  }
  return out.size() > before;
}

void 走法::图案(std::vector<候选>& out, std::size_t want) {
  const auto& L = d_.有效;
  const auto& T = L.套装表;
  const auto& W = L.有效武器列表;
  const std::int64_t nw = static_cast<std::int64_t>(W.size());
  const std::int16_t 无标记 = d_.拥有百变怪 ? 标记空 : 标记无;
  const int sections = d_.mode_index == 1 ? 3 : 2;
  // The loops of each section, outermost first: the set lists and the shape count last.
  using 列表 = const std::vector<std::int16_t>*;
  const auto& G = L.有效总套装列表;
  const std::array<std::array<列表, 4>, 3> lists = {{{&G[0], &G[1], &G[2], nullptr},
                                                     {&G[0], &G[3], &G[4], &G[5]},
                                                     {&G[0], &G[1], &G[2], &G[0]}}};
  const std::array<std::size_t, 3> shapes = {1, 4, 10};

  装备组 outfit{};
  std::array<std::int16_t, 标签上限> labels{};
  while (out.size() < want) {
    if (!段中_) {
      if (段_ >= sections) {
        done_ = true;
        return;
      }
      // Enter the section: every digit at 0, or skip it when one of its lists is empty.
      位_.fill(0);
      bool empty = false;
      for (const 列表 l : lists[段_]) empty = empty || (l != nullptr && l->empty());
      if (empty) {
        ++段_;
        continue;
      }
      段中_ = true;
    }
    // The current pattern, then the odometer moves on (innermost digit: the shape).
    const auto& ls = lists[段_];
    std::array<std::int16_t, 变量数> v{};
    const 模板* t;
    if (段_ == 0) {
      v[va] = (*ls[0])[位_[0]], v[vb] = (*ls[1])[位_[1]], v[vc] = (*ls[2])[位_[2]];
      t = &k533;
    } else if (段_ == 1) {
      v[va] = (*ls[0])[位_[0]], v[vd] = (*ls[1])[位_[1]], v[ve] = (*ls[2])[位_[2]], v[vf] = (*ls[3])[位_[3]];
      t = &k3332[位_[4]];
    } else {
      v[va] = (*ls[0])[位_[0]], v[vb] = (*ls[1])[位_[1]], v[vc] = (*ls[2])[位_[2]], v[vg] = (*ls[3])[位_[3]];
      t = &k3233[位_[4]];
    }
    const bool same = 段_ == 2 && v[vg] == v[va];
    [&] {
      if (++位_[4] < shapes[段_]) return;
      位_[4] = 0;
      for (int k = 3; k >= 0; --k) {
        if (ls[k] == nullptr) continue;
        if (++位_[k] < ls[k]->size()) return;
        位_[k] = 0;
      }
      段中_ = false;  // the section is done
      ++段_;
    }();
    if (same) continue;  // 3233 needs a second armour set

    // The pattern over the mythic slots -1, 0, 5, 8, on slot bits: which slots have a piece and
    // which a marked one, the epic pieces everywhere and then the mythic one in slot k.
    std::uint16_t 有 = 0, 选 = 0;
    for (int u = 0; u < t->用到数; ++u) {
      const std::int8_t var = t->用到[u];
      const 套装槽位& b = 槽位_[v[var]];
      有 |= b.有史诗 & t->掩码[var];
      选 |= b.选史诗 & t->掩码[var];
    }
    bool resolved = false;
    for (int k : {-1, 0, 5, 8}) {
      std::uint16_t have = 有, own = 选;
      if (k >= 0) {
        const 套装槽位& b = 槽位_[v[t->槽[k]]];
        const std::uint16_t bit = static_cast<std::uint16_t>(1u << k);
        have = static_cast<std::uint16_t>((have & ~bit) | (b.有神话 & bit));
        own = static_cast<std::uint16_t>((own & ~bit) | (b.选神话 & bit));
      }
      if (have != 全部槽位) {
        const int x = std::countr_zero(static_cast<unsigned>(全部槽位 & ~have));
        throw 查找错误("套装映射 has no " + T[v[t->槽[x]]].名称 + (x == k ? "-神话-" : "-史诗-") + 部位列表[x]);
      }
      // Every piece marked, or the wildcard standing in for the one unmarked piece (never a
      // mythic, never one of the sets it cannot replace).
      std::int16_t marker = 无标记;
      const std::uint16_t missing = static_cast<std::uint16_t>(全部槽位 & ~own);
      if (missing != 0) {
        if (无标记 != 标记空 || (missing & (missing - 1)) != 0) continue;
        const int x = std::countr_zero(static_cast<unsigned>(missing));
        const 有效套装& s = T[v[t->槽[x]]];
        if (x == k || !s.可替换) continue;
        marker = s.史诗[x];
      }
      if (idx_ + nw < d_.start_index) {  // every weapon of this outfit lies before the range
        idx_ += nw;
        continue;
      }
      if (!resolved) {
        for (int i = 0; i < 7; ++i) {
          const 有效套装& s = T[v[t->标签[i][0]]];
          const int tier = t->标签[i][1];
          labels[i] = s.标签[tier];
          if (labels[i] < 0)
            throw 查找错误("套装序号 has no " + s.名称 + (tier == 0 ? "[2]" : tier == 1 ? "[3]" : "[5]"));
        }
        resolved = true;
      }
      for (int x = 0; x < 11; ++x) {
        const 有效套装& s = T[v[t->槽[x]]];
        outfit[x] = x == k ? s.神话[x] : s.史诗[x];
      }
      for (std::int64_t w = 0; w < nw; ++w) {
        ++idx_;
        if (idx_ < d_.start_index) continue;
        if (idx_ > d_.end_index) {
          done_ = true;
          return;
        }
        候选& c = out.emplace_back();
        c.outfit = outfit;
        c.outfit[11] = W[w];
        c.labels = labels;
        c.n = 7;
        c.marker = marker;
        c.idx = idx_;
      }
    }
  }
}

void 走法::单件(std::vector<候选>& out, std::size_t want) {
  const auto& S = d_.有效.有效部位列表;
  const auto& W = d_.有效.有效武器列表;
  while (out.size() < want) {
    const auto& list = S[单件顺序[lv_]];
    if (pos_[lv_] >= list.size()) {
      if (lv_ == 0) {
        done_ = true;
        return;
      }
      ++pos_[--lv_];
      continue;
    }
    // Pieces the filter would turn down for their kinds are passed over here without it: a
    // turned-down piece leaves nothing behind that the next call of the filter keeps. With as
    // many kinds before this level as the limit allows, only pieces of those kinds (or of none)
    // can pass; with more, none can.
    if (st_.已计层 >= lv_) {
      while (st_.已计层 > lv_) st_.退出();
      const int before = st_.前缀种类[lv_];
      if (before > st_.种类数) {
        pos_[lv_] = list.size();
        continue;
      }
      if (before == st_.种类数) {
        // No new kind below: some level left without a piece it could take ends the subtree.
        const auto below = static_cast<std::uint16_t>(全部层 & ~((1u << lv_) - 1));
        if ((覆盖_[lv_] & below) != below) {
          pos_[lv_] = list.size();
          continue;
        }
        std::size_t p = pos_[lv_];
        while (p < list.size()) {
          const std::int16_t s = d_.套装号[list[p]];
          if (s < 0 || st_.件数[static_cast<std::size_t>(s)] > 0) break;
          ++p;
        }
        pos_[lv_] = p;
        if (p == list.size()) continue;
      }
    }
    const std::int16_t n = list[pos_[lv_]];
    if (筛选(n, lv_, st_, d_)) {
      ++pos_[lv_];
      continue;
    }
    if (lv_ == 3) {
      ++idx_;
      if (idx_ < d_.start_index) {
        ++pos_[lv_];
        continue;
      }
      if (idx_ > d_.end_index) {
        done_ = true;
        return;
      }
    }
    if (lv_ == 10) {
      候选 c;
      c.outfit = st_.outfit;
      c.n = static_cast<std::int8_t>(叶标签(c.labels.data()));
      c.marker = 标记空;
      c.idx = idx_;
      for (std::int16_t w : W) {
        c.outfit[11] = w;
        out.push_back(c);
      }
      ++pos_[lv_];
      continue;
    }
    const std::int16_t s = st_.已计套装[lv_];
    覆盖_[lv_ + 1] = 覆盖_[lv_] | 层有_[s < 0 ? 层有_.size() - 1 : static_cast<std::size_t>(s)];
    pos_[++lv_] = 0;
  }
}

// The labels of the outfit at the last level from the walk's own counts: every level is counted
// there, so 件数 holds each set's pieces, and the sets are taken in order of their first slot.
int 走法::叶标签(std::int16_t* out) {
  if (++标签代_ == 0) {  // wrapped: no stamp may look current
    std::fill(标签戳_.begin(), 标签戳_.end(), 0);
    标签代_ = 1;
  }
  int k = 0;
  for (int x = 0; x < 11; ++x) {
    const std::int16_t s = st_.套装[x];
    if (s < 0) continue;
    const auto u = static_cast<std::size_t>(s);
    if (标签戳_[u] == 标签代_) continue;
    标签戳_[u] = 标签代_;
    if (st_.件数[u] >= 2) k = 加套装标签(d_.有效.套装表[u], st_.件数[u], out, k);
  }
  return k;
}

}  // namespace ostwyn
