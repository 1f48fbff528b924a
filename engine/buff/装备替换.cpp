// 装备替换: the outfits in which the first awakening may be cast with one piece switched (or the
// 3 + 2 split of two armour sets moved), for the dual-outfit mode.
#include <stdexcept>
#include <string>

#include "buff/角色属性.h"
#include "catalogue/buff/装备_buff.h"

namespace ostwyn::buff {

namespace {

enum 组 { 防具 = 0, 首饰 = 1, 特殊 = 2, 上链左 = 3, 镯下右 = 4, 环鞋指 = 5 };
constexpr int P1[7] = {防具, 上链左, 上链左, 镯下右, 镯下右, 环鞋指, 环鞋指};
constexpr int P0[7] = {防具, 上链左, 防具, 镯下右, 防具, 环鞋指, 防具};
constexpr int PS[7] = {防具, 防具, 防具, 首饰, 首饰, 特殊, 特殊};

int 件数位(int 件数) { return 件数 == 2 ? 0 : 件数 == 3 ? 1 : 2; }

struct 上下文 {
  const 装备目录_buff& cat;
  int 组之(int 套装号) const { return 套装号 < 0 ? -1 : cat.套装[套装号].组; }
  int 标签套装(int 标签) const { return cat.套装列表[标签].套装号; }
  int 件套装(const 角色属性& r, int slot) const {
    const int p = r.装备栏[slot];
    return p < 0 ? -1 : cat[p].套装号;
  }
  int 史诗(int 套装号, int slot) const {
    const int p = 套装号 < 0 ? -1 : cat.套装[套装号].史诗[slot];
    if (p < 0) throw std::out_of_range("装备替换: no epic piece for slot " + std::to_string(slot));
    return p;
  }
  // The label of set 套装号 with the piece count of label `旧`.
  int 改标签(int 旧, int 套装号, int 件数) const {
    const int p = cat.套装[套装号].标签[件数位(件数)];
    if (p < 0) throw std::out_of_range("装备替换: no set bonus " + cat.套装列表[旧].名称);
    return p;
  }
  // Puts item `新` into `slot` and records the switch.
  void 换件(角色属性& r, int slot, int 新) const {
    r.切换详情 = {切换::种类::部位, static_cast<std::int8_t>(slot), r.装备栏[slot],
                  static_cast<std::int16_t>(新)};
    r.装备栏[slot] = static_cast<std::int16_t>(新);
  }
  // In 套装栏[k], the set 旧套装 becomes 套装号 (same piece count); other labels stay.
  void 换标签(角色属性& r, int k, int 旧套装, int 套装号) const {
    const int 旧 = r.套装栏[k];
    if (标签套装(旧) != 旧套装) return;
    r.套装栏[k] = static_cast<std::int16_t>(改标签(旧, 套装号, cat.套装列表[旧].件数));
  }
};

}  // namespace

替换结果 装备替换(const 角色属性& 属性) {
  替换结果 out;
  out.列表[0] = 属性;
  out.n = 1;
  if (属性.套装数 < 7) return out;
  const 上下文 x{*属性.装备库};
  int names[7];
  for (int p = 0; p < 7; ++p) names[p] = x.标签套装(属性.套装栏[p]);
  int sum = 0, m = 0;
  int c[7];
  for (int p = 0; p < 7; ++p) {
    const int g = x.组之(names[p]);
    c[p] = g == P1[p] ? 1 : g == P0[p] ? 0 : -9;
    sum += c[p];
    if (g == PS[p]) ++m;
  }
  auto 新副本 = [&]() -> 角色属性& { return out.列表[out.n++] = 属性; };

  if (sum == 7) {
    const int A = x.件套装(属性, 1);
    constexpr int 来源[3] = {6, 5, 7};
    for (int j = 0; j < 3; ++j) {
      const int s = 2 * j;
      const int 新 = x.史诗(A, s);
      角色属性& r = 新副本();
      x.换件(r, s, 新);
      x.换标签(r, 2 * j + 2, x.件套装(属性, 来源[j]), A);
    }
    return out;
  }
  if (sum == 6) {
    int p = -1;
    for (int q = 0; q < 7 && p < 0; ++q)
      if (c[q] == 0) p = q;
    if (p != 2 && p != 4 && p != 6) return out;
    const int s = p - 2;
    const int 来源 = p == 2 ? 6 : p == 4 ? 5 : 7;
    const int B = x.件套装(属性, 来源);
    const int 新 = x.史诗(B, s);
    角色属性& r = 新副本();
    x.换件(r, s, 新);
    x.换标签(r, p, x.件套装(属性, 1), B);
    return out;
  }
  if (m == 7 && names[1] != names[2]) {
    const int three = names[1], two = names[2];
    int R[5], O[5], nr = 0, no = 0;
    for (int s = 0; s < 5; ++s) (x.件套装(属性, s) == three ? R[nr++] : O[no++]) = s;
    if (nr < 3 || no < 2) return out;
    for (int i = 0; i < 3; ++i) {
      角色属性& r = 新副本();
      x.换标签(r, 1, three, two);
      x.换件(r, R[i], x.史诗(two, R[i]));
    }
    const int 旧 = 属性.套装栏[2];
    if (旧 != x.cat.套装[two].标签[0]) return out;
    角色属性& r = 新副本();
    const int 新标签 = x.cat.套装[three].标签[2];
    if (新标签 < 0)
      throw std::out_of_range("装备替换: no [5] bonus for " + x.cat.套装列表[旧].名称);
    r.套装栏[2] = static_cast<std::int16_t>(新标签);
    r.装备栏[O[0]] = static_cast<std::int16_t>(x.史诗(three, O[0]));
    r.装备栏[O[1]] = static_cast<std::int16_t>(x.史诗(three, O[1]));
    r.切换详情 = {切换::种类::套装, -1, static_cast<std::int16_t>(旧),
                  static_cast<std::int16_t>(新标签)};
    return out;
  }
  return out;
}

}  // namespace ostwyn::buff
