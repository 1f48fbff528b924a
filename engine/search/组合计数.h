#pragma once
// The window's combination counts, from a selection (one flag per catalogue position). They
// agree with the walks: the pattern count bounds the running index of the speed and set modes,
// and the prefix count is exactly what the single-piece walk numbers.
#include <cstdint>
#include <string>
#include <vector>

namespace ostwyn {

struct 装备目录;

// Modes 0/1: (A·B·C + 4·A·D·E·F [+ 10·A·B·C·(A−1) in mode 1]) × 4 × W; mode 2: S0 × … × S11.
std::int64_t 组合计算(const 装备目录& cat, const std::vector<std::uint8_t>& 选择, int mode);
// Triples (coat, bracelet, earring) with at most one mythic, times S1.
std::int64_t 单件模式前四层组合(const 装备目录& cat, const std::vector<std::uint8_t>& 选择);
// The count shown in the mode choice: modes 0/1 as 组合计算; mode 2 the triple count times the
// nine other slots' sizes.
std::int64_t 组合数量(const 装备目录& cat, const std::vector<std::uint8_t>& 选择, int mode);
// Its text: up to 9999 the number, else divided by 10000 up to three times with "万", "亿",
// "万亿", rounded to two decimals and written with one or two (2.0万, 1.23亿).
std::string 组合数量文本(std::int64_t count);
// The mode choice's count: x = 1 the number as text, x = 0 the display text.
std::string 组合数量计算(const 装备目录& cat, const std::vector<std::uint8_t>& 选择, int mode, int x = 0);
// True when no mythic item is marked.
bool 神话数量判断(const 装备目录& cat, const std::vector<std::uint8_t>& 选择);

}  // namespace ostwyn
