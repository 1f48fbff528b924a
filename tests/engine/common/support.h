#pragma once
// Helpers shared by the foundation tests: capture the program's log records, run a program.
#include <spdlog/sinks/ostream_sink.h>
#include <sys/wait.h>
#include <unistd.h>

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

// The folders fresh_dir made, removed when the test program ends so that runs leave nothing in
// the temporary folder. Only by the process that made them: a child that exits through the
// program's normal exit must not take its parent's folders.
class scratch_dirs {
 public:
  static scratch_dirs& all() {
    static scratch_dirs s;
    return s;
  }
  void add(const std::filesystem::path& d) { dirs_.push_back(d); }
  scratch_dirs(const scratch_dirs&) = delete;
  scratch_dirs& operator=(const scratch_dirs&) = delete;
  ~scratch_dirs() {
    if (::getpid() != owner_) return;
    for (const auto& d : dirs_) {
      std::error_code ec;
      // Some tests take the write permission away to see a refusal.
      std::filesystem::permissions(d, std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ec);
      std::filesystem::remove_all(d, ec);
    }
  }

 private:
  scratch_dirs() = default;
  pid_t owner_ = ::getpid();
  std::vector<std::filesystem::path> dirs_;
};

// An empty folder of this process's own under the temporary folder (removed at exit).
inline std::filesystem::path fresh_dir(const std::string& name) {
  const auto d = std::filesystem::temp_directory_path() /
                 ("ostwyn_" + name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(d);
  std::filesystem::create_directories(d);
  scratch_dirs::all().add(d);
  return d;
}

}  // namespace ostwyn::testing
