#pragma once
// The options of the commands that work on a job's settings (calc, detail, correct), parsed in
// one place so that every command spells, checks and reports them alike.
#include <optional>
#include <string>
#include <vector>

#include "settings/设置模型.h"

namespace ostwyn::cli {

struct 选项 {
  std::string 职业;
  std::optional<std::string> settings;  // --settings DIR
  std::optional<int> mode;              // --mode 0|1|2
  std::optional<int> processes;         // --processes N
  bool mythic = false;                  // --mythic-ranking
  bool json = false;                    // --json
  bool write = false;                   // --write
  std::optional<std::string> outfit;    // --outfit NAME,…
  std::optional<std::string> town;      // --town 力智,三攻,属强
  std::vector<std::string> inputs;      // --input 名称=值, repeatable
};

// The options a command takes, by name ("--settings", "--mode", ...).
struct 选项表 {
  std::vector<std::string> 允许;
  std::string usage;  // the command's usage line, for error messages
};

// Parses `args`; on a bad argument prints one line naming it (with the usage) and returns
// nullopt. --processes must lie in 1 … the worker count, as the window offers.
std::optional<选项> 解析选项(const std::vector<std::string>& args, const 选项表& table);

// Prints "what (用法: ostwyn-cli usage)" and returns 2.
int 用法错误(const std::string& what, const std::string& usage);

// Applies the --input assignments to the model of `job`; prints the first error and returns
// false.
bool 应用输入(const std::vector<std::string>& inputs, 设置::设置模型& m, const 职业定义& job);

}  // namespace ostwyn::cli
