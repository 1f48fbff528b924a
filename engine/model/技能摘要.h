#pragma once
// Internal: reads of the per-skill summary a record carries, with the definitions as the fallback
// for records built by hand.
#include "model/角色属性.h"

namespace ostwyn::摘要 {

inline bool 有伤害(const 角色属性& r, int p) {
  return r.摘要有效 ? (r.技能标志[p] & 技能标志_有伤害) != 0 : r.定义(p).是否有伤害;
}
inline bool 主动(const 角色属性& r, int p) {
  return r.摘要有效 ? (r.技能标志[p] & 技能标志_主动) != 0 : r.定义(p).是否主动;
}
inline int 所在等级(const 角色属性& r, int p) {
  return r.摘要有效 ? r.技能所在等级[p] : r.定义(p).所在等级;
}
inline int 等级上限(const 角色属性& r, int p) {
  return r.摘要有效 ? r.技能等级上限[p] : r.定义(p).等级上限;
}
// False only when every 关联技能 list of the skill is ["无"].
inline bool 有加成(const 角色属性& r, int p) {
  return !r.摘要有效 || (r.技能标志[p] & 技能标志_加成) != 0;
}
inline bool 有冷却(const 角色属性& r, int p) {
  return !r.摘要有效 || (r.技能标志[p] & 技能标志_冷却) != 0;
}

}  // namespace ostwyn::摘要
