// ostwyn-cli correct <职业名称> [--settings DIR] --town 力智,三攻,属强 [--write]: the one-click
// correction run headless on the settings' page-1 marks; prints the new row "站街修正" and the
// boxes on standard error. Exit status: 0 corrected (or nothing typed), 1 refused or not
// written, 2 bad arguments or settings, 3 an evaluation fault.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/装备.h"
#include "command.h"
#include "common/text.h"
#include "options.h"
#include "settings/一键修正.h"
#include "settings/设置文件.h"
#include "settings_common.h"

namespace ostwyn::cli {
namespace {
namespace fs = std::filesystem;

const char* const kUsage =
    "correct <职业名称> [--settings DIR] --town 力智,三攻,属强 [--input 名称=值]... [--write]";

int usage_error(const std::string& what) {
  std::cerr << what << " (用法: ostwyn-cli " << kUsage << ")\n";
  return 2;
}

void print_row(const std::array<std::string, 6>& row) {
  static const char* const names[6] = {"力量", "智力", "物攻", "魔攻", "独立", "属强"};
  std::cout << "站街修正:";
  for (int c = 0; c < 6; ++c) std::cout << " " << names[c] << "=" << row[c];
  std::cout << "\n";
}

int run(const std::vector<std::string>& args) {
  const auto o = 解析选项(args, {{"--settings", "--town", "--write", "--input"}, kUsage});
  if (!o) return 2;
  const std::string& name = o->职业;
  const auto& dir = o->settings;
  const auto& town = o->town;
  const bool write = o->write;
  if (!town) return usage_error("缺少 --town");
  const auto targets = 分割(*town);
  if (targets.size() != 3)
    return usage_error("--town 须为三个数值（力智,三攻,属强，可留空），实为 " +
                       std::to_string(targets.size()) + " 个");

  职业设置 s;
  if (!载入职业设置(name, dir, s)) return 2;
  // --input holds for this run only: what --write stores is the folder's own inputs.
  const auto 原输入 = std::make_pair(s.m.扩展, s.m.扩展文本);
  if (!应用输入(o->inputs, s.m, *s.job)) return 2;
  for (int i = 0; i < 3; ++i) s.m.一键站街设置输入[i] = targets[i];

  设置::修正结果 r;
  try {
    r = 设置::一键修正(s.m, s.job->新记录());
  } catch (const std::exception& e) {
    std::cerr << "计算错误: " << e.what() << "\n";
    return 3;
  }
  for (const auto& [title, text] : r.提示) std::cerr << title << ": " << text << "\n";
  print_row(r.修正行);
  if (!r.已写入) {
    if (r.提示.empty()) std::cerr << "未输入站街数值，未作修改\n";
    return r.提示.empty() ? 0 : 1;
  }
  if (!write) return 0;

  // As the window saves: into the folder given, else the job's "set" folder (never "reset").
  fs::path out = dir ? fs::path(*dir) : 设置::职业目录(".", name) / "set";
  std::error_code ec;
  fs::create_directories(out, ec);
  if (ec) {
    std::cerr << "无法创建设置文件夹: " << out.string() << " (" << ec.message() << ")\n";
    return 1;
  }
  s.m.扩展 = 原输入.first;
  s.m.扩展文本 = 原输入.second;
  const auto failed = 设置::保存配置(s.m, *s.job, 目录(), out);
  for (const auto& f : failed) std::cerr << "写入失败: " << f.文件 << " (" << f.原因 << ")\n";
  if (!failed.empty()) return 1;
  std::cerr << "已写入 " << out.string() << "\n";
  return 0;
}

const Registrar reg({"correct", kUsage, "按站街面板数值自动计算站街修正（一键修正面板细节）", run});

}  // namespace
}  // namespace ostwyn::cli
