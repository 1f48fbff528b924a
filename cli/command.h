#pragma once
// ostwyn-cli subcommands. Each command file registers itself with a static Registrar; the CLI is
// an executable (not a library), so every registrar is kept by the linker.
#include <functional>
#include <string>
#include <vector>

namespace ostwyn::cli {

struct Command {
  std::string name;
  std::string usage;    // one line: "calc <职业名称> [--settings DIR] ..."
  std::string summary;  // what it does, for --help
  // Arguments after the command name. Returns the process exit status.
  std::function<int(const std::vector<std::string>& args)> run;
};

void register_command(Command c);
const std::vector<Command>& commands();  // in name order

struct Registrar {
  explicit Registrar(Command c) { register_command(std::move(c)); }
};

}  // namespace ostwyn::cli
