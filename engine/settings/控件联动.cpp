#include "settings/控件联动.h"

#include <algorithm>

#include "catalogue/装备.h"
#include "model/职业.h"
#include "search/组合计数.h"

namespace ostwyn::设置 {
namespace {

constexpr int 武器部位 = 11;

bool 是武器类型(const std::vector<std::string>& types, const std::string& t) {
  return std::find(types.begin(), types.end(), t) != types.end();
}

int 安全(int index, std::size_t count) {
  return index >= 0 && index < static_cast<int>(count) ? index : 0;
}

}  // namespace

void 装备图标点击事件(计算设置模型& m, const 装备目录& cat, int item, int sign) {
  if (item < 0 || item >= static_cast<int>(cat.装备列表.size())) return;
  if (cat.装备列表[item].模式 != 0) return;
  m.装备选择状态.resize(cat.装备列表.size(), 0);
  auto& f = m.装备选择状态[item];
  if (sign == 10)
    f = f ? 0 : 1;
  else if (sign == 1)
    f = 1;
  else if (sign == 0)
    f = 0;
}

void 套装按钮点击事件(计算设置模型& m, const 职业定义& job, const 装备目录& cat,
                      const std::string& name) {
  套装按钮点击事件(m, job.武器选项, cat, name);
}

void 套装按钮点击事件(计算设置模型& m, const std::vector<std::string>& 武器选项,
                      const 装备目录& cat, const std::string& name) {
  m.装备选择状态.resize(cat.装备列表.size(), 0);
  std::vector<int> group;
  for (int i = 0; i < static_cast<int>(cat.装备列表.size()); ++i) {
    const 装备& e = cat.装备列表[i];
    const bool in =
        name == "无" ? 是武器类型(武器选项, e.类型) : (e.所属套装 == name && e.部位 != 武器部位);
    if (in) group.push_back(i);
  }
  const bool any =
      std::any_of(group.begin(), group.end(), [&](int i) { return m.装备选择状态[i] != 0; });
  for (int i : group) 装备图标点击事件(m, cat, i, any ? 0 : 1);
}

void 批量选择(计算设置模型& m, const 职业定义& job, const 装备目录& cat, int v) {
  批量选择(m, job.武器选项, cat, v);
}

void 批量选择(计算设置模型& m, const std::vector<std::string>& 武器选项, const 装备目录& cat,
              int v) {
  for (int i = 0; i < static_cast<int>(cat.装备列表.size()); ++i) {
    const 装备& e = cat.装备列表[i];
    if (e.部位 != 武器部位 || 是武器类型(武器选项, e.类型)) 装备图标点击事件(m, cat, i, v);
  }
}

void 批量打造(设置模型& m, const 职业定义& job) {
  for (int s : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10}) {
    m.装备打造选项[s] = 1;
    m.装备打造选项[12 + s] = 10;
  }
  m.装备打造选项[8] = 0;
  m.装备打造选项[20] = 12;
  const auto& types = job.伤害类型选择;
  const std::string type = types.empty() ? "" : types[安全(m.装备打造选项[37], types.size())];
  if (type.find("百分比") != std::string::npos) {
    m.装备打造选项[11] = 0;
    m.装备打造选项[23] = 12;
  } else if (type.find("固伤") != std::string::npos) {
    m.装备打造选项[11] = 1;
    m.装备打造选项[23] = 10;
  }
  for (int i = 24; i < 36; ++i) m.装备打造选项[i] = 5;
  m.装备打造选项[36] = 8;
}

std::array<std::string, 3> 计算模式文本(const 计算设置模型& m, const 装备目录& cat) {
  static const char* const names[3] = {"计算模式：极速模式  组合：", "计算模式：套装模式  组合：",
                                       "计算模式：单件模式  组合："};
  std::array<std::string, 3> out;
  for (int mode = 0; mode < 3; ++mode)
    out[mode] = names[mode] + 组合数量文本(组合数量(cat, m.装备选择状态, mode));
  return out;
}

int 进程数(const 计算设置模型& m, int 工作线程数) {
  const int n = 工作线程数 - m.线程数选择;
  return n >= 1 && n <= 工作线程数 ? n : 工作线程数;
}

void 强化觉醒选择(设置模型& m, int c) { m.觉醒选择状态 = c; }

void 辟邪玉数值选项更新(计算设置模型& m, int row, int jade) {
  if (row < 0 || row >= 辟邪玉行数) return;
  if (m.辟邪玉选择[row] != jade) m.辟邪玉数值[row] = 0;
  m.辟邪玉选择[row] = jade;
}

等级标注结果 等级调整标注(const 职业定义& job, const 设置模型& m, int k) {
  等级标注结果 out;
  const auto items = 等级调整项(job, k);
  int value = 1;  // a choice without a current item counts as 1
  if (k >= 0 && k < static_cast<int>(m.等级调整.size()) && m.等级调整[k] >= 0 &&
      m.等级调整[k] < static_cast<int>(items.size()))
    value = std::stoi(items[m.等级调整[k]]);
  if (value > 0)
    out.颜色 = 等级标注::红;
  else if (value < 0)
    out.颜色 = 等级标注::绿;
  if (value > 1)
    out.警告 = 提示消息{
        "警告",
        "技能等级调整指调整<font color='#FF0000'>学习等级</font>(非实际等级)<br>"
        "一般用于修正天空下装技能，一二觉时装切装<br>其余等级加成会自动计算，请勿手动调整"};
  return out;
}

std::optional<提示消息> 特色选项提醒(bool checked) {
  if (!checked) return std::nullopt;
  return 提示消息{
      "警告",
      "等级禁用将会影响<font color='#FF0000'>远古记忆、红阵</font>等级导致差值偏大。<br>"
      "如有需要请勾选奶和系统奶或将远古记忆、红阵设置为0再做对比。"};
}

时装属性 时装合计(const std::array<int, 8>& pieces) {
  int count[4] = {0, 0, 0, 0};
  for (int p : pieces)
    if (p >= 0 && p < 4) ++count[p];
  const int 高级 = count[0], 节日 = count[1], 神器 = count[3], 稀有 = count[2] + count[3];
  int both = 0;
  时装属性 t;
  if (高级 >= 3) both += 10;
  if (稀有 >= 3 && 神器 < 3) both += 40;
  if (神器 >= 3) both += 50;
  if (高级 >= 8) both += 10;
  if (节日 >= 8) both += 25;
  if (稀有 >= 8 && 神器 < 8) {
    both += 40;
    t.属强 += 6;
  }
  if (神器 >= 8) {
    both += 50;
    t.属强 += 10;
  }
  t.力量 = t.智力 = both;
  static const int 头[4] = {45, 45, 55, 65}, 腰[4] = {0, 0, 55, 65}, 衣[4] = {0, 6, 0, 0},
                   裤[4] = {0, 20, 0, 0};
  // Pieces: 头部, 帽子, 脸部, 胸部, 上衣, 腰带, 下装, 鞋.
  auto k = [&](int c) { return pieces[c] >= 0 && pieces[c] < 4 ? pieces[c] : 0; };
  t.智力 += 头[k(0)] + 头[k(1)];
  t.属强 += 衣[k(4)];
  t.力量 += 腰[k(5)];
  t.力量 += 裤[k(6)];
  t.智力 += 裤[k(6)];
  t.力量 += 头[k(7)];
  return t;
}

void 时装选项更新(设置模型& m, int c) {
  if (c == 8) {
    for (int p = 0; p < 8; ++p) {
      if (m.时装选项[p] == m.时装选项[8]) continue;
      m.时装选项[p] = m.时装选项[8];
      时装选项更新(m, p);
    }
    return;
  }
  if (c < 0 || c > 7) return;
  std::array<int, 8> pieces{};
  std::copy_n(m.时装选项.begin(), 8, pieces.begin());
  const 时装属性 t = 时装合计(pieces);
  if (m.属性设置输入.size() != 属性列数) return;
  auto row = [&](int column) -> std::string& {
    m.属性设置输入[column].resize(属性行数);
    return m.属性设置输入[column][16];
  };
  row(7) = std::to_string(t.力量);
  row(8) = std::to_string(t.智力);
  row(12) = std::to_string(t.属强);
}

void 自选套装更改(设置模型& m, const 职业定义& job, const 装备目录& cat, int kind) {
  const auto names = 自选套装项(cat, kind);
  if (names.empty()) return;
  const std::string& name = names[安全(m.自选套装[kind], names.size())];
  for (int s = 0; s < 11; ++s) {
    const auto items = 自选装备位置(job, cat, s);
    for (std::size_t k = 0; k < items.size(); ++k) {
      const 装备& e = cat[items[k]];
      if (e.所属套装2 == name ||
          (e.所属套装2.empty() && e.所属套装 == name && e.品质 != Quality::神话)) {
        m.自选装备[s] = static_cast<int>(k);
        break;
      }
    }
  }
}

void 神话部位更改(设置模型& m, const 职业定义& job, const 装备目录& cat) {
  static const int slots[4] = {-1, 0, 5, 8};
  const int chosen = slots[安全(m.神话部位选项, 4)];
  auto current = [&](int s, const std::vector<int>& items) -> const 装备& {
    return cat[items[安全(m.自选装备[s], items.size())]];
  };
  if (chosen >= 0) {
    const auto items = 自选装备位置(job, cat, chosen);
    if (!items.empty()) {
      const std::string set = current(chosen, items).所属套装;
      for (std::size_t k = 0; k < items.size(); ++k)
        if (cat[items[k]].品质 == Quality::神话 && cat[items[k]].所属套装 == set)
          m.自选装备[chosen] = static_cast<int>(k);
    }
  }
  for (int s : {0, 5, 8}) {
    if (s == chosen) continue;
    const auto items = 自选装备位置(job, cat, s);
    if (items.empty() || current(s, items).品质 != Quality::神话) continue;
    const std::string set = current(s, items).所属套装;
    for (std::size_t k = 0; k < items.size(); ++k)
      if (cat[items[k]].品质 == Quality::史诗 && cat[items[k]].所属套装 == set)
        m.自选装备[s] = static_cast<int>(k);
  }
}

载入报告 全局重置(设置模型& m, const 职业定义& job, const 装备目录& cat,
                  const std::filesystem::path& job_dir) {
  return 载入配置(m, job, cat, job_dir / "reset");
}

}  // namespace ostwyn::设置
