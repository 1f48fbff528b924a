#include "command.h"

#include <algorithm>

namespace ostwyn::cli {
namespace {

// Function-local so that registrars of other files may run first during static initialisation.
std::vector<Command>& table() {
  static std::vector<Command> t;
  return t;
}

}  // namespace

void register_command(Command c) {
  auto& t = table();
  auto at = std::lower_bound(t.begin(), t.end(), c.name,
                             [](const Command& a, const std::string& n) { return a.name < n; });
  t.insert(at, std::move(c));
}

const std::vector<Command>& commands() { return table(); }

}  // namespace ostwyn::cli
