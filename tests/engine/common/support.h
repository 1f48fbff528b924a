#pragma once
// Helpers shared by the foundation tests: capture the program's log records, run a program.
#include <spdlog/sinks/ostream_sink.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/logging.h"

namespace ostwyn::testing {

// Replaces the logger's outputs by an in-memory one ("level|message" per line) for its lifetime.
class LogCapture {
 public:
  LogCapture() : saved_(logging::日志()->sinks()) {
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(out_, true);
    sink->set_pattern("%l|%v");
    logging::日志()->sinks() = {sink};
  }
  ~LogCapture() { logging::日志()->sinks() = saved_; }
  std::vector<std::string> lines() const {
    std::vector<std::string> v;
    std::istringstream in(out_.str());
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
  }

 private:
  std::vector<spdlog::sink_ptr> saved_;
  std::ostringstream out_;
};

struct RunResult {
  int status = -1;
  std::string out;
};

inline std::string shell_quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs a command line in dir; standard error is discarded.
inline RunResult run_in(const std::filesystem::path& dir, const std::string& command) {
  RunResult r;
  const std::string cmd = "cd " + shell_quote(dir.string()) + " && " + command + " 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

inline std::filesystem::path fresh_dir(const std::string& name) {
  const auto d = std::filesystem::temp_directory_path() /
                 ("ostwyn_" + name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(d);
  std::filesystem::create_directories(d);
  return d;
}

}  // namespace ostwyn::testing
