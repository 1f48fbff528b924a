// The support window's settings model, item lists and settings files.
#include "settings/设置_buff.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "catalogue/buff/装备_buff.h"
#include "catalogue/宠物.h"
#include "catalogue/称号.h"
#include "catalogue/选项设置.h"
#include "common/logging.h"
#include "model/装备函数.h"
#include "settings/行读取.h"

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

const std::array<const char*, 9> 文件_buff = {"equ3.ini",   "attr.ini",   "equ.ini",
                                              "equ1.ini",   "equ2.ini",   "skill1.ini",
                                              "skill2.ini", "skill3.ini", "equ4.ini"};

std::vector<std::string> 时装项_buff(int c) {
  if (c == 8) return {"高级套装[8]", "节日套装[8]", "稀有套装[8]", "神器套装[8]"};
  return {"高级", "节日", "稀有", "神器"};
}

void 载入一(const std::string& file, 设置模型_buff& m, const 职业定义& job,
            const 装备目录_buff& cat, 行读取& r) {
  if (file == "equ3.ini") {
    m.称号 = r.序号(称号项_buff().size());
    m.宠物 = r.序号(宠物项_buff().size());
    m.计算模式选择 = r.序号(3);
    if (r.整数() != 0) m.百变怪选项 = true;  // a check-box line only ever ticks
    if (r.整数() != 0) m.神话排名选项 = true;
    if (r.整数() != 0) m.切装模式选项 = true;
    for (int c = 0; c < 时装选项数; ++c) m.时装选项[c] = r.序号(时装项_buff(c).size());
  } else if (file == "attr.ini") {
    for (int c = 0; c < 属性列数_buff; ++c) {
      const std::string line = r.文本();
      std::vector<std::string> fields;
      std::string cur;
      for (char ch : line) {
        if (ch == ',')
          fields.push_back(std::exchange(cur, {}));
        else
          cur += ch;
      }
      auto& col = m.属性设置输入[c];
      for (std::size_t j = 0; j < col.size() && j < fields.size(); ++j) col[j] = fields[j];
    }
    const std::string line = r.文本();
    std::stringstream ss(line);
    std::string f;
    for (int j = 0; j < 技能设置行数 && std::getline(ss, f, ','); ++j) {
      std::size_t used = 0;
      int v = 0;
      try {
        v = std::stoi(f, &used);
      } catch (const std::exception&) {
        throw 文件错误("第11行第" + std::to_string(j + 1) + "项不是整数");
      }
      if (v < 0 || v >= static_cast<int>(技能设置项_buff(job, j).size()))
        throw 文件错误("第11行第" + std::to_string(j + 1) + "项超出范围");
      m.技能设置输入[j] = v;
    }
  } else if (file == "equ.ini") {
    for (std::size_t i = 0; i < m.装备选择状态.size(); ++i)
      if (r.文本() == "1" && 可选择_buff(job, cat, static_cast<int>(i))) m.装备选择状态[i] = 1;
  } else if (file == "equ1.ini") {
    for (int i = 0; i < 打造选项数; ++i) m.装备打造选项[i] = r.序号(打造项_buff(job, i).size());
  } else if (file == "skill1.ini") {
    m.护石第一栏 = r.序号(护石项_buff().size());
    m.护石第二栏 = r.序号(护石项_buff().size());
    if (job.三觉序号 >= 0) {
      const long long c = r.整数();
      if (c != 1 && c != 2) throw 文件错误("第3行觉醒选择须为1或2");
      m.觉醒选择状态 = static_cast<int>(c);
    }
  } else if (file == "skill2.ini") {
    for (std::size_t k = 0; k < job.技能列表.size(); ++k) {
      m.等级调整[k] = r.序号(等级调整项_buff(job, static_cast<int>(k)).size());
      m.次数输入[k] = r.序号(2);
    }
  } else if (file == "skill3.ini") {
    for (int i = 0; i < 辟邪玉行数; ++i) {
      m.辟邪玉选择[i] = r.序号(辟邪玉项_buff().size());
      m.辟邪玉数值[i] = r.序号(辟邪玉数值项_buff(m.辟邪玉选择[i]).size());
    }
  } else if (file == "equ4.ini") {
    for (int c = 0; c < 神话选项数; ++c) m.神话属性选项[c] = r.序号(神话属性项_buff(cat, c).size());
  }
  // equ2.ini: the support window has no condition choices; the file is ignored.
}

std::string 保存一(const std::string& file, const 设置模型_buff& m, const 职业定义& job) {
  std::ostringstream o;
  auto 行 = [&](long long v) { o << v << '\n'; };
  if (file == "equ3.ini") {
    行(m.称号), 行(m.宠物), 行(m.计算模式选择);
    行(m.百变怪选项), 行(m.神话排名选项), 行(m.切装模式选项);
    for (int v : m.时装选项) 行(v);
  } else if (file == "attr.ini") {
    for (const auto& col : m.属性设置输入) {
      for (const auto& t : col) o << attr字段(t) << ',';
      o << '\n';
    }
    for (int v : m.技能设置输入) o << v << ',';
    o << '\n';
  } else if (file == "equ.ini") {
    for (auto f : m.装备选择状态) 行(f ? 1 : 0);
  } else if (file == "equ1.ini") {
    for (int v : m.装备打造选项) 行(v);
  } else if (file == "skill1.ini") {
    行(m.护石第一栏), 行(m.护石第二栏);
    if (job.三觉序号 >= 0) 行(m.觉醒选择状态);
  } else if (file == "skill2.ini") {
    for (std::size_t k = 0; k < job.技能列表.size(); ++k) 行(m.等级调整[k]), 行(m.次数输入[k]);
  } else if (file == "skill3.ini") {
    for (int i = 0; i < 辟邪玉行数; ++i) 行(m.辟邪玉选择[i]), 行(m.辟邪玉数值[i]);
  } else if (file == "equ4.ini") {
    for (int v : m.神话属性选项) 行(v);
  }
  return o.str();  // equ2.ini stays empty
}

}  // namespace

载入报告 载入配置(设置模型_buff& m, const 职业定义& job, const 装备目录_buff& cat,
                  const fs::path& folder) {
  载入报告 rep;
  for (const char* name : 文件_buff) {
    const std::string file = name;
    if (file == "equ2.ini") continue;
    try {
      if (file == "equ.ini") {
        m.装备选择状态.resize(cat.装备列表.size(), 0);
        for (std::size_t i = 0; i < m.装备选择状态.size(); ++i)
          if (可选择_buff(job, cat, static_cast<int>(i))) m.装备选择状态[i] = 0;
      }
      行读取 r(folder / file);
      载入一(file, m, job, cat, r);
    } catch (const std::exception& e) {
      rep.失败.push_back({file, e.what()});
      OSTWYN_WARN("载入配置 {}: {}", (folder / file).string(), e.what());
    }
  }
  return rep;
}

std::vector<文件失败> 保存配置(const 设置模型_buff& m, const 职业定义& job,
                               const 装备目录_buff& cat, const fs::path& folder) {
  (void)cat;
  std::vector<文件失败> failed;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string fn = it->path().filename().string();
    for (const char* name : 文件_buff)
      if (fn.rfind(std::string(name) + ".tmp", 0) == 0) {
        std::error_code rm;
        fs::remove(it->path(), rm);
        break;
      }
  }
  for (const char* name : 文件_buff) {
    try {
      安全写入(folder / name, 保存一(name, m, job));
    } catch (const std::exception& e) {
      failed.push_back({name, e.what()});
      OSTWYN_WARN("保存配置 {}: {}", (folder / name).string(), e.what());
    }
  }
  return failed;
}

载入报告 打开时载入(设置模型_buff& m, const 职业定义& job, const 装备目录_buff& cat,
                    const fs::path& job_dir) {
  fs::create_directories(job_dir / "set");
  return 载入配置(m, job, cat, 载入来源(job_dir));
}

}  // namespace ostwyn::设置
