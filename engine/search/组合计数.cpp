#include "search/组合计数.h"

#include <cstdio>

#include "catalogue/装备.h"
#include "common/rounding.h"
#include "search/calc_core.h"

namespace ostwyn {

namespace {

std::int64_t 模式01(const 有效列表& L, int mode) {
  auto n = [&](int g) { return static_cast<std::int64_t>(L.有效总套装列表[g].size()); };
  const std::int64_t A = n(0), B = n(1), C = n(2), D = n(3), E = n(4), F = n(5);
  const std::int64_t W = static_cast<std::int64_t>(L.有效武器列表.size());
  std::int64_t inner = A * B * C + 4 * A * D * E * F;
  if (mode == 1) inner += 10 * A * B * C * (A - 1);
  return inner * 4 * W;
}

std::int64_t 三件组合(const 装备目录& cat, const 有效列表& L) {
  auto mythics = [&](int slot) {
    std::int64_t m = 0;
    for (auto p : L.有效部位列表[slot]) m += cat.装备列表[p].品质 == Quality::神话;
    return m;
  };
  const std::int64_t s0 = L.有效部位列表[0].size(), s5 = L.有效部位列表[5].size(),
                     s8 = L.有效部位列表[8].size();
  const std::int64_t m0 = mythics(0), m5 = mythics(5), m8 = mythics(8);
  const std::int64_t e0 = s0 - m0, e5 = s5 - m5, e8 = s8 - m8;
  // No mythic, or exactly one of the three.
  return e0 * e5 * e8 + m0 * e5 * e8 + e0 * m5 * e8 + e0 * e5 * m8;
}

}  // namespace

std::int64_t 组合计算(const 装备目录& cat, const std::vector<std::uint8_t>& 选择, int mode) {
  const 有效列表 L = 派生有效列表(cat, 选择);
  if (mode != 2) return 模式01(L, mode);
  std::int64_t c = 1;
  for (const auto& s : L.有效部位列表) c *= static_cast<std::int64_t>(s.size());
  return c;
}

std::int64_t 单件模式前四层组合(const 装备目录& cat, const std::vector<std::uint8_t>& 选择) {
  const 有效列表 L = 派生有效列表(cat, 选择);
  return 三件组合(cat, L) * static_cast<std::int64_t>(L.有效部位列表[1].size());
}

std::int64_t 组合数量(const 装备目录& cat, const std::vector<std::uint8_t>& 选择, int mode) {
  const 有效列表 L = 派生有效列表(cat, 选择);
  if (mode != 2) return 模式01(L, mode);
  std::int64_t c = 三件组合(cat, L);
  for (int s : {1, 3, 2, 4, 6, 9, 7, 10, 11}) c *= static_cast<std::int64_t>(L.有效部位列表[s].size());
  return c;
}

std::string 组合数量文本(std::int64_t count) {
  if (count <= 9999) return std::to_string(count);
  double v = static_cast<double>(count);
  int k = 0;
  while (v >= 10000 && k < 3) {
    v /= 10000;
    ++k;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", round_decimals(v, 2));
  std::string t = buf;
  if (t.size() > 1 && t.back() == '0') t.pop_back();  // one decimal at least, two at most
  static const char* unit[4] = {"", "万", "亿", "万亿"};
  return t + unit[k];
}

std::string 组合数量计算(const 装备目录& cat, const std::vector<std::uint8_t>& 选择, int mode, int x) {
  const std::int64_t n = 组合数量(cat, 选择, mode);
  return x == 1 ? std::to_string(n) : 组合数量文本(n);
}

bool 神话数量判断(const 装备目录& cat, const std::vector<std::uint8_t>& 选择) {
  const size_t n = std::min(cat.装备列表.size(), 选择.size());
  for (size_t p = 0; p < n; ++p)
    if (选择[p] == 1 && cat.装备列表[p].品质 == Quality::神话) return false;
  return true;
}

}  // namespace ostwyn
