// ostwyn-cli catalogue [--json]: the damage catalogue as loaded: items with their positions and
// base values, set bonuses, pets, titles, jades and option settings.
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "buff_commands.h"
#include "catalogue/宠物.h"
#include "catalogue/称号.h"
#include "catalogue/装备.h"
#include "catalogue/辟邪玉.h"
#include "catalogue/选项设置.h"
#include "command.h"
#include "model/装备函数.h"

namespace ostwyn::cli {
namespace {

const char* const kUsage = "catalogue [--buff] [--json]";

const char* 品质名(Quality q) { return 品质列表[static_cast<int>(q)]; }

// Armour values are per armour type; other slots have one value.
nlohmann::ordered_json 属性值(const 装备& e, bool 力量) {
  if (e.部位 > 4) return 力量 ? e.力量 : e.智力;
  nlohmann::ordered_json by = nlohmann::ordered_json::object();
  for (std::size_t t = 0; t < 防具类型列表.size(); ++t)
    by[防具类型列表[t]] = 力量 ? e.力量甲[t] : e.智力甲[t];
  return by;
}

int run(const std::vector<std::string>& args) {
  bool json = false, buff = false;
  for (const auto& a : args) {
    if (a == "--json") {
      json = true;
    } else if (a == "--buff") {
      buff = true;
    } else {
      std::cerr << "无法识别的参数: " << a << " (用法: ostwyn-cli " << kUsage << ")\n";
      return 2;
    }
  }
  if (buff) return 辅助目录(json);
  const 装备目录& cat = 目录();
  if (json) {
    nlohmann::ordered_json out;
    auto& items = out["装备"] = nlohmann::ordered_json::array();
    for (const 装备& e : cat.装备列表) {
      items.push_back({{"位置", e.位置},
                       {"名称", e.名称},
                       {"模式", e.模式},
                       {"所属套装", e.所属套装},
                       {"等级", e.等级},
                       {"品质", 品质名(e.品质)},
                       {"部位", 部位列表[e.部位]},
                       {"类型", e.类型},
                       {"力量", 属性值(e, true)},
                       {"智力", 属性值(e, false)},
                       {"物理攻击力", e.物理攻击力},
                       {"魔法攻击力", e.魔法攻击力},
                       {"独立攻击力", e.独立攻击力}});
    }
    auto& sets = out["套装"] = nlohmann::ordered_json::array();
    for (const 套装效果& s : cat.套装列表)
      sets.push_back({{"位置", s.位置}, {"名称", s.名称}, {"件数", s.件数}, {"类型", s.类型}});
    auto names = [](const auto& list) {
      nlohmann::ordered_json a = nlohmann::ordered_json::array();
      for (const auto& x : list) a.push_back(x.名称);
      return a;
    };
    out["宠物"] = names(宠物列表());
    out["称号"] = names(称号列表());
    auto& jades = out["辟邪玉"] = nlohmann::ordered_json::array();
    for (const 辟邪玉& j : 辟邪玉列表())
      jades.push_back(
          {{"名称", j.名称}, {"最小值", j.最小值}, {"最大值", j.最大值}, {"间隔", j.间隔}});
    out["选项设置"] = names(选项设置列表());
    std::cout << out.dump(2) << "\n";
    return 0;
  }
  std::cout << "装备 (" << cat.装备列表.size() << ")\n";
  for (const 装备& e : cat.装备列表) {
    std::cout << "  " << e.位置 << "  " << e.名称 << "  " << 部位列表[e.部位] << "  " << e.类型
              << "  " << 品质名(e.品质) << "  Lv" << e.等级 << "  " << e.所属套装
              << (e.模式 == 1 ? "  (仅自选)" : "") << "\n";
  }
  std::cout << "套装 (" << cat.套装列表.size() << ")\n";
  for (const 套装效果& s : cat.套装列表)
    std::cout << "  " << s.位置 << "  " << s.名称 << "[" << s.件数 << "]  "
              << (s.类型.empty() ? "-" : s.类型) << "\n";
  auto line = [](const char* title, const auto& list) {
    std::cout << title << " (" << list.size() << "):";
    for (const auto& x : list) std::cout << " " << x.名称;
    std::cout << "\n";
  };
  line("宠物", 宠物列表());
  line("称号", 称号列表());
  std::cout << "辟邪玉 (" << 辟邪玉列表().size() << ")\n";
  for (const 辟邪玉& j : 辟邪玉列表())
    std::cout << "  " << j.名称 << "  " << j.最小值 << " … " << j.最大值 << "  间隔 " << j.间隔
              << "\n";
  line("选项设置", 选项设置列表());
  return 0;
}

const Registrar reg(
    {"catalogue", kUsage,
     "列出装备目录: 装备、套装、宠物、称号、辟邪玉与选项设置 (--buff: 辅助职业的目录)", run});

}  // namespace
}  // namespace ostwyn::cli
