#pragma once
// Input collection: the window's control values (a 设置模型) turned into a prepared record.
// Every evaluation made from the window starts from a fresh copy of the job's template record
// and runs 输入属性 on it. The messages the window would show as boxes come back as a list; the
// corrections the window makes to its controls are made to the model.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/辟邪玉.h"
#include "model/角色属性.h"
#include "settings/设置模型.h"

namespace ostwyn::设置 {

using 消息 = std::pair<std::string, std::string>;  // (title, text)

// A typed number: a finite real in decimal notation, blanks around allowed. "nan", "inf" and
// the like are not numbers here (they would poison every figure downstream).
bool 解析实数(std::string_view text, double& out);

// Fills `r` (a fresh copy of the job's template) from the model, all steps in order, then the
// job's own inputs. x = 1 leaves out the skill-attack jade (the custom page's jade rates).
// Returns the boxes to show, in order; the model is corrected as the window corrects its
// controls (empty choices set to their first item, pet counts lowered, bad page-3 cells and a
// bad buff text reset).
std::vector<消息> 输入属性(设置模型& m, 角色属性& r, int x = 0);

// The page-3 part (the last step of 输入属性).
std::vector<消息> 基础属性(设置模型& m, 角色属性& r);

// One page-3 skill-bonus choice.
void 技能加成判断(const std::string& text, const 设置模型& m, 角色属性& r);

// The four jade rows as chosen (jade position, value read from the row's current text).
std::array<辟邪玉选择, 4> 辟邪玉行(const 设置模型& m);
// The jades the search applies to every outfit.
应用的辟邪玉 应用的辟邪玉列表(const 设置模型& m);
// The rows' dungeon effects on a dressed record. The same list as the search's, so the detail
// view and the ranking agree on every figure.
void 辟邪玉属性计算(const 设置模型& m, 角色属性& r);

// A deep copy of `A` dressed in the outfit with town effects only: the items' and then the sets'
// 城镇属性, 装备基础, 被动倍率计算. Item positions may be -1 for an empty slot.
角色属性 站街计算(const 角色属性& A, const std::array<std::int16_t, 部位数>& 装备,
                  const std::vector<std::int16_t>& 套装);

// The set-bonus keys an outfit earns ("<set>[2]", "[3]", "[5]" where at least that many pieces
// count), sets in order of first appearance. Crafted pieces count only through 所属套装2, and
// only when 用所属套装2 is set (the custom page does, the correction does not).
std::vector<std::string> 套装计数(const 装备目录& cat, const std::array<std::int16_t, 部位数>& 装备,
                                  bool 用所属套装2);

// The set effects an outfit earns counted piece by piece as the custom page counts them: a
// 智慧产物 item counts for its secondary set (or nothing), "无" for nothing; per set, in order of
// first appearance, [2], [3], [5] for each threshold reached that the catalogue has.
std::vector<std::int16_t> 自选套装列表(const 装备目录& cat,
                                       const std::array<std::int16_t, 部位数>& 装备);

// The custom outfit of page 5 as catalogue positions (index of each slot's combo mapped).
std::array<std::int16_t, 部位数> 自选装备组合(const 设置模型& m, const 职业定义& job,
                                              const 装备目录& cat);

}  // namespace ostwyn::设置
