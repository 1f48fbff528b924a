// ostwyn-cli calc <职业名称> [--settings DIR] [--mode 0|1|2] [--processes N] [--mythic-ranking]
// [--json]: the window's "开始计算" without the window. Ctrl-C stops the workers and prints the
// best rows found so far.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "catalogue/装备.h"
#include "command.h"
#include "common/format_time.h"
#include "search/计算.h"
#include "settings/输入收集.h"
#include "settings_common.h"

namespace ostwyn::cli {
namespace {

const char* const kUsage =
    "calc <职业名称> [--settings DIR] [--mode 0|1|2] [--processes N] [--mythic-ranking] [--json]";

std::atomic<bool> g_cancel{false};
extern "C" void on_sigint(int) { g_cancel.store(true); }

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

int usage_error(const std::string& what) {
  std::cerr << what << " (用法: ostwyn-cli " << kUsage << ")\n";
  return 2;
}

int run(const std::vector<std::string>& args) {
  std::string name;
  std::optional<std::string> dir;
  std::optional<int> mode, processes;
  bool mythic = false, json = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* opt) -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      (void)opt;
      return args[++i];
    };
    if (a == "--settings") {
      dir = value("--settings");
      if (!dir) return usage_error("--settings 缺少文件夹");
    } else if (a == "--mode") {
      auto v = value("--mode");
      int m = 0;
      if (!v || !parse_int(*v, 0, 2, m)) return usage_error("--mode 须为 0、1 或 2");
      mode = m;
    } else if (a == "--processes") {
      auto v = value("--processes");
      int n = 0;
      if (!v || !parse_int(*v, 1, 4096, n)) return usage_error("--processes 须为正整数");
      processes = n;
    } else if (a == "--mythic-ranking") {
      mythic = true;
    } else if (a == "--json") {
      json = true;
    } else if (name.empty() && !a.starts_with("--")) {
      name = a;
    } else {
      return usage_error("无法识别的参数: " + a);
    }
  }
  if (name.empty()) return usage_error("缺少职业名称");

  职业设置 s;
  if (!载入职业设置(name, dir, s)) return 2;
  if (mode) s.m.计算模式选择 = *mode;
  if (mythic) s.m.神话排名选项 = true;

  计算输入 in;
  in.角色属性A = 收集输入(s);
  in.应用的辟邪玉列表 = 设置::应用的辟邪玉列表(s.m);
  in.装备选择状态 = s.m.装备选择状态;
  in.拥有百变怪 = s.m.百变怪选项;
  in.mode_index = s.m.计算模式选择;
  in.进程数 = processes.value_or(0);
  in.神话排名 = s.m.神话排名选项;
  in.是输出职业 = !s.job->是否辅助;
  if (auto refusal = 计算检查(in)) {
    std::cerr << refusal->first << ": " << refusal->second << "\n";
    return 2;
  }

  g_cancel.store(false);
  auto previous = std::signal(SIGINT, on_sigint);
  std::mutex out_mutex;
  bool progress_shown = false;
  计算回调 cb;
  cb.进度 = [&](const 计算进度& p) {
    std::lock_guard<std::mutex> lock(out_mutex);
    std::fprintf(stderr, "\r%lld/%lld 候选  %.0f 组合/秒  剩余 %s   ",
                 static_cast<long long>(p.完成), static_cast<long long>(p.总数), p.速率,
                 format_time(p.剩余秒).c_str());
    std::fflush(stderr);
    progress_shown = true;
  };
  计算结果 res = 同步计算(std::move(in), cb, &g_cancel);
  std::signal(SIGINT, previous);
  if (progress_shown) std::fputc('\n', stderr);
  for (const auto& e : res.错误) std::cerr << "错误: " << e << "\n";
  if (res.failed_tasks > 0) std::cerr << "警告: " << res.failed_tasks << " 个任务失败\n";

  const 装备目录& cat = 目录();
  if (json) {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& row : res.排行数据) {
      const 行文本 t = 显示(row, cat);
      rows.push_back({{"value", t.值}, {"装备", t.装备}, {"套装", t.套装}, {"百变怪", t.百变怪}});
    }
    nlohmann::json out = {{"rows", rows},
                          {"candidates", res.candidates},
                          {"evaluated", res.evaluated},
                          {"seconds", res.seconds},
                          {"partial", res.partial},
                          {"failed_tasks", res.failed_tasks}};
    std::cout << out.dump(2) << "\n";
  } else {
    if (res.排行数据.empty()) std::cout << "无有效组合\n";
    int rank = 1;
    for (const auto& row : res.排行数据) {
      const 行文本 t = 显示(row, cat);
      std::cout << rank++ << ". " << static_cast<long long>(t.值) << "  ";
      for (std::size_t k = 0; k < t.装备.size(); ++k) std::cout << (k ? "," : "") << t.装备[k];
      std::cout << "  [";
      for (std::size_t k = 0; k < t.套装.size(); ++k) std::cout << (k ? "," : "") << t.套装[k];
      std::cout << "]  百变怪:" << t.百变怪 << "\n";
    }
    std::cout << "候选 " << res.candidates << "  评估 " << res.evaluated << "  用时 "
              << format_time(res.seconds) << (res.partial ? "  (已中断)" : "") << "\n";
  }
  if (res.partial) return 130;
  if (res.failed_tasks > 0 || !res.错误.empty()) return 3;
  return 0;
}

const Registrar reg({"calc", kUsage, "按设置文件计算并列出排行", run});

}  // namespace
}  // namespace ostwyn::cli
