#include "common/logging.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <regex>

#include "support.h"

namespace ostwyn {
namespace {

using testing::fresh_dir;
using testing::run_in;
using testing::shell_quote;

const std::regex kRecord(
    R"(^(\d{4})-(\d{2})-(\d{2}) (\d{2}):(\d{2}):(\d{2}),(\d{3}) (DEBUG|INFO |WARNI|ERROR) \[Quillmarch\] ([A-Za-z_][A-Za-z_0-9]*):(\d+): (.*)$)");

std::vector<std::string> read_lines(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::vector<std::string> v;
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

std::string name_for(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  char buf[64];
  std::strftime(buf, sizeof buf, "Quillmarch_%Y_%m_%d_%H_%M_%S.log", &local);
  return buf;
}

// True when creating a folder under parent fails for lack of permission (sysfs refuses even
// root with EPERM; a read-only mount would fail otherwise and does not count).
bool refuses_for_permission(const std::filesystem::path& parent) {
  std::error_code ec;
  std::filesystem::create_directory(parent / "ostwyn_probe", ec);
  return ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted;
}

TEST(Logging, RecordLayoutInTheFileAndLevelsOfTheOutputs) {
  const auto dir = fresh_dir("log_layout");
  const auto saved = logging::日志()->sinks();
  // Files for this second and the next already exist: the one chosen must be appended to.
  std::filesystem::create_directories(dir / "logs");
  const std::time_t now = std::time(nullptr);
  for (std::time_t t : {now, now + 1}) std::ofstream(dir / "logs" / name_for(t)) << "earlier run\n";

  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(logging::初始化((dir / "logs").string()));
  const int line_debug = __LINE__ + 1;
  OSTWYN_DEBUG("调试 {}", 1);
  const int line_info = __LINE__ + 1;
  OSTWYN_INFO("信息 {}", "二");
  OSTWYN_WARN("警告");
  OSTWYN_ERROR("错误 {:.2f}", 3.14159);
  logging::日志()->flush();
  const std::string err = ::testing::internal::GetCapturedStderr();
  const std::filesystem::path file = logging::日志文件();
  logging::日志()->sinks() = saved;

  EXPECT_EQ(file.parent_path(), dir / "logs");
  EXPECT_TRUE(
      std::regex_match(file.filename().string(),
                       std::regex(R"(Quillmarch_\d{4}_\d{2}_\d{2}_\d{2}_\d{2}_\d{2}\.log)")));
  const auto lines = read_lines(file);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "earlier run");

  const struct {
    const char* level;
    const char* message;
  } expected[] = {
      {"DEBUG", "调试 1"}, {"INFO ", "信息 二"}, {"WARNI", "警告"}, {"ERROR", "错误 3.14"}};
  for (int i = 0; i < 4; ++i) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[i + 1], m, kRecord)) << lines[i + 1];
    EXPECT_EQ(m[8], expected[i].level);
    EXPECT_EQ(m[9], "TestBody");
    EXPECT_EQ(m[11], expected[i].message);
  }
  std::smatch m;
  ASSERT_TRUE(std::regex_match(lines[1], m, kRecord));
  EXPECT_EQ(std::stoi(m[10]), line_debug);
  ASSERT_TRUE(std::regex_match(lines[2], m, kRecord));
  EXPECT_EQ(std::stoi(m[10]), line_info);

  // Standard error carries the same layout from INFO up.
  EXPECT_EQ(err.find("调试"), std::string::npos);
  EXPECT_NE(err.find(lines[2]), std::string::npos);
  EXPECT_NE(err.find(lines[4]), std::string::npos);
}

TEST(Logging, PermissionDeniedPrintsTheMessageAndFails) {
  std::string target;
  if (::geteuid() == 0) {
    if (!refuses_for_permission("/sys")) GTEST_SKIP() << "no folder here refuses root";
    target = "/sys/ostwyn_logs";  // refused even to root
  } else {
    const auto dir = fresh_dir("log_denied");
    std::filesystem::permissions(
        dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    target = (dir / "logs").string();
  }
  const auto saved = logging::日志()->sinks();
  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(logging::初始化(target));
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "创建日志目录logs失败，请确认是否限制了基础的运行权限\n");
  logging::日志()->sinks() = saved;
}

// The programs' own start-up writes the file: run the command-line tool in a fresh folder.
TEST(Logging, ProgramWritesItsLogFolderAndRecords) {
  const auto dir = fresh_dir("log_program");
  const std::string cli = shell_quote(std::string(OSTWYN_RUNTIME_DIR) + "/ostwyn-cli");
  const auto r = run_in(dir, cli + " list");
  ASSERT_EQ(r.status, 0);
  std::vector<std::filesystem::path> files;
  for (const auto& f : std::filesystem::directory_iterator(dir / "logs")) files.push_back(f.path());
  ASSERT_EQ(files.size(), 1u);
  const auto lines = read_lines(files[0]);
  ASSERT_FALSE(lines.empty());
  std::smatch m;
  ASSERT_TRUE(std::regex_match(lines.back(), m, kRecord)) << lines.back();
  EXPECT_EQ(m[8], "DEBUG");
  EXPECT_EQ(m[9], "main");
  EXPECT_EQ(m[11], "ostwyn-cli list (0 个参数)");
}

TEST(Logging, ProgramExitsWithMinusOneWhenTheFolderIsRefused) {
  std::filesystem::path cwd = "/sys";
  if (::geteuid() != 0) {
    cwd = fresh_dir("log_program_denied");
    std::filesystem::permissions(
        cwd, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  }
  if (!refuses_for_permission(cwd)) GTEST_SKIP() << "no folder here refuses this user";
  const std::string cli = shell_quote(std::string(OSTWYN_RUNTIME_DIR) + "/ostwyn-cli");
  const auto r = run_in(cwd, cli + " list");
  EXPECT_EQ(r.status, 255);  // exit status -1
  EXPECT_EQ(r.out, "创建日志目录logs失败，请确认是否限制了基础的运行权限\n");
}

}  // namespace
}  // namespace ostwyn
