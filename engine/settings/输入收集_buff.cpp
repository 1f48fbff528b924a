// Input collection of the support window: the model's control values into a prepared buff
// record, with the boxes the window would show.
#include <cmath>
#include <cstdlib>

#include "catalogue/buff/装备_buff.h"
#include "catalogue/宠物.h"
#include "catalogue/称号.h"
#include "catalogue/辟邪玉.h"
#include "catalogue/选项设置.h"
#include "settings/设置_buff.h"
#include "settings/输入收集.h"

namespace ostwyn::设置 {
using buff::角色属性;

namespace {

// A whole number as typed: optional sign and digits, blanks around allowed.
bool 解析整数(const std::string& text, long long& out) {
  double v = 0;
  if (!解析实数(text, v) || v != std::trunc(v)) return false;
  if (text.find_first_of(".eE") != std::string::npos) return false;
  out = static_cast<long long>(v);
  return true;
}

bool 空白(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

// The number after the colon of a ranking choice ("C力智:5000").
int 冒号后(const std::string& text) {
  const auto k = text.find(':');
  return k == std::string::npos ? 0 : std::atoi(text.c_str() + k + 1);
}

template <class T>
int 夹(int i, const std::vector<T>& items) {
  return i >= 0 && i < static_cast<int>(items.size()) ? i : 0;
}

}  // namespace

void 技能加成判断(const std::string& t, 角色属性& r) {
  struct 区间 {
    const char* text;
    bool 主动;
    int a, b;
  };
  static const 区间 表[] = {{"Lv1-30(主动)Lv+1", true, 1, 30},   {"Lv1-50(主动)Lv+1", true, 1, 50},
                            {"Lv1-35(主动)Lv+1", true, 1, 35},   {"Lv1-30(所有)Lv+1", false, 1, 30},
                            {"Lv1-50(所有)Lv+1", false, 1, 50},  {"Lv1-20(所有)Lv+1", false, 1, 20},
                            {"Lv20-30(所有)Lv+1", false, 20, 30}};
  for (const auto& e : 表)
    if (t == e.text) return r.技能等级加成(e.主动, e.a, e.b, 1);
  if (t == "一觉Lv+1") return void(r.一觉Lv += 1);
  if (t == "一觉Lv+2") return void(r.一觉Lv += 2);
  for (int n = 1; n <= 4; ++n)
    if (t == "BUFFLv+" + std::to_string(n)) return void(r.BUFFLv += n);
  const std::string suffix = "Lv+1";
  if (t.size() > suffix.size() && t.compare(t.size() - suffix.size(), suffix.size(), suffix) == 0) {
    const int p = r.job->查找(t.substr(0, t.size() - suffix.size()));
    if (p >= 0) r.单技能等级加成(p, 1);
  }
}

std::vector<消息_buff> 基础属性(设置模型_buff& m, 角色属性& r) {
  std::vector<消息_buff> out;
  const auto& 行1 = 行名称1_buff();
  const auto& 行2 = 行名称2_buff();
  auto 列名 = [](int c) { return c < 3 ? 列名称1_buff()[c] : 列名称2_buff()[c - 3]; };
  // 1. Whole numbers in the nine grid columns.
  for (int c = 0; c < 9; ++c)
    for (int j = 0; j < 属性行数; ++j) {
      std::string& cell = m.属性设置输入[c][j];
      long long v = 0;
      if (空白(cell) || 解析整数(cell, v)) continue;
      out.push_back({"错误", std::string(c < 3 ? 行1[j] : 行2[j]) + "：" + 列名(c) +
                                 "  输入格式错误，已重置为空"});
      cell.clear();
    }
  // 2. Corrections.
  const auto names = 修正列表名称_buff(*r.job);
  double t[修正输入数_buff] = {};
  for (int j = 0; j < 修正输入数_buff; ++j) {
    std::string& cell = m.属性设置输入[9][j];
    if (空白(cell)) continue;
    if (j == 1 || j == 2 || j == 5) {
      double v = 0;
      if (!解析实数(cell, v)) {
        out.push_back({"错误", names[j] + " 输入格式错误，已重置为空"});
        cell.clear();
      } else if (v / 100 > 1 || v / 100 < -0.2) {
        out.push_back({"错误", names[j] + " 输入数值超出[-20,100]，已重置为空"});
        cell.clear();
      } else {
        t[j] = v / 100;
      }
    } else {
      long long v = 0;
      if (!解析整数(cell, v)) {
        out.push_back({"错误", names[j] + " 输入格式错误，已重置为空"});
        cell.clear();
      } else {
        t[j] = static_cast<double>(v);
      }
    }
  }
  // 3. Apply them to the family's fields.
  if (r.系数类型 == buff::系数::智力) {
    r.转职被动智力 += t[0];
    r.转职被动Lv += static_cast<int>(t[3]);
    r.一觉被动力智 += t[4];
  } else {
    r.守护恩赐体精 += t[0];
    r.守护恩赐Lv += static_cast<int>(t[3]);
    r.信念光环体精 += t[4];
  }
  r.BUFF力量per *= 1 + t[1];
  r.BUFF智力per *= 1 + t[1];
  r.BUFF物攻per *= 1 + t[2];
  r.BUFF魔攻per *= 1 + t[2];
  r.BUFF独立per *= 1 + t[2];
  r.一觉力智per *= 1 + t[5];
  r.一觉力智 += t[6];
  // 4. The grids.
  for (int c = 0; c < 9; ++c)
    for (int j = 0; j < 属性行数; ++j) {
      long long v = 0;
      const std::string& cell = m.属性设置输入[c][j];
      if (空白(cell) || !解析整数(cell, v)) continue;
      const int stat = c % 3;  // 智力, 体力, 精神
      if (c >= 3 && c <= 5 && j == 12) {
        r.BUFF适用面板 += static_cast<double>(v);
      } else if (c <= 2 && (j == 1 || j == 9 || j == 16)) {
        (stat == 0 ? r.进图智力 : stat == 1 ? r.进图体力 : r.进图精神) += static_cast<double>(v);
      } else {
        (stat == 0 ? r.智力 : stat == 1 ? r.体力 : r.精神) += static_cast<double>(v);
      }
    }
  // 5. Skill bonuses, 6. talismans.
  for (int j = 0; j < 技能设置行数; ++j) {
    const auto items = 技能设置项_buff(*r.job, j);
    技能加成判断(items[夹(m.技能设置输入[j], items)], r);
  }
  r.护石计算(r.护石第一栏);
  r.护石计算(r.护石第二栏);
  return out;
}

std::vector<消息_buff> 输入属性(设置模型_buff& m, 角色属性& r) {
  const buff::职业定义& job = *r.job;
  const int n = static_cast<int>(job.技能列表.size());
  // 1. Levels.
  for (int k = 0; k < n; ++k) {
    const auto items = 等级调整项_buff(job, k);
    m.等级调整[k] = 夹(m.等级调整[k], items);
    r.技能栏[k].等级 = static_cast<std::int16_t>(job.技能列表[k].基础等级 +
                                                 std::atoi(items[m.等级调整[k]].c_str()));
  }
  // 2. The reference dealer.
  for (int c = 0; c < 3; ++c) m.排行选项[c] = 夹(m.排行选项[c], 排行项(c));
  r.C力智 = 冒号后(排行项(0)[m.排行选项[0]]);
  r.C三攻 = 冒号后(排行项(1)[m.排行选项[1]]);
  r.排行类型 = static_cast<buff::排行>(m.排行选项[2]);
  // 3. Dual outfit outside the single-piece mode.
  if (m.切装模式选项 && m.计算模式选择 != 2) r.双装备模式 = true;
  // 4. Mythic choices travel with the record.
  const auto& mythics = r.装备库->索引.神话位置;
  for (int c = 0; c < 神话选项数 && c / 4 < static_cast<int>(mythics.size()); ++c) {
    const auto items = 神话属性项_buff(*r.装备库, c);
    m.神话属性选项[c] = 夹(m.神话属性选项[c], items);
    r.神话选择[c / 4][c % 4] = static_cast<std::uint8_t>(m.神话属性选项[c]);
  }
  // 5. Options, 6. title and pet.
  const auto& opts = 选项设置列表_buff();
  for (std::size_t i = 0; i < opts.size() && i < m.复选框列表.size(); ++i)
    if (m.复选框列表[i]) opts[i].适用效果(r);
  const auto& titles = 称号列表_buff();
  m.称号 = 夹(m.称号, titles);
  titles[m.称号].城镇属性(r);
  if (r.称号触发) titles[m.称号].触发属性(r);
  const auto& pets = 宠物列表_buff();
  m.宠物 = 夹(m.宠物, pets);
  pets[m.宠物].城镇属性(r);
  // 7. Talismans ("无" keeps the record's own).
  m.护石第一栏 = 夹(m.护石第一栏, 护石项_buff());
  m.护石第二栏 = 夹(m.护石第二栏, 护石项_buff());
  if (m.护石第一栏 != 0) r.护石第一栏 = static_cast<std::int8_t>(m.护石第一栏);
  if (m.护石第二栏 != 0) r.护石第二栏 = static_cast<std::int8_t>(m.护石第二栏);
  // The awakening selector of a job with a third awakening.
  if (job.三觉序号 >= 0) {
    m.觉醒选择状态 = m.觉醒选择状态 == 1 ? 1 : 2;
    r.觉醒选择状态 = static_cast<std::uint8_t>(m.觉醒选择状态);
  }
  // 8. Crafting.
  for (int i = 0; i < 打造选项数; ++i)
    m.装备打造选项[i] = 夹(m.装备打造选项[i], 打造项_buff(job, i));
  for (int s = 0; s < 12; ++s) {
    r.是否增幅[s] = static_cast<std::uint8_t>(m.装备打造选项[s]);
    r.强化等级[s] = static_cast<std::uint8_t>(m.装备打造选项[s + 12]);
    r.改造等级[s] = static_cast<std::uint8_t>(m.装备打造选项[s + 24]);
  }
  r.武器锻造等级 = m.装备打造选项[36];
  const auto types = 打造项_buff(job, 37);
  r.系数类型 = types.empty() ? buff::系数::无 : buff::解析系数(types[m.装备打造选项[37]]);
  // 9. Which skills take part.
  for (int k = 0; k < n; ++k) {
    m.次数输入[k] = m.次数输入[k] == 1 ? 1 : 0;
    r.技能栏[k].参与 = m.次数输入[k] == 1;
  }
  // 10. Page 3.
  return 基础属性(m, r);
}

应用的辟邪玉 应用的辟邪玉列表(const 设置模型_buff& m) {
  应用的辟邪玉 out;
  for (int i = 0; i < 辟邪玉行数; ++i) {
    const auto values = 辟邪玉数值项_buff(m.辟邪玉选择[i]);
    if (values.empty()) continue;
    const int k = m.辟邪玉数值[i] >= 0 && m.辟邪玉数值[i] < static_cast<int>(values.size())
                      ? m.辟邪玉数值[i]
                      : 0;
    const double v = 辟邪玉数值(values[k]);
    if (m.辟邪玉选择[i] > 0 && v != 0) out.添加(m.辟邪玉选择[i], v);
  }
  return out;
}

角色属性 站街计算(const 角色属性& A, const std::array<std::int16_t, 12>& 装备,
                  const std::vector<std::int16_t>& 套装) {
  角色属性 c = A;
  c.穿戴装备(装备, 套装.data(), static_cast<int>(套装.size()));
  c.站街装备计算();
  c.站街计算();
  return c;
}

}  // namespace ostwyn::设置
