#pragma once
// Shared helpers of the support-side tests: a fresh 奶妈 record and outfits by item name.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "buff/角色属性.h"
#include "catalogue/buff/装备_buff.h"

namespace ostwyn::buff::testing {

inline const 职业定义& 奶妈() {
  const 职业定义* j = 查找职业("奶妈");
  if (j == nullptr) throw std::logic_error("no 奶妈");
  return *j;
}

inline 角色属性 新奶妈(bool 全部参与 = true) {
  角色属性 r = 奶妈().新记录();
  for (int p = 0; p < r.技能数; ++p) r.技能栏[p].参与 = 全部参与;
  return r;
}

inline int 位(const std::string& name) {
  const int p = 目录_buff().装备位(name);
  if (p < 0) throw std::logic_error("no item " + name);
  return p;
}
inline int 标签(const std::string& key) {
  const int p = 目录_buff().套装位(key);
  if (p < 0) throw std::logic_error("no set bonus " + key);
  return p;
}

// Dresses `r` with named items (slot taken from the catalogue) and named set labels.
inline void 穿(角色属性& r, const std::vector<std::string>& items,
               const std::vector<std::string>& labels = {}) {
  std::array<std::int16_t, 部位数> outfit;
  outfit.fill(-1);
  for (const auto& n : items) {
    const int p = 位(n);
    outfit[目录_buff()[p].部位] = static_cast<std::int16_t>(p);
  }
  std::vector<std::int16_t> l;
  for (const auto& k : labels) l.push_back(static_cast<std::int16_t>(标签(k)));
  r.穿戴装备(outfit, l.data(), static_cast<int>(l.size()));
}

}  // namespace ostwyn::buff::testing
