#include "settings/设置模型.h"

#include <algorithm>
#include <cstdio>

#include "catalogue/装备.h"
#include "model/技能.h"
#include "model/职业.h"

namespace ostwyn::设置 {
namespace {

std::vector<std::string> 数字项(int from, int to, const std::string& prefix = "") {
  std::vector<std::string> v;
  for (int i = from; i <= to; ++i) v.push_back(prefix + std::to_string(i));
  return v;
}

bool 有伤害(const 职业定义& job, int k) {
  return k >= 0 && k < static_cast<int>(job.技能列表.size()) && job.技能列表[k].是否有伤害;
}

bool 是武器类型(const 职业定义& job, const std::string& t) {
  return std::find(job.武器选项.begin(), job.武器选项.end(), t) != job.武器选项.end();
}

constexpr int 武器部位 = 11;

}  // namespace

std::vector<std::string> 装备条件项(int i) {
  switch (i) {
    case 0:
      return {"角色熟练度：英雄", "角色熟练度：传说"};
    case 1:
      return 数字项(0, 6, "技能栏空位：");
    case 2:
      return {"命运的抉择：数学期望", "命运的抉择：黄字+35%", "命运的抉择：爆伤+35%",
              "命运的抉择：白字+35%", "命运的抉择：终伤+35%", "命运的抉择：三攻+35%"};
    case 3: {
      std::vector<std::string> v{"骰子：数学期望"};
      for (int k = 1; k <= 6; ++k) v.push_back("骰子：" + std::to_string(k) + "点");
      return v;
    }
    case 4:
      return {"悲剧的残骸：数学期望", "悲剧的残骸：HP高于70%", "悲剧的残骸：HP70-30%",
              "悲剧的残骸：HP低于30%"};
    case 5:
      return {"先知者预言：数学期望", "先知者预言：属白+5%", "先知者预言：技攻+10%",
              "先知者预言：技攻+15%"};
    case 6:
      return {"贫瘠沙漠的遗产：无", "贫瘠沙漠的遗产：霸体", "贫瘠沙漠的遗产：无伤"};
    case 7:
      return {"幸运三角：数学期望", "幸运三角：7效果", "幸运三角：77效果", "幸运三角：777效果"};
    case 8:
      return {"擎天战甲：过充电状态", "擎天战甲：过负荷状态"};
    case 9: {
      std::vector<std::string> v;
      for (int p = 100; p >= 0; p -= 10) v.push_back("持续伤害适用：" + std::to_string(p) + "%");
      return v;
    }
    case 10:
      return {"军神的隐秘遗产：120%以上", "军神的隐秘遗产：120-100%", "军神的隐秘遗产：100-80%",
              "军神的隐秘遗产：80-60%",   "军神的隐秘遗产：60-40%",   "军神的隐秘遗产：40%以下"};
    case 11:
      return {"太极天帝剑：阳", "太极天帝剑：阴"};
    case 12:
      return {"绿色生命的面容：无", "绿色生命的面容：阴暗面"};
    case 13:
      return {"希洛克融合：无",           "希洛克：奈克斯(伤害增幅)", "希洛克：暗杀者(冷却缩减)",
              "希洛克：卢克西(觉醒增幅)", "希洛克：罗德斯(霸体抗性)", "希洛克：守门将(45属强)",
              "希洛克：守门将(90属强)",   "希洛克：守门将(135属强)"};
    default:
      return {};
  }
}

std::vector<std::string> 打造项(const 职业定义& job, int i) {
  if (i >= 0 && i < 12) return {"强化", "增幅"};
  if (i >= 12 && i < 24) return 数字项(0, 20);
  if (i >= 24 && i < 36) return 数字项(0, 20, "改造+");
  if (i == 36) return 数字项(0, 8, "锻造+");
  if (i == 37) return job.伤害类型选择;
  return {};
}

std::vector<std::string> 攻击属性项() {
  return {"攻击属性：最高", "攻击属性：火", "攻击属性：冰", "攻击属性：光", "攻击属性：暗"};
}

std::vector<std::string> 站街输入名称() { return {"站街力智", "站街三攻", "站街属强"}; }

std::vector<std::string> TP项(const 职业定义& job, int k) {
  if (!有伤害(job, k) || job.技能列表[k].TP上限 == 0) return {};
  return 数字项(0, job.技能列表[k].TP上限);
}

std::vector<std::string> 次数项(const 职业定义& job, int k) {
  if (!有伤害(job, k)) return {};
  std::vector<std::string> v{"/CD"};
  for (int n = 0; n <= 99; ++n) v.push_back(std::to_string(n));
  return v;
}

std::vector<std::string> 宠物次数项(const 职业定义& job, int k) {
  if (!有伤害(job, k)) return {};
  return 数字项(0, 99);
}

std::vector<std::string> 护石项(const 职业定义& job) { return job.护石选项; }
std::vector<std::string> 符文项(const 职业定义& job) { return job.符文选项; }

std::vector<std::string> 符文效果项() { return {符文效果选项.begin(), 符文效果选项.end()}; }

std::vector<std::string> 远古记忆项() { return 数字项(0, 11); }

std::vector<std::string> 时间输入项() { return {"1", "10", "15", "20", "25", "30", "60"}; }

std::string 默认BUFF文本(const 职业定义& job) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f", (job.主BUFF - 1.0) * 100.0);
  return buf;
}

const std::array<const char*, 7>& 列名称1() {
  static const std::array<const char*, 7> v{"力量", "智力", "物攻", "魔攻", "独立", "属强", "白字"};
  return v;
}
const std::array<const char*, 10>& 列名称2() {
  static const std::array<const char*, 10> v{"力量", "智力",   "物攻",   "魔攻", "独立",
                                             "属强", "徽力智", "徽三攻", "终伤", "技能"};
  return v;
}
const std::array<const char*, 17>& 行名称1() {
  static const std::array<const char*, 17> v{
      "工会属性",        "训练官BUFF",      "戒指",       "婚房",
      "冒险团",          "晶体契约",        "收集箱",     "勋章",
      "名称装饰卡",      "副武器/盾牌",     "快捷栏纹章", "  宠物装备-红  ",
      "  宠物装备-蓝  ", "  宠物装备-绿  ", "宠物附魔",   "站街修正",
      "进图修正"};
  return v;
}
const std::array<const char*, 17>& 行名称2() {
  static const std::array<const char*, 17> v{"上衣", "下装", "头肩",     "腰带", "鞋",   "手镯",
                                             "项链", "戒指", "左槽",     "右槽", "耳环", "武器",
                                             "称号", "光环", "武器装扮", "皮肤", "时装"};
  return v;
}
const std::array<const char*, 8>& 修正列表名称() {
  static const std::array<const char*, 8> v{"力智%", "三攻%", "黄字", "白字",
                                            "属白",  "爆伤",  "终伤", "技攻"};
  return v;
}
const char* 列名称(int column) {
  if (column >= 0 && column < 7) return 列名称1()[column];
  if (column >= 7 && column < 17) return 列名称2()[column - 7];
  return "";
}
const char* 行名称(int column, int row) {
  if (row < 0 || row >= 17) return "";
  return (column >= 7 && column <= 15) ? 行名称2()[row] : 行名称1()[row];
}

std::vector<std::string> 技能设置项(const 职业定义& job, int row) {
  std::vector<std::string> v{"无"};
  if (row == 2 || row == 3 || row == 4) {
    v.push_back("Lv1-30(主动)Lv+1");
    v.push_back("Lv1-50(主动)Lv+1");
    if (row == 2) v.push_back("Lv1-35(主动)Lv+1");
  } else if (row == 8 || row == 9 || row == 16) {
    for (const auto& d : job.技能列表) v.push_back(d.名称 + "Lv+1");
  } else if (row == 12) {
    v.push_back("Lv1-50(主动)Lv+1");
  } else if (row == 13) {
    v.insert(v.end(),
             {"Lv1-30(所有)Lv+1", "Lv1-50(所有)Lv+1", "Lv1-20(所有)Lv+1", "Lv20-30(所有)Lv+1"});
  }
  return v;
}

std::vector<std::string> 神话属性项(const 装备目录& cat, int combo) {
  const int n = combo / 4, a = combo % 4;
  if (combo < 0 || n >= static_cast<int>(cat.神话位置.size())) return {};
  const 装备& e = cat.装备列表[cat.神话位置[n]];
  const std::string& desc = e.属性描述[a];
  if (desc == "无") return {"无"};
  // 范围 is (highest, lowest, step): every multiple of the step, and the highest itself.
  const auto& [hi, lo, step] = e.属性范围[a];
  std::vector<std::string> v;
  for (int k = hi; k >= lo; --k)
    if (k == hi || (step != 0 && k % step == 0))
      v.push_back(desc + std::to_string(k) + (step == 1 ? "%" : ""));
  return v;
}

std::vector<int> 自选装备位置(const 职业定义& job, const 装备目录& cat, int slot) {
  std::vector<int> v;
  for (int i = 0; i < static_cast<int>(cat.装备列表.size()); ++i) {
    const 装备& e = cat.装备列表[i];
    if (e.部位 != slot) continue;
    if (slot == 武器部位 && !是武器类型(job, e.类型)) continue;
    v.push_back(i);
  }
  return v;
}

std::vector<std::string> 自选装备项(const 职业定义& job, const 装备目录& cat, int slot) {
  std::vector<std::string> v;
  for (int i : 自选装备位置(job, cat, slot)) v.push_back(cat.装备列表[i].名称);
  return v;
}

const std::array<const char*, 6>& 自选套装种类() {
  static const std::array<const char*, 6> v{"防具", "首饰", "特殊", "上链左", "镯下右", "环鞋指"};
  return v;
}

std::vector<std::string> 自选套装项(const 装备目录& cat, int kind) {
  std::vector<std::string> v;
  if (kind < 0 || kind >= 6) return v;
  for (const auto& s : cat.套装列表) {
    if (s.类型 != 自选套装种类()[kind]) continue;
    if (std::find(v.begin(), v.end(), s.名称) == v.end()) v.push_back(s.名称);
  }
  return v;
}

std::vector<std::string> 神话部位项() {
  return {"神话部位：无", "神话部位：上衣", "神话部位：手镯", "神话部位：耳环"};
}

bool 可选择(const 职业定义& job, const 装备目录& cat, int item) {
  if (item < 0 || item >= static_cast<int>(cat.装备列表.size())) return false;
  const 装备& e = cat.装备列表[item];
  if (e.模式 != 0) return false;
  return e.部位 != 武器部位 || 是武器类型(job, e.类型);
}

设置模型 初始模型(const 职业定义& job, const 装备目录& cat) {
  设置模型 m;
  初始共同字段(m, job, cat);
  const int n = static_cast<int>(job.技能列表.size());
  m.TP输入.assign(n, -1);
  m.次数输入.assign(n, -1);
  m.宠物次数.assign(n, -1);
  for (int k = 0; k < n; ++k) {
    if (!TP项(job, k).empty()) m.TP输入[k] = 0;
    if (有伤害(job, k)) m.次数输入[k] = m.宠物次数[k] = 0;
  }
  m.BUFF输入 = 默认BUFF文本(job);
  m.复选框列表.assign(复选框项().size(), 0);
  for (std::size_t c = 0; c < m.复选框列表.size() && c < 7; ++c) m.复选框列表[c] = 1;
  m.职业数值.assign(职业数值数(job), 0);
  m.属性设置输入.assign(属性列数, {});
  for (int c = 0; c < 16; ++c) m.属性设置输入[c].assign(属性行数, "");
  m.属性设置输入[16].assign(修正输入数, "");
  return m;
}

std::size_t 职业数值数(const 职业定义& job) {
  std::size_t n = 0;
  for (const auto& f : job.附加文件) n += static_cast<std::size_t>(std::max(f.行数, 0));
  return n;
}

}  // namespace ostwyn::设置
