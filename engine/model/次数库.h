#pragma once
// Internal: a skill's last two cast counts with what they were counted from (cooldown, recovery,
// animation time, count input, base casts and a key weapon), for the damage loops that carry
// counts from one outfit to the next. What else a count depends on (the job, the fight time) is
// the owner's to match before it asks.
#include <array>
#include <bit>
#include <cstdint>

#include "model/技能.h"

namespace ostwyn {

class 次数库 {
 public:
  // 比武器 false: every entry of the skill in this bank was made with this key weapon.
  template <bool 比武器>
  bool 取(int p, const 技能状态& s, int 武器, double& n) const {
    for (const 项& e : 项_[static_cast<std::size_t>(p)]) {
      if (e.有 && 同(e, s) && (!比武器 || e.武器 == 武器)) {
        n = e.n;
        return true;
      }
    }
    return false;
  }
  // Replaces the older of the skill's two entries.
  void 记(int p, const 技能状态& s, int 武器, double n) {
    const auto i = static_cast<std::size_t>(p);
    项& e = 项_[i][下一个_[i]];
    下一个_[i] ^= 1;
    e.CD = 位(s.CD), e.恢复 = 位(s.恢复), e.演出时间 = 位(s.演出时间);
    e.次数输入 = s.次数输入, e.基础释放次数 = s.基础释放次数, e.武器 = 武器;
    e.n = n, e.有 = true;
  }

  void 清空() {
    for (auto& two : 项_)
      for (auto& e : two) e.有 = false;
  }

 private:
  struct 项 {
    bool 有 = false;
    std::int16_t 次数输入 = 0, 基础释放次数 = 0;
    int 武器 = 0;
    std::uint64_t CD = 0, 恢复 = 0, 演出时间 = 0;
    double n = 0;
  };
  static std::uint64_t 位(double x) { return std::bit_cast<std::uint64_t>(x); }
  static bool 同(const 项& e, const 技能状态& s) {
    return ((位(s.CD) ^ e.CD) | (位(s.恢复) ^ e.恢复) | (位(s.演出时间) ^ e.演出时间)) == 0 &&
           s.次数输入 == e.次数输入 && s.基础释放次数 == e.基础释放次数;
  }
  std::array<std::array<项, 2>, 最大技能数> 项_{};
  std::array<std::uint8_t, 最大技能数> 下一个_{};
};

}  // namespace ostwyn
