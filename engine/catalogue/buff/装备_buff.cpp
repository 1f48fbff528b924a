// The support catalogue: places the data files' records at their persistent positions, builds
// the search index from them and checks the catalogue's shape.
#include "catalogue/buff/装备_buff.h"

#include <map>
#include <stdexcept>
#include <tuple>
#include <unordered_set>

#include "buff/角色属性.h"
#include "catalogue/buff/装备数据_buff.h"
#include "catalogue/目录构建.h"
#include "common/logging.h"

namespace ostwyn::buff {

namespace {

constexpr int 装备总数 = 274;
constexpr int 套装总数 = 85;

// Set order of the per-slot blocks: the armour sets as their bonuses are ordered, then the
// groups in their own orders.
const std::vector<std::string> 防具顺序 = {
    "遗忘魔法师的馈赠",   "死亡阴影",       "贫瘠沙漠的遗产", "噩梦：地狱之路", "永恒不息之路",
    "天堂舞姬",           "皇家裁决者宣言", "炙炎之盛宴",     "传奇铁匠-封神",  "命运歧路",
    "古代祭祀的神圣仪式", "龙血玄黄",       "擎天战甲",       "荆棘漫天",       "大自然的呼吸"};
const std::vector<std::string> 特殊顺序 = {"军神的隐秘遗产", "时间战争的残骸", "灵宝：世间真理",
                                           "能量主宰"};

std::vector<std::string> 连接(std::initializer_list<const std::vector<std::string>*> ls) {
  std::vector<std::string> v;
  for (const auto* l : ls) v.insert(v.end(), l->begin(), l->end());
  return v;
}

// The per-slot blocks of positions 74–243: slot, quality and the sets in block order.
struct 块 {
  int 部位;
  Quality 品质;
  std::vector<std::string> 套装;
};
std::vector<块> 块表() {
  using Q = Quality;
  return {
      {0, Q::史诗, 连接({&防具顺序, &上链左套装名})},
      {0, Q::神话, 连接({&防具顺序, &上链左套装名})},
      {2, Q::史诗, 连接({&防具顺序, &镯下右套装名})},
      {1, Q::史诗, 防具顺序},
      {4, Q::史诗, 连接({&防具顺序, &环鞋指套装名})},
      {3, Q::史诗, 防具顺序},
      {5, Q::史诗, 连接({&首饰套装名, &镯下右套装名})},
      {5, Q::神话, 连接({&首饰套装名, &镯下右套装名})},
      {6, Q::史诗, 连接({&首饰套装名, &上链左套装名})},
      {7, Q::史诗, 连接({&首饰套装名, &环鞋指套装名})},
      {9, Q::史诗, 连接({&特殊顺序, &上链左套装名})},
      {10, Q::史诗, 连接({&特殊顺序, &镯下右套装名})},
      {8, Q::史诗, 连接({&特殊顺序, &环鞋指套装名})},
      {8, Q::神话, 连接({&特殊顺序, &环鞋指套装名})},
  };
}

template <class T>
void 追加(std::vector<T>& to, std::vector<T>& from, std::size_t b, std::size_t e) {
  for (std::size_t i = b; i < e && i < from.size(); ++i) to.push_back(from[i]);
}

std::vector<装备> 组装装备() {
  using namespace 装备数据;
  std::vector<装备> v;
  v.reserve(装备总数);
  auto 武器 = 普通武器();
  追加(v, 武器, 0, 武器.size());  // 0–73
  std::map<std::tuple<std::string, Quality, int>, 装备> 套装件;
  auto 防具 = 防具套装装备();
  auto 其它 = 其它套装装备();
  for (auto* part : {&防具, &其它})
    for (auto& e : *part) 套装件.emplace(std::tuple{e.所属套装, e.品质, e.部位}, std::move(e));
  for (const 块& b : 块表())  // 74–243
    for (const auto& s : b.套装) {
      auto it = 套装件.find({s, b.品质, b.部位});
      if (it == 套装件.end())
        throw std::logic_error("装备目录_buff: no " + s + " piece for slot " + 部位列表[b.部位]);
      v.push_back(it->second);
    }
  auto 智慧 = 智慧产物();
  auto 原初 = 原初之梦();
  追加(v, 智慧, 0, 7);   // 244–250
  追加(v, 原初, 0, 1);   // 251
  追加(v, 智慧, 7, 12);  // 252–256
  追加(v, 原初, 1, 18);  // 257–273
  return v;
}

const char* const 组类型[6] = {"防具", "首饰", "特殊", "上链左", "镯下右", "环鞋指"};

// The index the search reads: the same names, sets, qualities, slots and types, no hooks.
void 建立索引(装备目录_buff& c) {
  装备目录& x = c.索引;
  x.装备列表.clear();
  x.套装列表.clear();
  for (const 装备& e : c.装备列表) {
    ostwyn::装备 i;
    i.名称 = e.名称;
    i.所属套装 = e.所属套装;
    i.品质 = e.品质;
    i.部位 = e.部位;
    i.类型 = e.类型;
    i.属性描述 = e.属性描述;
    i.属性范围 = e.属性范围;
    x.装备列表.push_back(std::move(i));
  }
  for (const 套装效果& s : c.套装列表) {
    ostwyn::套装效果 i;
    i.名称 = s.名称;
    i.件数 = s.件数;
    x.套装列表.push_back(std::move(i));
  }
  ostwyn::建立索引(x);
  // Group types for the index's set records (the buff records carry none).
  std::unordered_map<std::string, int> 组;
  for (int g = 0; g < 6; ++g)
    for (const auto& n : *x.总套装列表[g]) 组[n] = g;
  for (auto& s : x.套装列表)
    if (auto it = 组.find(s.名称); it != 组.end()) s.类型 = 组类型[it->second];
  // Set ids, the epic piece per slot and the bonus positions, for 装备替换.
  std::unordered_map<std::string, int> 号;
  for (std::size_t i = 0; i < x.所有套装列表.size(); ++i)
    号[x.所有套装列表[i]] = static_cast<int>(i);
  c.套装.assign(x.所有套装列表.size(), {});
  for (auto& info : c.套装) info.史诗.fill(-1);
  for (std::size_t i = 0; i < c.套装.size(); ++i) c.套装[i].组 = 组[x.所有套装列表[i]];
  int 神话 = 0;
  for (std::size_t p = 0; p < c.装备列表.size(); ++p) {
    装备& e = c.装备列表[p];
    e.位置 = static_cast<int>(p);
    e.神话序号 = e.品质 == Quality::神话 ? 神话++ : -1;
    e.智慧产物 = e.所属套装 == "智慧产物";
    e.武器类型 = e.部位 == 11 ? 武器类型序号(e.类型) : -1;
    auto it = 号.find(e.所属套装);
    e.套装号 = it == 号.end() ? -1 : it->second;
    if (e.套装号 >= 0 && e.品质 == Quality::史诗)
      c.套装[e.套装号].史诗[e.部位] = static_cast<std::int16_t>(p);
  }
  c.基础.clear();
  for (const 装备& e : c.装备列表)
    c.基础.push_back(
        {static_cast<std::int16_t>(e.智力), static_cast<std::int16_t>(e.体力),
         static_cast<std::int16_t>(e.精神), static_cast<std::uint8_t>(e.品质 == Quality::神话),
         static_cast<std::uint8_t>(e.智慧产物),
         static_cast<std::uint8_t>(e.品质 == Quality::史诗 || e.品质 == Quality::神话)});
  for (std::size_t p = 0; p < c.套装列表.size(); ++p) {
    套装效果& s = c.套装列表[p];
    s.位置 = static_cast<int>(p);
    auto it = 号.find(s.名称);
    s.套装号 = it == 号.end() ? -1 : it->second;
    if (s.套装号 >= 0)
      c.套装[s.套装号].标签[s.件数 == 2 ? 0 : s.件数 == 3 ? 1 : 2] = static_cast<std::int16_t>(p);
  }
}

}  // namespace

int 装备::选择(const 角色属性& r, int j) const { return r.神话选择[神话序号][j - 1]; }

int 装备::选项值(const 角色属性& r, int j) const {
  const auto& [max, min, step] = 属性范围[j - 1];
  (void)min;
  return max - 选择(r, j) * step;
}

std::vector<std::string> 目录问题_buff(const 装备目录_buff& cat) {
  std::vector<std::string> out;
  if (cat.装备列表.size() != 装备总数)
    out.push_back("装备列表 has " + std::to_string(cat.装备列表.size()) + " records, expected 274");
  if (cat.套装列表.size() != 套装总数)
    out.push_back("套装列表 has " + std::to_string(cat.套装列表.size()) + " records, expected 85");
  std::unordered_set<std::string> seen;
  for (const auto& e : cat.装备列表)
    if (!seen.insert(e.名称).second) out.push_back("duplicate item name " + e.名称);
  if (cat.索引.套装序号.size() != cat.套装列表.size()) out.push_back("duplicate set keys");
  if (cat.索引.神话位置.size() != 神话数量) out.push_back("mythic count is not 35");
  for (const auto& e : cat.装备列表) {
    if (e.部位 == 11 && 武器类型序号(e.类型) < 0) out.push_back(e.名称 + ": unknown weapon type");
    if (e.所属套装 != "无" && e.所属套装 != "智慧产物" && e.套装号 < 0)
      out.push_back(e.名称 + ": no set record for " + e.所属套装);
    for (int j = 0; j < 4; ++j) {
      const bool 无 = e.属性描述[j] == "无";
      const auto& r = e.属性范围[j];
      if (e.品质 != Quality::神话 && !无) out.push_back(e.名称 + ": options on a non-mythic");
      if (无 && (r[0] != 0 || r[1] != 0 || r[2] != 0))
        out.push_back(e.名称 + ": range without label");
      if (!无 && (r[2] <= 0 || r[0] < r[1])) out.push_back(e.名称 + ": bad option range");
    }
  }
  for (std::size_t i = 0; i < cat.套装.size(); ++i) {
    const auto& info = cat.套装[i];
    if (info.标签[0] < 0 || info.标签[1] < 0)
      out.push_back(cat.索引.所有套装列表[i] + ": missing [2] or [3]");
    if ((info.组 == 0) != (info.标签[2] >= 0))
      out.push_back(cat.索引.所有套装列表[i] + ": [5] only for armour sets");
  }
  return out;
}

const 装备目录_buff& 目录_buff() {
  static 装备目录_buff cat;
  static const bool 已建 = [] {
    cat.装备列表 = 组装装备();
    cat.套装列表 = 装备数据::套装效果_防具();
    for (auto& s : 装备数据::套装效果_其它()) cat.套装列表.push_back(s);
    建立索引(cat);
    const auto ps = 目录问题_buff(cat);
    for (const auto& p : ps) OSTWYN_ERROR("装备目录_buff: {}", p);
#ifndef NDEBUG
    if (!ps.empty()) throw std::logic_error("装备目录_buff: " + ps.front());
#endif
    return true;
  }();
  (void)已建;
  return cat;
}

}  // namespace ostwyn::buff
