// Derivation of the valid lists from a selection, shared by the tasks and the window's counts.
#include <algorithm>
#include <string>
#include <unordered_map>

#include "catalogue/装备.h"
#include "search/calc_core.h"

namespace ostwyn {

namespace {

bool 有序号(const 装备目录& cat, const std::string& key, std::int16_t& out) {
  auto it = cat.套装序号.find(key);
  out = it == cat.套装序号.end() ? -1 : static_cast<std::int16_t>(it->second);
  return it != cat.套装序号.end();
}

std::int16_t 映射(const 装备目录& cat, const std::string& set, const char* q, int slot) {
  auto it = cat.套装映射.find(set + "-" + q + "-" + 部位列表[slot]);
  return it == cat.套装映射.end() ? -1 : static_cast<std::int16_t>(it->second);
}

有效套装 解析套装(const 装备目录& cat, const std::string& name) {
  有效套装 s;
  s.名称 = name;
  for (int x = 0; x < 11; ++x) {
    s.史诗[x] = 映射(cat, name, "史诗", x);
    s.神话[x] = 映射(cat, name, "神话", x);
  }
  有序号(cat, name + "[2]", s.标签[0]);
  有序号(cat, name + "[3]", s.标签[1]);
  有序号(cat, name + "[5]", s.标签[2]);
  // The wildcard cannot stand in for the pieces of these three sets.
  s.可替换 = name != "精灵使的权能" && name != "大自然的呼吸" && name != "能量主宰";
  return s;
}

}  // namespace

有效列表 派生有效列表(const 装备目录& cat, const std::vector<std::uint8_t>& 选择) {
  有效列表 L;
  std::unordered_map<std::string, int> group;
  for (size_t g = 0; g < cat.总套装列表.size() && g < 6; ++g)
    for (const auto& n : *cat.总套装列表[g]) group.emplace(n, static_cast<int>(g));
  std::unordered_map<std::string, std::int16_t> ids;
  auto id_of = [&](const std::string& name) -> std::int16_t {
    auto [it, fresh] = ids.emplace(name, static_cast<std::int16_t>(L.套装表.size()));
    if (fresh) L.套装表.push_back(解析套装(cat, name));
    return it->second;
  };
  const size_t n = std::min(cat.装备列表.size(), 选择.size());
  for (size_t p = 0; p < n; ++p) {
    if (选择[p] != 1) continue;
    const 装备& e = cat.装备列表[p];
    const auto pos = static_cast<std::int16_t>(p);
    if (e.部位 == 11) L.有效武器列表.push_back(pos);
    auto g = group.find(e.所属套装);
    if (g != group.end()) {
      const std::int16_t id = id_of(e.所属套装);
      auto& list = L.有效总套装列表[g->second];
      if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
    }
    if (e.部位 >= 0 && e.部位 < 部位数) L.有效部位列表[e.部位].push_back(pos);
  }
  return L;
}

void pre_calc_needed_data(CalcData& d) {
  if (!d.评估) {
    if (!d.是输出职业) throw std::logic_error("a support task needs its evaluator");
    if (d.角色属性A.装备库 == nullptr) d.角色属性A.装备库 = &目录();
    d.评估 = 伤害评估器(d.角色属性A, d.应用的辟邪玉列表);
  }
  const 装备目录* cat = &d.评估->索引();
  d.有效 = 派生有效列表(*cat, d.装备选择状态);
  // Set ids for the single-piece filter: every set of a marked piece counts as a kind,
  // except "无" and "智慧产物".
  d.套装号.assign(cat->装备列表.size(), -1);
  d.是神话.assign(cat->装备列表.size(), 0);
  std::unordered_map<std::string, std::int16_t> ids;
  for (size_t i = 0; i < d.有效.套装表.size(); ++i)
    ids.emplace(d.有效.套装表[i].名称, static_cast<std::int16_t>(i));
  for (size_t p = 0; p < cat->装备列表.size(); ++p) {
    const 装备& e = cat->装备列表[p];
    d.是神话[p] = e.品质 == Quality::神话;
    if (p >= d.装备选择状态.size() || d.装备选择状态[p] != 1) continue;
    if (e.所属套装 == "无" || e.所属套装 == "智慧产物" || e.所属套装.empty()) continue;
    auto [it, fresh] = ids.emplace(e.所属套装, static_cast<std::int16_t>(d.有效.套装表.size()));
    if (fresh) d.有效.套装表.push_back(解析套装(*cat, e.所属套装));
    d.套装号[p] = it->second;
  }
}

int 加套装标签(const 有效套装& s, int pieces, std::int16_t* out, int k) {
  static constexpr int need[3] = {2, 3, 5};
  static constexpr const char* tag[3] = {"[2]", "[3]", "[5]"};
  for (int b = 0; b < 3; ++b) {
    if (pieces < need[b]) break;
    if (s.标签[b] < 0) throw 查找错误("套装序号 has no " + s.名称 + tag[b]);
    if (k < 标签上限) out[k++] = s.标签[b];
  }
  return k;
}

}  // namespace ostwyn
