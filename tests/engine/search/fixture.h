#pragma once
// A small catalogue and a job whose evaluation is cheap and outfit-dependent, so that the walks,
// the heap and the driver can be checked on outfits small enough to list.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/装备.h"
#include "model/职业.h"
#include "model/角色属性.h"

namespace ostwyn::testing_fixture {

struct 小目录 {
  装备目录 cat;
  std::vector<std::string> 防具, 首饰, 特殊, 上链左, 镯下右, 环鞋指;

  int 加装备(const std::string& name, const std::string& set, Quality q, int slot) {
    装备 e;
    e.名称 = name;
    e.所属套装 = set;
    e.品质 = q;
    e.部位 = slot;
    e.位置 = static_cast<int>(cat.装备列表.size());
    e.智慧产物 = set == "智慧产物";
    if (q == Quality::神话) e.神话序号 = static_cast<int>(cat.神话位置.size());
    if (q == Quality::神话) cat.神话位置.push_back(e.位置);
    cat.装备序号[name] = e.位置;
    static const char* qn[] = {"普通", "高级", "稀有", "神器", "勇者", "传说", "史诗", "神话"};
    cat.套装映射[set + "-" + qn[static_cast<int>(q)] + "-" + 部位列表[slot]] = e.位置;
    cat.装备列表.push_back(e);
    return e.位置;
  }
  void 加套装效果(const std::string& name, int n) {
    套装效果 s;
    s.名称 = name;
    s.件数 = n;
    s.位置 = static_cast<int>(cat.套装列表.size());
    cat.套装序号[name + "[" + std::to_string(n) + "]"] = s.位置;
    cat.套装列表.push_back(s);
  }
  // A grouped set: one epic piece per covered slot and a mythic one in `mythic_slot`.
  void 加套装(const std::string& name, std::vector<int> slots, int mythic_slot, bool five) {
    for (int s : slots) 加装备(name + "·" + 部位列表[s], name, Quality::史诗, s);
    加装备(name + "·神话", name, Quality::神话, mythic_slot);
    加套装效果(name, 2);
    加套装效果(name, 3);
    if (five) 加套装效果(name, 5);
  }
  void 完成() {
    cat.防具套装 = 防具;
    cat.首饰套装 = 首饰;
    cat.特殊套装 = 特殊;
    cat.上链左套装 = 上链左;
    cat.镯下右套装 = 镯下右;
    cat.环鞋指套装 = 环鞋指;
    cat.总套装列表 = {&cat.防具套装,   &cat.首饰套装,   &cat.特殊套装,
                      &cat.上链左套装, &cat.镯下右套装, &cat.环鞋指套装};
  }
  int 位(const std::string& name) const { return cat.装备序号.at(name); }
};

// Builds: armour 古代祭祀的神圣仪式, 大自然的呼吸 (+ 天堂舞姬 when `三防具`); accessory
// 上古尘封术士, 精灵使的权能; special 军神的隐秘遗产; cross sets 深渊窥视者, 黑魔法探求者,
// 地狱求道者; a crafted coat; `weapons` weapons.
inline std::unique_ptr<小目录> 建目录(int weapons = 2) {
  auto m = std::make_unique<小目录>();
  auto armour = [&](const std::string& n) {
    m->防具.push_back(n);
    m->加套装(n, {0, 1, 2, 3, 4}, 0, true);
  };
  armour("古代祭祀的神圣仪式");
  armour("大自然的呼吸");
  armour("天堂舞姬");
  for (auto n : {"上古尘封术士", "精灵使的权能"}) {
    m->首饰.push_back(n);
    m->加套装(n, {5, 6, 7}, 5, false);
  }
  m->特殊.push_back("军神的隐秘遗产");
  m->加套装("军神的隐秘遗产", {8, 9, 10}, 8, false);
  m->上链左.push_back("深渊窥视者");
  m->加套装("深渊窥视者", {0, 6, 9}, 0, false);
  m->镯下右.push_back("黑魔法探求者");
  m->加套装("黑魔法探求者", {2, 5, 10}, 5, false);
  m->环鞋指.push_back("地狱求道者");
  m->加套装("地狱求道者", {4, 7, 8}, 8, false);
  m->加装备("智慧产物·上衣", "智慧产物", Quality::史诗, 0);
  for (int w = 0; w < weapons; ++w) m->加装备("太刀" + std::to_string(w), "无", Quality::史诗, 11);
  m->完成();
  return m;
}

// The evaluation of the fixture job: a value that depends on every worn item and label, so that
// two different outfits rarely tie. A test may install a hook that runs first (to fail or stall).
inline std::function<void(const 角色属性&)>& 评估钩子() {
  static std::function<void(const 角色属性&)> h;
  return h;
}

inline double 测试伤害(角色属性& r, int, std::vector<double>*) {
  if (评估钩子()) 评估钩子()(r);
  double v = 1000;
  for (int s = 0; s < 部位数; ++s) v += (r.装备栏[s] + 1) * (s + 1) * 0.37;
  for (int i = 0; i < r.套装数; ++i) v += (r.套装栏[i] + 3) * 1.9;
  return v;
}
inline void 无操作(角色属性&) {}

inline const 职业定义& 测试职业() {
  static const 职业定义 job = [] {
    职业定义 j;
    j.职业名称 = "测试职业";
    j.操作.伤害计算 = &测试伤害;
    j.操作.装备属性计算 = &无操作;
    return j;
  }();
  return job;
}

inline 角色属性 记录(const 小目录& m) {
  角色属性 r;
  r.job = &测试职业();
  r.装备库 = &m.cat;
  return r;
}

// Flags with every named item marked.
inline std::vector<std::uint8_t> 选择(const 小目录& m, const std::vector<std::string>& names) {
  std::vector<std::uint8_t> f(m.cat.装备列表.size(), 0);
  for (const auto& n : names) f.at(m.位(n)) = 1;
  return f;
}
// Every epic piece of the named sets (and their mythic when `mythic`).
inline void 标记套装(const 小目录& m, std::vector<std::uint8_t>& f, const std::string& set,
                     bool mythic) {
  for (const auto& e : m.cat.装备列表)
    if (e.所属套装 == set && (mythic || e.品质 != Quality::神话)) f[e.位置] = 1;
}
inline void 标记武器(const 小目录& m, std::vector<std::uint8_t>& f) {
  for (const auto& e : m.cat.装备列表)
    if (e.部位 == 11) f[e.位置] = 1;
}

}  // namespace ostwyn::testing_fixture
