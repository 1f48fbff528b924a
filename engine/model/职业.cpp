// Deriving a job's implicit data once at load: name index, interned-name positions, resolved
// target lists, awakening positions and the talisman and rune choices.
#include "model/职业.h"

#include <algorithm>

#include "common/interning.h"
#include "common/logging.h"
#include "model/技能摘要.h"

namespace ostwyn {
namespace {

// Jobs whose awakening positions the walk gets wrong; -1 keeps the walk for that one.
struct 觉醒固定 {
  std::string_view 职业;
  int 一觉, 二觉, 三觉;
};
constexpr 觉醒固定 kAwakenings[] = {
    {"复仇者", 12, 19, 22},   {"归元街霸女", 15, 22, 27}, {"极诣阿修罗", 15, 26, 29},
    {"缔造者", 16, 16, 19},   {"战斗法师", 12, -1, -1},   {"永生者", 11, -1, -1},
    {"极诣剑魂", -1, 21, -1}, {"毒神绝", -1, 22, -1},     {"黑暗武士", 0, -1, -1},
};

// Rune rules: learned levels lo..hi, level 50 excluded unless said, and a name some jobs drop.
struct 符文规则 {
  int lo = 20, hi = 80;
  bool 排除50 = true;
  std::string_view 排除名称;
};
符文规则 符文规则之(std::string_view job) {
  if (job == "大将军" || job == "忍者" || job == "极诣弹药专家男" || job == "芙蕾雅")
    return {20, 80, true, "爆裂弹"};
  if (job == "战斗神思者") return {20, 75, true, {}};
  if (job == "缔造者") return {1, 75, false, {}};
  return {};
}

// The damage jobs whose level-100 skill deals damage.
constexpr std::string_view kDamagingThirdAwakening[] = {
    "垂迹驱魔师",   "复仇者",         "归元散打男",     "归元柔道家男", "归元气功师女",
    "归元气功师男", "归元街霸女",     "战斗垂迹圣骑士", "极诣剑影",     "极诣剑魂",
    "极诣契魔者",   "极诣弹药专家男", "极诣暗殿骑士",   "极诣机械师男", "极诣枪炮师男",
    "极诣流浪武士", "极诣漫游枪手男", "极诣狂战士",     "极诣阿修罗",   "极诣驭剑士",
    "极诣鬼泣",     "蓝拳圣使",
};

void 解析(目标列表& t, const std::unordered_map<std::string, int>& index) {
  // A one-name list "所有" or "无" is that form, not a list of names.
  if (t.kind == 目标列表::种类::名单 && t.名称.size() == 1) {
    if (t.名称[0] == "所有")
      t = 目标列表::所有();
    else if (t.名称[0] == "无")
      t = 目标列表::无();
  }
  t.位置.clear();
  t.未知名称.clear();
  if (t.kind != 目标列表::种类::名单) return;
  for (const auto& n : t.名称) {
    auto it = index.find(n);
    if (it == index.end()) {
      t.位置.push_back(-1);
      if (t.未知名称.empty()) t.未知名称 = n;
    } else {
      t.位置.push_back(static_cast<std::int16_t>(it->second));
    }
  }
}

bool 三觉有伤害职业(std::string_view 职业名称) {
  return std::find(std::begin(kDamagingThirdAwakening), std::end(kDamagingThirdAwakening),
                   职业名称) != std::end(kDamagingThirdAwakening);
}

}  // namespace

int 职业定义::查找(std::string_view name) const {
  auto it = 技能序号.find(std::string(name));
  return it == 技能序号.end() ? -1 : it->second;
}

void 职业定义::完成(const 完成选项& opt) {
  名号 = 职业名号(职业名称);
  const int n = static_cast<int>(技能列表.size());

  技能序号.clear();
  for (int p = 0; p < n; ++p) 技能序号[技能列表[p].名称] = p;  // a repeated name keeps the last

  名号位置.clear();
  for (int p = 0; p < n; ++p) {
    const int id = 技能名号(技能列表[p].名称);
    if (id >= static_cast<int>(名号位置.size())) 名号位置.resize(id + 1, -1);
    名号位置[id] = static_cast<std::int16_t>(p);
  }

  for (auto& d : 技能列表) {
    for (auto& t : d.关联技能) 解析(t, 技能序号);
    for (auto& t : d.冷却关联技能) 解析(t, 技能序号);
    for (int k = 0; k < 3; ++k) {
      if (!d.关联技能[k].未知名称.empty())
        OSTWYN_WARN("{}：技能 {} 的关联技能{} 含未知名称 {}", 职业名称, d.名称, k + 1,
                    d.关联技能[k].未知名称);
      if (!d.冷却关联技能[k].未知名称.empty())
        OSTWYN_WARN("{}：技能 {} 的冷却关联技能{} 含未知名称 {}", 职业名称, d.名称, k + 1,
                    d.冷却关联技能[k].未知名称);
    }
  }

  // Awakening positions: explicit table first, then the walk (last match wins) for the rest.
  int fixed[3] = {-1, -1, -1};
  for (const auto& a : kAwakenings)
    if (a.职业 == 职业名称) fixed[0] = a.一觉, fixed[1] = a.二觉, fixed[2] = a.三觉;
  const bool keep[3] = {opt.一觉固定, opt.二觉固定, opt.三觉固定};
  int* pos[3] = {&一觉序号, &二觉序号, &三觉序号};
  const int levels[3] = {50, 85, 100};
  for (int k = 0; k < 3; ++k) {
    if (keep[k]) continue;
    if (fixed[k] >= 0) {
      *pos[k] = fixed[k];
      continue;
    }
    *pos[k] = 0;
    for (int p = 0; p < n; ++p)
      if (技能列表[p].所在等级 == levels[k]) *pos[k] = p;
  }

  护石选项 = {"无"};
  for (const auto& d : 技能列表)
    if (d.是否有伤害 && d.是否有护石) 护石选项.push_back(d.名称);

  if (!opt.自定符文) {
    const 符文规则 rule = 符文规则之(职业名称);
    符文选项 = {"无"};
    for (const auto& d : 技能列表) {
      if (!d.是否有伤害 || d.所在等级 < rule.lo || d.所在等级 > rule.hi) continue;
      if (rule.排除50 && d.所在等级 == 50) continue;
      if (!rule.排除名称.empty() && d.名称 == rule.排除名称) continue;
      符文选项.push_back(d.名称);
    }
  }

  if (三觉有伤害职业(职业名称)) 三觉有伤害 = true;

  // The learned-level order, from the levels as a record's summary holds them.
  等级序数 = 0;
  if (n <= static_cast<int>(等级序.size())) {
    std::array<std::uint8_t, 64> 等级{};
    for (int p = 0; p < n; ++p)
      等级[p] = static_cast<std::uint8_t>(std::clamp(技能列表[p].所在等级, 0, 255));
    等级序.fill(0);
    摘要::等级布局(等级.data(), n, 等级序.data(), 等级起点.data());
    等级序数 = n;
  }
}

}  // namespace ostwyn
