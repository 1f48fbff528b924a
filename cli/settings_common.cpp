#include "settings_common.h"

#include <iostream>
#include <system_error>

#include "catalogue/装备.h"
#include "jobs/职业库.h"
#include "settings/设置文件.h"
#include "settings/输入收集.h"

namespace ostwyn::cli {
namespace fs = std::filesystem;

bool 载入职业设置(const std::string& name, const std::optional<std::string>& dir, 职业设置& out) {
  out.job = 查找职业(name);
  if (out.job == nullptr) {
    std::cerr << "未知职业: " << name << "\n";
    return false;
  }
  if (dir) {
    out.folder = *dir;
  } else {
    out.folder = 设置::载入来源(设置::职业目录(".", name));
  }
  std::error_code ec;
  if (!fs::is_directory(out.folder, ec)) {
    std::cerr << "无法读取设置文件夹: " << out.folder.string() << "\n";
    return false;
  }
  // Probing one entry tells an unreadable folder from an empty one.
  fs::directory_iterator probe(out.folder, ec);
  if (ec) {
    std::cerr << "无法读取设置文件夹: " << out.folder.string() << " (" << ec.message() << ")\n";
    return false;
  }
  const 装备目录& cat = 目录();
  out.m = 设置::初始模型(*out.job, cat);
  const auto rep = 设置::载入配置(out.m, *out.job, cat, out.folder);
  for (const auto& [title, text] : rep.消息) std::cerr << title << ": " << text << "\n";
  return true;
}

角色属性 收集输入(职业设置& s) {
  角色属性 r = s.job->新记录();
  for (const auto& [title, text] : 设置::输入属性(s.m, r, 0))
    std::cerr << title << ": " << text << "\n";
  return r;
}

}  // namespace ostwyn::cli
