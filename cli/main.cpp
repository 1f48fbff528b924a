// ostwyn-cli: the engine without windows. Every subcommand registers itself (command.h).
#include <iostream>
#include <string>
#include <vector>

#include "command.h"
#include "common/logging.h"

namespace {

void print_help(std::ostream& out) {
  out << "用法: ostwyn-cli <命令> [参数...]\n"
         "      ostwyn-cli --help\n\n"
         "命令:\n";
  // Usage and summary on lines of their own: column alignment breaks on wide (CJK) characters.
  for (const auto& c : ostwyn::cli::commands()) {
    out << "  " << c.usage << "\n      " << c.summary << "\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::cerr << "ostwyn-cli: 缺少命令 (ostwyn-cli --help 列出命令)\n";
    return 2;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    print_help(std::cout);
    return 0;
  }
  // Records of the tool go to logs/ of the working directory, as the program's do.
  if (!ostwyn::logging::初始化()) return -1;
  for (const auto& c : ostwyn::cli::commands()) {
    if (c.name == args[0]) {
      OSTWYN_DEBUG("ostwyn-cli {} ({} 个参数)", c.name, args.size() - 1);
      return c.run(std::vector<std::string>(args.begin() + 1, args.end()));
    }
  }
  std::cerr << "ostwyn-cli: 未知命令 \"" << args[0] << "\" (ostwyn-cli --help 列出命令)\n";
  return 2;
}
