#include "common/links.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "common/logging.h"

namespace ostwyn {
namespace {

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

std::string lower_prefix(const std::string& s, std::size_t n) {
  std::string p = s.substr(0, std::min(n, s.size()));
  std::transform(p.begin(), p.end(), p.begin(), [](unsigned char c) { return std::tolower(c); });
  return p;
}

bool has_control_or_space(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

bool percent_decode(const std::string& in, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '%') {
      out += in[i];
      continue;
    }
    if (i + 2 >= in.size() || !std::isxdigit(static_cast<unsigned char>(in[i + 1])) ||
        !std::isxdigit(static_cast<unsigned char>(in[i + 2]))) {
      return false;
    }
    out += static_cast<char>(std::stoi(in.substr(i + 1, 2), nullptr, 16));
    i += 2;
  }
  return out.find('\0') == std::string::npos;
}

链接检查 refuse(std::string why) {
  链接检查 r;
  r.原因 = std::move(why);
  return r;
}

链接检查 check_file(const std::filesystem::path& p) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path real = fs::canonical(p, ec);  // follows links: the file checked is the one opened
  if (ec) return refuse("文件不存在");
  const fs::file_status st = fs::status(real, ec);
  if (ec || !fs::is_regular_file(st)) return refuse("不是普通文件");
  const auto exec = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  if ((st.permissions() & exec) != fs::perms::none) return refuse("可执行文件");
  // A desktop entry is a launcher even without its executable bit.
  if (real.extension() == ".desktop") return refuse("启动器文件");
  链接检查 r;
  r.可打开 = true;
  r.是文件 = true;
  r.目标 = real.string();
  return r;
}

}  // namespace

std::map<std::string, std::vector<std::string>> 读取链接配置(const std::filesystem::path& file) {
  std::map<std::string, std::vector<std::string>> out;
  std::ifstream in(file);
  if (!in) {
    OSTWYN_WARN("链接配置 {} 无法读取", file.string());
    return out;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    line = trim(line);
    if (line.empty() || line[0] == '#') continue;
    const auto eq = line.find('=');
    const std::string key = eq == std::string::npos ? "" : trim(line.substr(0, eq));
    const std::string value = eq == std::string::npos ? "" : trim(line.substr(eq + 1));
    if (key.empty() || value.empty()) {
      OSTWYN_WARN("链接配置 {} 第{}行格式错误，已忽略", file.string(), number);
      continue;
    }
    out[key].push_back(value);
  }
  return out;
}

链接检查 检查链接(const std::string& address, const std::filesystem::path& base) {
  const std::string a = trim(address);
  if (a.empty()) return refuse("地址为空");
  const std::string scheme = lower_prefix(a, 8);
  if (scheme.rfind("http://", 0) == 0 || scheme.rfind("https://", 0) == 0) {
    const std::size_t host_at = a.find("//") + 2;
    if (has_control_or_space(a)) return refuse("网址含空白或控制字符");
    if (host_at >= a.size() || a[host_at] == '/' || a[host_at] == '?' || a[host_at] == '#') {
      return refuse("网址缺少主机名");
    }
    链接检查 r;
    r.可打开 = true;
    r.目标 = a;
    return r;
  }
  if (lower_prefix(a, 5) == "file:") {
    std::string rest = a.substr(5);
    if (rest.rfind("//", 0) == 0) {
      rest = rest.substr(2);
      const auto slash = rest.find('/');
      const std::string host = slash == std::string::npos ? rest : rest.substr(0, slash);
      if (!host.empty() && host != "localhost") return refuse("只打开本机文件");
      rest = slash == std::string::npos ? "" : rest.substr(slash);
    }
    // Neither a query nor a fragment belongs to a file's name.
    const auto cut = rest.find_first_of("?#");
    if (cut != std::string::npos) rest = rest.substr(0, cut);
    std::string path;
    if (!percent_decode(rest, path) || path.empty()) return refuse("文件地址无效");
    const std::filesystem::path p(path);
    return check_file(p.is_absolute() ? p : base / p);
  }
  // Anything else with a scheme ("mailto:", "smb://", "javascript:") is refused; a plain path is
  // a local file.
  const auto colon = a.find(':');
  const auto slash = a.find('/');
  if (colon != std::string::npos && (slash == std::string::npos || colon < slash) && colon > 1) {
    return refuse("不支持的地址类型");
  }
  const std::filesystem::path p(a);
  return check_file(p.is_absolute() ? p : base / p);
}

}  // namespace ostwyn
