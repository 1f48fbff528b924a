#include "settings/输入收集.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "catalogue/装备.h"
#include "model/技能.h"
#include "model/职业.h"
#include "settings/职业输入.h"
#include "settings/选项应用.h"

namespace ostwyn::设置 {
namespace {

// A control without a current item (or one the model holds out of range) reads as its first.
int 当前(int& index, std::size_t count) {
  if (index < 0 || index >= static_cast<int>(count)) index = 0;
  return index;
}

int 技能位置(const 职业定义& job, const std::string& name) {
  auto it = job.技能序号.find(name);
  return it == job.技能序号.end() ? -1 : it->second;
}

// "攻击-3%" -> -3 after removing the key and "%".
int 符文数值(std::string part, const std::string& key) {
  auto pos = part.find(key);
  if (pos != std::string::npos) part.erase(pos, key.size());
  pos = part.find('%');
  if (pos != std::string::npos) part.erase(pos, 1);
  return std::stoi(part);
}

bool 是格式错误(const std::string& t) {
  double v;
  return !t.empty() && !解析实数(t, v);
}

}  // namespace

bool 解析实数(std::string_view text, double& out) {
  std::string s(text);
  std::size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  s = s.substr(b, e - b);
  if (s.empty()) return false;
  // Only decimal notation: strtod would also take hex floats, "nan" and "inf".
  bool digit = false;
  for (char c : s) {
    if (c >= '0' && c <= '9')
      digit = true;
    else if (c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E')
      return false;
  }
  if (!digit) return false;
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

void 技能加成判断(const std::string& text, const 设置模型& m, 角色属性& r) {
  struct 通用 {
    const char* text;
    bool 仅主动;
    int min, max;
  };
  static const 通用 table[] = {
      {"Lv1-30(主动)Lv+1", true, 1, 30},  {"Lv1-50(主动)Lv+1", true, 1, 50},
      {"Lv1-35(主动)Lv+1", true, 1, 35},  {"Lv1-30(所有)Lv+1", false, 1, 30},
      {"Lv1-20(所有)Lv+1", false, 1, 20}, {"Lv20-30(所有)Lv+1", false, 20, 30},
      {"Lv1-50(所有)Lv+1", false, 1, 50},
  };
  if (!m.特色选项) {
    for (const auto& g : table) {
      if (text == g.text) {
        r.技能等级加成(g.仅主动, g.min, g.max, 1);
        return;
      }
    }
  }
  const 职业定义& job = *r.job;
  for (int k = 0; k < static_cast<int>(job.技能列表.size()); ++k) {
    if (text == job.技能列表[k].名称 + "Lv+1") {
      等级加成(job.技能列表[k], r.技能栏[k], 1);
      return;
    }
  }
}

std::vector<消息> 基础属性(设置模型& m, 角色属性& r) {
  std::vector<消息> out;
  auto& cols = m.属性设置输入;
  if (cols.size() != 属性列数) cols.resize(属性列数);
  for (int c = 0; c < 16; ++c) cols[c].resize(属性行数);
  cols[16].resize(修正输入数);

  // 1. Validation of the two grids, cell by cell.
  for (int c = 0; c < 16; ++c) {
    for (int j = 0; j < 属性行数; ++j) {
      if (是格式错误(cols[c][j])) {
        out.emplace_back(
            "错误", std::string(行名称(c, j)) + "：" + 列名称(c) + "  输入格式错误，已重置为空");
        cols[c][j].clear();
      }
    }
  }
  auto 值 = [&](int c, int j, double& v) { return !cols[c][j].empty() && 解析实数(cols[c][j], v); };

  // 2. Corrections.
  std::array<double, 修正输入数> t{};
  for (int i = 0; i < 修正输入数; ++i) {
    std::string& cell = cols[16][i];
    if (cell.empty()) continue;
    double v = 0;
    if (!解析实数(cell, v)) {
      out.emplace_back("错误", std::string(修正列表名称()[i]) + " 输入格式错误，已重置为空");
      cell.clear();
      continue;
    }
    const double x = v / 100;
    if (x > 1 || x < -0.2) {
      out.emplace_back("错误",
                       std::string(修正列表名称()[i]) + " 输入数值超出[-20,100]，已重置为空");
      cell.clear();
      continue;
    }
    t[i] = x;
  }
  r.百分比力智 += t[0];
  r.百分比三攻 += t[1];
  r.伤害增加 += t[2];
  r.附加伤害 += t[3];
  r.属性附加 += t[4];
  r.暴击伤害 += t[5];
  r.最终伤害 += t[6];
  r.技能攻击力 *= 1 + t[7];

  // 3. Emblem columns of grid 2.
  for (int j = 0; j < 属性行数; ++j) {
    double v;
    if (值(13, j, v)) {
      r.力量 += v;
      r.智力 += v;
    }
    if (值(14, j, v)) {
      r.物理攻击力 += v;
      r.魔法攻击力 += v;
      r.独立攻击力 += v;
    }
  }

  // 4. Stat columns; four rows of grid 1 hold dungeon values.
  auto 进图行 = [](int c, int j) { return c < 7 && (j == 1 || j == 5 || j == 10 || j == 16); };
  for (int c : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12}) {
    const int kind = c < 7 ? c : c - 7;
    for (int j = 0; j < 属性行数; ++j) {
      double v;
      if (!值(c, j, v)) continue;
      const bool d = 进图行(c, j);
      switch (kind) {
        case 0:
          (d ? r.进图力量 : r.力量) += v;
          break;
        case 1:
          (d ? r.进图智力 : r.智力) += v;
          break;
        case 2:
          (d ? r.进图物理攻击力 : r.物理攻击力) += v;
          break;
        case 3:
          (d ? r.进图魔法攻击力 : r.魔法攻击力) += v;
          break;
        case 4:
          (d ? r.进图独立攻击力 : r.独立攻击力) += v;
          break;
        case 5:
          if (d)
            r.进图属强 += v;
          else
            r.所有属性强化(v);
          break;
      }
    }
  }

  // 5. 白字 and 终伤.
  for (int j = 0; j < 属性行数; ++j) {
    double v;
    if (值(6, j, v)) r.附加伤害 += v / 100;
    if (值(15, j, v)) r.最终伤害 += v / 100;
  }

  // 6. Skill bonuses.
  for (int j = 0; j < 技能设置行数; ++j) {
    const auto items = 技能设置项(*r.job, j);
    技能加成判断(items[当前(m.技能设置输入[j], items.size())], m, r);
  }
  return out;
}

std::array<辟邪玉选择, 4> 辟邪玉行(const 设置模型& m) {
  std::array<辟邪玉选择, 4> rows{};
  const auto& all = 辟邪玉列表();
  for (int i = 0; i < 辟邪玉行数; ++i) {
    const int j = m.辟邪玉选择[i];
    if (j < 0 || j >= static_cast<int>(all.size())) {
      rows[i] = {0, 0.0};
      continue;
    }
    const auto values = 辟邪玉数值选项(all[j]);
    const int v = m.辟邪玉数值[i];
    rows[i] = {j, v >= 0 && v < static_cast<int>(values.size()) ? 辟邪玉数值(values[v]) : 0.0};
  }
  return rows;
}

应用的辟邪玉 应用的辟邪玉列表(const 设置模型& m) { return 收集辟邪玉(辟邪玉行(m)); }

void 辟邪玉属性计算(const 设置模型& m, 角色属性& r) { 应用辟邪玉(r, 应用的辟邪玉列表(m)); }

std::vector<消息> 输入属性(设置模型& m, 角色属性& r, int x) {
  if (r.job == nullptr || r.装备库 == nullptr)
    throw std::invalid_argument("输入属性: 记录未绑定职业或目录");
  const 职业定义& job = *r.job;
  const int n = static_cast<int>(job.技能列表.size());
  std::vector<消息> out;

  // 1-2.
  if (job.远古记忆 != -1) r.远古记忆 = 当前(m.远古记忆, 远古记忆项().size());
  if (job.刀魂之卡赞 != -1) r.刀魂之卡赞 = 当前(m.刀魂之卡赞, 远古记忆项().size());
  if (m.特色选项) r.特色选项 = 1;

  // 3-4. Levels and TP. Texts are whole numbers, so the value is the first item plus the index.
  m.等级调整.resize(n, 0);
  m.TP输入.resize(n, -1);
  m.次数输入.resize(n, -1);
  m.宠物次数.resize(n, -1);
  for (int k = 0; k < n; ++k) {
    const 技能定义& d = job.技能列表[k];
    const auto lv = 等级调整项(job, k);
    r.技能栏[k].等级 =
        static_cast<std::int16_t>(d.基础等级 + std::stoi(lv[当前(m.等级调整[k], lv.size())]));
    const auto tp = TP项(job, k);
    if (!tp.empty()) r.技能栏[k].TP等级 = static_cast<std::int16_t>(当前(m.TP输入[k], tp.size()));
  }

  // 5.
  r.时间输入 = std::stoi(时间输入项()[当前(m.时间输入, 时间输入项().size())]);

  // 6. Cast counts; a typed count caps the pet count (the control is lowered).
  for (int k = 0; k < n; ++k) {
    技能状态& s = r.技能栏[k];
    if (!job.技能列表[k].是否有伤害) {
      s.次数输入 = 0;
      s.宠物次数 = 0;
      continue;
    }
    const int c = 当前(m.次数输入[k], 101);
    int& pet = m.宠物次数[k];
    当前(pet, 100);
    if (c != 0) {
      pet = std::min(pet, c - 1 + s.基础释放次数);
      s.次数输入 = static_cast<std::int16_t>(c - 1);
    } else {
      s.次数输入 = -1;
    }
    s.宠物次数 = static_cast<std::int16_t>(pet);
  }

  // 7. Option boxes, in box order.
  内部::应用选项(m.复选框列表, r);

  // 8-9. Mythic choices travel with the record.
  const int mythics = std::min<int>(神话数量, static_cast<int>(r.装备库->神话位置.size()));
  for (int i = 0; i < mythics; ++i)
    for (int a = 0; a < 4; ++a) {
      const int combo = 4 * i + a;
      r.神话选择[i][a] = static_cast<std::uint8_t>(
          当前(m.神话属性选项[combo], 神话属性项(*r.装备库, combo).size()));
    }
  r.攻击属性 = 当前(m.攻击属性选项, 攻击属性项().size());

  // 10. Title, its triggered effect, pet.
  内部::应用称号(当前(m.称号, 称号项().size()), r);
  内部::应用宠物(当前(m.宠物, 宠物项().size()), r);

  // 11. The skill-attack jade acts here, not per outfit.
  if (x == 0) r.技能攻击力倍率 += 技能伤害辟邪玉加成(辟邪玉行(m));

  // 12. Talismans.
  const auto& 护石 = job.护石选项;
  for (int* slot : {&m.护石第一栏, &m.护石第二栏}) {
    const std::string& name = 护石.empty() ? std::string("无") : 护石[当前(*slot, 护石.size())];
    if (name == "无") continue;
    const int p = 技能位置(job, name);
    if (p < 0) continue;
    if (job.技能列表[p].装备护石) job.技能列表[p].装备护石(r.技能栏[p]);
    (slot == &m.护石第一栏 ? r.护石第一栏 : r.护石第二栏) = p;
  }

  // 13. Runes; several on one skill compound.
  const auto effects = 符文效果项();
  for (int i = 0; i < 符文数; ++i) {
    if (job.符文选项.empty()) break;
    const std::string& target = job.符文选项[当前(m.符文[i], job.符文选项.size())];
    const std::string& effect = effects[当前(m.符文效果[i], effects.size())];
    if (target == "无" || effect == "无") continue;
    const int p = 技能位置(job, target);
    if (p < 0) continue;
    std::size_t start = 0;
    while (start <= effect.size()) {
      const std::size_t comma = effect.find(',', start);
      const std::string part =
          effect.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      if (part.find("攻击") != std::string::npos)
        r.技能栏[p].倍率 *= 1 + 符文数值(part, "攻击") / 100.0;
      if (part.find("CD") != std::string::npos) r.技能栏[p].CD *= 1 + 符文数值(part, "CD") / 100.0;
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }

  // 14. Crafting.
  for (int s = 0; s < 部位数; ++s) {
    r.是否增幅[s] = static_cast<std::uint8_t>(当前(m.装备打造选项[s], 2));
    r.强化等级[s] = static_cast<std::uint8_t>(当前(m.装备打造选项[12 + s], 21));
    r.改造等级[s] = static_cast<std::uint8_t>(当前(m.装备打造选项[24 + s], 21));
  }
  r.武器锻造等级 = 当前(m.装备打造选项[36], 9);
  if (!job.伤害类型选择.empty())
    r.伤害类型 = 解析伤害类型(job.伤害类型选择[当前(m.装备打造选项[37], job.伤害类型选择.size())]);

  // 15. Buff.
  double buff = 0;
  if (解析实数(m.BUFF输入, buff)) {
    r.主BUFF = buff / 100 + 1;
  } else {
    out.emplace_back("错误", "BUFF数值输入错误,已设置为默认数值");
    m.BUFF输入 = 默认BUFF文本(job);
  }

  // 16. Awakening: any stored value other than 1 or 2 links nothing.
  if (job.三觉序号 >= 0 && job.三觉序号 < n) {
    auto& link = r.技能栏[job.三觉序号].关联覆盖;
    if (m.觉醒选择状态 == 1)
      link = static_cast<std::int16_t>(job.一觉序号);
    else if (m.觉醒选择状态 == 2)
      link = static_cast<std::int16_t>(job.二觉序号);
  }

  // 17. Conditions.
  std::array<int, 条件选择数> c{};
  for (int i = 0; i < 条件选择数; ++i) c[i] = 当前(m.装备条件选择[i], 装备条件项(i).size());
  r.角色熟练度 = c[0];
  r.技能栏空位 = c[1];
  r.命运的抉择 = c[2];
  r.天命无常 = c[3];
  r.悲剧的残骸 = c[4];
  r.先知者的预言 = c[5];
  r.贫瘠沙漠的遗产 = c[6];
  r.幸运三角 = c[7];
  r.擎天战甲 = c[8];
  r.持续伤害计算比例 = c[9];
  r.军神的隐秘遗产 = c[10];
  r.太极天帝剑 = c[11];
  r.绿色生命的面容 = c[12];

  // 18. Fusion.
  const int f = c[13];
  if (f != 0) {
    r.最终伤害 += 0.05;
    r.百分比三攻 += 0.05;
    r.技能攻击力 *= 1.05;
  }
  switch (f) {
    case 1:
      r.暴击伤害 += 0.05;
      r.百分比力智 += 0.05;
      r.伤害增加 += 0.05;
      break;
    case 2:
      r.暴击伤害 += 0.03;
      r.百分比力智 += 0.03;
      r.伤害增加 += 0.02;
      r.技能冷却缩减(1, 45, 0.2);
      r.技能冷却缩减(60, 70, 0.2);
      r.技能冷却缩减(75, 80, 0.17);
      break;
    case 3:
      for (int rep = 0; rep < 3; ++rep) {
        r.技能倍率加成(50, 0.17);
        r.技能倍率加成(85, 0.17);
        r.技能倍率加成(100, 0.1);
      }
      break;
    case 4:
      r.暴击伤害 += 0.04;
      r.百分比力智 += 0.04;
      r.伤害增加 += 0.04;
      break;
    case 5:
      r.所有属性强化(45);
      break;
    case 6:
      r.所有属性强化(90);
      break;
    case 7:
      r.所有属性强化(135);
      break;
    default:
      break;
  }

  // 19.
  auto more = 基础属性(m, r);
  out.insert(out.end(), more.begin(), more.end());

  // The job's own inputs, after the shared collection.
  应用职业输入(m, job, r, out);
  if (job.应用附加数值) {
    m.职业数值.resize(职业数值数(job), 0);
    job.应用附加数值(r, m.职业数值);
  }
  return out;
}

角色属性 站街计算(const 角色属性& A, const std::array<std::int16_t, 部位数>& 装备,
                  const std::vector<std::int16_t>& 套装) {
  角色属性 c = A;
  c.穿戴装备(装备, 套装.data(), static_cast<int>(套装.size()));
  const 装备目录& cat = *c.装备库;
  for (int s = 0; s < 部位数; ++s) {
    if (装备[s] < 0) continue;
    const auto& e = cat[装备[s]];
    if (e.城镇属性) e.城镇属性(c, e);
  }
  for (auto k : 套装) {
    const auto& s = cat.套装列表[k];
    if (s.城镇属性) s.城镇属性(c, s);
  }
  c.装备基础();
  // A job whose skill grants element strength in town shows it there instead of running the
  // passive step.
  const auto& grants = c.job->技能属强列表;
  if (std::none_of(grants.begin(), grants.end(), [](const auto& g) { return g.站街; }))
    c.被动倍率计算();
  else
    技能属强加成(c, true);
  return c;
}

std::vector<std::string> 套装计数(const 装备目录& cat, const std::array<std::int16_t, 部位数>& 装备,
                                  bool 用所属套装2) {
  std::vector<std::string> names;
  std::vector<int> counts;
  for (auto p : 装备) {
    if (p < 0) continue;
    const auto& e = cat[p];
    std::string set = e.所属套装;
    if (set == "智慧产物" && 用所属套装2) set = e.所属套装2;
    if (set.empty() || set == "无" || set == "智慧产物") continue;
    auto it = std::find(names.begin(), names.end(), set);
    if (it == names.end()) {
      names.push_back(set);
      counts.push_back(1);
    } else {
      ++counts[it - names.begin()];
    }
  }
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < names.size(); ++i)
    for (int need : {2, 3, 5})
      if (counts[i] >= need) keys.push_back(names[i] + "[" + std::to_string(need) + "]");
  return keys;
}

std::vector<std::int16_t> 自选套装列表(const 装备目录& cat,
                                       const std::array<std::int16_t, 部位数>& 装备) {
  std::vector<std::int16_t> out;
  for (const auto& key : 套装计数(cat, 装备, true)) {
    auto it = cat.套装序号.find(key);
    if (it != cat.套装序号.end()) out.push_back(static_cast<std::int16_t>(it->second));
  }
  return out;
}

std::array<std::int16_t, 部位数> 自选装备组合(const 设置模型& m, const 职业定义& job,
                                              const 装备目录& cat) {
  std::array<std::int16_t, 部位数> out{};
  for (int s = 0; s < 部位数; ++s) {
    const auto items = 自选装备位置(job, cat, s);
    const int i = m.自选装备[s];
    out[s] = items.empty() ? -1
                           : static_cast<std::int16_t>(
                                 items[i >= 0 && i < static_cast<int>(items.size()) ? i : 0]);
  }
  return out;
}

}  // namespace ostwyn::设置
