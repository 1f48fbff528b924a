// ostwyn-cli correct and the jade gains of ostwyn-cli detail, run as built on a settings folder
// holding the shipped defaults with one worn outfit marked.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "settings/自选计算.h"
#include "修正_fixture.h"

extern char** environ;

namespace {
using namespace support;
namespace fs = std::filesystem;

struct 运行结果 {
  int status = -1;
  std::string out, err;
};

std::string 读(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

运行结果 cli(const std::vector<std::string>& args, const fs::path& scratch) {
  std::vector<std::string> argv_s{(kRuntime / "ostwyn-cli").string()};
  argv_s.insert(argv_s.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argv_s) argv.push_back(a.data());
  argv.push_back(nullptr);
  const fs::path out = scratch / "stdout.txt", err = scratch / "stderr.txt";
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addchdir_np(&fa, kRuntime.c_str());
  pid_t pid = -1;
  运行结果 r;
  if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) == 0) {
    int st = 0;
    if (waitpid(pid, &st, 0) == pid)
      r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  }
  posix_spawn_file_actions_destroy(&fa);
  r.out = 读(out);
  r.err = 读(err);
  return r;
}

std::string 整数文本(double v) { return std::to_string(static_cast<long long>(v)); }
double 数值(const std::string& t) { return t.empty() ? 0 : std::stod(t); }

class CliCorrectTest : public ::testing::Test {
 protected:
  const 职业定义& job = shipped_job();
  fs::path root, dir;
  设置模型 m;

  void SetUp() override {
    ASSERT_TRUE(fs::exists(kRuntime / "ostwyn-cli"));
    ASSERT_TRUE(fs::exists(kReset / "attr.ini")) << "build the shipped defaults first";
    std::random_device rd;
    root = fs::temp_directory_path() /
           ("ostwyn_correct_" + std::to_string(rd()) + std::to_string(rd()));
    dir = root / "set";
    fs::create_directories(dir);
    m = shipped_model(job);
    wear(m, page1_outfit(job));
    ASSERT_TRUE(保存配置(m, job, 目录(), dir).empty());
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  std::map<std::string, std::string> files() const {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
      out[e.path().filename().string()] = 读(e.path());
    return out;
  }
  // Town figures of the same outfit with the correction cells moved by (ds, da, de).
  std::string typed(double ds, double da, double de, 设置模型& truth) const {
    truth = m;
    cell(truth, 0) = 整数文本(数值(cell(m, 0)) + ds);
    cell(truth, 2) = 整数文本(数值(cell(m, 2)) + da);
    cell(truth, 5) = 整数文本(数值(cell(m, 5)) + de);
    const 站街面板 t = town(truth, job.新记录());
    return 整数文本(t.力量) + "," + 整数文本(t.物攻) + "," + 整数文本(t.属强);
  }
  static std::string row(const 设置模型& x) {
    return "站街修正: 力量=" + cell(x, 0) + " 智力=" + cell(x, 1) + " 物攻=" + cell(x, 2) +
           " 魔攻=" + cell(x, 3) + " 独立=" + cell(x, 4) + " 属强=" + cell(x, 5) + "\n";
  }
};

TEST_F(CliCorrectTest, PrintsTheRowAndWritesOnlyWhenAsked) {
  设置模型 truth;
  const std::string town = typed(77, 345, 12, truth);
  const auto before = files();

  const auto dry = cli({"correct", "极诣剑影", "--settings", dir.string(), "--town", town}, root);
  ASSERT_EQ(dry.status, 0) << dry.err;
  EXPECT_EQ(dry.out, row(truth));
  EXPECT_NE(dry.err.find("自动修正计算完毕"), std::string::npos) << dry.err;
  EXPECT_EQ(files(), before);

  const auto wet =
      cli({"correct", "极诣剑影", "--settings", dir.string(), "--town", town, "--write"}, root);
  ASSERT_EQ(wet.status, 0) << wet.err;
  EXPECT_EQ(wet.out, row(truth));
  设置模型 back = 初始模型(job, 目录());
  载入配置(back, job, 目录(), dir);
  for (int col = 0; col < 6; ++col) EXPECT_EQ(cell(back, col), cell(truth, col)) << col;
  // Everything else in the folder is as before.
  EXPECT_EQ(back.装备选择状态, m.装备选择状态);
  EXPECT_EQ(back.一键站街设置输入, m.一键站街设置输入);
}

TEST_F(CliCorrectTest, RefusalsKeepTheFolder) {
  设置模型 truth;
  const std::string town = typed(0, 500, 0, truth);
  const std::string attack = town.substr(town.find(',') + 1, town.rfind(',') - town.find(',') - 1);
  struct Case {
    const char* what;
    std::vector<std::string> town;
    int status;
    const char* err;
  };
  const Case cases[] = {
      {"stat target -250", {"-250," + attack + ","}, 1, "-250"},
      {"strength without attack", {"3000,,"}, 1, "请输入三攻"},
      {"nothing typed", {",,"}, 0, "未输入站街数值"},
      {"two values", {"1,2"}, 2, "--town"},
  };
  const auto before = files();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto r = cli(
        {"correct", "极诣剑影", "--settings", dir.string(), "--town", c.town[0], "--write"}, root);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("自动修正计算完毕"), std::string::npos);
    EXPECT_EQ(files(), before);
  }
  // Two coats marked: the selection message.
  设置模型 two = m;
  two.装备选择状态[first_item(job, 0, "", Quality::神话)] = 1;
  ASSERT_TRUE(保存配置(two, job, 目录(), dir).empty());
  const auto snapshot = files();
  const auto r =
      cli({"correct", "极诣剑影", "--settings", dir.string(), "--town", town, "--write"}, root);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("请勿勾选身上未穿戴的装备"), std::string::npos) << r.err;
  EXPECT_EQ(files(), snapshot);
}

TEST_F(CliCorrectTest, DetailJsonCarriesTheJadeGains) {
  const auto r = cli({"detail", "极诣剑影", "--settings", dir.string(), "--json"}, root);
  ASSERT_EQ(r.status, 0) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  ASSERT_TRUE(j.contains("辟邪玉提升率"));
  const auto& gains = j["辟邪玉提升率"];
  const auto& jades = 辟邪玉列表();
  ASSERT_EQ(gains.size(), jades.size() - 1);
  EXPECT_FALSE(gains.contains("无"));
  // The same gains as the page computes for this folder's custom outfit.
  设置模型 x = m;
  const 自选页面 page = 自选刷新(x, job.新记录());
  for (std::size_t i = 1; i < jades.size(); ++i) {
    ASSERT_TRUE(gains.contains(jades[i].名称)) << jades[i].名称;
    EXPECT_NEAR(gains[jades[i].名称].get<double>(), page.提升率[i] * 100, 0.006) << jades[i].名称;
  }
}

}  // namespace
