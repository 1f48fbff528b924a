#include "catalogue/辟邪玉.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/rounding.h"
#include "model/角色属性.h"

namespace ostwyn {
namespace {

void 附加伤害增加增幅(角色属性& r, double v) { r.附加伤害 = 辟邪玉增幅(r.附加伤害, v); }
void 属性附加伤害增加增幅(角色属性& r, double v) { r.属性附加 = 辟邪玉增幅(r.属性附加, v); }
void 暴击伤害增加增幅(角色属性& r, double v) { r.暴击伤害 = 辟邪玉增幅(r.暴击伤害, v); }
// The game shows this stat in whole percent, and the boosted value is cut to hundredths.
void 伤害增加增幅(角色属性& r, double v) {
  r.伤害增加 = trunc0(辟邪玉增幅(r.伤害增加, v) * 100) / 100;
}
void 最终伤害增加增幅(角色属性& r, double v) { r.最终伤害 = 辟邪玉增幅(r.最终伤害, v); }
void 力量智力增加增幅(角色属性& r, double v) { r.百分比力智 = 辟邪玉增幅(r.百分比力智, v); }
void 物理魔法攻击力增加增幅(角色属性& r, double v) { r.百分比三攻 = 辟邪玉增幅(r.百分比三攻, v); }
void 所有属性强化增加(角色属性& r, double v) { r.百分比属强 += v / 100; }

template <int a, int b>
void 等级增加(角色属性& r, double v) {
  r.技能等级加成(false, a, b, v);
}

std::vector<辟邪玉> 建立() {
  return {
      {"无", 0, 0, 0.1, nullptr},
      {"附加伤害增加增幅", -5, 5, 0.1, 附加伤害增加增幅},
      {"属性附加伤害增加增幅", -5, 5, 0.1, 属性附加伤害增加增幅},
      {"技能伤害增加增幅", -3, 3, 0.1, nullptr},
      {"暴击伤害增加增幅", -5, 5, 0.1, 暴击伤害增加增幅},
      {"伤害增加增幅", -5, 5, 0.1, 伤害增加增幅},
      {"最终伤害增加增幅", -5, 5, 0.1, 最终伤害增加增幅},
      {"力量智力增加增幅", -5, 5, 0.1, 力量智力增加增幅},
      {"物理魔法攻击力增加增幅", -5, 5, 0.1, 物理魔法攻击力增加增幅},
      {"所有属性强化增加", -5, 5, 0.1, 所有属性强化增加},
      {"10~15技能Lv增加", 1, 1, 1, 等级增加<10, 15>},
      {"20~25技能Lv增加", 1, 1, 1, 等级增加<20, 25>},
      {"30~35技能Lv增加", 1, 1, 1, 等级增加<30, 35>},
      {"40~45技能Lv增加", 1, 1, 1, 等级增加<40, 45>},
      {"55~60技能Lv增加", 1, 1, 1, 等级增加<55, 60>},
      {"65~70技能Lv增加", 1, 1, 1, 等级增加<65, 70>},
      {"75~80技能Lv增加", 1, 1, 1, 等级增加<75, 80>},
      {"1次觉醒技能Lv增加", 1, 1, 1, 等级增加<50, 50>},
      {"2次觉醒技能Lv增加", 1, 1, 1, 等级增加<85, 85>},
  };
}

std::vector<辟邪玉_buff> 建立_buff() {
  using K = 辟邪玉_buff::种类;
  std::vector<辟邪玉_buff> v = {
      {"无", 0, 0, 0.1, K::无},
      {"BUFF三攻增加", -5, 5, 1, K::三攻增加},
      {"BUFF三攻增加量增加", -5, 5, 0.1, K::三攻增加量},
      {"BUFF力智增加", -25, 25, 1, K::力智增加},
      {"BUFF力智增加量增加", -5, 5, 0.1, K::力智增加量},
      {"一觉力智增加", -100, 100, 5, K::一觉力智},
      {"一觉力智增加量增加", -5, 5, 0.1, K::一觉力智增加量},
  };
  // The nine level jades, as on the damage side.
  const struct { const char* n; int a, b; } lv[] = {
      {"10~15技能Lv增加", 10, 15}, {"20~25技能Lv增加", 20, 25}, {"30~35技能Lv增加", 30, 35},
      {"40~45技能Lv增加", 40, 45}, {"55~60技能Lv增加", 55, 60}, {"65~70技能Lv增加", 65, 70},
      {"75~80技能Lv增加", 75, 80}, {"1次觉醒技能Lv增加", 50, 50}, {"2次觉醒技能Lv增加", 85, 85},
  };
  for (const auto& l : lv) v.push_back({l.n, 1, 1, 1, K::等级, l.a, l.b});
  return v;
}

template <class T>
std::unordered_map<std::string, int> 索引(const std::vector<T>& list) {
  std::unordered_map<std::string, int> m;
  for (int i = 0; i < static_cast<int>(list.size()); ++i) m[list[i].名称] = i;
  return m;
}

long long 十分位(double x) { return std::llround(x * 10); }

}  // namespace

const std::vector<辟邪玉>& 辟邪玉列表() {
  static const std::vector<辟邪玉> list = 建立();
  return list;
}
const std::unordered_map<std::string, int>& 辟邪玉序号() {
  static const auto m = 索引(辟邪玉列表());
  return m;
}
const std::vector<辟邪玉_buff>& 辟邪玉列表_buff() {
  static const std::vector<辟邪玉_buff> list = 建立_buff();
  return list;
}
const std::unordered_map<std::string, int>& 辟邪玉序号_buff() {
  static const auto m = 索引(辟邪玉列表_buff());
  return m;
}

应用的辟邪玉 收集辟邪玉(const std::array<辟邪玉选择, 4>& rows, bool 辅助) {
  const int n = 辅助 ? static_cast<int>(辟邪玉列表_buff().size()) : static_cast<int>(辟邪玉列表().size());
  应用的辟邪玉 out;
  for (const auto& row : rows)
    if (row.当前值 != 0 && row.序号 > 0 && row.序号 < n) out.添加(row.序号, row.当前值);
  return out;
}

void 应用辟邪玉(角色属性& r, const 应用的辟邪玉& list) {
  const auto& all = 辟邪玉列表();
  for (const auto& e : list)
    if (auto f = all[e.序号].进图属性) f(r, e.当前值);
}

double 技能伤害辟邪玉加成(const std::array<辟邪玉选择, 4>& rows) {
  double sum = 0;
  for (const auto& row : rows)
    if (row.序号 == 技能伤害辟邪玉) sum += row.当前值 / 100;
  return sum;
}

namespace {
std::vector<std::string> 数值选项(double 最大值, double 最小值, double 间隔, bool 辅助) {
  std::vector<std::string> out;
  const long long hi = 十分位(最大值), lo = 十分位(最小值);
  const long long step = std::max(1LL, 十分位(间隔));
  const bool whole = 辅助 ? step >= 10 : step == 10;
  for (long long t = hi; t >= lo; t -= step) {
    if (whole) {
      out.push_back(std::to_string(t / 10));
    } else {
      const long long a = t < 0 ? -t : t;
      char buf[32];
      std::snprintf(buf, sizeof buf, "%s%lld.%lld%%", t < 0 ? "-" : "", a / 10, a % 10);
      out.emplace_back(buf);
    }
  }
  return out;
}
}  // namespace

std::vector<std::string> 辟邪玉数值选项(const 辟邪玉& j, bool 辅助) {
  return 数值选项(j.最大值, j.最小值, j.间隔, 辅助);
}
std::vector<std::string> 辟邪玉数值选项(const 辟邪玉_buff& j) {
  return 数值选项(j.最大值, j.最小值, j.间隔, true);
}

double 辟邪玉数值(std::string_view text) {
  std::string s(text);
  if (!s.empty() && s.back() == '%') s.pop_back();
  if (s.empty()) return 0;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() ? v : 0;
}

}  // namespace ostwyn
