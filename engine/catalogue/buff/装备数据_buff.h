#pragma once
// Internal: the support catalogue's data files and the effect vocabulary they are written in.
// 目录_buff() places the records at their persistent positions (see 装备_buff.cpp).
#include <vector>

#include "buff/角色属性.h"
#include "catalogue/buff/装备_buff.h"

namespace ostwyn::buff {

namespace 装备数据 {
std::vector<装备> 普通武器();           // 74, the damage catalogue's order
std::vector<装备> 防具套装装备();       // 15 sets × 6, by set
std::vector<装备> 其它套装装备();       // 20 sets × 4, by set
std::vector<装备> 智慧产物();           // 12 non-weapon crafted pieces
std::vector<装备> 原初之梦();           // 18 weapons
std::vector<套装效果> 套装效果_防具();  // positions 0–44
std::vector<套装效果> 套装效果_其它();  // positions 45–84
}  // namespace 装备数据

// --- effect vocabulary, named after the forms of the catalogue's lines ---
namespace 效果 {

enum 部位名 { 上衣, 头肩, 下装, 腰带, 鞋, 手镯, 项链, 戒指, 耳环, 辅助装备, 魔法石, 武器 };

// One bonus stated for both families: 守护恩赐体精 (vitality/spirit jobs) and 转职被动智力.
inline void 转职被动(角色属性& r, double 体精, double 智力) {
  r.守护恩赐体精 += 体精;
  r.转职被动智力 += 智力;
}
inline void 转职被动Lv(角色属性& r, int n) {
  r.守护恩赐Lv += n;
  r.转职被动Lv += n;
}
// The aura passive (信念光环体精) and the first-awakening passive (一觉被动力智).
inline void 一觉被动(角色属性& r, double 体精, double 力智) {
  r.信念光环体精 += 体精;
  r.一觉被动力智 += 力智;
}
inline void 一觉被动Lv(角色属性& r, int n) { r.一觉被动Lv += n; }
// "守护恩赐/力智：": 守护恩赐体精 and the support's own intelligence.
inline void 守护恩赐力智(角色属性& r, double 体精, double 智力) {
  r.守护恩赐体精 += 体精;
  r.智力 += 智力;
}
inline void BUFF力智(角色属性& r, double m) {
  r.BUFF力量per *= m;
  r.BUFF智力per *= m;
}
inline void BUFF三攻(角色属性& r, double m) {
  r.BUFF物攻per *= m;
  r.BUFF魔攻per *= m;
  r.BUFF独立per *= m;
}
inline void BUFF物攻(角色属性& r, double m) { r.BUFF物攻per *= m; }
inline void BUFF魔攻(角色属性& r, double m) { r.BUFF魔攻per *= m; }
inline void BUFF独立(角色属性& r, double m) { r.BUFF独立per *= m; }
inline void BUFFLv(角色属性& r, int n) { r.BUFFLv += n; }
inline void 一觉Lv(角色属性& r, int n) { r.一觉Lv += n; }
inline void 一觉力智(角色属性& r, double n) { r.一觉力智 += n; }
inline void 一觉力智per(角色属性& r, double m) { r.一觉力智per *= m; }
inline void 守护徽章(角色属性& r, double per) { r.守护徽章per += per; }
inline void 守护徽章Lv(角色属性& r, int n) { r.守护徽章Lv += n; }
inline void 圣光十字Lv(角色属性& r, int n) { r.圣光十字Lv += n; }
inline void 增幅率(角色属性& r, double x) { r.BUFF额外增幅率 += x; }
// levels a–b +n (every skill, active or not).
inline void 等级(角色属性& r, int a, int b, int n) { r.技能等级加成(false, a, b, n); }
inline void 三维(角色属性& r, double n) {
  r.智力 += n;
  r.体力 += n;
  r.精神 += n;
}
// 智慧产物: levels a–b +n once the item's own slot is upgraded at least once.
inline void 改造等级(角色属性& r, int 部位, int a, int b, int n) {
  if (r.获取改造(部位) >= 1) 等级(r, a, b, n);
}
// 智慧产物 weapons: 20 × the slot's upgrade level to the three stats.
inline void 改造三维(角色属性& r, int 部位) { 三维(r, 20.0 * r.获取改造(部位)); }
// Mythic option j: the adjustable value max − i × step, and a percentage line's factor
// 1 + (fixed + max − i) / 100.
inline int 选项(const 装备& self, const 角色属性& r, int j) { return self.选项值(r, j); }
inline double 选项率(const 装备& self, const 角色属性& r, int j, int fixed) {
  return 1 + (fixed + self.选项值(r, j)) / 100.0;
}

}  // namespace 效果

}  // namespace ostwyn::buff
