// The walks as a resumable cursor. The set loops of the pattern modes are numbered (mixed radix,
// outermost loop most significant), so the cursor is a section and a number; the single-piece
// walk is the depth-first loop over the eleven slots, kept as a level and a position per level.
#include <bit>
#include <string>

#include "search/calc_core.h"

namespace ostwyn {

namespace {

// A label of a pattern: a set id of the walk and which bonus (0 "[2]", 1 "[3]", 2 "[5]").
struct 标签项 {
  std::int16_t 套装;
  std::int8_t 档;
};

using 图案槽 = std::array<std::int16_t, 11>;
using 图案标签 = std::array<标签项, 7>;

constexpr std::uint16_t 全部槽位 = (1u << 11) - 1;

// 3233: the two armour slots of the second armour set, in walk order.
constexpr int g槽[10][2] = {{3, 4}, {2, 4}, {1, 4}, {0, 4}, {2, 3}, {1, 3}, {0, 3}, {1, 2}, {0, 2}, {0, 1}};

}  // namespace

走法::走法(const CalcData& d) : d_(d) {
  st_.outfit.fill(-1);
  st_.套装.fill(-1);
  if (d.mode_index == 2) return;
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
  const auto& A = L.有效总套装列表[0];
  const auto& B = L.有效总套装列表[1];
  const auto& C = L.有效总套装列表[2];
  const auto& D = L.有效总套装列表[3];
  const auto& E = L.有效总套装列表[4];
  const auto& F = L.有效总套装列表[5];
  const auto& W = L.有效武器列表;
  const std::int64_t na = static_cast<std::int64_t>(A.size()), nb = static_cast<std::int64_t>(B.size()),
                     nc = static_cast<std::int64_t>(C.size()), nd = static_cast<std::int64_t>(D.size()),
                     ne = static_cast<std::int64_t>(E.size()), nf = static_cast<std::int64_t>(F.size());
  const std::int64_t nw = static_cast<std::int64_t>(W.size());
  const std::int16_t 无标记 = d_.拥有百变怪 ? 标记空 : 标记无;
  const int sections = d_.mode_index == 1 ? 3 : 2;
  const std::int64_t count[3] = {na * nb * nc, na * nd * ne * nf * 4, na * nb * nc * na * 10};

  装备组 outfit{};
  std::array<std::int16_t, 标签上限> labels{};
  while (out.size() < want) {
    if (段_ >= sections) {
      done_ = true;
      return;
    }
    if (n_ >= count[段_]) {
      ++段_;
      n_ = 0;
      continue;
    }
    const std::int64_t n = n_++;
    图案槽 p;
    图案标签 lab;
    if (段_ == 0) {  // 533: a a a a a b b b c c c
      const auto a = A[n / (nb * nc)], b = B[n / nc % nb], c = C[n % nc];
      p = {a, a, a, a, a, b, b, b, c, c, c};
      lab = {{{a, 0}, {a, 1}, {a, 2}, {b, 0}, {b, 1}, {c, 0}, {c, 1}}};
    } else if (段_ == 1) {  // 3332: one armour set with one set of each cross group, four ways
      const std::int64_t m = n / 4;
      const auto a = A[m / (nd * ne * nf)], dd = D[m / (ne * nf) % nd], e = E[m / nf % ne], f = F[m % nf];
      switch (n % 4) {
        case 0:
          p = {dd, a, e, a, f, e, dd, f, f, dd, e};
          lab = {{{a, 0}, {dd, 0}, {dd, 1}, {e, 0}, {e, 1}, {f, 0}, {f, 1}}};
          break;
        case 1:
          p = {a, a, e, a, f, e, dd, f, f, dd, e};
          lab = {{{a, 0}, {dd, 0}, {a, 1}, {e, 0}, {e, 1}, {f, 0}, {f, 1}}};
          break;
        case 2:
          p = {dd, a, a, a, f, e, dd, f, f, dd, e};
          lab = {{{a, 0}, {dd, 0}, {dd, 1}, {e, 0}, {a, 1}, {f, 0}, {f, 1}}};
          break;
        default:
          p = {dd, a, e, a, a, e, dd, f, f, dd, e};
          lab = {{{a, 0}, {dd, 0}, {dd, 1}, {e, 0}, {e, 1}, {f, 0}, {a, 1}}};
          break;
      }
    } else {  // 3233: two armour sets, g on two of the five armour slots
      const std::int64_t m = n / 10;
      const auto a = A[m / (nb * nc * na)], b = B[m / (nc * na) % nb], c = C[m / na % nc], g = A[m % na];
      if (g == a) continue;
      const auto& gs = g槽[n % 10];
      p = {a, a, a, a, a, b, b, b, c, c, c};
      p[gs[0]] = g;
      p[gs[1]] = g;
      lab = {{{a, 0}, {a, 1}, {g, 0}, {b, 0}, {b, 1}, {c, 0}, {c, 1}}};
    }

    // The pattern over the mythic slots -1, 0, 5, 8, on slot bits: which slots have a piece and
    // which a marked one, the epic pieces everywhere and then the mythic one in slot k.
    std::uint16_t 有 = 0, 选 = 0;
    for (int x = 0; x < 11; ++x) {
      const 套装槽位& b = 槽位_[p[x]];
      const std::uint16_t bit = static_cast<std::uint16_t>(1u << x);
      有 |= b.有史诗 & bit;
      选 |= b.选史诗 & bit;
    }
    bool resolved = false;
    for (int k : {-1, 0, 5, 8}) {
      std::uint16_t have = 有, own = 选;
      if (k >= 0) {
        const 套装槽位& b = 槽位_[p[k]];
        const std::uint16_t bit = static_cast<std::uint16_t>(1u << k);
        have = static_cast<std::uint16_t>((have & ~bit) | (b.有神话 & bit));
        own = static_cast<std::uint16_t>((own & ~bit) | (b.选神话 & bit));
      }
      if (have != 全部槽位) {
        const int x = std::countr_zero(static_cast<unsigned>(全部槽位 & ~have));
        throw 查找错误("套装映射 has no " + T[p[x]].名称 + (x == k ? "-神话-" : "-史诗-") + 部位列表[x]);
      }
      // Every piece marked, or the wildcard standing in for the one unmarked piece (never a
      // mythic, never one of the sets it cannot replace).
      std::int16_t marker = 无标记;
      const std::uint16_t missing = static_cast<std::uint16_t>(全部槽位 & ~own);
      if (missing != 0) {
        if (无标记 != 标记空 || (missing & (missing - 1)) != 0) continue;
        const int x = std::countr_zero(static_cast<unsigned>(missing));
        if (x == k || !T[p[x]].可替换) continue;
        marker = T[p[x]].史诗[x];
      }
      if (idx_ + nw < d_.start_index) {  // every weapon of this outfit lies before the range
        idx_ += nw;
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
      for (int x = 0; x < 11; ++x) outfit[x] = x == k ? T[p[x]].神话[x] : T[p[x]].史诗[x];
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
      std::array<std::int16_t, 标签上限> labels{};
      const int nl = 单件标签(st_, d_, labels.data());
      for (std::int16_t w : W) {
        候选& c = out.emplace_back();
        c.outfit = st_.outfit;
        c.outfit[11] = w;
        c.labels = labels;
        c.n = static_cast<std::int8_t>(nl);
        c.marker = 标记空;
        c.idx = idx_;
      }
      ++pos_[lv_];
      continue;
    }
    pos_[++lv_] = 0;
  }
}

}  // namespace ostwyn
