#include "settings/职业输入.h"

#include <algorithm>
#include <sstream>

#include "model/职业.h"
#include "model/角色属性.h"
#include "settings/输入收集.h"

namespace ostwyn::设置 {
namespace {

using 种类 = 窗口输入::种类;

void 补齐(计算设置模型& m, const 职业定义& job) {
  const std::size_t n = job.窗口输入列表.size();
  if (m.扩展.size() < n) {
    for (std::size_t i = m.扩展.size(); i < n; ++i) m.扩展.push_back(job.窗口输入列表[i].初始);
  }
  if (m.扩展文本.size() < n) {
    for (std::size_t i = m.扩展文本.size(); i < n; ++i)
      m.扩展文本.push_back(job.窗口输入列表[i].初始文本);
  }
}

bool 是整数(std::string_view s, int& out) {
  if (s.empty() || s.size() > 6) return false;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  out = v;
  return true;
}

// A whole number as typed: blanks around, an optional sign, digits.
bool 整数文本(std::string_view s, double& out) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  bool neg = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    neg = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty() || s.size() > 9) return false;
  double v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  out = neg ? -v : v;
  return true;
}

std::string 可选值(const 窗口输入& in) {
  switch (in.kind) {
    case 种类::列表: {
      std::string s;
      for (const auto& o : in.选项) s += (s.empty() ? "" : "、") + o;
      return s;
    }
    case 种类::复选框:
      return "0、1";
    case 种类::行编辑:
      return "一个数";
  }
  return {};
}

}  // namespace

std::string 职业输入值(const 计算设置模型& m, const 职业定义& job, std::size_t i) {
  const 窗口输入& in = job.窗口输入列表.at(i);
  switch (in.kind) {
    case 种类::列表: {
      const int v = i < m.扩展.size() ? m.扩展[i] : in.初始;
      return v >= 0 && v < static_cast<int>(in.选项.size()) ? in.选项[v] : in.选项[in.初始];
    }
    case 种类::复选框:
      return (i < m.扩展.size() ? m.扩展[i] : in.初始) != 0 ? "1" : "0";
    case 种类::行编辑:
      return i < m.扩展文本.size() ? m.扩展文本[i] : in.初始文本;
  }
  return {};
}

std::optional<std::string> 设置职业输入(计算设置模型& m, const 职业定义& job, std::string_view 名称,
                                        std::string_view 值) {
  const auto& list = job.窗口输入列表;
  const auto it =
      std::find_if(list.begin(), list.end(), [&](const 窗口输入& in) { return in.名称 == 名称; });
  if (it == list.end()) {
    std::string names;
    for (const auto& in : list) names += (names.empty() ? "" : "、") + in.名称;
    return job.职业名称 + " 没有输入「" + std::string(名称) + "」（可用：" +
           (names.empty() ? std::string("无") : names) + "）";
  }
  补齐(m, job);
  const std::size_t i = static_cast<std::size_t>(it - list.begin());
  const 窗口输入& in = *it;
  auto refuse = [&] {
    return std::optional<std::string>("输入「" + in.名称 + "」不接受值「" + std::string(值) +
                                      "」（可选：" + 可选值(in) + "）");
  };
  switch (in.kind) {
    case 种类::列表: {
      const auto o = std::find(in.选项.begin(), in.选项.end(), 值);
      int k = 0;
      if (o != in.选项.end())
        m.扩展[i] = static_cast<int>(o - in.选项.begin());
      else if (是整数(值, k) && k < static_cast<int>(in.选项.size()))
        m.扩展[i] = k;
      else
        return refuse();
      return std::nullopt;
    }
    case 种类::复选框:
      if (值 == "0" || 值 == "1") {
        m.扩展[i] = 值 == "1";
        return std::nullopt;
      }
      return refuse();
    case 种类::行编辑: {
      double v = 0;
      // A whole-number input takes any text, as the window does: what is no integer counts as
      // its declared value.
      if (in.非整数值 != in.非整数值 && !值.empty() && !解析实数(值, v)) return refuse();
      m.扩展文本[i] = std::string(值);
      return std::nullopt;
    }
  }
  return refuse();
}

std::optional<std::string> 设置职业输入(计算设置模型& m, const 职业定义& job, std::string_view 赋值) {
  const auto eq = 赋值.find('=');
  if (eq == std::string_view::npos || eq == 0)
    return "输入须写成 名称=值：「" + std::string(赋值) + "」";
  return 设置职业输入(m, job, 赋值.substr(0, eq), 赋值.substr(eq + 1));
}

std::optional<std::string> 载入职业输入(计算设置模型& m, const 职业定义& job, const std::string& text) {
  std::istringstream in(text);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (auto err = 设置职业输入(m, job, line)) return "第" + std::to_string(n) + "行: " + *err;
  }
  return std::nullopt;
}

std::string 保存职业输入(const 计算设置模型& m, const 职业定义& job) {
  std::string out;
  for (std::size_t i = 0; i < job.窗口输入列表.size(); ++i)
    if (job.窗口输入列表[i].保存)
      out += job.窗口输入列表[i].名称 + "=" + 职业输入值(m, job, i) + "\n";
  return out;
}

void 应用职业输入(计算设置模型& m, const 职业定义& job, 角色属性& r,
                  std::vector<std::pair<std::string, std::string>>& 消息) {
  补齐(m, job);
  for (std::size_t i = 0; i < job.窗口输入列表.size(); ++i) {
    const 窗口输入& in = job.窗口输入列表[i];
    double v = 0;
    switch (in.kind) {
      case 种类::列表:
        if (m.扩展[i] < 0 || m.扩展[i] >= static_cast<int>(in.选项.size())) m.扩展[i] = 0;
        v = m.扩展[i];
        break;
      case 种类::复选框:
        m.扩展[i] = m.扩展[i] != 0;
        v = m.扩展[i];
        break;
      case 种类::行编辑:
        if (in.非整数值 == in.非整数值) {
          if (!整数文本(m.扩展文本[i], v)) v = in.非整数值;
          break;
        }
        if (!m.扩展文本[i].empty() && !解析实数(m.扩展文本[i], v)) {
          消息.emplace_back("错误", in.名称 + "输入格式错误，请重新输入");
          m.扩展文本[i].clear();
          v = 0;
        }
        break;
    }
    if (!in.字段.empty()) {
      const auto& names = job.职业字段名;
      const auto f = std::find(names.begin(), names.end(), in.字段);
      if (f != names.end()) r.职业字段[f - names.begin()] = v;
    }
    if (in.应用) in.应用(r, v);
  }
}

}  // namespace ostwyn::设置
