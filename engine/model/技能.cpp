#include "model/技能.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "common/rounding.h"
#include "model/技能摘要.h"

namespace ostwyn {

int 基础等级之(int 所在等级, int 学习间隔, int 等级精通) {
  if (学习间隔 <= 0) return 0;
  const int learned = static_cast<int>((角色等级 - 所在等级) / static_cast<double>(学习间隔) + 1);
  return std::min(std::max(learned, 0), 等级精通);
}

技能定义 主动技能() { return 技能定义{}; }

技能定义 被动技能() {
  技能定义 d;
  d.是否主动 = false;
  d.是否有伤害 = false;
  d.关联技能[0] = 目标列表::所有();
  return d;
}

void 等级加成(const 技能定义& d, 技能状态& s, int x) {
  if (s.等级 == 0) return;
  s.等级 = static_cast<std::int16_t>(std::max(std::min(d.等级上限, s.等级 + x), 0));
}

double 共享等效百分比(const 技能定义& d, const 技能状态& s) { return 摘要::等效百分比值(d, s); }

double 共享等效CD(const 技能定义&, const 技能状态& s) { return 摘要::等效CD值(s); }

double 两位小数百分比(const 角色属性&, const 技能定义& d, const 技能状态& s, int) {
  return 摘要::两位小数百分比值(d, s);
}

namespace {
struct 钩子登记 {
  std::mutex m;
  std::vector<倍率钩子> 等级;
  std::vector<std::pair<数值钩子, const std::array<double, 武器类型数>*>> 武器;
  std::vector<数值钩子> 本表武器;
};
钩子登记& 登记表() {
  static 钩子登记 t;
  return t;
}
}  // namespace

void 登记等级钩子(倍率钩子 h) {
  auto& t = 登记表();
  std::lock_guard lock(t.m);
  if (std::find(t.等级.begin(), t.等级.end(), h) == t.等级.end()) t.等级.push_back(h);
}
bool 是等级钩子(倍率钩子 h) {
  auto& t = 登记表();
  std::lock_guard lock(t.m);
  return h && std::find(t.等级.begin(), t.等级.end(), h) != t.等级.end();
}
void 登记武器冷却(数值钩子 h, const std::array<double, 武器类型数>* table) {
  auto& t = 登记表();
  std::lock_guard lock(t.m);
  for (const auto& e : t.武器)
    if (e.first == h) return;
  t.武器.emplace_back(h, table);
}
const std::array<double, 武器类型数>* 武器冷却表(数值钩子 h) {
  auto& t = 登记表();
  std::lock_guard lock(t.m);
  for (const auto& e : t.武器)
    if (e.first == h) return e.second;
  return nullptr;
}
void 登记武器冷却(数值钩子 h) {
  auto& t = 登记表();
  std::lock_guard lock(t.m);
  if (std::find(t.本表武器.begin(), t.本表武器.end(), h) == t.本表武器.end())
    t.本表武器.push_back(h);
}
bool 是本表武器冷却(数值钩子 h) {
  auto& t = 登记表();
  std::lock_guard lock(t.m);
  return h && std::find(t.本表武器.begin(), t.本表武器.end(), h) != t.本表武器.end();
}

const std::array<const char*, 13> 符文效果选项 = {"无",
                                                  "攻击+5%,CD+3%",
                                                  "CD-4%",
                                                  "攻击+3%",
                                                  "攻击-3%,CD-6%",
                                                  "攻击+3%,CD+2%",
                                                  "CD-3%",
                                                  "攻击+2%",
                                                  "攻击-2%,CD-4%",
                                                  "攻击+2%,CD+1%",
                                                  "CD-2%",
                                                  "攻击+1%",
                                                  "攻击-1%,CD-3%"};

namespace {

struct 符文因子 {
  double 倍率 = 1.0;
  double CD = 1.0;
};

// The factors are read from the texts themselves, so the list above stays the one source.
符文因子 解析符文(const std::string& text) {
  符文因子 f;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    std::string piece = text.substr(start, end - start);
    const bool 攻击 = piece.find("攻击") != std::string::npos;
    const bool cd = piece.find("CD") != std::string::npos;
    for (const char* word : {"攻击", "CD", "%"}) {
      for (std::size_t p; (p = piece.find(word)) != std::string::npos;)
        piece.erase(p, std::char_traits<char>::length(word));
    }
    if (攻击 || cd) {
      const double n = std::strtol(piece.c_str(), nullptr, 10);
      if (攻击) f.倍率 *= 1 + n / 100;
      if (cd) f.CD *= 1 + n / 100;
    }
    start = end + 1;
  }
  return f;
}

const std::array<符文因子, 13>& 符文表() {
  static const std::array<符文因子, 13> table = [] {
    std::array<符文因子, 13> t{};
    for (std::size_t i = 1; i < t.size(); ++i) t[i] = 解析符文(符文效果选项[i]);
    return t;
  }();
  return table;
}

}  // namespace

void 应用符文效果(技能状态& s, int index) {
  if (index <= 0 || index >= static_cast<int>(符文效果选项.size())) return;
  const 符文因子& f = 符文表()[index];
  if (f.倍率 != 1.0) s.倍率 *= f.倍率;
  if (f.CD != 1.0) s.CD *= f.CD;
}

}  // namespace ostwyn
