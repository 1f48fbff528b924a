#pragma once
// The link buttons' addresses come from a small text file users may edit (ResourceFiles/links.txt).
// Because the file is outside input, an address is opened only when it is an http(s) address or an
// existing regular file that is not executable; anything else is refused.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace ostwyn {

// "按钮名 = 地址" lines; '#' starts a comment; a button may have several lines, kept in order.
// A missing file gives an empty map. Malformed lines are skipped with a WARNING record.
std::map<std::string, std::vector<std::string>> 读取链接配置(const std::filesystem::path& file);

struct 链接检查 {
  bool 可打开 = false;
  bool 是文件 = false;
  std::string 目标;  // the http(s) address, or the absolute path of the file
  std::string 原因;  // why it was refused
};

// Checks one address. Relative file paths are taken from base (the working directory).
链接检查 检查链接(const std::string& address, const std::filesystem::path& base);

}  // namespace ostwyn
