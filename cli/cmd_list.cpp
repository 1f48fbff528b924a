// ostwyn-cli list [--json]: the job registry in order.
#include <iostream>
#include <nlohmann/json.hpp>

#include "buff/职业.h"
#include "command.h"
#include "jobs/registry.h"
#include "jobs/职业库.h"
#include "model/职业.h"

namespace ostwyn::cli {
namespace {

// A version opens when its module is built, damage or support.
bool 已实现(const 职业信息& e, const std::string& c) {
  return !e.占位() && (查找职业(c) != nullptr || buff::查找职业(c) != nullptr);
}

int run(const std::vector<std::string>& args) {
  bool json = false;
  for (const auto& a : args) {
    if (a == "--json") {
      json = true;
    } else {
      std::cerr << "ostwyn-cli list: 未知参数 \"" << a << "\" (用法: list [--json])\n";
      return 2;
    }
  }
  const auto& list = 角色列表();
  if (json) {
    nlohmann::json out = nlohmann::json::array();
    for (std::size_t i = 0; i < list.size(); ++i) {
      const 职业信息& e = list[i];
      nlohmann::json built = nlohmann::json::array();
      for (const auto& c : e.版本()) built.push_back(已实现(e, c));
      out.push_back({{"位置", i},
                     {"序号", e.序号},
                     {"显示名称", e.显示名称},
                     {"类名", e.版本()},
                     {"已实现", built}});
    }
    std::cout << out.dump(2) << "\n";
    return 0;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    const 职业信息& e = list[i];
    std::cout << i << "\t" << e.序号 << "\t" << (e.占位() ? "(空)" : e.显示名称);
    // A version whose module is not built yet is marked with "*".
    for (const auto& c : e.版本())
      std::cout << "\t" << c << (!e.占位() && !已实现(e, c) ? "*" : "");
    std::cout << "\n";
  }
  return 0;
}

const Registrar reg(
    {"list", "list [--json]",
     "列出职业注册表: 位置、序号、显示名称和各版本类名（* 为尚未实现）(--json 输出 JSON 数组)",
     run});

}  // namespace
}  // namespace ostwyn::cli
