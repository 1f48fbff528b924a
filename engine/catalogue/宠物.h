#pragma once
// Pets (宠物): one chosen per calculation; its town effect counts in town and dungeon alike.
// List positions are what the window and the settings files store.
#include <string>
#include <unordered_map>
#include <vector>

#include "catalogue/属性增益.h"

namespace ostwyn {

struct 宠物 {
  std::string 名称;
  属性增益 增益;
  bool 等级加成 = false;  // levels 1–50 +1, skipped when 特色选项 is 1
  // The town effect: 增益, then the levels unless 特色选项 is 1. Filled by the list.
  void (*城镇属性)(角色属性& r) = nullptr;
};

const std::vector<宠物>& 宠物列表();
const std::unordered_map<std::string, int>& 宠物序号();

// --- support side: 智力, 体力 and 精神 each +n and levels 1–50 +1 (no 特色选项 test). Any
// record with those fields and 技能等级加成(仅主动, min, max, lv) takes it.
struct 宠物_buff {
  std::string 名称;
  double 三维 = 0;

  template <class R>
  void 城镇属性(R& r) const {
    r.智力 += 三维;
    r.体力 += 三维;
    r.精神 += 三维;
    r.技能等级加成(false, 1, 50, 1);
  }
};

const std::vector<宠物_buff>& 宠物列表_buff();
const std::unordered_map<std::string, int>& 宠物序号_buff();

}  // namespace ostwyn
