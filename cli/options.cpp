#include "options.h"

#include <algorithm>
#include <iostream>

#include "search/producer_consumer.h"
#include "settings/职业输入.h"

namespace ostwyn::cli {
namespace {

bool parse_int(const std::string& s, int lo, int hi, int& out) {
  if (s.empty() || s.size() > 6) return false;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v < lo || v > hi) return false;
  out = v;
  return true;
}

}  // namespace

int 用法错误(const std::string& what, const std::string& usage) {
  std::cerr << what << " (用法: ostwyn-cli " << usage << ")\n";
  return 2;
}

std::optional<选项> 解析选项(const std::vector<std::string>& args, const 选项表& table) {
  选项 o;
  auto allowed = [&](const std::string& a) {
    return std::find(table.允许.begin(), table.允许.end(), a) != table.允许.end();
  };
  auto fail = [&](const std::string& what) {
    用法错误(what, table.usage);
    return std::nullopt;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.starts_with("--") && !allowed(a)) return fail("无法识别的参数: " + a);
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    if (a == "--settings" || a == "--outfit" || a == "--town" || a == "--input") {
      auto v = value();
      if (!v) return fail(a + " 缺少参数");
      if (a == "--settings") o.settings = *v;
      if (a == "--outfit") o.outfit = *v;
      if (a == "--town") o.town = *v;
      if (a == "--input") o.inputs.push_back(*v);
    } else if (a == "--mode") {
      auto v = value();
      int m = 0;
      if (!v || !parse_int(*v, 0, 2, m)) return fail("--mode 须为 0、1 或 2");
      o.mode = m;
    } else if (a == "--processes") {
      auto v = value();
      int n = 0;
      const int most = std::max(1, 工作线程数);
      if (!v || !parse_int(*v, 1, most, n))
        return fail("--processes 须为 1 到 " + std::to_string(most) + " 之间的整数（本机 " +
                    std::to_string(most) + " 个逻辑处理器）");
      o.processes = n;
    } else if (a == "--mythic-ranking") {
      o.mythic = true;
    } else if (a == "--json") {
      o.json = true;
    } else if (a == "--write") {
      o.write = true;
    } else if (o.职业.empty() && !a.starts_with("--")) {
      o.职业 = a;
    } else {
      return fail("无法识别的参数: " + a);
    }
  }
  if (o.职业.empty()) return fail("缺少职业名称");
  return o;
}

bool 应用输入(const std::vector<std::string>& inputs, 设置::设置模型& m, const 职业定义& job) {
  for (const auto& a : inputs) {
    if (auto err = 设置::设置职业输入(m, job, a)) {
      std::cerr << "--input: " << *err << "\n";
      return false;
    }
  }
  return true;
}

}  // namespace ostwyn::cli
