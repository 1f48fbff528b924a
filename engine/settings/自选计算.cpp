#include "settings/自选计算.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "catalogue/装备.h"
#include "catalogue/辟邪玉.h"
#include "common/rounding.h"

namespace ostwyn::设置 {
namespace {

constexpr const char* kWhite = "QLabel{font-size:12px;color:rgb(255,255,255)}";
constexpr const char* kMythicSet = "QLabel{font-size:12px;color:rgb(224,146,151)}";

std::string 整数(double v) {
  v = std::trunc(v);
  if (v == 0) return "0";
  if (std::fabs(v) < 9e18) return std::to_string(static_cast<long long>(v));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}

// A percent field as the summary lines show it: × 100, rounded to a whole number.
std::string 百分比(double v) { return 整数(round_decimals(v * 100, 0)); }

std::string 套装标签(const 套装效果& s) { return s.名称 + "[" + std::to_string(s.件数) + "]"; }

}  // namespace

结果面板 结果面板计算(const 角色属性& B, const 角色属性& C,
                      const std::array<std::int16_t, 部位数>& 装备,
                      const std::vector<std::int16_t>& 套装) {
  结果面板 p;
  p.面板 = {整数(B.面板力量()),
            整数(B.面板物理攻击力()),
            整数(B.面板智力()),
            整数(B.面板魔法攻击力()),
            "<font color=\"#FFFFFF\">" + 整数(C.站街独立攻击力()) +
                "</font>   <font color=\"#96FF32\">" + 整数(B.面板独立攻击力()) + "</font>",
            整数(B.火属性强化),
            整数(B.冰属性强化),
            整数(B.光属性强化),
            整数(B.暗属性强化),
            整数(C.站街力量()),
            整数(C.站街物理攻击力()),
            整数(C.站街智力()),
            整数(C.站街魔法攻击力()),
            整数(C.火属性强化),
            整数(C.冰属性强化),
            整数(C.光属性强化),
            整数(C.暗属性强化)};

  const double top = std::max({B.火属性强化, B.冰属性强化, B.光属性强化, B.暗属性强化});
  const double E = B.属性附加 * (1.05 + 0.0045 * top);
  std::string 白字 = "白字：" + 百分比(B.附加伤害) + "%";
  std::string 属白 = "属白：" + 百分比(B.属性附加) + "%";
  if (E != 0) {
    白字 += " (" + 整数(round_decimals(E * 100 + B.附加伤害 * 100, 0)) + "%)";
    属白 += " (" + 整数(round_decimals(E * 100, 0)) + "%)";
  }
  p.词条 = {"力智：" + 百分比(B.百分比力智) + "%",
            "三攻：" + 百分比(B.百分比三攻) + "%",
            "黄字：" + 百分比(B.伤害增加) + "%",
            白字,
            属白,
            "爆伤：" + 百分比(B.暴击伤害) + "%",
            "终伤：" + 百分比(B.最终伤害) + "%",
            "技攻：" + 整数(round_decimals(B.技能攻击力 * 100 - 100, 0)) + "%",
            "持续：" + 百分比(B.持续伤害) + "%",
            "攻速：" + 百分比(B.攻击速度) + "%",
            "释放：" + 百分比(B.释放速度) + "%",
            "移速：" + 百分比(B.移动速度) + "%"};

  const 装备目录& cat = *B.装备库;
  p.套装名称.push_back({装备[11] >= 0 ? cat[装备[11]].名称 : std::string(), kWhite});
  for (std::size_t k = 0; k < 套装.size() && k < 7; ++k) {
    const 套装效果& s = cat.套装列表[套装[k]];
    bool mythic = false;
    for (int slot = 0; slot < 11; ++slot) {
      if (装备[slot] < 0) continue;
      const ostwyn::装备& e = cat[装备[slot]];
      mythic = mythic || (e.品质 == Quality::神话 && e.所属套装 == s.名称);
    }
    p.套装名称.push_back({套装标签(s), mythic ? kMythicSet : kWhite});
  }
  return p;
}

std::string 伤害文本(double whole, bool 亿) {
  if (亿) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f亿", round_decimals(whole / 100000000, 2));
    return buf;
  }
  const std::string t = 整数(whole);
  std::string out;
  const std::size_t n = t.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += t[i];
  }
  return out;
}

std::vector<double> 辟邪玉提升率(const 角色属性& A1, const std::array<std::int16_t, 部位数>& 装备,
                                 const std::vector<std::int16_t>& 套装) {
  const auto& jades = 辟邪玉列表();
  std::vector<double> d(jades.size(), 0.0);
  for (std::size_t i = 0; i < jades.size(); ++i) {
    const 辟邪玉& j = jades[i];
    角色属性 r = A1;
    if (static_cast<int>(i) == 技能伤害辟邪玉) r.技能攻击力倍率 += j.最大值 / 100;
    r.穿戴装备(装备, 套装.data(), static_cast<int>(套装.size()));
    r.装备属性计算();
    if (j.进图属性) j.进图属性(r, j.最大值);
    d[i] = r.伤害计算(0);
  }
  std::vector<double> rates(jades.size(), 0.0);
  for (std::size_t i = 1; i < jades.size(); ++i) rates[i] = d[0] == 0 ? 0.0 : d[i] / d[0] - 1;
  return rates;
}

std::string 提升率文本(double rate) {
  double v = round_decimals(rate * 100, 2);
  if (v == 0) v = 0;  // no "-0.00%"
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f%%", v);
  return buf;
}

std::vector<std::string> 提升率样式(const std::vector<double>& rates) {
  std::vector<std::string> out(rates.size());
  if (rates.size() < 2) return out;
  std::vector<double> sorted(rates.begin() + 1, rates.end());
  std::sort(sorted.begin(), sorted.end(), std::greater<>());
  const double n = static_cast<double>(sorted.size());
  for (std::size_t i = 1; i < rates.size(); ++i) {
    // NaN never occurs (a zero base gives 0), so the search always finds the rate.
    const auto it = std::find(sorted.begin(), sorted.end(), rates[i]);
    const double r = static_cast<double>(it - sorted.begin());
    const double q = r / n * 10 - 2;
    const double y = 1 / (1 + std::exp(-q));
    out[i] = "QLabel{font-size:12px;color:rgb(" + std::to_string(static_cast<int>(255 - 80 * y)) +
             ", " + std::to_string(static_cast<int>(245 - 100 * y)) + ", " +
             std::to_string(static_cast<int>(150 * y)) + ")}";
  }
  return out;
}

std::string 提升率名称(int jade) {
  const auto& jades = 辟邪玉列表();
  if (jade < 0 || jade >= static_cast<int>(jades.size())) return {};
  const 辟邪玉& j = jades[jade];
  std::string s = j.名称 + "+" + 整数(j.最大值);
  if (j.最大值 != 1) s += "%";
  return s;
}

自选页面 自选刷新(设置模型& m, const 角色属性& 初始属性, const 收集函数& collect) {
  auto 收集 = [&](角色属性& r, int x) { return collect ? collect(r, x) : 输入属性(m, r, x); };
  自选页面 out;
  const 装备目录& cat = *初始属性.装备库;
  out.装备 = 自选装备组合(m, *初始属性.job, cat);
  out.套装 = 自选套装列表(cat, out.装备);

  角色属性 A1 = 初始属性;
  out.提示 = 收集(A1, 1);
  out.提升率 = 辟邪玉提升率(A1, out.装备, out.套装);
  out.提升率文本.assign(out.提升率.size(), "");
  for (std::size_t i = 1; i < out.提升率.size(); ++i) out.提升率文本[i] = 提升率文本(out.提升率[i]);
  out.提升率样式 = 提升率样式(out.提升率);

  out.A = 初始属性;
  auto more = 收集(out.A, 0);
  out.提示.insert(out.提示.end(), more.begin(), more.end());
  const 角色属性 C = 站街计算(out.A, out.装备, out.套装);
  角色属性 B = out.A;
  B.穿戴装备(out.装备, out.套装.data(), static_cast<int>(out.套装.size()));
  B.装备属性计算();
  B.其它属性计算();
  辟邪玉属性计算(m, B);
  out.总伤害值 = std::trunc(B.伤害计算(0));
  out.总伤害 = 伤害文本(out.总伤害值, m.显示选项);
  out.面板 = 结果面板计算(B, C, out.装备, out.套装);
  return out;
}

自选详情 自选详情准备(设置模型& m, const 角色属性& 初始属性, const 收集函数& collect) {
  自选详情 out;
  const 装备目录& cat = *初始属性.装备库;
  out.A = 初始属性;
  out.提示 = collect ? collect(out.A, 0) : 输入属性(m, out.A, 0);
  out.行.值 = 0;
  out.行.装备 = 自选装备组合(m, *初始属性.job, cat);
  const auto sets = 自选套装列表(cat, out.行.装备);
  out.行.套装数 = static_cast<std::uint8_t>(std::min<std::size_t>(sets.size(), 标签上限));
  std::copy_n(sets.begin(), out.行.套装数, out.行.套装.begin());
  out.行.百变怪 = 标记无;
  return out;
}

}  // namespace ostwyn::设置
