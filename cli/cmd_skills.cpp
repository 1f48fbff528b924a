// ostwyn-cli skills <职业名称> [--json]: a job's skill table as loaded.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "buff/职业.h"
#include "buff_commands.h"
#include "command.h"
#include "jobs/职业库.h"
#include "model/职业.h"
#include "model/角色属性.h"

namespace ostwyn::cli {
namespace {

// Terminal columns of a UTF-8 text: CJK and full-width characters take two.
int 显示宽度(const std::string& s) {
  int w = 0;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    w += len >= 3 ? 2 : 1;
    i += len;
  }
  return w;
}
std::string 左齐(const std::string& s, int width) {
  return s + std::string(std::max(1, width - 显示宽度(s)), ' ');
}
std::string 右齐(const std::string& s, int width) {
  return std::string(std::max(1, width - 显示宽度(s)), ' ') + s;
}

struct 行 {
  const 技能定义* d;
  double 百分比, CD;
};

// Percentage and cooldown of every skill at its base level, TP 0, the job's first weapon type.
std::vector<行> 技能表(const 职业定义& job) {
  std::vector<行> rows;
  for (int p = 0; p < static_cast<int>(job.技能列表.size()); ++p) {
    const 技能定义& d = job.技能列表[p];
    double pct = 0, cd = 0;
    if (d.是否主动 || d.是否有伤害) {
      角色属性 r = job.新记录();
      r.武器类型 = job.武器选项序号.empty() ? -1 : static_cast<std::int16_t>(job.武器选项序号[0]);
      r.技能栏[p].等级 = static_cast<std::int16_t>(d.基础等级);
      r.技能栏[p].TP等级 = 0;
      pct = r.等效百分比(p);
      cd = r.等效CD(p);
    }
    rows.push_back({&d, pct, cd});
  }
  return rows;
}

int run(const std::vector<std::string>& args) {
  std::string name;
  bool json = false;
  for (const auto& a : args) {
    if (a == "--json")
      json = true;
    else if (name.empty() && !a.starts_with("--"))
      name = a;
    else {
      std::cerr << "用法: ostwyn-cli skills <职业名称> [--json]\n";
      return 2;
    }
  }
  if (name.empty()) {
    std::cerr << "用法: ostwyn-cli skills <职业名称> [--json]\n";
    return 2;
  }
  if (buff::查找职业(name)) return 辅助技能(name, json);
  const 职业定义* job = 查找职业(name);
  if (!job) {
    std::cerr << "未知职业: " << name << "\n";
    return 2;
  }
  std::vector<行> rows;
  try {
    rows = 技能表(*job);
  } catch (const std::exception& e) {
    std::cerr << "技能表计算失败: " << e.what() << "\n";
    return 1;
  }
  if (json) {
    nlohmann::ordered_json out;
    out["职业名称"] = job->职业名称;
    out["武器选项"] = job->武器选项;
    out["伤害类型选择"] = job->伤害类型选择;
    out["防具类型"] = job->防具类型;
    out["防具精通属性"] = job->防具精通属性;
    out["主BUFF"] = job->主BUFF;
    out["基础力量"] = job->基础力量;
    out["基础智力"] = job->基础智力;
    out["远古记忆"] = job->远古记忆 != -1;
    out["刀魂之卡赞"] = job->刀魂之卡赞 != -1;
    out["三觉有伤害"] = job->三觉有伤害;
    auto& inputs = out["职业输入"] = nlohmann::ordered_json::array();
    for (const auto& in : job->窗口输入列表) {
      nlohmann::ordered_json e{{"名称", in.名称}};
      switch (in.kind) {
        case 窗口输入::种类::列表:
          e["类型"] = "列表";
          e["选项"] = in.选项;
          e["默认"] = in.选项[in.初始];
          break;
        case 窗口输入::种类::复选框:
          e["类型"] = "复选框";
          e["默认"] = in.初始 != 0 ? "1" : "0";
          break;
        case 窗口输入::种类::行编辑:
          e["类型"] = "行编辑";
          e["默认"] = in.初始文本;
          break;
      }
      inputs.push_back(std::move(e));
    }
    out["一觉序号"] = job->一觉序号;
    out["二觉序号"] = job->二觉序号;
    out["三觉序号"] = job->三觉序号;
    out["护石选项"] = job->护石选项;
    out["符文选项"] = job->符文选项;
    auto& list = out["技能"] = nlohmann::ordered_json::array();
    for (const auto& r : rows) {
      nlohmann::ordered_json e{{"名称", r.d->名称},
                               {"所在等级", r.d->所在等级},
                               {"等级上限", r.d->等级上限},
                               {"基础等级", r.d->基础等级}};
      // Level-table skills: the learning rule their base level came from.
      if (!r.d->表.empty()) {
        e["学习间隔"] = r.d->学习间隔;
        e["等级精通"] = r.d->等级精通;
      }
      e["是否有伤害"] = r.d->是否有伤害 ? 1 : 0;
      e["是否主动"] = r.d->是否主动 ? 1 : 0;
      e["TP上限"] = r.d->TP上限;
      e["等效百分比"] = r.百分比;
      e["等效CD"] = r.CD;
      list.push_back(std::move(e));
    }
    std::cout << out.dump(2) << "\n";
    return 0;
  }
  std::cout << job->职业名称 << "  一觉序号 " << job->一觉序号 << "  二觉序号 " << job->二觉序号
            << "  三觉序号 " << job->三觉序号 << "\n";
  std::cout << 左齐("#", 4) << 左齐("名称", 18) << 右齐("所在等级", 9) << 右齐("等级上限", 9)
            << 右齐("基础等级", 9) << 右齐("伤害", 5) << 右齐("主动", 5) << 右齐("TP上限", 7)
            << 右齐("等效百分比", 12) << 右齐("等效CD", 8) << "\n";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& r = rows[i];
    char pct[32], cd[32];
    std::snprintf(pct, sizeof pct, "%.0f", r.百分比);
    std::snprintf(cd, sizeof cd, "%.1f", r.CD);
    std::cout << 左齐(std::to_string(i), 4) << 左齐(r.d->名称, 18)
              << 右齐(std::to_string(r.d->所在等级), 9) << 右齐(std::to_string(r.d->等级上限), 9)
              << 右齐(std::to_string(r.d->基础等级), 9) << 右齐(r.d->是否有伤害 ? "1" : "0", 5)
              << 右齐(r.d->是否主动 ? "1" : "0", 5) << 右齐(std::to_string(r.d->TP上限), 7)
              << 右齐(pct, 12) << 右齐(cd, 8) << "\n";
  }
  auto join = [](const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += (s.empty() ? "" : "、") + x;
    return s;
  };
  std::cout << "护石选项: " << join(job->护石选项) << "\n符文选项: " << join(job->符文选项) << "\n";
  return 0;
}

const Registrar reg{{"skills", "skills <职业名称> [--json]",
                     "列出职业的技能表(基础等级、TP 0、首个武器类型)", run}};

}  // namespace
}  // namespace ostwyn::cli
