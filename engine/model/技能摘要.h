#pragma once
// Internal: the per-skill summary a record carries (flags, learned level, level cap and the flags
// as position sets). A record built by hand without the summary gets one derived
// on the spot from the definitions, so every loop reads the same arrays.
#include <array>
#include <bit>
#include <cstdint>

#include "common/rounding.h"
#include "model/角色属性.h"

namespace ostwyn {
// v times one attack-display hook of every skill (missing or failing hooks skipped).
double 显示积(const 角色属性& r, double v, 倍率钩子 技能定义::*hook);
}  // namespace ostwyn

namespace ostwyn::摘要 {

static_assert(最大技能数 <= 64, "the position sets are 64-bit masks");

struct 输出 {
  std::uint8_t* 标志;
  std::uint8_t* 所在等级;
  std::uint8_t* 等级上限;
  std::uint64_t* 伤害位;
  std::uint64_t* 加成位;
  std::uint64_t* 冷却位;
};
// Writes the summary of r's skills (r.job's definitions).
void 填写(const 角色属性& r, const 输出& o);
// The learned-level order of n skills with the given levels: positions by level (stable) and
// for each level L (0-256) the first index whose level is L or more.
void 等级布局(const std::uint8_t* 等级, int n, std::uint8_t* 序, std::uint8_t* 起点);

// The sum of the three components at level lv, before the TP and damage factors.
inline double 等级和(const 技能状态& s, double lv) {
  return s.攻击次数 * (s.基础 + s.成长 * lv) + s.攻击次数2 * (s.基础2 + s.成长2 * lv) +
         s.攻击次数3 * (s.基础3 + s.成长3 * lv);
}
// Level sum S times the TP and damage factors.
inline double 乘因子(const 技能定义& d, const 技能状态& s, double S) {
  return S * (1 + d.TP成长 * s.TP等级) * s.倍率;
}
// The percentage per cast of level sum S: with the factors, truncated.
inline double 和的百分比(const 技能定义& d, const 技能状态& s, double S) {
  return trunc0(乘因子(d, s, S));
}
// The shared per-cast percentage and effective cooldown (共享等效百分比 / 共享等效CD call these),
// inline for the damage loop.
inline double 等效百分比值(const 技能定义& d, const 技能状态& s) {
  if (s.等级 == 0) return 0.0;
  return 和的百分比(d, s, 等级和(s, s.等级));
}
// 等效百分比值 with the level sum from the skill's row of 角色属性::等级和表 (its own numbers
// being the ones the row was made from), computed above the table. (A shared helper for the
// lookup made the compiler build a slower damage loop.)
inline double 表百分比值(const 技能定义& d, const 技能状态& s, const double* 行) {
  if (s.等级 == 0) return 0.0;
  return 和的百分比(d, s,
                    static_cast<unsigned>(s.等级) < static_cast<unsigned>(等级和跨度)
                        ? 行[s.等级]
                        : 等级和(s, s.等级));
}
// The two-decimal rule (两位小数百分比): the sum with the factors, rounded to 2 decimals; 0 at
// level 0. In place and from the table.
inline double 两位小数和的百分比(const 技能定义& d, const 技能状态& s, double S) {
  return round_decimals(乘因子(d, s, S), 2);
}
inline double 两位小数百分比值(const 技能定义& d, const 技能状态& s) {
  if (s.等级 == 0) return 0.0;
  return 两位小数和的百分比(d, s, 等级和(s, s.等级));
}
inline double 表两位小数百分比值(const 技能定义& d, const 技能状态& s, const double* 行) {
  if (s.等级 == 0) return 0.0;
  return 两位小数和的百分比(d, s,
                            static_cast<unsigned>(s.等级) < static_cast<unsigned>(等级和跨度)
                                ? 行[s.等级]
                                : 等级和(s, s.等级));
}
inline double 等效CD值(const 技能状态& s) { return round_decimals(s.CD / s.恢复, 1); }

// A hook's factor at the skill's level: from its level table where the hook depends on the level
// alone (the same number the call returns), otherwise the call.
inline double 等级因子(const 角色属性& r, const 技能定义& d, const 技能状态& s,
                       const std::vector<double>& 表, 倍率钩子 hook) {
  if (static_cast<std::size_t>(s.等级) < 表.size()) return 表[static_cast<std::size_t>(s.等级)];
  return hook(r, d, s, r.武器类型);
}
// Passive hook k of skill p (关联技能[k]'s factor) at its level.
inline double 加成因子(const 角色属性& r, int p, int k) {
  const 技能定义& d = r.定义(p);
  const auto i = static_cast<std::size_t>(k);
  return 等级因子(r, d, r.技能栏[p], d.加成等级值[i], d.加成倍率[i]);
}

// Calls f(p) for every bit p of m, in ascending order (the order of the position loops).
template <class F>
inline void 逐位(std::uint64_t m, F&& f) {
  for (; m != 0; m &= m - 1) f(std::countr_zero(m));
}

class 视图 {
 public:
  explicit 视图(const 角色属性& r) : n_(r.技能数) {
    if (r.摘要有效) {
      标志_ = r.技能标志.data();
      等级_ = r.技能所在等级.data();
      上限_ = r.技能等级上限.data();
      伤害位_ = r.伤害技能位, 加成位_ = r.加成技能位, 冷却位_ = r.冷却技能位;
      if (r.等级序有效) {
        序_ = r.job->等级序.data(), 起点_ = r.job->等级起点.data();
        伤害序_ = r.job->伤害等级序.data(), 伤害起点_ = r.job->伤害等级起点.data();
      }
    } else {
      填写(r, {本地标志_.data(), 本地等级_.data(), 本地上限_.data(), &伤害位_, &加成位_, &冷却位_});
      标志_ = 本地标志_.data();
      等级_ = 本地等级_.data();
      上限_ = 本地上限_.data();
    }
  }
  视图(const 视图&) = delete;
  视图& operator=(const 视图&) = delete;

  bool 有伤害(int p) const { return (标志_[p] & 技能标志_有伤害) != 0; }
  bool 主动(int p) const { return (标志_[p] & 技能标志_主动) != 0; }
  bool 有加成(int p) const { return (标志_[p] & 技能标志_加成) != 0; }  // some 关联技能 list
  bool 有冷却(int p) const { return (标志_[p] & 技能标志_冷却) != 0; }  // some 冷却关联技能 list
  int 所在等级(int p) const { return 等级_[p]; }
  int 等级上限(int p) const { return 上限_[p]; }

  // Calls f(p) for every skill p whose learned level lies in [lo, hi]; through the job's
  // learned-level order when the record has it, so only the range is visited.
  template <class F>
  void 等级范围(int lo, int hi, F&& f) const {
    if (序_ != nullptr) {
      const int end = hi < 0 ? 0 : 起点_[hi >= 256 ? 256 : hi + 1];
      for (int i = 起点_[lo <= 0 ? 0 : lo >= 256 ? 256 : lo]; i < end; ++i)
        f(static_cast<int>(序_[i]));
      return;
    }
    for (int p = 0; p < n_; ++p)
      if (lo <= 等级_[p] && 等级_[p] <= hi) f(p);
  }
  // The same for the damaging skills of the range only.
  template <class F>
  void 伤害等级范围(int lo, int hi, F&& f) const {
    if (伤害序_ != nullptr) {
      const int end = hi < 0 ? 0 : 伤害起点_[hi >= 256 ? 256 : hi + 1];
      for (int i = 伤害起点_[lo <= 0 ? 0 : lo >= 256 ? 256 : lo]; i < end; ++i)
        f(static_cast<int>(伤害序_[i]));
      return;
    }
    等级范围(lo, hi, [&](int p) {
      if (有伤害(p)) f(p);
    });
  }

  // Masked on reading, since most views only walk level ranges: a record whose skill count
  // shrank after its summary was written keeps to its count.
  std::uint64_t 伤害位() const { return 伤害位_ & 已用(); }
  std::uint64_t 加成位() const { return 加成位_ & 已用(); }
  std::uint64_t 冷却位() const { return 冷却位_ & 已用(); }

 private:
  std::uint64_t 已用() const { return n_ >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n_) - 1; }
  int n_;
  const std::uint8_t* 标志_;
  const std::uint8_t* 等级_;
  const std::uint8_t* 上限_;
  const std::uint8_t* 序_ = nullptr;
  const std::uint8_t* 起点_ = nullptr;
  const std::uint8_t* 伤害序_ = nullptr;
  const std::uint8_t* 伤害起点_ = nullptr;
  std::uint64_t 伤害位_ = 0, 加成位_ = 0, 冷却位_ = 0;
  // Only filled for records without a summary; left uninitialised otherwise.
  std::array<std::uint8_t, 最大技能数> 本地标志_, 本地等级_, 本地上限_;
};

}  // namespace ostwyn::摘要
