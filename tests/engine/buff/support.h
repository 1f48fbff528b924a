#pragma once
// Shared helpers of the support-side tests: a fresh 奶妈 record, outfits by item name and a
// mixed outfit whose first awakening gains by switching a piece.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "buff/角色属性.h"
#include "catalogue/buff/装备_buff.h"
#include "jobs/职业库.h"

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

// A 3332 mix: 遗忘魔法师 shoulders and belt, 吞噬愤怒 coat, necklace and sub-equipment, 时空旅行者
// trousers, bracelet and stone, 天命无常 shoes, ring and earring.
inline const std::vector<std::string> 散搭 = {
    "泣血之恨",   "魔法师[---]的披风", "时空漩涡护腿", "魔法师[---]的腰带",
    "悲喜交加",   "时间指引之针",      "激狂之怒",     "命运的捉弄",
    "命运挑战者", "失控之怒",          "被困的时之沙", "圣者的慈悲"};
inline const std::vector<std::string> 散搭标签 = {
    "遗忘魔法师的馈赠[2]", "吞噬愤怒[2]", "吞噬愤怒[3]", "时空旅行者[2]",
    "时空旅行者[3]",       "天命无常[2]", "天命无常[3]"};

}  // namespace ostwyn::buff::testing
