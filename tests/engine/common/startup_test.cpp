// The program's start-up, end to end: run the real executable offscreen in a fresh folder and
// read what it printed and logged. The screenshot seam makes it quit once the window is up.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include "search/producer_consumer.h"
#include "support.h"

namespace ostwyn {
namespace {

namespace fs = std::filesystem;

TEST(Startup, PrintsTheJobCountStartsTheWorkersAndLogsIntoItsFolder) {
  const fs::path exe = fs::path(OSTWYN_RUNTIME_DIR) / "ostwyn";
  if (!fs::exists(exe)) GTEST_SKIP() << "built without the GUI";
  const auto dir = testing::fresh_dir("startup");
  fs::create_directory_symlink(fs::path(OSTWYN_RUNTIME_DIR) / "ResourceFiles",
                               dir / "ResourceFiles");
  const auto shot = dir / "shot.png";
  const auto r = testing::run_in(
      dir, "QT_QPA_PLATFORM=offscreen OSTWYN_SCREENSHOT=" + testing::shell_quote(shot.string()) +
               " " + testing::shell_quote(exe.string()));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "当前角色数：57\n");
  EXPECT_TRUE(fs::exists(shot));

  std::vector<fs::path> logs;
  for (const auto& f : fs::directory_iterator(dir / "logs")) logs.push_back(f.path());
  ASSERT_EQ(logs.size(), 1u);
  std::ifstream in(logs[0]);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);

  const std::regex started(R"(.* INFO  \[Quillmarch\] 初始化工作进程:\d+: 已启动(\d+)个工作进程$)");
  const std::regex ready(
      R"(.* INFO  \[Quillmarch\] consumer:\d+: work thread=(worker#\d+) started, ready to work$)");
  int started_count = -1;
  std::set<std::string> ready_workers;
  for (const auto& l : lines) {
    std::smatch m;
    if (std::regex_match(l, m, started)) started_count = std::stoi(m[1]);
    if (std::regex_match(l, m, ready)) ready_workers.insert(m[1]);
  }
  EXPECT_EQ(started_count, 工作线程数);
  EXPECT_EQ(static_cast<int>(ready_workers.size()), 工作线程数);
}

}  // namespace
}  // namespace ostwyn
