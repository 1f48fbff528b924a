#include "settings/一键修正.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "catalogue/装备.h"
#include "model/职业.h"
#include "settings/输入收集.h"

namespace ostwyn::设置 {
namespace {

constexpr const char* kTargetNames[3] = {"力智", "三攻", "属强"};
constexpr const char* kColumnNames[6] = {"力量", "智力", "物攻", "魔攻", "独立", "属强"};
constexpr const char* kNothingChanged = "，本次未作任何修改";
// Beyond this a double no longer holds every whole number, and the search's truncations would
// leave the integer range.
constexpr double kExactLimit = 9007199254740992.0;  // 2^53

std::string 整数文本(double v) {
  v = std::trunc(v);
  if (v == 0) return "0";  // also -0
  if (std::fabs(v) < 9e18) return std::to_string(static_cast<long long>(v));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}

std::string& 修正格(设置模型& m, int column) {
  if (m.属性设置输入.size() != 属性列数) m.属性设置输入.resize(属性列数);
  auto& col = m.属性设置输入[column];
  if (col.size() < 属性行数) col.resize(属性行数);
  return col[站街修正行];
}

std::array<std::string, 6> 当前修正行(设置模型& m) {
  std::array<std::string, 6> row;
  for (int c = 0; c < 6; ++c) row[c] = 修正格(m, c);
  return row;
}

// Which record fields one damage type corrects.
struct 修正方式 {
  bool 物理;    // stat 力量 (else 智力)
  bool 百分比;  // attack 物理/魔法 with the stat factor (else 独立 without it)
  int 属性列, 攻击列;
};
修正方式 方式(DamageType t) {
  switch (t) {
    case DamageType::物理百分比:
      return {true, true, 0, 2};
    case DamageType::魔法百分比:
      return {false, true, 1, 3};
    case DamageType::物理固伤:
      return {true, false, 0, 4};
    case DamageType::魔法固伤:
      return {false, false, 1, 4};
  }
  return {true, true, 0, 2};
}

double& 属性字段(角色属性& r, const 修正方式& f) { return f.物理 ? r.力量 : r.智力; }
double& 攻击字段(角色属性& r, const 修正方式& f) {
  if (!f.百分比) return r.独立攻击力;
  return f.物理 ? r.物理攻击力 : r.魔法攻击力;
}
double 站街攻击(const 角色属性& r, const 修正方式& f) {
  if (!f.百分比) return r.站街独立攻击力();
  return f.物理 ? r.站街物理攻击力() : r.站街魔法攻击力();
}
double 攻击倍率(const 角色属性& r, const 修正方式& f) {
  if (!f.百分比) return r.站街独立攻击力倍率();
  return f.物理 ? r.站街物理攻击力倍率() : r.站街魔法攻击力倍率();
}

struct 修正值 {
  std::optional<消息> 错误;
  double 属性 = 0, 攻击 = 0;  // the new cell values (whole numbers)
  // The town attack the new values show, and the next one the panel can show above it: the
  // panel moves in steps of (town multiplier × stat factor), so a typed figure may lie between.
  double 达到 = 0, 下一个 = 0;
};

// 物理百分比修正 / 魔法百分比修正 / 物理固伤修正 / 魔法固伤修正 (P, T, cs, ca).
修正值 属性攻击修正(角色属性& r, const 修正方式& f, double P, double T, double cs, double ca) {
  修正值 out;
  const double s0 = 属性字段(r, f);
  const double a0 = 攻击字段(r, f);
  const double ds = P - std::trunc(s0);
  const double m = 攻击倍率(r, f);
  if (m == 0 || !std::isfinite(m)) {
    out.错误 = 消息{"错误", "当前技能的站街攻击力倍率为0，无法由站街三攻反推基础攻击力" +
                                std::string(kNothingChanged)};
    return out;
  }
  double factor = 1;
  if (f.百分比) {
    factor = P / 250 + 1;
    if (factor == 0) {
      out.错误 = 消息{"错误", "站街力智为-250时面板三攻恒为0，无法由站街三攻反推基础攻击力" +
                                  std::string(kNothingChanged)};
      return out;
    }
  }
  const double q = T / m / factor;
  if (!std::isfinite(q) || std::fabs(q) > kExactLimit) {
    out.错误 = 消息{"计算错误", "站街三攻 " + 整数文本(T) + " 超出可反推的范围" + kNothingChanged};
    return out;
  }
  const double j = std::nearbyint(q);  // the default rounding mode: half to even
  if (f.百分比) 属性字段(r, f) = P;
  double& a = 攻击字段(r, f);
  std::optional<double> found;
  for (double k = j - 2; k <= j + 2; ++k) {
    a = k;
    const double low = std::trunc(站街攻击(r, f));
    a = k + 1;
    const double high = std::trunc(站街攻击(r, f));
    if (low <= T && T < high) {
      found = k;
      out.达到 = low;
      out.下一个 = high;
      break;
    }
  }
  if (!found) {
    out.错误 =
        消息{"计算错误", "找不到使站街三攻恰为 " + 整数文本(T) +
                             " 的基础攻击力（当前倍率下面板会跳过该数值）" + kNothingChanged};
    return out;
  }
  a = *found;
  out.属性 = std::trunc(ds + cs);
  out.攻击 = std::trunc(*found - a0 + ca);
  return out;
}

double 属强城镇值(const 角色属性& r) {
  const 职业操作& op = r.job->操作;
  const double v[4] = {r.火属性强化 + (op.火属性强化加成 ? op.火属性强化加成(r) : 0),
                       r.冰属性强化 + (op.冰属性强化加成 ? op.冰属性强化加成(r) : 0),
                       r.光属性强化 + (op.光属性强化加成 ? op.光属性强化加成(r) : 0),
                       r.暗属性强化 + (op.暗属性强化加成 ? op.暗属性强化加成(r) : 0)};
  return *std::max_element(v, v + 4);
}

}  // namespace

bool 解析整数(std::string_view text, long long& out) {
  std::size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  std::string_view s = text.substr(b, e - b);
  bool neg = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    neg = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  long long v = 0;
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return false;
  if (static_cast<double>(v) > kExactLimit) return false;
  out = neg ? -v : v;
  return true;
}

穿戴结果 修正套装计算(const 设置模型& m, const 装备目录& cat) {
  穿戴结果 out;
  std::array<std::vector<std::int16_t>, 部位数> slots;
  const std::size_t n = std::min(cat.装备列表.size(), m.装备选择状态.size());
  for (std::size_t p = 0; p < n; ++p) {
    if (m.装备选择状态[p] != 1) continue;
    const int s = cat.装备列表[p].部位;
    if (s >= 0 && s < 部位数) slots[s].push_back(static_cast<std::int16_t>(p));
  }
  // The product of the list sizes: any empty slot makes it 0 whatever the others hold.
  bool empty = false, several = false;
  for (const auto& l : slots) {
    empty = empty || l.empty();
    several = several || l.size() > 1;
  }
  if (empty) {
    out.错误 = 消息{"错误", "请勾选齐全身上穿戴的装备"};
    return out;
  }
  if (several) {
    out.错误 = 消息{"错误", "请勿勾选身上未穿戴的装备"};
    return out;
  }
  for (int s = 0; s < 部位数; ++s) out.装备[s] = slots[s].front();
  out.套装名称 = 套装计数(cat, out.装备, false);
  for (const auto& key : out.套装名称) {
    const int pos = cat.套装位(key);
    if (pos >= 0) out.套装.push_back(static_cast<std::int16_t>(pos));
  }
  return out;
}

修正结果 面板修正(设置模型& m, 角色属性& B) {
  修正结果 out;
  auto finish = [&]() -> 修正结果& {
    out.修正行 = 当前修正行(m);
    return out;
  };

  // 1. Targets.
  std::array<double, 3> t{};
  for (int i = 0; i < 3; ++i) {
    std::string& text = m.一键站街设置输入[i];
    bool blank =
        std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
    if (blank) continue;
    long long v = 0;
    if (!解析整数(text, v)) {
      out.提示.emplace_back("错误", std::string(kTargetNames[i]) + "输入格式错误，已重置为空");
      text.clear();
      continue;
    }
    t[i] = static_cast<double>(v);
  }
  const double 力智 = t[0], 三攻 = t[1], 属强 = t[2];
  // 2-3.
  if (力智 == 0 && 三攻 == 0 && 属强 == 0) return finish();
  if (力智 != 0 && 三攻 == 0) {
    out.提示.emplace_back("错误", "请输入三攻");
    return finish();
  }

  // 4. The current cells. A cell with decimals has no defined correction: refuse it whole.
  std::array<double, 6> cur{};
  for (int c = 0; c < 6; ++c) {
    const std::string& text = 修正格(m, c);
    if (std::all_of(text.begin(), text.end(), [](unsigned char ch) { return std::isspace(ch); }))
      continue;
    double v = 0;
    if (!解析实数(text, v)) {
      out.提示.emplace_back(
          "错误", std::string("站街修正：") + kColumnNames[c] + " 不是数字" + kNothingChanged);
      return finish();
    }
    if (c < 5 && (v != std::trunc(v) || std::fabs(v) > kExactLimit)) {
      out.提示.emplace_back("错误", std::string("站街修正：") + kColumnNames[c] + " 为 " + text +
                                        "，含小数，无法按整数修正；请改为整数或清空后再试" +
                                        kNothingChanged);
      return finish();
    }
    cur[c] = v;
  }

  std::array<std::optional<double>, 6> write{};
  std::string 未达;  // a note when the town attack cannot show the typed figure exactly
  // 5.
  if (三攻 != 0) {
    const 修正方式 f = 方式(B.伤害类型);
    const double P = 力智 != 0 ? 力智 : std::trunc(属性字段(B, f));
    const 修正值 r = 属性攻击修正(B, f, P, 三攻, cur[f.属性列], cur[f.攻击列]);
    if (r.错误) {
      out.提示.push_back(*r.错误);
      return finish();
    }
    write[f.属性列] = r.属性;
    write[f.攻击列] = r.攻击;
    if (r.达到 != 三攻)
      未达 = "<br>站街三攻无法恰为 " + 整数文本(三攻) + "：当前倍率下面板只能显示 " + 整数文本(r.达到) +
             " 或 " + 整数文本(r.下一个) + "，已修正为 " + 整数文本(r.达到) + "。";
  }
  // 6.
  if (属强 != 0) {
    const double v = std::trunc(属强 - 属强城镇值(B) + cur[5]);
    if (!std::isfinite(v)) {
      out.提示.emplace_back("计算错误", "属强修正结果无效" + std::string(kNothingChanged));
      return finish();
    }
    write[5] = v;
  }

  // A cell whose value stays is left as typed (an empty cell stays empty).
  for (int c = 0; c < 6; ++c)
    if (write[c] && *write[c] != cur[c]) 修正格(m, c) = 整数文本(*write[c]);
  out.已写入 = true;
  // 7-8: the window shows page 3, then this box.
  out.提示.emplace_back(修正完毕标题, 修正完毕文本 + 未达);
  return finish();
}

修正结果 一键修正(设置模型& m, const 角色属性& 初始属性, const 收集函数& collect) {
  const 穿戴结果 worn = 修正套装计算(m, *初始属性.装备库);
  if (worn.错误) {
    修正结果 out;
    out.提示.push_back(*worn.错误);
    out.修正行 = 当前修正行(m);
    return out;
  }
  角色属性 A = 初始属性;
  auto boxes = collect ? collect(A, 0) : 输入属性(m, A, 0);
  角色属性 B = 站街计算(A, worn.装备, worn.套装);
  修正结果 out = 面板修正(m, B);
  boxes.insert(boxes.end(), out.提示.begin(), out.提示.end());
  out.提示 = std::move(boxes);
  out.B = std::move(B);
  return out;
}

}  // namespace ostwyn::设置
