#pragma once
// Titles (称号): a town effect, and a triggered effect that counts only when the option
// "称号效果触发" has set 称号触发.
#include <string>
#include <unordered_map>
#include <vector>

#include "catalogue/属性增益.h"

namespace ostwyn {

struct 称号 {
  std::string 名称;
  属性增益 城镇;
  属性增益 触发;
  // The two effects (城镇 and 触发 added to the record). Filled by the list.
  void (*城镇属性)(角色属性& r) = nullptr;
  void (*触发属性)(角色属性& r) = nullptr;
};

const std::vector<称号>& 称号列表();
const std::unordered_map<std::string, int>& 称号序号();
// Input collection's title step: the town effect, then the triggered one if 称号触发 is set.
// A position outside the list applies nothing.
void 应用称号(角色属性& r, int 序号);

// --- support side: 智力, 体力 and 精神 each +n and levels a–b +1 in town; no triggered effect.
// Any record with those fields and 技能等级加成(仅主动, min, max, lv) takes it.
struct 称号_buff {
  std::string 名称;
  double 三维 = 0;
  int 最低等级 = 0, 最高等级 = 0;  // 0, 0: no level bonus

  template <class R>
  void 城镇属性(R& r) const {
    r.智力 += 三维;
    r.体力 += 三维;
    r.精神 += 三维;
    if (最高等级 > 0) r.技能等级加成(false, 最低等级, 最高等级, 1);
  }
  template <class R>
  void 触发属性(R&) const {}
};

const std::vector<称号_buff>& 称号列表_buff();
const std::unordered_map<std::string, int>& 称号序号_buff();

}  // namespace ostwyn
