#pragma once
// The skill forms the support modules share: per-level tables, the main buff that scales on its
// stat over a job's divisor, the first awakening over 750, the passives that give the support its
// own stats, and the steps of 专属词条计算 that pass the record's buff fields into them.
#include <initializer_list>
#include <vector>

#include "buff/角色属性.h"
#include "common/rounding.h"

namespace ostwyn::buff::形式 {

// Fields of a main buff's state: five multipliers, then five flat additions.
inline constexpr int 力量per = 0, 智力per = 1, 物攻per = 2, 魔攻per = 3, 独立per = 4;
inline constexpr int 加力量 = 5, 加智力 = 6, 加物攻 = 7, 加魔攻 = 8, 加独立 = 9;
// Fields of a first awakening's state.
inline constexpr int 一觉力智 = 0, 一觉力智per = 1;
// The single field of an amplifier, of a stat passive's flat bonus, of the badge's raise.
inline constexpr int 增幅倍率 = 0, 额外 = 0, 徽章per = 0;

// 超卓之心's own intelligence, the same table in every intelligence support.
inline const std::vector<double> 超卓之心智力 = {0, 40, 43, 45, 48, 50, 53, 55, 58, 60, 63, 65};

// Level 0 is 0, then a + b × L up to the cap.
inline std::vector<double> 线性表(int 上限, double a, double b) {
  std::vector<double> t(static_cast<std::size_t>(上限 + 1), 0.0);
  for (int L = 1; L <= 上限; ++L) t[static_cast<std::size_t>(L)] = a + b * L;
  return t;
}

inline 技能定义 技能(const char* 名称, bool 主动, int 所在等级, int 等级上限, int 基础等级,
                     bool 站街, 结算钩子 row) {
  技能定义 d;
  d.名称 = 名称;
  d.是否主动 = 主动;
  d.所在等级 = 所在等级;
  d.等级上限 = 等级上限;
  d.基础等级 = 基础等级;
  d.站街生效 = 站街;
  d.结算统计 = row;
  return d;
}

// The main buff: 表 holds strength/intelligence, 表2 the three attacks; each value is
// (table + addition) × multiplier rounded to 3 decimals, then × (适用数值 / 除数 + 1), truncated.
template <int 除数>
数据行 主BUFF行(const 技能定义& d, const 技能状态& s) {
  const double k = s.适用数值 / 除数 + 1;
  const double 力智 = d.表[s.等级], 三攻 = d.表2[s.等级];
  const auto& f = s.字段;
  auto v = [&](double T, int add, int mul) {
    return trunc0(round_decimals((T + f[add]) * f[mul], 3) * k);
  };
  return {0,
          0,
          0,
          v(力智, 加力量, 力量per),
          v(力智, 加智力, 智力per),
          v(三攻, 加物攻, 物攻per),
          v(三攻, 加魔攻, 魔攻per),
          v(三攻, 加独立, 独立per)};
}

inline std::vector<int> 主BUFF面板(const 技能定义& d, const 技能状态& s) {
  const double 力智 = d.表[s.等级], 三攻 = d.表2[s.等级];
  const auto& f = s.字段;
  auto v = [&](double T, int add, int mul) {
    return static_cast<int>(round_decimals((T + f[add]) * f[mul], 0));
  };
  return {v(力智, 加力量, 力量per), v(力智, 加智力, 智力per), v(三攻, 加物攻, 物攻per),
          v(三攻, 加魔攻, 魔攻per), v(三攻, 加独立, 独立per)};
}

// The first awakening: (table + addition) × (适用数值 / 750 + 1) × multiplier, truncated, as party
// strength and intelligence.
inline 数据行 一觉行(const 技能定义& d, const 技能状态& s) {
  const double k = s.适用数值 / 750 + 1;
  const double v = (d.表[s.等级] + s.字段[一觉力智]) * k;
  const double x = trunc0(v * s.字段[一觉力智per]);
  return {0, 0, 0, x, x, 0, 0, 0};
}

inline std::vector<int> 一觉面板(const 技能定义& d, const 技能状态& s) {
  const int v =
      static_cast<int>(round_decimals((d.表[s.等级] + s.字段[一觉力智]) * s.字段[一觉力智per], 0));
  return {v, v};
}

// Passives that give the support its own coefficient stat.
inline 数据行 自身智力(const 技能定义& d, const 技能状态& s) {
  return {d.表[s.等级], 0, 0, 0, 0, 0, 0, 0};
}
inline 数据行 自身体精(const 技能定义& d, const 技能状态& s) {
  return {0, d.表[s.等级], d.表[s.等级], 0, 0, 0, 0, 0};
}

// --- steps of 专属词条计算 ---

inline void 升级(角色属性& r, int p, int lv) { 等级加成(r.定义(p), r.技能栏[p], lv); }

// The record's level bonus, multipliers and additions into the main buff at p.
inline void 传入主BUFF(角色属性& r, int p) {
  升级(r, p, r.BUFFLv);
  auto& f = r.技能栏[p].字段;
  f[力量per] = r.BUFF力量per, f[智力per] = r.BUFF智力per, f[物攻per] = r.BUFF物攻per;
  f[魔攻per] = r.BUFF魔攻per, f[独立per] = r.BUFF独立per;
  f[加力量] = r.BUFF力量, f[加智力] = r.BUFF智力, f[加物攻] = r.BUFF物攻;
  f[加魔攻] = r.BUFF魔攻, f[加独立] = r.BUFF独立;
}

inline void 传入一觉(角色属性& r, int p) {
  升级(r, p, r.一觉Lv);
  r.技能栏[p].字段[一觉力智] = r.一觉力智;
  r.技能栏[p].字段[一觉力智per] = r.一觉力智per;
}

// A main buff with its skill list fields preset: neutral multipliers are written by 传入主BUFF
// before any row is computed, so the definition starts at zero like every other field.
inline 技能定义 主BUFF技能(const char* 名称, int 基础等级, 结算钩子 row, std::vector<double> 力智,
                           std::vector<double> 三攻) {
  技能定义 d = 技能(名称, true, 30, 40, 基础等级, false, row);
  d.表 = std::move(力智);
  d.表2 = std::move(三攻);
  d.BUFF面板 = &主BUFF面板;
  d.有自身属性 = false;
  return d;
}

inline 技能定义 一觉技能(const char* 名称, int 基础等级, std::vector<double> 力智) {
  技能定义 d = 技能(名称, true, 50, 40, 基础等级, false, &一觉行);
  d.表 = std::move(力智);
  d.一觉面板 = &一觉面板;
  d.有自身属性 = false;
  return d;
}

}  // namespace ostwyn::buff::形式
