#pragma once
// Reading one settings file, line by line, with the checks every stored value goes through: a
// missing line, a text that is no integer or an index outside its control ends the file's
// reading there (文件错误; its message becomes the logged reason). Shared by the damage and the
// support windows' files.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace ostwyn::设置 {

struct 文件错误 : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An integer as the files store it: optional sign and decimal digits, blanks around allowed.
inline bool 文件整数(const std::string& s, long long& out) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  if (b == e) return false;
  std::size_t i = b;
  bool neg = false;
  if (s[i] == '+' || s[i] == '-') neg = s[i++] == '-';
  if (i == e) return false;
  long long v = 0;
  for (; i < e; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    if (v > 1000000000LL) return false;  // no control has that many items
    v = v * 10 + (s[i] - '0');
  }
  out = neg ? -v : v;
  return true;
}

class 行读取 {
 public:
  explicit 行读取(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw 文件错误("文件不存在或无法读取");
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines_.push_back(std::move(line));
    }
  }
  int 行号() const { return static_cast<int>(next_) + 1; }
  std::string 文本() {
    if (next_ >= lines_.size()) throw 文件错误("第" + std::to_string(行号()) + "行缺失");
    return lines_[next_++];
  }
  long long 整数() {
    const int n = 行号();
    const std::string s = 文本();
    long long v = 0;
    if (!文件整数(s, v)) throw 文件错误("第" + std::to_string(n) + "行不是整数");
    return v;
  }
  // An index for a control with `count` items; outside the range the control stays unchanged
  // and the file's reading ends.
  int 序号(std::size_t count) {
    const int n = 行号();
    const long long v = 整数();
    if (v < 0 || v >= static_cast<long long>(count))
      throw 文件错误("第" + std::to_string(n) + "行序号" + std::to_string(v) + "超出范围");
    return static_cast<int>(v);
  }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

}  // namespace ostwyn::设置
