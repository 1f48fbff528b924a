// The support window's settings model, item lists and settings files.
#include "settings/设置_buff.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "catalogue/buff/装备_buff.h"
#include "catalogue/宠物.h"
#include "catalogue/称号.h"
#include "catalogue/选项设置.h"
#include "model/装备函数.h"
#include "settings/设置字段.h"

namespace ostwyn::设置 {
namespace fs = std::filesystem;
using buff::职业定义;
using buff::装备目录_buff;

namespace {

std::vector<std::string> 数字项(int from, int to, const std::string& prefix = "") {
  std::vector<std::string> v;
  for (int i = from; i <= to; ++i) v.push_back(prefix + std::to_string(i));
  return v;
}

template <class List>
std::vector<std::string> 名称(const List& list) {
  std::vector<std::string> v;
  for (const auto& e : list) v.push_back(e.名称);
  return v;
}

}  // namespace

std::vector<std::string> 打造项_buff(const 职业定义& job, int i) {
  if (i >= 0 && i < 12) return {"强化", "增幅"};
  if (i >= 12 && i < 24) return 数字项(0, 20);
  if (i >= 24 && i < 36) return 数字项(0, 20, "改造+");
  if (i == 36) return 数字项(0, 8, "锻造+");
  if (i == 37) return job.系数类型选择;
  return {};
}
std::vector<std::string> 称号项_buff() { return 名称(称号列表_buff()); }
std::vector<std::string> 宠物项_buff() { return 名称(宠物列表_buff()); }
std::vector<std::string> 等级调整项_buff(const 职业定义& job, int k) {
  if (k < 0 || k >= static_cast<int>(job.技能列表.size())) return {};
  const auto& d = job.技能列表[k];
  const int low = (d.所在等级 == 50 || d.所在等级 == 85) ? 0 : -d.基础等级;
  return 数字项(low, d.等级上限 - d.基础等级);
}
std::vector<std::string> 次数项_buff() { return {"0", "1"}; }
std::vector<std::string> 护石项_buff() { return {buff::护石选项.begin(), buff::护石选项.end()}; }
std::vector<std::string> 辟邪玉项_buff() { return 名称(辟邪玉列表_buff()); }
std::vector<std::string> 辟邪玉数值项_buff(int jade) {
  const auto& list = 辟邪玉列表_buff();
  if (jade < 0 || jade >= static_cast<int>(list.size())) return {};
  return 辟邪玉数值选项(list[jade]);
}
std::vector<std::string> 复选框项_buff() { return 名称(选项设置列表_buff()); }
std::vector<std::string> 排行项(int c) {
  std::vector<std::string> v;
  if (c == 0)
    for (int x : {3000, 3500, 4000, 4500, 5000, 5500, 6000, 7000, 8000, 10000, 12000, 15000, 20000})
      v.push_back("C力智:" + std::to_string(x));
  if (c == 1) {
    for (int x = 2000; x <= 3900; x += 100) v.push_back("C三攻:" + std::to_string(x));
    for (int x = 4000; x <= 5000; x += 200) v.push_back("C三攻:" + std::to_string(x));
  }
  if (c == 2) v.assign(buff::排行类型列表.begin(), buff::排行类型列表.end());
  return v;
}
const std::array<const char*, 3>& 列名称1_buff() {
  static const std::array<const char*, 3> v{"智力", "体力", "精神"};
  return v;
}
const std::array<const char*, 7>& 列名称2_buff() {
  static const std::array<const char*, 7> v{"智力",   "体力",   "精神",    "徽章智",
                                            "徽章体", "徽章精", "技能等级"};
  return v;
}
const std::array<const char*, 17>& 行名称1_buff() {
  static const std::array<const char*, 17> v{
      "工会属性",        "训练官BUFF", "戒指",       "婚房",       "冒险团",      "晶体契约",
      "收集箱",          "勋章",       "名称装饰卡", "快捷栏纹章", "宠物装备-红", "  宠物装备-蓝  ",
      "  宠物装备-绿  ", "宠物附魔",   "皮肤",       "站街修正",   "进图修正"};
  return v;
}
const std::array<const char*, 17>& 行名称2_buff() {
  static const std::array<const char*, 17> v{
      "上衣", "下装", "头肩", "腰带",     "鞋",       "手镯", "项链",     "戒指", "左槽",
      "右槽", "耳环", "武器", "登记补正", "穿戴称号", "光环", "武器装扮", "时装"};
  return v;
}
std::vector<std::string> 修正列表名称_buff(const 职业定义& job) {
  const bool 智 =
      std::find(job.系数类型选择.begin(), job.系数类型选择.end(), "智力") != job.系数类型选择.end();
  if (智)
    return {"转职被动智力", "BUFF力智%", "BUFF三攻%", "转职被动等级",
            "一觉被动力智", "一觉力智%", "一觉力智"};
  return {"守护恩赐体精", "BUFF力智%", "BUFF三攻%", "守护恩赐等级",
          "信念光环体精", "一觉力智%", "一觉力智"};
}
std::vector<std::string> 技能设置项_buff(const 职业定义& job, int row) {
  std::vector<std::string> v{"无"};
  if (row == 2 || row == 3 || row == 4) {
    v.push_back("Lv1-30(主动)Lv+1");
    v.push_back("Lv1-50(主动)Lv+1");
    if (row == 2) v.push_back("Lv1-35(主动)Lv+1");
  }
  if (row == 8 || row == 9 || row == 16)
    for (const auto& d : job.技能列表) v.push_back(d.名称 + "Lv+1");
  if (row == 12)
    for (int n = 1; n <= 4; ++n) v.push_back("BUFFLv+" + std::to_string(n));
  if (row == 13) v.insert(v.end(), {"Lv1-50(主动)Lv+1", "一觉Lv+1", "一觉Lv+2"});
  if (row == 14)
    v.insert(v.end(),
             {"Lv1-30(所有)Lv+1", "Lv1-50(所有)Lv+1", "Lv1-20(所有)Lv+1", "Lv20-30(所有)Lv+1"});
  return v;
}
std::vector<std::string> 神话属性项_buff(const 装备目录_buff& cat, int combo) {
  const auto& mythics = cat.索引.神话位置;
  const int n = combo / 4, a = combo % 4;
  if (combo < 0 || n >= static_cast<int>(mythics.size())) return {};
  const auto& e = cat[mythics[n]];
  const std::string& label = e.属性描述[a];
  const auto [max, min, step] = e.属性范围[a];
  std::vector<std::string> out;
  if (label == "无" || step <= 0) return {"无"};
  const bool pct = step == 1 && label.find("Lv") == std::string::npos;
  for (int k = max; k >= min; --k)
    if (k == max || k % step == 0) out.push_back(label + std::to_string(k) + (pct ? "%" : ""));
  return out;
}
bool 可选择_buff(const 职业定义& job, const 装备目录_buff& cat, int item) {
  if (item < 0 || item >= static_cast<int>(cat.装备列表.size())) return false;
  const auto& e = cat[item];
  if (e.部位 != 11) return true;
  return std::find(job.武器选项.begin(), job.武器选项.end(), e.类型) != job.武器选项.end();
}

设置模型_buff 初始模型_buff(const 职业定义& job, const 装备目录_buff& cat) {
  设置模型_buff m;
  m.装备选择状态.assign(cat.装备列表.size(), 0);
  const int n = static_cast<int>(job.技能列表.size());
  m.等级调整.assign(n, 0);
  m.次数输入.assign(n, 0);
  for (int k = 0; k < n; ++k) {
    // The combo starts at its first item, which is the level's lowest adjustment.
    m.等级调整[k] = 0;
  }
  m.复选框列表.assign(复选框项_buff().size(), 0);
  if (!m.复选框列表.empty()) m.复选框列表[0] = 1;
  m.属性设置输入.assign(属性列数_buff, {});
  for (int c = 0; c < 9; ++c) m.属性设置输入[c].assign(属性行数, "");
  m.属性设置输入[9].assign(修正输入数_buff, "");
  return m;
}

void 批量打造_buff(设置模型_buff& m) {
  for (int s = 0; s < 12; ++s) {
    m.装备打造选项[s] = 1;
    m.装备打造选项[12 + s] = 10;
    m.装备打造选项[24 + s] = 5;
  }
  m.装备打造选项[36] = 8;
}

std::array<int, 3> 时装合计_buff(const std::array<int, 8>& pieces) {
  int 高级 = 0, 节日 = 0, 稀有 = 0, 神器 = 0;
  for (int k : pieces) {
    高级 += k == 0;
    节日 += k == 1;
    稀有 += k == 2;
    神器 += k == 3;
  }
  稀有 += 神器;
  int all = 0;
  if (高级 >= 3) all += 10;
  if (稀有 >= 3 && 神器 < 3) all += 40;
  if (神器 >= 3) all += 50;
  if (高级 >= 8) all += 10;
  if (节日 >= 8) all += 25;
  if (稀有 >= 8 && 神器 < 8) all += 40;
  if (神器 >= 8) all += 50;
  std::array<int, 3> t{all, all, all};  // 智力, 体力, 精神
  auto kind = [&](int c) { return std::clamp(pieces[c], 0, 3); };
  constexpr int head[4] = {45, 45, 55, 65}, belt[4] = {0, 0, 55, 65}, legs[4] = {0, 20, 0, 0};
  for (int c : {0, 1}) t[0] += head[kind(c)], t[2] += head[kind(c)];  // 头部, 帽子
  t[1] += belt[kind(5)];                                              // 腰带
  t[1] += head[kind(7)];                                              // 鞋
  for (int& v : t) v += legs[kind(6)];                                // 下装
  return t;
}

void 时装选项更新_buff(设置模型_buff& m, int c) {
  if (c == 8)
    for (int k = 0; k < 8; ++k) m.时装选项[k] = m.时装选项[8];
  std::array<int, 8> pieces{};
  for (int k = 0; k < 8; ++k) pieces[k] = m.时装选项[k];
  const auto t = 时装合计_buff(pieces);
  if (m.属性设置输入.size() < 6) return;
  for (int i = 0; i < 3; ++i) {
    auto& col = m.属性设置输入[3 + i];
    if (col.size() > 16) col[16] = std::to_string(t[i]);
  }
}

// ---- files ----

namespace {

std::vector<std::string> 时装项_buff(int c) {
  if (c == 8) return {"高级套装[8]", "节日套装[8]", "稀有套装[8]", "神器套装[8]"};
  return {"高级", "节日", "稀有", "神器"};
}

using M = 计算设置模型;
using B = 设置模型_buff;

// The damage window's files with the support window's differences; every other field reads
// the support window's list of its name.
const 文件集& 辅助文件表() {
  static const 文件集 s = [] {
    文件集 t = 伤害文件表();
    t.替换字段("equ3.ini", "显示选项", 勾选<&B::切装模式选项>("切装模式选项"))
        .替换字段("attr.ini", "属性设置输入", 属性列("属性设置输入", 属性列数_buff))
        .替换字段("attr.ini", "技能设置输入",
                  逗号序号<&M::技能设置输入>("技能设置输入", 项源::技能设置, 读法::宽松))
        .替换字段("equ.ini", "装备选择状态", 装备标记("装备选择状态", 读法::宽松))
        .替换字段("equ1.ini", "装备打造选项",
                  行组("装备打造选项", 打造选项数, {列之<&M::装备打造选项>(项源::打造)}))
        // No condition choices: written empty, never read.
        .替换文件({"equ2.ini", {}, 条件::总是, false})
        .去掉字段("skill1.ini", {"BUFF输入", "时间输入", "符文", "远古记忆", "刀魂之卡赞"})
        .替换字段("skill1.ini", "觉醒选择状态",
                  整数<&B::觉醒选择状态>("觉醒选择状态", 1, 2, "觉醒选择须为1或2", true,
                                         条件::有三觉选择))
        .替换字段(
            "skill2.ini", "技能",
            技能行("技能", {列之<&M::等级调整>(项源::等级调整), 列之<&M::次数输入>(项源::次数)}))
        .替换字段("skill3.ini", "辟邪玉",
                  行组("辟邪玉", 辟邪玉行数,
                       {列之<&M::辟邪玉选择>(项源::辟邪玉),
                        列之<&M::辟邪玉数值>(项源::辟邪玉数值).按前列取项()}))
        .去掉文件("equ5.ini");
    t.检查(typeid(B));
    return t;
  }();
  return s;
}

class 辅助窗口 final : public 窗口 {
 public:
  辅助窗口(const 职业定义& job, const 装备目录_buff& cat) : job_(job), cat_(cat) {}
  std::size_t 项数(项源 s, int i) const override { return 项(s, i).size(); }
  std::string 项文本(项源 s, int i, int k) const override { return 项(s, i).at(k); }
  bool 满足(条件 c) const override {
    return c == 条件::总是 || (c == 条件::有三觉选择 && job_.三觉序号 >= 0);
  }
  std::size_t 目录项数() const override { return cat_.装备列表.size(); }
  bool 可选择(int item) const override { return 可选择_buff(job_, cat_, item); }
  std::size_t 技能数() const override { return job_.技能列表.size(); }

 private:
  std::vector<std::string> 项(项源 s, int i) const {
    if (s == 项源::称号) return 称号项_buff();
    if (s == 项源::宠物) return 宠物项_buff();
    if (s == 项源::计算模式) return 计算模式项();
    if (s == 项源::时装) return 时装项_buff(i);
    if (s == 项源::技能设置) return 技能设置项_buff(job_, i);
    if (s == 项源::打造) return 打造项_buff(job_, i);
    if (s == 项源::护石) return 护石项_buff();
    if (s == 项源::等级调整) return 等级调整项_buff(job_, i);
    if (s == 项源::次数) return 次数项_buff();
    if (s == 项源::辟邪玉) return 辟邪玉项_buff();
    if (s == 项源::辟邪玉数值) return 辟邪玉数值项_buff(i);
    if (s == 项源::神话属性) return 神话属性项_buff(cat_, i);
    throw std::logic_error("辅助窗口没有这个列表");
  }
  const 职业定义& job_;
  const 装备目录_buff& cat_;
};

}  // namespace

载入报告 载入配置(设置模型_buff& m, const 职业定义& job, const 装备目录_buff& cat,
                  const fs::path& folder) {
  return 载入文件集(辅助文件表(), 辅助窗口(job, cat), m, folder);
}

std::vector<文件失败> 保存配置(const 设置模型_buff& m, const 职业定义& job,
                               const 装备目录_buff& cat, const fs::path& folder) {
  return 保存文件集(辅助文件表(), 辅助窗口(job, cat), m, folder);
}

载入报告 打开时载入(设置模型_buff& m, const 职业定义& job, const 装备目录_buff& cat,
                    const fs::path& job_dir) {
  fs::create_directories(job_dir / "set");
  return 载入配置(m, job, cat, 载入来源(job_dir));
}

}  // namespace ostwyn::设置
