// The damage catalogue: assembles the data files at their persistent positions, builds the
// indexes, and implements the effect vocabulary the records are written in.
#include "catalogue/装备.h"

#include <stdexcept>
#include <unordered_set>

#include "catalogue/目录构建.h"
#include "catalogue/装备数据.h"
#include "common/interning.h"
#include "common/logging.h"

namespace ostwyn {

const std::vector<std::string> 防具套装名 = {
    "古代祭祀的神圣仪式", "遗忘魔法师的馈赠", "天堂舞姬",     "死亡阴影", "皇家裁决者宣言",
    "龙血玄黄",           "贫瘠沙漠的遗产",   "炙炎之盛宴",   "擎天战甲", "噩梦：地狱之路",
    "传奇铁匠-封神",      "荆棘漫天",         "永恒不息之路", "命运歧路", "大自然的呼吸"};
const std::vector<std::string> 首饰套装名 = {"上古尘封术士", "破晓曦光", "幸运三角",
                                             "精灵使的权能"};
const std::vector<std::string> 特殊套装名 = {"军神的隐秘遗产", "灵宝：世间真理", "时间战争的残骸",
                                             "能量主宰"};
const std::vector<std::string> 上链左套装名 = {"深渊窥视者", "圣者的黄昏", "坎坷命运", "吞噬愤怒"};
const std::vector<std::string> 镯下右套装名 = {"黑魔法探求者", "时空旅行者", "穿透命运的呐喊",
                                               "狂乱追随者"};
const std::vector<std::string> 环鞋指套装名 = {"地狱求道者", "次元旅行者", "天命无常",
                                               "悲剧的残骸"};

namespace {

constexpr int 装备总数 = 375;
constexpr int 套装总数 = 101;

template <class T>
void 追加(std::vector<T>& to, std::vector<T>&& from, std::size_t b, std::size_t e) {
  for (std::size_t i = b; i < e && i < from.size(); ++i) to.push_back(std::move(from[i]));
}
template <class T>
void 追加(std::vector<T>& to, std::vector<T>&& from) {
  追加(to, std::move(from), 0, from.size());
}

// The data files in their persistent order (see 装备数据.h).
std::vector<装备> 组装装备() {
  using namespace 装备数据;
  std::vector<装备> v;
  v.reserve(装备总数);
  auto 智慧 = 智慧产物();
  auto 原初 = 原初之梦();
  追加(v, 普通武器());                      // 0–73
  追加(v, 防具套装装备());                  // 74–163
  追加(v, 其它套装装备());                  // 164–243
  追加(v, std::vector<装备>(智慧), 0, 7);   // 244–250
  追加(v, std::vector<装备>(原初), 0, 1);   // 251
  追加(v, std::vector<装备>(智慧), 7, 12);  // 252–256
  追加(v, std::vector<装备>(原初), 1, 18);  // 257–273
  追加(v, 夜语黑瞳());                      // 274–310
  追加(v, 界外装备());                      // 311–370
  追加(v, std::move(原初), 18, 22);         // 371–374
  return v;
}

装备目录 构建() {
  装备目录 c;
  c.装备列表 = 组装装备();
  追加(c.套装列表, 装备数据::套装效果_防具());
  追加(c.套装列表, 装备数据::套装效果_其它());
  return c;
}

const std::vector<std::string>* const 组列表[6] = {&防具套装名,   &首饰套装名,   &特殊套装名,
                                                   &上链左套装名, &镯下右套装名, &环鞋指套装名};
const char* const 组类型[6] = {"防具", "首饰", "特殊", "上链左", "镯下右", "环鞋指"};

// Slots a group's epic pieces cover, and the slot of its mythic.
struct 组部位 {
  std::vector<int> 史诗;
  int 神话;
};
const 组部位 组覆盖[6] = {{{0, 1, 2, 3, 4}, 0}, {{5, 6, 7}, 5},  {{8, 9, 10}, 8},
                          {{0, 6, 9}, 0},       {{5, 2, 10}, 5}, {{8, 4, 7}, 8}};

}  // namespace

std::string 套装映射键(const 装备& e) {
  const char* slot = e.部位 >= 0 && e.部位 < 部位数 ? 部位列表[e.部位] : "?";
  return e.所属套装 + "-" + 品质列表[static_cast<int>(e.品质)] + "-" + slot;
}

void 建立索引(装备目录& cat) {
  cat.装备序号.clear();
  cat.套装映射.clear();
  cat.套装序号.clear();
  cat.神话位置.clear();
  int 神话 = 0;
  for (std::size_t p = 0; p < cat.装备列表.size(); ++p) {
    装备& e = cat.装备列表[p];
    e.位置 = static_cast<int>(p);
    e.神话序号 = e.品质 == Quality::神话 ? 神话++ : -1;
    if (e.神话序号 >= 0) cat.神话位置.push_back(e.位置);
    e.武器类型 = e.部位 == 11 ? 武器类型序号(e.类型) : -1;
    e.智慧产物 = e.所属套装 == "智慧产物";
    cat.装备序号[e.名称] = e.位置;
    cat.套装映射[套装映射键(e)] = e.位置;  // later records win the key
  }
  for (std::size_t p = 0; p < cat.套装列表.size(); ++p) {
    套装效果& s = cat.套装列表[p];
    s.位置 = static_cast<int>(p);
    cat.套装序号[s.名称 + "[" + std::to_string(s.件数) + "]"] = s.位置;
  }
  cat.防具套装 = 防具套装名;
  cat.首饰套装 = 首饰套装名;
  cat.特殊套装 = 特殊套装名;
  cat.上链左套装 = 上链左套装名;
  cat.镯下右套装 = 镯下右套装名;
  cat.环鞋指套装 = 环鞋指套装名;
  cat.总套装列表 = {&cat.防具套装,   &cat.首饰套装,   &cat.特殊套装,
                    &cat.上链左套装, &cat.镯下右套装, &cat.环鞋指套装};
  cat.所有套装列表.clear();
  for (const auto* g : cat.总套装列表)
    cat.所有套装列表.insert(cat.所有套装列表.end(), g->begin(), g->end());
}

std::vector<std::string> 目录问题(const 装备目录& cat) {
  std::vector<std::string> out;
  if (cat.装备列表.size() != 装备总数)
    out.push_back("装备列表 has " + std::to_string(cat.装备列表.size()) + " records, expected 375");
  if (cat.套装列表.size() != 套装总数)
    out.push_back("套装列表 has " + std::to_string(cat.套装列表.size()) + " records, expected 101");
  if (cat.装备序号.size() != cat.装备列表.size()) {
    std::unordered_set<std::string> seen;
    for (const auto& e : cat.装备列表)
      if (!seen.insert(e.名称).second) out.push_back("duplicate item name " + e.名称);
  }
  if (cat.套装序号.size() != cat.套装列表.size()) out.push_back("duplicate set keys in 套装列表");
  if (cat.神话位置.size() != 神话数量)
    out.push_back(std::to_string(cat.神话位置.size()) + " mythic records, expected 35");
  std::unordered_set<std::string> 套装名;
  for (const auto& s : cat.套装列表) 套装名.insert(s.名称);
  for (const auto& e : cat.装备列表) {
    if (e.部位 < 0 || e.部位 >= 部位数) out.push_back(e.名称 + ": slot out of range");
    if (e.部位 == 11 && e.武器类型 < 0) out.push_back(e.名称 + ": unknown weapon type " + e.类型);
    for (const std::string* set : {&e.所属套装, &e.所属套装2})
      if (!set->empty() && *set != "无" && *set != "智慧产物" && !套装名.count(*set))
        out.push_back(e.名称 + ": no set record for " + *set);
  }
  // The search relies on each grouped set having one epic piece per covered slot and one mythic.
  for (int g = 0; g < 6; ++g) {
    for (const auto& name : *组列表[g]) {
      for (int n : {2, 3}) {
        auto it = cat.套装序号.find(name + "[" + std::to_string(n) + "]");
        if (it == cat.套装序号.end())
          out.push_back("missing set bonus " + name + "[" + std::to_string(n) + "]");
        else if (cat.套装列表[it->second].类型 != 组类型[g])
          out.push_back(name + ": group type " + cat.套装列表[it->second].类型);
      }
      for (int slot : 组覆盖[g].史诗)
        if (!cat.套装映射.count(name + "-史诗-" + 部位列表[slot]))
          out.push_back("missing epic " + name + " " + 部位列表[slot]);
      if (!cat.套装映射.count(name + "-神话-" + 部位列表[组覆盖[g].神话]))
        out.push_back("missing mythic of " + name);
    }
  }
  return out;
}

const 装备目录& 目录() {
  // 总套装列表 points into the catalogue, so it is indexed where it lives, once.
  static 装备目录 cat;
  static const bool 已建 = [] {
    cat = 构建();
    建立索引(cat);
    const auto ps = 目录问题(cat);
    for (const auto& p : ps) OSTWYN_ERROR("装备目录: {}", p);
#ifndef NDEBUG
    if (!ps.empty()) throw std::logic_error("装备目录: " + ps.front());
#endif
    return true;
  }();
  (void)已建;
  return cat;
}

int 装备目录::装备位(std::string_view name) const {
  auto it = 装备序号.find(std::string(name));
  return it == 装备序号.end() ? -1 : it->second;
}

int 装备目录::套装位(std::string_view key) const {
  auto it = 套装序号.find(std::string(key));
  return it == 套装序号.end() ? -1 : it->second;
}

std::vector<std::string> 神话选项文本(const std::string& 描述, const std::array<int, 3>& 范围) {
  std::vector<std::string> out;
  const auto [max, min, step] = 范围;
  if (描述 == "无" || step <= 0) return out;
  const char* unit = step == 1 ? "%" : "";
  for (int k = max; k >= min; --k)
    if (k == max || k % step == 0) out.push_back(描述 + std::to_string(k) + unit);
  return out;
}

namespace 效果 {

技能名::技能名(const char* n) : id(技能名号(n)) {}

// A name an effect refers to must exist: a misspelt one would silently disable the effect.
int 装备位(const char* name) {
  const int p = 目录().装备位(name);
  if (p < 0) throw std::logic_error(std::string("装备目录: an effect names unknown item ") + name);
  return p;
}

int 套装位(const char* key) {
  const int p = 目录().套装位(key);
  if (p < 0)
    throw std::logic_error(std::string("装备目录: an effect names unknown set bonus ") + key);
  return p;
}

int 职业位(const char* name) { return 职业名号(name); }

void 技攻(角色属性& r, double b) { r.技能攻击力 *= 1 + r.技能攻击力倍率 * b; }
void 属强(角色属性& r, double n) { r.所有属性强化(n); }
void 三攻(角色属性& r, double n) {
  r.物理攻击力 += n;
  r.魔法攻击力 += n;
  r.独立攻击力 += n;
}
void 等级(角色属性& r, int a, int b, double n) { r.技能等级加成(false, a, b, n); }
void 冷却(角色属性& r, int a, int b, double x) { r.技能冷却缩减(a, b, x); }
void 恢复(角色属性& r, int a, int b, double x) { r.技能恢复加成(a, b, x); }
void 伤害Lv(角色属性& r, int l, double x) { r.技能倍率加成(l, x); }
void 技能等级(角色属性& r, const 技能名& s, int n) { r.单技能等级加成(s.id, n); }
void 技能修改(角色属性& r, const 技能名& s, double m, double c) { r.单技能修改(s.id, m, c); }
void 三速(角色属性& r, double a, double m, double c) {
  r.攻击速度 += a;
  r.移动速度 += m;
  r.释放速度 += c;
}
void 暴击(角色属性& r, double x) {
  r.物理暴击率 += x;
  r.魔法暴击率 += x;
}
void 技能附加(角色属性& r, const 技能名& s, int slot, double v) {
  const int p = r.job->查找(s.id);
  if (p >= 0 && slot >= 0 && slot < static_cast<int>(r.技能栏[p].附加.size()))
    r.技能栏[p].附加[slot] = v;
}

}  // namespace 效果

}  // namespace ostwyn
