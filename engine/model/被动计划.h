#pragma once
// The passive step worked out per skill. A skill's passive multiplier ends as its starting value
// times the factors of the lists that reach it, in the order the step visits the lists (skill
// position, then list), so which lists reach which skill is settled once per job, and an
// evaluation runs one chain of products per group of skills the same lists reach (skills of a
// group that start with the same bits share it). The factors are all taken before any product:
// the same numbers as the step's own order gives wherever no hook reads a passive multiplier,
// which holds for hooks registered as functions of the level (登记等级钩子).
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/技能.h"
#include "model/角色属性.h"

namespace ostwyn {

struct 被动计划 {
  int 技能数 = 0;
  std::uint64_t 伤害位 = 0, 加成位 = 0;
  // Every list's hook is a level hook: the shared step takes the plan on its own.
  bool 全为等级钩子 = false;
  int 三觉 = -1;     // the awakening, whose link adds one factor to the linked skill
  int 链前步数 = 0;  // steps of skills before it: the link's factor comes after these
  struct 步 {
    int p = 0, k = 0;
  };
  std::vector<步> 步表;
  // Skills reached by the same steps (positions ascending) and those steps (indexes ascending).
  struct 组 {
    std::vector<int> 步序;
    std::vector<int> 技能;
  };
  std::vector<组> 组表;
  std::array<int, 最大技能数> 组号{};  // -1: no step reaches the skill
};

// The plan of a finalised job's lists; nullptr where they are outside what a plan settles (a
// declared first list of the awakening, an unresolved list, a missing hook, too many skills).
std::shared_ptr<const 被动计划> 建立被动计划(const 职业定义& job);

// The step by the plan; false, the record untouched, where the record is outside it (a link on
// a skill other than the awakening, a summary that is not the job's).
bool 按计划被动倍率计算(角色属性& r, const 被动计划& c);

// One group's chain: each skill of `技能` but `跳过` has its passive multiplier times f[i] for the
// steps i of `步序`, in that order; a skill that starts with the bits of the previous start takes
// the same product.
template <bool 有跳过>
inline void 组连乘之(角色属性& r, const std::vector<int>& 技能, const std::vector<int>& 步序,
                     const double* f, int 跳过) {
  std::uint64_t 起 = 0;
  double 终 = 0;
  bool 有 = false;
  for (int q : 技能) {
    if constexpr (有跳过)
      if (q == 跳过) continue;
    double& x = r.技能栏[q].被动倍率;
    const std::uint64_t b = std::bit_cast<std::uint64_t>(x);
    if (有 && b == 起) {
      x = 终;
      continue;
    }
    起 = b;
    for (int i : 步序) x *= f[i];
    终 = x, 有 = true;
  }
}
inline void 组连乘(角色属性& r, const std::vector<int>& 技能, const std::vector<int>& 步序,
                   const double* f, int 跳过 = -1) {
  if (跳过 < 0)
    组连乘之<false>(r, 技能, 步序, f, 跳过);
  else
    组连乘之<true>(r, 技能, 步序, f, 跳过);
}

}  // namespace ostwyn
