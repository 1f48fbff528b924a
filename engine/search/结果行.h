#pragma once
// One evaluated outfit as it travels from a worker to the ranking: compact and position-based.
// Names are looked up only when a ranking is shown; the heap orders rows through a rank table
// built once per calculation, so comparing two rows never compares strings.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/角色属性.h"

namespace ostwyn {

struct 装备目录;

// Set-bonus labels one outfit can carry: 7 in the pattern modes, and 11 pieces can never earn
// more than 7 ([2] needs 2 pieces, [3] 3, [5] 5).
inline constexpr int 标签上限 = 8;
// Wildcard marker: the user does not own the wildcard / owns it but it replaced nothing.
inline constexpr std::int16_t 标记无 = -2;
inline constexpr std::int16_t 标记空 = -1;

struct 结果行 {
  double 值 = 0.0;
  std::array<std::int16_t, 部位数> 装备{};        // catalogue positions, slot order
  std::array<std::int16_t, 标签上限> 套装{};      // positions in 套装列表, label order
  std::uint8_t 套装数 = 0;
  std::int16_t 百变怪 = 标记无;  // 标记无, 标记空 or the position of the replaced item
};

// The row ordering: value; then the twelve item names compared by character code; then the
// labels and the marker as one sequence of texts (a shorter sequence that is a prefix of a
// longer one is smaller). Built from a catalogue's names once.
class 行排序 {
 public:
  explicit 行排序(const 装备目录& cat);
  bool 小于(const 结果行& a, const 结果行& b) const;

 private:
  std::vector<std::int32_t> 装备名次_;  // rank of an item's name, by catalogue position
  std::vector<std::int32_t> 标签名次_;  // rank of "<名称>[<件数>]", by set position
  std::int32_t 无名次_ = 0, 空名次_ = 0;
  std::int32_t 尾部(const 结果行& r, int i) const;
};

// The texts of a row, for views and the command line.
struct 行文本 {
  double 值 = 0.0;
  std::array<std::string, 部位数> 装备;
  std::vector<std::string> 套装;  // "<set>[2]" ...
  std::string 百变怪;             // "无", "空" or the replaced item's name
};
行文本 显示(const 结果行& r, const 装备目录& cat);
std::string 标记文本(std::int16_t marker, const 装备目录& cat);

}  // namespace ostwyn
