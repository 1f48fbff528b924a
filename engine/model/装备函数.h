#pragma once
// Equipment tables and formulas (reinforcement, amplification, forging, armour mastery) and the
// fixed name tables they are keyed by. Names are resolved to indexes once; the hot path uses the
// indexes.
#include <array>
#include <string_view>

namespace ostwyn {

// Quality keys, in this order: 普通 高级 稀有 神器 勇者 传说 史诗 神话.
enum class Quality : std::uint8_t { 普通, 高级, 稀有, 神器, 勇者, 传说, 史诗, 神话 };
extern const std::array<const char*, 8> 品质列表;
// -1 when unknown.
int 品质序号(std::string_view name);

// The 37 weapon types in the order of the weapon coefficient table (左轮枪 ... 源力剑).
extern const std::array<const char*, 37> 武器类型列表;
int 武器类型序号(std::string_view name);  // -1 when unknown

// Armour types: 布甲 皮甲 轻甲 重甲 板甲.
extern const std::array<const char*, 5> 防具类型列表;
int 防具类型序号(std::string_view name);  // -1 when unknown

// The twelve slots in fixed order (上衣 ... 武器).
extern const std::array<const char*, 12> 部位列表;
int 部位序号(std::string_view name);  // -1 when unknown

// Table formulas. L item level, q quality, lv level index. A quality or index without a table
// entry throws std::out_of_range (a lookup failure of the evaluation).
double 增幅计算(int L, Quality q, int lv);
double 耳环计算(int L, Quality q, int lv);
double 左右计算(int L, Quality q, int lv);
// 物理: true for the physical coefficient, false for the magical one.
double 武器计算(int L, Quality q, int lv, int 武器类型, bool 物理);
double 锻造计算(int L, Quality q, int 锻造等级);
double 精通计算(int L, Quality q, int lv, int 部位);
double 精通体力(int L, Quality q, int lv, int 部位);
double 精通精神(int L, Quality q, int lv, int 部位);
double 精通智力(int L, Quality q, int lv, int 部位);

}  // namespace ostwyn
