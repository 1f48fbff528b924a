#pragma once
// Page 5, "自选装备计算": one hand-picked outfit evaluated directly, with its result panel, its
// total and the gain each jade at its maximum would bring to this outfit.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/角色属性.h"
#include "search/结果行.h"
#include "settings/一键修正.h"
#include "settings/设置模型.h"
#include "settings/输入收集.h"

namespace ostwyn::设置 {

struct 面板标签 {
  std::string 文本, 样式;
};

// The result panel shared by page 5 and the detail window: panel labels 0-16, the twelve summary
// lines and the set-name labels (label 0 the weapon, then one per set effect, at most 7).
struct 结果面板 {
  std::array<std::string, 17> 面板;
  std::array<std::string, 12> 词条;
  std::vector<面板标签> 套装名称;
};
// B: the dungeon record after its evaluation; C: the town record of the same outfit.
结果面板 结果面板计算(const 角色属性& B, const 角色属性& C,
                      const std::array<std::int16_t, 部位数>& 装备,
                      const std::vector<std::int16_t>& 套装);

// A whole damage figure as the views write it: with 亿 the value in units of 10^8 with two
// decimals and "亿", otherwise the digits grouped by three with ",".
std::string 伤害文本(double whole, bool 亿);

// Jade improvement rates of one outfit: for every entry of 辟邪玉列表 (the first, "无", is the
// base) a copy of A1 (collected with flag 1: without the skill-attack jade), the skill-attack
// jade's maximum added for that jade, dressed, 装备属性计算, the jade's dungeon effect at its
// maximum, 伤害计算. Result per entry; entry 0 is 0, entry i is d_i / d0 − 1 (0 when d0 is 0).
std::vector<double> 辟邪玉提升率(const 角色属性& A1, const std::array<std::int16_t, 部位数>& 装备,
                                 const std::vector<std::int16_t>& 套装);
// "12.34%" (two decimals).
std::string 提升率文本(double rate);
// The rank colours of rates 1..n of `rates` (entry 0 ignored): one style per entry, entry 0 "".
std::vector<std::string> 提升率样式(const std::vector<double>& rates);
// The left label of a jade row: 名称 + "+" + 最大值 + "%" (no "%" for a maximum of 1).
std::string 提升率名称(int jade);

// A full refresh of page 5 (自选计算 with 1).
struct 自选页面 {
  std::array<std::int16_t, 部位数> 装备{};
  std::vector<std::int16_t> 套装;
  std::vector<double> 提升率;
  std::vector<std::string> 提升率文本;  // per 辟邪玉列表 entry; entry 0 ""
  std::vector<std::string> 提升率样式;
  double 总伤害值 = 0;  // whole part
  std::string 总伤害;   // as shown
  结果面板 面板;
  角色属性 A;              // the new working record (flag 0)
  std::vector<消息> 提示;  // input collection's boxes
};
// `初始属性` is the job's template record. Evaluation faults (定义错误, table lookups) propagate.
自选页面 自选刷新(设置模型& m, const 角色属性& 初始属性, const 收集函数& collect = {});

// "查看详情": the working record (flag 0) and the single ranking row of the custom outfit
// (damage 0, the outfit's set effects, wildcard "无").
struct 自选详情 {
  角色属性 A;
  结果行 行;
  std::vector<消息> 提示;
};
自选详情 自选详情准备(设置模型& m, const 角色属性& 初始属性, const 收集函数& collect = {});

}  // namespace ostwyn::设置
