#include "model/角色属性.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "catalogue/装备.h"
#include "common/rounding.h"
#include "model/技能摘要.h"
#include "model/装备函数.h"

namespace ostwyn {

const std::array<int, 21> 刀魂之卡赞数据 = {0,   31,  40,  48,  58,  67,  79,  90,  103, 116, 131,
                                            145, 161, 178, 194, 212, 230, 250, 270, 292, 313};

角色属性& 角色属性::operator=(const 角色属性& o) {
  if (this == &o) return *this;
  // Every member is trivially copyable; the skill states sit last, so the fields and the states
  // in use are one flat block, copied in one piece.
  const auto used = reinterpret_cast<const char*>(o.技能栏.data() + o.技能数) -
                    reinterpret_cast<const char*>(&o);
  std::memcpy(static_cast<void*>(this), static_cast<const void*>(&o),
              static_cast<std::size_t>(used));
  std::copy_n(o.附加值.begin(), o.附加值数, 附加值.begin());
  return *this;
}

void 角色属性::穿戴装备(const std::array<std::int16_t, 部位数>& 装备, const std::int16_t* 套装,
                        int 套装个数, int 已穿) {
  if (套装个数 < 0 || 套装个数 > 最大套装数)
    throw std::length_error("穿戴装备: " + std::to_string(套装个数) +
                            " set bonuses exceed the record's room");
  // A position outside the catalogue is a lookup failure of this evaluation, never a read
  // past the tables.
  if (装备库 != nullptr) {
    检查部位(装备, 已穿);
    const int bonuses = static_cast<int>(装备库->套装列表.size());
    for (int i = 0; i < 套装个数; ++i)
      if (套装[i] < 0 || 套装[i] >= bonuses)
        throw std::out_of_range("穿戴装备: no set bonus at position " + std::to_string(套装[i]));
  }
  装备栏 = 装备;
  套装数 = static_cast<std::uint8_t>(套装个数);
  套装位.reset();
  for (int i = 0; i < 套装个数; ++i) {
    套装栏[i] = 套装[i];
    if (套装[i] >= 0 && 套装[i] < 套装记录上限) 套装位.set(套装[i]);
  }
  穿戴武器类型();
}

void 角色属性::穿戴部位(const std::array<std::int16_t, 部位数>& 装备, int 已穿) {
  if (装备库 != nullptr) 检查部位(装备, 已穿);
  装备栏 = 装备;
  穿戴武器类型();
}

void 角色属性::检查部位(const std::array<std::int16_t, 部位数>& 装备, int 已穿) const {
  const int items = static_cast<int>(装备库->装备列表.size());
  for (int i = 已穿; i < 部位数; ++i)
    if (装备[i] < -1 || 装备[i] >= items)
      throw std::out_of_range("穿戴装备: no item at catalogue position " + std::to_string(装备[i]));
}

// An empty weapon slot keeps the weapon type the record was prepared with.
void 角色属性::穿戴武器类型() {
  if (装备栏[11] >= 0 && 装备库 != nullptr)
    武器类型 = static_cast<std::int16_t>((*装备库)[装备栏[11]].武器类型);
}

void 角色属性::其它属性计算() {
  for (int i = 0; i < 部位数; ++i) {
    if (装备栏[i] < 0) continue;
    const 装备& e = (*装备库)[装备栏[i]];
    if (e.其它属性) e.其它属性(*this, e);
  }
  for (int k = 0; k < 套装数; ++k) {
    const 套装效果& s = 装备库->套装列表[套装栏[k]];
    if (s.其它属性) s.其它属性(*this, s);
  }
}

void 角色属性::所有属性强化(double x) {
  火属性强化 += x;
  冰属性强化 += x;
  光属性强化 += x;
  暗属性强化 += x;
}

void 角色属性::单技能等级加成(int 技能名号id, int lv) {
  const int p = job->查找(技能名号id);
  if (p >= 0) 等级加成(定义(p), 技能栏[p], lv);
}

// These three change the damaging skills of a range only.
void 角色属性::技能冷却缩减(int min, int max, double x) {
  const 摘要::视图 v(*this);
  const double f = 1 - x;
  v.伤害等级范围(min, max, [&](int p) { 技能栏[p].CD *= f; });
}

void 角色属性::技能恢复加成(int min, int max, double x) {
  const 摘要::视图 v(*this);
  v.伤害等级范围(min, max, [&](int p) { 技能栏[p].恢复 += x; });
}

void 角色属性::技能倍率加成(int lv, double x) {
  const 摘要::视图 v(*this);
  const double f = 1 + x;
  v.伤害等级范围(lv, lv, [&](int p) { 技能栏[p].倍率 *= f; });
}

void 角色属性::单技能修改(int 技能名号id, double 倍率, double CD) {
  const int p = job->查找(技能名号id);
  if (p < 0 || !定义(p).是否有伤害) return;
  技能栏[p].倍率 *= 倍率;
  技能栏[p].CD *= CD;
}

void 角色属性::加算冷却计算() {
  const double f = 1 - 加算冷却缩减;
  // × 1.0 leaves every value as it is.
  if (f == 1.0) return;
  const 摘要::视图 v(*this);
  摘要::逐位(v.伤害位(), [&](int p) { 技能栏[p].CD *= f; });
}

double 角色属性::等效百分比(int p) const {
  const 技能定义& d = 定义(p);
  return d.等效百分比 ? d.等效百分比(*this, d, 技能栏[p], 武器类型) : 共享等效百分比(d, 技能栏[p]);
}

double 角色属性::等效CD(int p) const {
  const 技能定义& d = 定义(p);
  return d.等效CD ? d.等效CD(*this, d, 技能栏[p], 武器类型) : 共享等效CD(d, 技能栏[p]);
}

// v times one attack-display hook of every skill, in list order; a missing or failing hook is
// skipped. The town values take the product alone (v = 1), the panels start from the attack.
double 显示积(const 角色属性& r, double v, 倍率钩子 技能定义::*hook) {
  for (int p = 0; p < r.技能数; ++p) {
    const 技能定义& d = r.定义(p);
    if (!(d.*hook)) continue;
    try {
      v *= (d.*hook)(r, d, r.技能栏[p], r.武器类型);
    } catch (...) {
    }
  }
  return v;
}

double 角色属性::站街物理攻击力倍率() const {
  return round_decimals(显示积(*this, 1.0, &技能定义::物理攻击力倍率), 5);
}
double 角色属性::站街魔法攻击力倍率() const {
  return round_decimals(显示积(*this, 1.0, &技能定义::魔法攻击力倍率), 5);
}
double 角色属性::站街独立攻击力倍率() const {
  return round_decimals(显示积(*this, 1.0, &技能定义::独立攻击力倍率), 5);
}

namespace 摘要 {
void 填写(const 角色属性& r, const 输出& o) {
  // Learned levels run to 100 and caps far below 255; the clamp only keeps the bytes defined.
  auto byte = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
  const int n = std::min<int>(r.技能数, 最大技能数);
  *o.伤害位 = *o.加成位 = *o.冷却位 = 0;
  for (int p = 0; p < n; ++p) {
    const 技能定义& d = r.定义(p);
    std::uint8_t f = 0;
    if (d.是否有伤害) f |= 技能标志_有伤害;
    if (d.是否主动) f |= 技能标志_主动;
    for (const auto& t : d.关联技能)
      if (t.kind != 目标列表::种类::无) f |= 技能标志_加成;
    for (const auto& t : d.冷却关联技能)
      if (t.kind != 目标列表::种类::无) f |= 技能标志_冷却;
    o.标志[p] = f;
    o.所在等级[p] = byte(d.所在等级);
    o.等级上限[p] = byte(d.等级上限);
    const std::uint64_t bit = std::uint64_t{1} << p;
    if (f & 技能标志_有伤害) *o.伤害位 |= bit;
    if (f & 技能标志_加成) *o.加成位 |= bit;
    if (f & 技能标志_冷却) *o.冷却位 |= bit;
  }
}

void 等级布局(const std::uint8_t* 等级, int n, std::uint8_t* 序, std::uint8_t* 起点) {
  // Insertion sort keeps equal levels in position order.
  for (int i = 0; i < n; ++i) {
    int j = i;
    for (; j > 0 && 等级[序[j - 1]] > 等级[i]; --j) 序[j] = 序[j - 1];
    序[j] = static_cast<std::uint8_t>(i);
  }
  int k = 0;
  for (int L = 0; L <= 256; ++L) {
    while (k < n && 等级[序[k]] < L) ++k;
    起点[L] = static_cast<std::uint8_t>(k);
  }
}
}  // namespace 摘要

void 填写技能摘要(角色属性& r) {
  r.摘要有效 = false;
  r.等级序有效 = false;
  if (r.job == nullptr) return;
  摘要::填写(r, {r.技能标志.data(), r.技能所在等级.data(), r.技能等级上限.data(), &r.伤害技能位,
                 &r.加成技能位, &r.冷却技能位});
  r.摘要有效 = true;
  // The job's order is used only when it is the one these levels give.
  const 职业定义& j = *r.job;
  if (j.等级序数 == r.技能数 && r.技能数 <= 最大技能数) {
    std::array<std::uint8_t, 64> 序{};
    std::array<std::uint8_t, 257> 起点{};
    摘要::等级布局(r.技能所在等级.data(), r.技能数, 序.data(), 起点.data());
    r.等级序有效 = 序 == j.等级序 && 起点 == j.等级起点;
  }
}

namespace 共享 {

double 站街力量(const 角色属性& r) { return trunc0(r.力量); }
double 站街智力(const 角色属性& r) { return trunc0(r.智力); }

double 站街物理攻击力(const 角色属性& r) {
  const double a = round_decimals(r.物理攻击力 * 显示积(r, 1.0, &技能定义::物理攻击力倍率), 3);
  return a * (r.站街力量() / 250 + 1);
}

double 站街魔法攻击力(const 角色属性& r) {
  const double a = round_decimals(r.魔法攻击力 * 显示积(r, 1.0, &技能定义::魔法攻击力倍率), 3);
  return a * (r.站街智力() / 250 + 1);
}

double 站街独立攻击力(const 角色属性& r) {
  return round_decimals(r.独立攻击力 * 显示积(r, 1.0, &技能定义::独立攻击力倍率), 3);
}

// The figures of slots [first, last) kind by kind, in the order the step meets them (armour
// mastery, sub-equipment and stone, amplification, weapon, earring): a refused figure throws
// where the step in one piece would. Each figure is the table's where the table holds it for
// this slot.
template <int first, int last>
void 部位基础项(const 角色属性& r, 部位基础* out) {
  const 装备目录& cat = *r.装备库;
  const 装备基础值* table =
      r.基础值 != nullptr && r.基础值->size() == cat.装备列表.size() ? r.基础值->data() : nullptr;
  std::array<const 装备基础值*, 部位数> tab;
  for (int i = first; i < last; ++i) {
    部位基础& o = out[i];
    const int p = r.装备栏[i];
    o.e = p < 0 ? nullptr : &cat[p];
    o.有 = 0;
    tab[i] = table != nullptr && p >= 0 && table[p].有 && o.e->部位 == i ? &table[p] : nullptr;
  }
  // 1. Armour mastery plus the armour's own stat of the listed kinds.
  if (r.精通力量 || r.精通智力) {
    const int t = r.防具类型;
    for (int i = first; i < std::min(last, 5); ++i) {
      部位基础& o = out[i];
      const 装备* e = o.e;
      if (!e) continue;
      if (t < 0) throw std::out_of_range("装备基础: the job has no armour type");
      const double m =
          tab[i] ? tab[i]->精通 : 精通计算(e->等级, e->品质, e->智慧产物 ? 0 : r.强化等级[i], i);
      o.甲力 = m + e->力量甲[t];
      o.甲智 = m + e->智力甲[t];
      o.有 |= 部位基础::有甲;
    }
  }
  // 2. Sub-equipment and magic stone reinforcement.
  for (int i = std::max(first, 9); i < std::min(last, 11); ++i) {
    部位基础& o = out[i];
    if (!o.e || o.e->智慧产物) continue;
    o.左右 = tab[i] ? tab[i]->左右 : 左右计算(o.e->等级, o.e->品质, r.强化等级[i]);
    o.有 |= 部位基础::有左右;
  }
  // 3. Amplification.
  for (int i = first; i < last; ++i) {
    部位基础& o = out[i];
    if (!o.e || !r.是否增幅[i] || o.e->智慧产物) continue;
    o.增幅 = tab[i] ? tab[i]->增幅 : 增幅计算(o.e->等级, o.e->品质, r.强化等级[i]);
    o.有 |= 部位基础::有增幅;
  }
  // 4. Weapon reinforcement and forging; the table holds the weapon's figures at its own type,
  // the type the record wears.
  if constexpr (first <= 11 && 11 < last) {
    部位基础& o = out[11];
    if (const 装备* w = o.e; w && !w->智慧产物) {
      const 装备基础值* v = tab[11] && r.武器类型 == w->武器类型 ? tab[11] : nullptr;
      const int lv = r.强化等级[11];
      if (r.job->武器攻击 == 武器攻击规则::分别)
        o.乙 = v ? v->武器物 : 武器计算(w->等级, w->品质, lv, r.武器类型, true);
      o.甲 = v ? v->武器魔 : 武器计算(w->等级, w->品质, lv, r.武器类型, false);
      o.丙 = v ? v->锻造 : 锻造计算(w->等级, w->品质, r.武器锻造等级);
      o.有 |= 部位基础::有特有;
    }
  }
  // 5. Earring reinforcement.
  if constexpr (first <= 8 && 8 < last) {
    部位基础& o = out[8];
    if (const 装备* e = o.e; e && !e->智慧产物) {
      o.甲 = tab[8] ? tab[8]->耳环 : 耳环计算(e->等级, e->品质, r.强化等级[8]);
      o.有 |= 部位基础::有特有;
    }
  }
}

// The five sums take their terms in a fixed order (armour mastery, sub-equipment,
// amplification, weapon, earring, plain values, the weapon's own), so every figure rounds the
// same way on every path.
void 基础累加(角色属性& r, const 部位基础* t) {
  const bool 物理 = r.伤害类型 == DamageType::物理百分比 || r.伤害类型 == DamageType::物理固伤;
  const bool 精通力量 = r.精通力量, 精通智力 = r.精通智力;
  const 武器攻击规则 规则 = r.job->武器攻击;
  double 力量 = r.力量, 智力 = r.智力;
  double 物攻 = r.物理攻击力, 魔攻 = r.魔法攻击力, 独立 = r.独立攻击力;
  for (int i = 0; i < 5; ++i) {
    if (!(t[i].有 & 部位基础::有甲)) continue;
    if (精通力量) 力量 += t[i].甲力;
    if (精通智力) 智力 += t[i].甲智;
  }
  for (int i = 9; i <= 10; ++i) {
    if (!(t[i].有 & 部位基础::有左右)) continue;
    力量 += t[i].左右;
    智力 += t[i].左右;
  }
  for (int i = 0; i < 部位数; ++i)
    if (t[i].有 & 部位基础::有增幅) (物理 ? 力量 : 智力) += t[i].增幅;
  if (t[11].有 & 部位基础::有特有) {
    if (规则 == 武器攻击规则::分别) {
      物攻 += t[11].乙;
      魔攻 += t[11].甲;
    } else {
      物攻 += t[11].甲;
      魔攻 += t[11].甲;
    }
    独立 += t[11].丙;
  }
  if (t[8].有 & 部位基础::有特有) {
    物攻 += t[8].甲;
    魔攻 += t[8].甲;
    独立 += t[8].甲;
  }
  // Plain values of accessories and special pieces, then of the weapon.
  for (int i = 5; i <= 10; ++i) {
    const 装备* e = t[i].e;
    if (!e) continue;
    力量 += e->力量;
    智力 += e->智力;
    物攻 += e->物理攻击力;
    魔攻 += e->魔法攻击力;
    独立 += e->独立攻击力;
  }
  if (const 装备* w = t[11].e) {
    力量 += w->力量;
    智力 += w->智力;
    switch (规则) {
      case 武器攻击规则::分别:
        物攻 += w->物理攻击力;
        魔攻 += w->魔法攻击力;
        break;
      case 武器攻击规则::魔攻计物攻:
        物攻 += w->魔法攻击力;
        魔攻 += w->魔法攻击力;
        break;
      case 武器攻击规则::物攻计魔攻:
        物攻 += w->物理攻击力;
        魔攻 += w->物理攻击力;
        break;
    }
    独立 += w->独立攻击力;
  }
  r.力量 = 力量;
  r.智力 = 智力;
  r.物理攻击力 = 物攻;
  r.魔法攻击力 = 魔攻;
  r.独立攻击力 = 独立;
}

template void 部位基础项<0, 部位数>(const 角色属性& r, 部位基础* out);
template void 部位基础项<0, 部位数 - 2>(const 角色属性& r, 部位基础* out);
template void 部位基础项<部位数 - 2, 部位数>(const 角色属性& r, 部位基础* out);

void 装备基础(角色属性& r) {
  std::array<部位基础, 部位数> t;
  部位基础项<0, 部位数>(r, t.data());
  基础累加(r, t.data());
}

}  // namespace 共享

std::vector<装备基础值> 装备基础值表(const 角色属性& r) {
  std::vector<装备基础值> out;
  if (r.装备库 == nullptr) return out;
  out.resize(r.装备库->装备列表.size());
  for (std::size_t k = 0; k < out.size(); ++k) {
    const 装备& e = r.装备库->装备列表[k];
    const int s = e.部位;
    if (s < 0 || s >= 部位数) continue;
    装备基础值 v;
    // The same calls 装备基础 makes; an item they refuse stays untabulated and fails there.
    try {
      const int lv = r.强化等级[s];
      if (s < 5) v.精通 = 精通计算(e.等级, e.品质, e.智慧产物 ? 0 : lv, s);
      if (!e.智慧产物) {
        if (s == 9 || s == 10) v.左右 = 左右计算(e.等级, e.品质, lv);
        if (r.是否增幅[s]) v.增幅 = 增幅计算(e.等级, e.品质, lv);
        if (s == 8) v.耳环 = 耳环计算(e.等级, e.品质, lv);
        if (s == 11) {
          v.武器物 = 武器计算(e.等级, e.品质, lv, e.武器类型, true);
          v.武器魔 = 武器计算(e.等级, e.品质, lv, e.武器类型, false);
          v.锻造 = 锻造计算(e.等级, e.品质, r.武器锻造等级);
        }
      }
      v.有 = true;
    } catch (const std::exception&) {
      v = {};
    }
    out[k] = v;
  }
  return out;
}

namespace 共享 {

template <int First, int Last>
void 部位效果(角色属性& r) {
  const 装备目录& cat = *r.装备库;
  // One call site per slot and per early set position: consecutive outfits of a search mostly
  // share the item of a slot, so each site keeps calling the same effect and the processor
  // predicts it, where one shared site would jump somewhere else on every call.
  auto item = [&]<int I>() {
    if constexpr (I >= First && I < Last) {
      if (r.装备栏[I] < 0) return;
      const 装备& e = cat[r.装备栏[I]];
      if (e.城镇属性) e.城镇属性(r, e);
      if (e.进图属性) e.进图属性(r, e);
    }
  };
  [&]<int... I>(std::integer_sequence<int, I...>) { (item.template operator()<I>(), ...); }
  (std::make_integer_sequence<int, 部位数>{});
}
template void 部位效果<0, 部位数>(角色属性& r);
template void 部位效果<部位数 - 2, 部位数>(角色属性& r);

void 套装效果计算(角色属性& r) {
  const 装备目录& cat = *r.装备库;
  auto set = [&](int k) {
    const 套装效果& s = cat.套装列表[r.套装栏[k]];
    if (s.城镇属性) s.城镇属性(r, s);
    if (s.进图属性) s.进图属性(r, s);
  };
  constexpr int 展开 = 8;
  const int n = r.套装数;
  [&]<int... K>(std::integer_sequence<int, K...>) { ((K < n ? set(K) : void()), ...); }
  (std::make_integer_sequence<int, 展开>{});
  for (int k = 展开; k < n; ++k) set(k);
}

void 装备属性计算(角色属性& r) {
  r.装备基础();
  部位效果<0, 部位数>(r);
  套装效果计算(r);
}

void 技能等级加成(角色属性& r, bool 仅主动, int minLv, int maxLv, double lv) {
  const int n = static_cast<int>(trunc0(lv));
  // The two job skills count as a level-15 and a level-5 skill; 0 means not learned.
  if (r.远古记忆 > 0 && minLv <= 15 && 15 <= maxLv) r.远古记忆 = std::min(20, r.远古记忆 + n);
  if (r.刀魂之卡赞 > 0 && minLv <= 5 && 5 <= maxLv) r.刀魂之卡赞 = std::min(20, r.刀魂之卡赞 + n);
  const 摘要::视图 v(r);
  // Selects instead of branches: which skills move depends on the outfit's items. Most bonuses
  // take every skill, so the active-only test is a loop of its own.
  auto 加 = [&](int p, bool keep) {
    技能状态& s = r.技能栏[p];
    const int moved = std::max(std::min(v.等级上限(p), s.等级 + n), 0);
    s.等级 = static_cast<std::int16_t>(keep || s.等级 == 0 ? s.等级 : moved);
  };
  if (仅主动)
    v.等级范围(minLv, maxLv, [&](int p) { 加(p, !v.主动(p)); });
  else
    v.等级范围(minLv, maxLv, [&](int p) { 加(p, false); });
}

}  // namespace 共享
}  // namespace ostwyn
