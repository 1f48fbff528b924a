#pragma once
// The search's view of buff records: the evaluator that copies the prepared support record per
// outfit, dresses it, applies the jades and ranks it by BUFF计算.
#include <memory>

#include "buff/角色属性.h"
#include "catalogue/辟邪玉.h"
#include "search/评估器.h"

namespace ostwyn::buff {

// `A` is the prepared record (after input collection: it carries the catalogue and the mythic
// choices); `jades` index 辟邪玉列表_buff.
std::shared_ptr<const 评估器> BUFF评估器(角色属性 A, 应用的辟邪玉 jades);

// One outfit of a ranking row on a copy of `A`: dressed, jades applied (what the detail view and
// the evaluator both start from).
角色属性 穿戴副本(const 角色属性& A, const 结果行& row, const 应用的辟邪玉& jades);

}  // namespace ostwyn::buff
