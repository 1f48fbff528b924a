#include "search/结果行.h"

#include <algorithm>
#include <stdexcept>

#include "catalogue/装备.h"

namespace ostwyn {

namespace {
std::string 标签文本(const 套装效果& s) { return s.名称 + "[" + std::to_string(s.件数) + "]"; }
}  // namespace

行排序::行排序(const 装备目录& cat) {
  // One rank space for every text a row can hold, so that a label compared with a marker (rows
  // of different label counts) orders like the texts themselves. std::string compares bytes as
  // unsigned, and UTF-8 byte order is character-code order.
  std::vector<std::string> texts;
  texts.reserve(cat.装备列表.size() + cat.套装列表.size() + 2);
  for (const auto& e : cat.装备列表) texts.push_back(e.名称);
  for (const auto& s : cat.套装列表) texts.push_back(标签文本(s));
  texts.push_back("无");
  texts.push_back("空");
  std::vector<std::string> sorted = texts;
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  auto rank = [&](const std::string& t) {
    return static_cast<std::int32_t>(std::lower_bound(sorted.begin(), sorted.end(), t) -
                                     sorted.begin());
  };
  装备名次_.resize(cat.装备列表.size());
  for (size_t i = 0; i < cat.装备列表.size(); ++i) 装备名次_[i] = rank(cat.装备列表[i].名称);
  标签名次_.resize(cat.套装列表.size());
  for (size_t i = 0; i < cat.套装列表.size(); ++i) 标签名次_[i] = rank(标签文本(cat.套装列表[i]));
  无名次_ = rank("无");
  空名次_ = rank("空");
}

std::int32_t 行排序::尾部(const 结果行& r, int i) const {
  if (i < r.套装数) return 标签名次_[r.套装[i]];
  if (r.百变怪 == 标记无) return 无名次_;
  if (r.百变怪 == 标记空) return 空名次_;
  return 装备名次_[r.百变怪];
}

bool 行排序::小于(const 结果行& a, const 结果行& b) const {
  if (a.值 != b.值) return a.值 < b.值;
  for (int s = 0; s < 部位数; ++s) {
    const std::int32_t x = a.装备[s] < 0 ? 无名次_ : 装备名次_[a.装备[s]];
    const std::int32_t y = b.装备[s] < 0 ? 无名次_ : 装备名次_[b.装备[s]];
    if (x != y) return x < y;
  }
  // The tail: the labels, then the marker.
  const int na = a.套装数 + 1, nb = b.套装数 + 1;
  for (int i = 0; i < na && i < nb; ++i) {
    const std::int32_t x = 尾部(a, i), y = 尾部(b, i);
    if (x != y) return x < y;
  }
  return na < nb;
}

std::string 标记文本(std::int16_t marker, const 装备目录& cat) {
  if (marker == 标记无) return "无";
  if (marker == 标记空) return "空";
  return cat.装备列表.at(marker).名称;
}

行文本 显示(const 结果行& r, const 装备目录& cat) {
  行文本 t;
  t.值 = r.值;
  for (int s = 0; s < 部位数; ++s)
    t.装备[s] = r.装备[s] < 0 ? std::string("无") : cat.装备列表.at(r.装备[s]).名称;
  for (int i = 0; i < r.套装数; ++i) t.套装.push_back(标签文本(cat.套装列表.at(r.套装[i])));
  t.百变怪 = 标记文本(r.百变怪, cat);
  return t;
}

}  // namespace ostwyn
