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

#include "buff/职业.h"
#include "buff_commands.h"
#include "catalogue/装备.h"
#include "command.h"
#include "common/format_time.h"
#include "options.h"
#include "ranking_output.h"
#include "search/计算.h"
#include "settings/输入收集.h"
#include "settings_common.h"

namespace ostwyn::cli {
namespace {

const char* const kUsage =
    "calc <职业名称> [--settings DIR] [--mode 0|1|2] [--processes N] [--mythic-ranking] "
    "[--input 名称=值]... [--json]";

std::atomic<bool> g_cancel{false};
extern "C" void on_sigint(int) { g_cancel.store(true); }

int run(const std::vector<std::string>& args) {
  const auto o = 解析选项(
      args,
      {{"--settings", "--mode", "--processes", "--mythic-ranking", "--json", "--input"}, kUsage});
  if (!o) return 2;
  if (buff::查找职业(o->职业)) return 辅助计算(*o);
  const std::string& name = o->职业;
  const auto& dir = o->settings;
  const auto& mode = o->mode;
  const auto& processes = o->processes;
  const bool mythic = o->mythic, json = o->json;

  职业设置 s;
  if (!载入职业设置(name, dir, s)) return 2;
  if (!应用输入(o->inputs, s.m, *s.job)) return 2;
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
  return 输出排行(res, 目录(), json, false);
}

const Registrar reg({"calc", kUsage, "按设置文件计算并列出排行", run});

}  // namespace
}  // namespace ostwyn::cli
