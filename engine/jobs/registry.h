#pragma once
// The job registry: the fixed list of jobs the selection grid offers, in registry order, with the
// grid slot (序号) and the window class name(s) of every job. Built once, on first use.
#include <string>
#include <unordered_map>
#include <vector>

namespace ostwyn {

struct 职业信息 {
  std::string 显示名称;      // caption under the portrait; empty for a placeholder
  std::string 类名;          // first version's class name; "空" marks a placeholder
  std::string 类名2 = "无";  // "无" for a single-version job
  std::string 类名3;         // only on the four-version entry
  std::string 类名4;
  int 序号 = 0;  // grid slot 1..75: row (序号-1)/5, column (序号-1)%5
  std::string 作者;
  std::string 时间;  // "2020/6/8"
  std::string 备注;

  bool 占位() const { return 类名 == "空"; }
  // The class names of the entry's versions in version order (one for a single-version job;
  // ["空"] for a placeholder).
  std::vector<std::string> 版本() const;
  // The order in which the entry's job definitions are loaded (the four-version entry loads
  // its combat versions first).
  std::vector<std::string> 加载顺序() const;
};

inline constexpr int 占位职业数 = 14;

// 71 entries: the 57 jobs, then the 14 placeholders.
const std::vector<职业信息>& 角色列表();
// The 序号 of every entry of 角色列表, in the same order (placeholders included).
const std::vector<int>& 完成职业();
// 序号 -> position in 角色列表.
const std::unordered_map<int, int>& 角色序号();

bool 在完成职业中(int 序号);
// The entry of a slot, or nullptr when no entry has that 序号 (13, 19, 33, 51).
const 职业信息* 序号对应职业(int 序号);
// Loads the job definitions of every entry in registry order (each entry's 加载顺序), so that
// start-up pays for them once and the workers share them read-only. Returns the class names that
// have no definition (yet); they are logged at DEBUG.
std::vector<std::string> 载入职业定义();

// Size of the registry less the placeholders: the count printed at start-up.
int 当前角色数();

}  // namespace ostwyn
