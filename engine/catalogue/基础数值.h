#pragma once
// Base stats shared by the catalogue's data files. In the game every epic piece of one slot and
// level carries the same strength and intelligence for a given armour type, so the records take
// them from here instead of repeating the numbers; mythics carry a little more, legendaries and
// level-95 pieces a little less.
#include <array>
#include <cstddef>
#include <cstdint>

namespace ostwyn::基础数值 {

using 甲 = std::array<int, 5>;  // 布甲 皮甲 轻甲 重甲 板甲

inline constexpr int 上衣 = 0, 头肩 = 1, 下装 = 2, 腰带 = 3, 鞋 = 4, 手镯 = 5, 项链 = 6, 戒指 = 7,
                     耳环 = 8, 辅助装备 = 9, 魔法石 = 10, 武器 = 11;
// The slot bits of 装备::读取部位.
constexpr std::uint16_t 部位位(int slot) { return static_cast<std::uint16_t>(1u << slot); }

// Level-100 epic armour.
inline constexpr 甲 上衣力量{58, 69, 75, 80, 86}, 上衣智力{86, 80, 75, 69, 58};
inline constexpr 甲 头肩力量{46, 55, 60, 64, 69}, 头肩智力{69, 64, 60, 55, 46};
inline constexpr 甲 下装力量 = 上衣力量, 下装智力 = 上衣智力;
inline constexpr 甲 腰带力量{35, 41, 45, 48, 52}, 腰带智力{52, 48, 45, 41, 35};
inline constexpr 甲 鞋力量 = 腰带力量, 鞋智力 = 腰带智力;
// Level-100 mythic coat.
inline constexpr 甲 神话上衣力量{64, 76, 83, 88, 95}, 神话上衣智力{95, 88, 83, 76, 64};
// Level-95 epic armour (超界).
inline constexpr 甲 超界上衣力量{53, 63, 68, 73, 78}, 超界上衣智力{78, 73, 68, 63, 53};
inline constexpr 甲 超界头肩力量{42, 50, 55, 58, 63}, 超界头肩智力{63, 58, 55, 50, 42};
inline constexpr 甲 超界下装力量 = 超界上衣力量, 超界下装智力 = 超界上衣智力;
inline constexpr 甲 超界腰带力量{32, 38, 41, 44, 47}, 超界腰带智力{47, 44, 41, 38, 32};
inline constexpr 甲 超界鞋力量 = 超界腰带力量, 超界鞋智力 = 超界腰带智力;
// Level-100 legendary armour.
inline constexpr 甲 传说上衣力量{47, 56, 61, 65, 70}, 传说上衣智力{70, 65, 61, 56, 47};
inline constexpr 甲 传说头肩力量{37, 45, 49, 52, 56}, 传说头肩智力{56, 52, 49, 45, 37};
inline constexpr 甲 传说下装力量 = 传说上衣力量, 传说下装智力 = 传说上衣智力;
inline constexpr 甲 传说腰带力量{28, 33, 37, 39, 42}, 传说腰带智力{42, 39, 37, 33, 28};
inline constexpr 甲 传说鞋力量 = 传说腰带力量, 传说鞋智力 = 传说腰带智力;

// Accessories and special equipment: strength and intelligence alike.
inline constexpr int 史诗首饰 = 88, 神话首饰 = 97, 史诗耳环 = 93, 神话耳环 = 103, 史诗左右 = 78;
inline constexpr int 超界首饰 = 80, 超界耳环 = 84, 超界左右 = 71;
inline constexpr int 传说首饰 = 76, 传说耳环 = 80, 传说左右 = 67;

// The value a condition choice selects from its table; an index outside the table (a damaged
// settings file) selects nothing rather than reading past it.
template <std::size_t N>
constexpr double 按选择(const double (&表)[N], int i) {
  return i >= 0 && static_cast<std::size_t>(i) < N ? 表[i] : 0.0;
}

}  // namespace ostwyn::基础数值
