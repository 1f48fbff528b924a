// The buff model's operations on one record.
#include "buff/角色属性.h"

#include <stdexcept>
#include <string>

#include "catalogue/buff/装备_buff.h"
#include "model/装备函数.h"

namespace ostwyn::buff {

const std::array<const char*, 4> 排行类型列表 = {"物理百分比", "魔法百分比", "物理固伤",
                                                 "魔法固伤"};
const std::array<const char*, 4> 护石选项 = {"无", "buff力智增加量+2%", "buff力智增加量+4%",
                                             "buff力智增加量+6%"};

const char* 系数名称(系数 t) {
  switch (t) {
    case 系数::智力:
      return "智力";
    case 系数::体力:
      return "体力";
    case 系数::精神:
      return "精神";
    default:
      return "";
  }
}

系数 解析系数(std::string_view text) {
  if (text == "智力") return 系数::智力;
  if (text == "体力") return 系数::体力;
  if (text == "精神") return 系数::精神;
  return 系数::无;
}

std::optional<排行> 解析排行(std::string_view text) {
  for (std::size_t i = 0; i < 排行类型列表.size(); ++i)
    if (text == 排行类型列表[i]) return static_cast<排行>(i);
  return std::nullopt;
}

int 护石序号(std::string_view text) {
  for (std::size_t i = 0; i < 护石选项.size(); ++i)
    if (text == 护石选项[i]) return static_cast<int>(i);
  return -1;
}

void 角色属性::穿戴装备(const std::array<std::int16_t, 部位数>& 装备, const std::int16_t* 套装,
                        int 套装个数) {
  if (套装个数 < 0 || 套装个数 > 最大套装数)
    throw std::length_error("穿戴装备: " + std::to_string(套装个数) +
                            " set bonuses exceed the record's room");
  const int items = static_cast<int>(装备库->装备列表.size());
  const int bonuses = static_cast<int>(装备库->套装列表.size());
  for (int i = 0; i < 部位数; ++i)
    if (装备[i] < -1 || 装备[i] >= items)
      throw std::out_of_range("穿戴装备: no item at catalogue position " + std::to_string(装备[i]));
  for (int i = 0; i < 套装个数; ++i)
    if (套装[i] < 0 || 套装[i] >= bonuses)
      throw std::out_of_range("穿戴装备: no set bonus at position " + std::to_string(套装[i]));
  装备栏 = 装备;
  套装数 = static_cast<std::uint8_t>(套装个数);
  for (int i = 0; i < 套装个数; ++i) 套装栏[i] = 套装[i];
  if (装备[11] >= 0) 武器类型 = static_cast<std::int16_t>((*装备库)[装备[11]].武器类型);
}

bool 角色属性::装备检查(int 装备) const {
  for (auto p : 装备栏)
    if (p == 装备) return true;
  return false;
}

namespace {

// The equipment functions at level 100 for the qualities and levels the support catalogue holds,
// computed once: every evaluation reads them for up to twelve pieces.
constexpr int 等级数 = 21;  // the crafting grid offers +0 … +20
struct 基础表 {
  double 精通[2][等级数][5];  // [神话][enhancement][slot]
  double 增幅[2][等级数];
  double 左右[等级数];
  基础表() {
    for (int q = 0; q < 2; ++q)
      for (int lv = 0; lv < 等级数; ++lv) {
        const Quality Q = q ? Quality::神话 : Quality::史诗;
        for (int s = 0; s < 5; ++s) 精通[q][lv][s] = ostwyn::精通体力(100, Q, lv, s);
        增幅[q][lv] = 增幅计算(100, Q, lv);
      }
    for (int lv = 0; lv < 等级数; ++lv) 左右[lv] = 左右计算(100, Quality::史诗, lv);
  }
};
const 基础表 表;

}  // namespace

void 角色属性::装备基础() {
  const 装备目录_buff& cat = *装备库;
  const 基础项* item[部位数];
  for (int i = 0; i < 部位数; ++i) item[i] = 装备栏[i] < 0 ? nullptr : &cat.基础[装备栏[i]];
  auto 质 = [&](int i) { return cat[装备栏[i]].品质; };
  // 1. The armour's coefficient stat, one more for a mythic top.
  const bool 神话上衣 = item[0] && item[0]->神话;
  // Sums in locals, each term added in the same order as the steps below.
  double 智力 = this->智力, 体力 = this->体力, 精神 = this->精神;
  switch (系数类型) {
    case 系数::智力:
      智力 += 防具智力 + (神话上衣 ? 神话上衣额外智力 : 0);
      break;
    case 系数::体力:
      体力 += 防具体力 + (神话上衣 ? 神话上衣额外体力 : 0);
      break;
    case 系数::精神:
      精神 += 防具精神 + (神话上衣 ? 神话上衣额外精神 : 0);
      break;
    case 系数::无:
      break;
  }
  // 2. Armour mastery.
  if (精通智力 || 精通体力 || 精通精神) {
    for (int i = 0; i < 5; ++i) {
      const 基础项* e = item[i];
      if (!e) continue;
      const int lv = e->智慧产物 ? 0 : 强化等级[i];
      const double x =
          e->可查表 && lv < 等级数 ? 表.精通[e->神话][lv][i] : ostwyn::精通体力(100, 质(i), lv, i);
      if (精通智力) 智力 += 2 * x;
      if (精通体力) 体力 += x;
      if (精通精神) 精神 += 2 * x;
    }
  }
  // 3. Sub-equipment and magic stone.
  for (int i = 9; i <= 10; ++i) {
    const 基础项* e = item[i];
    if (!e || e->智慧产物) continue;
    const int lv = 强化等级[i];
    const double x = lv < 等级数 ? 表.左右[lv] : 左右计算(100, Quality::史诗, lv);
    智力 += x;
    体力 += x;
    精神 += x;
  }
  // 4. Amplification into the coefficient stat.
  if (系数类型 != 系数::无) {
    double sum = 0;
    for (int i = 0; i < 部位数; ++i) {
      const 基础项* e = item[i];
      if (!e || !是否增幅[i] || e->智慧产物) continue;
      const int lv = 强化等级[i];
      sum += e->可查表 && lv < 等级数 ? 表.增幅[e->神话][lv] : 增幅计算(100, 质(i), lv);
    }
    (系数类型 == 系数::智力 ? 智力 : 系数类型 == 系数::体力 ? 体力 : 精神) += sum;
  }
  // 5. Own stats of accessories, special pieces and the weapon.
  for (int i = 5; i <= 11; ++i) {
    const 基础项* e = item[i];
    if (!e) continue;
    智力 += e->智力;
    体力 += e->体力;
    精神 += e->精神;
  }
  this->智力 = 智力;
  this->体力 = 体力;
  this->精神 = 精神;
}

void 角色属性::技能等级加成(bool 仅主动, int min, int max, double lv) {
  const int x = static_cast<int>(lv);
  const auto& 等级 = job->所在等级表;
  for (int p = 0; p < 技能数; ++p) {
    if (等级[p] < min || 等级[p] > max) continue;
    if (仅主动 && !job->主动表[p]) continue;
    技能状态& s = 技能栏[p];
    if (s.等级 == 0) continue;
    int v = s.等级 + x;
    if (v > job->等级上限表[p]) v = job->等级上限表[p];
    if (v < 0) v = 0;
    s.等级 = static_cast<std::int16_t>(v);
  }
}

void 角色属性::单技能等级加成(int p, int lv) {
  if (p >= 0 && p < 技能数) 等级加成(定义(p), 技能栏[p], lv);
}

void 角色属性::装备属性计算() {
  装备基础();
  const 装备目录_buff& cat = *装备库;
  for (int i = 0; i < 部位数; ++i) {
    if (装备栏[i] < 0) continue;
    const 装备& e = cat[装备栏[i]];
    if (e.城镇属性) e.城镇属性(*this, e);
    if (e.进图属性) e.进图属性(*this, e);
    if (e.BUFF属性) e.BUFF属性(*this, e);
  }
  for (int k = 0; k < 套装数; ++k) {
    const 套装效果& s = cat.套装列表[套装栏[k]];
    if (s.城镇属性) s.城镇属性(*this, s);
    if (s.进图属性) s.进图属性(*this, s);
    if (s.BUFF属性) s.BUFF属性(*this, s);
  }
}

void 角色属性::站街装备计算() {
  const 装备目录_buff& cat = *装备库;
  for (int i = 0; i < 部位数; ++i) {
    if (装备栏[i] < 0) continue;
    const 装备& e = cat[装备栏[i]];
    if (e.城镇属性) e.城镇属性(*this, e);
    if (e.BUFF属性) e.BUFF属性(*this, e);
  }
  for (int k = 0; k < 套装数; ++k) {
    const 套装效果& s = cat.套装列表[套装栏[k]];
    if (s.城镇属性) s.城镇属性(*this, s);
    if (s.BUFF属性) s.BUFF属性(*this, s);
  }
  装备基础();
}

void 角色属性::适用数值计算(数据表* 行) {
  专属词条计算();
  for (int p = 0; p < 技能数; ++p) {
    if (!技能栏[p].参与 || !定义(p).有自身属性) continue;
    const 数据行 row = 结算统计(定义(p), 技能栏[p]);
    if (行) 行->行[p] = row;
    智力 += row[0];
    体力 += row[1];
    精神 += row[2];
  }
  进图智力 += 智力;
  进图体力 += 体力;
  进图精神 += 精神;
  进图体力 *= 1 + 百分比体精;
  进图精神 *= 1 + 百分比体精;
  if (系数类型 == 系数::无) return;
  const double S = 系数数值进图();
  BUFF适用面板 += S;
  for (int p = 0; p < 技能数; ++p)
    if (定义(p).是否主动) 技能栏[p].适用数值 = 定义(p).所在等级 == 30 ? BUFF适用面板 : S;
}

namespace {

void 普通数据(角色属性& r, 数据表& t) {
  r.装备属性计算();
  t.n = r.技能数;
  for (int p = 0; p < t.n; ++p) t.行[p] = 数据行{};
  r.适用数值计算(&t);
  // Passive rows are as step 2 of 适用数值计算 left them; active ones scale on 适用数值 now.
  for (int p = 0; p < r.技能数; ++p) {
    const 技能定义& d = r.定义(p);
    if (!r.技能栏[p].参与)
      t.行[p] = 数据行{};
    else if (d.是否主动 || !d.有自身属性)
      t.行[p] = 结算统计(d, r.技能栏[p]);
  }
}

}  // namespace

数据表 角色属性::数据计算() {
  数据表 t{数据表::不清零{}};
  const int 一觉 = 一觉序号;
  const bool 双 = 双装备模式 && 一觉 >= 0 && 一觉 < 技能数 && 技能栏[一觉].参与;
  if (!双) {
    普通数据(*this, t);
    return t;
  }
  const 角色属性 T = *this;
  普通数据(*this, t);
  替换结果 alt = 装备替换(T);
  double a = 0;
  int k = -1;
  for (int i = 0; i < alt.n; ++i) {
    角色属性& A = alt.列表[i];
    A.装备属性计算();
    A.适用数值计算();
    const double v = 结算统计(A.定义(一觉), A.技能栏[一觉])[3];
    if (k < 0 || v > a) a = v, k = i;
  }
  const 角色属性& best = alt.列表[k];
  t.行[一觉] = {0, 0, 0, a, a, 0, 0, 0};
  切换详情 = best.切换详情;
  技能栏[一觉].等级 = best.技能栏[一觉].等级;
  技能栏[一觉].字段 = best.技能栏[一觉].字段;
  一觉力智 = best.一觉力智;
  一觉力智per = best.一觉力智per;
  return t;
}

double 角色属性::提升率计算(const 数据表& t) const {
  double S = 0, I = 0, P = 0, M = 0, D = 0;
  for (int p = 0; p < t.n; ++p) {
    S += t.行[p][3];
    I += t.行[p][4];
    P += t.行[p][5];
    M += t.行[p][6];
    D += t.行[p][7];
  }
  const double base = C力智 + (C力智 - 950) * 1.35 + 7664;
  const double x1 = base * C三攻;
  double x2 = 0;
  switch (排行类型) {
    case 排行::物理百分比:
      x2 = (base + S) * (C三攻 + P);
      break;
    case 排行::魔法百分比:
      x2 = (base + I) * (C三攻 + M);
      break;
    case 排行::物理固伤:
      x2 = (base + S) * (C三攻 + D);
      break;
    case 排行::魔法固伤:
      x2 = (base + I) * (C三攻 + D);
      break;
  }
  return x2 / x1 * 100;
}

数据表 角色属性::BUFF明细() {
  数据表 t{数据表::不清零{}};
  if (job->操作.BUFF计算)
    job->操作.BUFF计算(*this, t);
  else
    t = 数据计算();
  return t;
}

double 角色属性::BUFF计算() { return 提升率计算(BUFF明细()); }

void 角色属性::站街计算() {
  专属词条计算();
  for (int p = 0; p < 技能数; ++p) {
    if (!定义(p).站街生效) continue;
    const 数据行 row = 结算统计(定义(p), 技能栏[p]);
    智力 += row[0];
    体力 += row[1];
    精神 += row[2];
  }
}

void 角色属性::护石计算(int 护石) {
  static constexpr double 倍率[4] = {1.0, 1.02, 1.04, 1.06};
  if (护石 <= 0 || 护石 > 3) return;
  BUFF力量per *= 倍率[护石];
  BUFF智力per *= 倍率[护石];
}

double 角色属性::系数数值站街() const {
  switch (系数类型) {
    case 系数::智力:
      return 智力;
    case 系数::体力:
      return 体力;
    case 系数::精神:
      return 精神;
    default:
      throw std::logic_error("系数数值站街: no coefficient stat chosen");
  }
}

double 角色属性::系数数值进图() const {
  switch (系数类型) {
    case 系数::智力:
      return 进图智力;
    case 系数::体力:
      return 进图体力;
    case 系数::精神:
      return 进图精神;
    default:
      throw std::logic_error("系数数值进图: no coefficient stat chosen");
  }
}

std::optional<std::pair<std::string, std::vector<int>>> 角色属性::BUFF面板() const {
  for (int p = 0; p < 技能数; ++p)
    if (定义(p).BUFF面板) return std::pair{定义(p).名称, 定义(p).BUFF面板(定义(p), 技能栏[p])};
  return std::nullopt;
}

std::optional<std::pair<std::string, std::vector<int>>> 角色属性::一觉面板() const {
  for (int p = 0; p < 技能数; ++p)
    if (定义(p).一觉面板) return std::pair{定义(p).名称, 定义(p).一觉面板(定义(p), 技能栏[p])};
  return std::nullopt;
}

std::string 角色属性::切换文本() const {
  const 切换& s = 切换详情;
  switch (s.kind) {
    case 切换::种类::部位:
      return std::string(部位列表[s.部位]) + "：" + (*装备库)[s.旧].名称 + " → " +
             (*装备库)[s.新].名称;
    case 切换::种类::套装: {
      const auto& L = 装备库->套装列表;
      auto text = [&](int p) { return L[p].名称 + "[" + std::to_string(L[p].件数) + "]"; };
      return text(s.旧) + " → " + text(s.新);
    }
    default:
      return "无";
  }
}

}  // namespace ostwyn::buff
