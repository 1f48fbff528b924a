#pragma once
// What the search sees of a record kind: the catalogue index its walks run over and the
// evaluation of one outfit into a result row. The damage side's evaluator copies the prepared
// damage record, dresses it, applies item, set and jade effects and runs 伤害计算; the support
// side supplies its own over the buff record. Enumeration, tasks, batches, heap, progress,
// cancellation and the mythic ranking are the same code for both.
#include <memory>

#include "catalogue/辟邪玉.h"
#include "model/角色属性.h"
#include "search/结果行.h"

namespace ostwyn {

struct 装备目录;
struct 候选;

// A worker's scratch state for evaluations (the working copy of the prepared record).
struct 评估工作区 {
  virtual ~评估工作区() = default;
};

class 评估器 {
 public:
  virtual ~评估器() = default;
  // The catalogue whose positions the walks, rows and heap use: its items, slots, qualities,
  // sets, set groups and mythics.
  virtual const 装备目录& 索引() const = 0;
  virtual std::unique_ptr<评估工作区> 新工作区() const = 0;
  // Evaluates the outfit `c` into `out` (value, items, set labels, wildcard marker). The result
  // is that of a fresh copy of the prepared record: what a workspace keeps between calls never
  // changes a figure.
  virtual void 评估(评估工作区& w, const 候选& c, 结果行& out) const = 0;
};

// The damage side: the prepared record (after input collection; it carries its catalogue and
// the mythic choices) and the jades applied to every outfit. A workspace keeps the record after
// the effects of an outfit's slots 0–9 and reuses it for the next outfits that change only the
// magic stone and the weapon, where the items' declarations allow it (the same bits as the whole
// step); 保留前缀 false evaluates every outfit whole (the reference the reuse is tested against).
std::shared_ptr<const 评估器> 伤害评估器(角色属性 A, 应用的辟邪玉 jades, bool 保留前缀 = true);

}  // namespace ostwyn
