// ostwyn-cli calc and detail run as built, on the shipped defaults of 极诣剑影.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "fixture.h"
#include "jobs/职业库.h"
#include "settings/自选计算.h"
#include "settings/设置文件.h"
#include "settings/详细计算.h"
#include "settings/输入收集.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kRuntime = OSTWYN_RUNTIME_DIR;
const fs::path kCli = kRuntime / "ostwyn-cli";
const fs::path kReset = kRuntime / "ResourceFiles" / "极诣剑影" / "reset";

struct 运行结果 {
  int status = -1;
  std::string out, err;
};

// Starts the CLI in `cwd` with stdout and stderr in files; returns the pid.
pid_t start(const std::vector<std::string>& args, const fs::path& cwd, const fs::path& out,
            const fs::path& err) {
  std::vector<std::string> argv_s{kCli.string()};
  argv_s.insert(argv_s.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argv_s) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addchdir_np(&fa, cwd.c_str());
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  return rc == 0 ? pid : -1;
}

int wait_exit(pid_t pid) {
  int st = 0;
  if (waitpid(pid, &st, 0) != pid) return -1;
  return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
}

class CliTest : public ::testing::Test {
 protected:
  fixture::临时目录 tmp;

  void SetUp() override {
    ASSERT_TRUE(fs::exists(kCli)) << "build ostwyn-cli first";
    ASSERT_TRUE(fs::exists(kReset / "attr.ini")) << "build the shipped defaults first";
  }
  运行结果 run(const std::vector<std::string>& args, const fs::path& cwd = kRuntime) {
    const fs::path out = tmp.path / "out.txt", err = tmp.path / "err.txt";
    运行结果 r;
    const pid_t pid = start(args, cwd, out, err);
    EXPECT_GT(pid, 0);
    if (pid > 0) r.status = wait_exit(pid);
    r.out = fixture::读文件(out);
    r.err = fixture::读文件(err);
    return r;
  }
  // A copy of the shipped job folder under tmp/work, as a fresh user's would be.
  fs::path fresh_user() {
    const fs::path job = tmp.path / "work" / "ResourceFiles" / "极诣剑影";
    fs::create_directories(job);
    fs::copy(kReset, job / "reset", fs::copy_options::recursive);
    return tmp.path / "work";
  }
};

std::map<std::string, std::string> snapshot(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root / "ResourceFiles"))
    files[fs::relative(e.path(), root).string()] =
        e.is_regular_file() ? fixture::读文件(e.path()) : "<dir>";
  return files;
}

TEST_F(CliTest, CalcRanksTheShippedDefaultsAndWritesNothing) {
  const fs::path work = fresh_user();
  const auto before = snapshot(work);
  const auto r = run({"calc", "极诣剑影", "--json"}, work);
  ASSERT_EQ(r.status, 0) << r.err;
  const json j = json::parse(r.out);
  const auto& rows = j.at("rows");
  ASSERT_FALSE(rows.empty());
  EXPECT_LE(rows.size(), 100u);
  EXPECT_GT(j.at("candidates").get<long long>(), 0);
  EXPECT_GT(j.at("evaluated").get<long long>(), 0);
  EXPECT_GE(j.at("seconds").get<double>(), 0.0);
  EXPECT_FALSE(j.at("partial").get<bool>());
  EXPECT_EQ(j.at("failed_tasks").get<int>(), 0);
  double previous = INFINITY;
  for (const auto& row : rows) {
    EXPECT_EQ(row.at("装备").size(), 12u);
    EXPECT_LE(row.at("value").get<double>(), previous);
    previous = row.at("value").get<double>();
    EXPECT_TRUE(row.at("百变怪").is_string());
    EXPECT_TRUE(row.at("套装").is_array());
  }
  // The window would create set/ when it opens; the tool reads reset/ and leaves everything.
  EXPECT_EQ(snapshot(work), before);
}

TEST_F(CliTest, SetModeCountsMoreCandidatesThanSpeedMode) {
  const auto speed = run({"calc", "极诣剑影", "--json", "--mode", "0", "--processes", "2"});
  const auto set = run({"calc", "极诣剑影", "--json", "--mode", "1", "--processes", "2"});
  ASSERT_EQ(speed.status, 0) << speed.err;
  ASSERT_EQ(set.status, 0) << set.err;
  const json a = json::parse(speed.out), b = json::parse(set.out);
  EXPECT_GT(b.at("candidates").get<long long>(), a.at("candidates").get<long long>());
  // Set mode enumerates a superset: its best row is at least as good.
  EXPECT_GE(b.at("rows")[0].at("value").get<double>(), a.at("rows")[0].at("value").get<double>());
}

TEST_F(CliTest, DetailOfTheBestRowGivesItsRankedValue) {
  const auto calc = run({"calc", "极诣剑影", "--json"});
  ASSERT_EQ(calc.status, 0) << calc.err;
  const json best = json::parse(calc.out).at("rows")[0];
  ASSERT_EQ(best.at("百变怪"), "无");
  std::string outfit;
  for (const auto& n : best.at("装备"))
    outfit += (outfit.empty() ? "" : ",") + n.get<std::string>();

  const auto r = run({"detail", "极诣剑影", "--json", "--outfit", outfit});
  ASSERT_EQ(r.status, 0) << r.err;
  const json d = json::parse(r.out);
  EXPECT_EQ(d.at("套装"), best.at("套装"));
  const double value = best.at("value").get<double>();
  EXPECT_NEAR(d.at("总伤害").get<double>(), std::trunc(value), value * 1e-9);

  long long sum = 0;
  for (const auto& s : d.at("技能")) {
    for (const char* key : {"名称", "等级", "次数", "总伤害", "单次", "占比", "等效CD"})
      EXPECT_TRUE(s.contains(key)) << key;
    sum += s.at("总伤害").get<long long>();
  }
  // Whole parts per skill: the sum can fall short of the total by less than one per skill.
  EXPECT_LE(sum, d.at("总伤害").get<long long>());
  EXPECT_GT(sum + static_cast<long long>(d.at("技能").size()), d.at("总伤害").get<long long>());
  EXPECT_EQ(d.at("面板").size(), 18u);
  EXPECT_EQ(d.at("词条").size(), 9u);
  // The town elements are the town record's, not the dungeon's.
  {
    using namespace ostwyn;
    const 职业定义& job = *查找职业("极诣剑影");
    const 装备目录& cat = 目录();
    设置::设置模型 m = 设置::初始模型(job, cat);
    设置::载入配置(m, job, cat, kReset);
    角色属性 A = job.新记录();
    设置::输入属性(m, A, 0);
    std::array<std::int16_t, 部位数> items{};
    for (int k = 0; k < 部位数; ++k)
      items[k] = static_cast<std::int16_t>(cat.装备位(best.at("装备")[k].get<std::string>()));
    const auto e = 设置::详细计算(m, A, items, 设置::自选套装列表(cat, items));
    const auto& panel = d.at("面板");
    EXPECT_EQ(panel.at("站街火").get<long long>(), static_cast<long long>(e.C.火属性强化));
    EXPECT_EQ(panel.at("站街冰").get<long long>(), static_cast<long long>(e.C.冰属性强化));
    EXPECT_EQ(panel.at("站街光").get<long long>(), static_cast<long long>(e.C.光属性强化));
    EXPECT_EQ(panel.at("站街暗").get<long long>(), static_cast<long long>(e.C.暗属性强化));
    EXPECT_EQ(panel.at("火").get<long long>(), static_cast<long long>(e.B.火属性强化));
  }
  EXPECT_GT(d.at("面板").at("力量").get<long long>(), d.at("面板").at("站街力量").get<long long>());
}

TEST_F(CliTest, DetailWithoutOutfitUsesTheCustomPage) {
  const auto r = run({"detail", "极诣剑影", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const json d = json::parse(r.out);
  EXPECT_GT(d.at("总伤害").get<long long>(), 0);
  // The custom outfit wears a whole armour set: its [5] effect is counted.
  bool five = false;
  for (const auto& s : d.at("套装")) five |= s.get<std::string>().ends_with("[5]");
  EXPECT_TRUE(five);
}

TEST_F(CliTest, BadInputGetsOneLineAndStatus2) {
  const auto calc = run({"calc", "极诣剑影", "--json"});
  ASSERT_EQ(calc.status, 0);
  auto names = json::parse(calc.out).at("rows")[0].at("装备").get<std::vector<std::string>>();
  auto join = [](std::vector<std::string> v) {
    std::string s;
    for (auto& n : v) s += (s.empty() ? "" : ",") + n;
    return s;
  };
  auto swapped = names;
  std::swap(swapped[0], swapped[1]);
  auto unknown = names;
  unknown[3] = "不存在的腰带";
  auto eleven = names;
  eleven.pop_back();

  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {"unknown job", {"calc", "不存在的职业"}, "未知职业"},
      {"bad mode", {"calc", "极诣剑影", "--mode", "3"}, "--mode"},
      {"bad processes", {"calc", "极诣剑影", "--processes", "0"}, "--processes"},
      {"missing folder",
       {"calc", "极诣剑影", "--settings", (tmp.path / "nowhere").string()},
       "无法读取设置文件夹"},
      {"unknown option", {"detail", "极诣剑影", "--fast"}, "无法识别的参数"},
      {"eleven items", {"detail", "极诣剑影", "--outfit", join(eleven)}, "12 件装备"},
      {"unknown item", {"detail", "极诣剑影", "--outfit", join(unknown)}, "未知装备"},
      {"wrong slot", {"detail", "极诣剑影", "--outfit", join(swapped)}, "不能放在"},
      {"mythic ranking without mythics",
       {"calc", "极诣剑影", "--mythic-ranking"},
       "请勾选神话装备"},
      {"processes beyond the machine", {"calc", "极诣剑影", "--processes", "100000"}, "之间的整数"},
      {"unknown job input",
       {"calc", "极诣剑影", "--input", "没有的输入=1"},
       "没有输入「没有的输入」"},
      {"value the input lacks",
       {"detail", "极诣剑影", "--input", "无式极影剑形态选择=第三形态"},
       "不接受值「第三形态」"},
      {"input without value",
       {"correct", "极诣剑影", "--town", ",,", "--input", "无式"},
       "名称=值"},
      {"catalogue option", {"catalogue", "--fast"}, "无法识别的参数"},
  };
  for (const auto& c : cases) {
    const auto r = run(c.args);
    EXPECT_EQ(r.status, 2) << c.name << ": " << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.name << ": " << r.err;
    EXPECT_TRUE(r.out.empty()) << c.name;
  }
}

// --input reaches the job's own inputs for one run: the form of 无式·极影剑 decides its damage,
// by its item text or its index, and the folder's job.ini is left as it was.
TEST_F(CliTest, JobInputsApplyForTheRunOnly) {
  const fs::path work = fresh_user();
  const auto before = snapshot(work);
  auto skill = [&](const std::vector<std::string>& extra) {
    std::vector<std::string> args{"detail", "极诣剑影", "--json"};
    args.insert(args.end(), extra.begin(), extra.end());
    const auto r = run(args, work);
    EXPECT_EQ(r.status, 0) << r.err;
    const json d = json::parse(r.out);
    for (const auto& k : d.at("技能"))
      if (k.at("名称") == "无式·极影剑") return k.at("单次").get<long long>();
    return -1LL;
  };
  const long long shipped = skill({});
  const long long first = skill({"--input", "无式极影剑形态选择=无式极影剑(共鸣)"});
  const long long second = skill({"--input", "无式极影剑形态选择=无式极影剑(幻鬼)"});
  EXPECT_EQ(shipped, first);
  EXPECT_GT(first, 0);
  EXPECT_NE(first, second);
  EXPECT_EQ(skill({"--input", "无式极影剑形态选择=1"}), second);
  EXPECT_EQ(snapshot(work), before);
}

// The catalogue as the engine loaded it, with the keys scripts read.
TEST_F(CliTest, CatalogueJsonListsEveryRecordWithItsKeys) {
  const auto r = run({"catalogue", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const json j = json::parse(r.out);
  const auto& items = j.at("装备");
  ASSERT_EQ(items.size(), 375u);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto& e = items[i];
    EXPECT_EQ(e.at("位置").get<std::size_t>(), i);
    for (const char* k : {"名称", "模式", "所属套装", "等级", "品质", "部位", "类型", "物理攻击力",
                          "魔法攻击力", "独立攻击力"})
      EXPECT_TRUE(e.contains(k)) << i << " " << k;
    // Armour stats are per armour type.
    const bool armour = e.at("部位") == "上衣" || e.at("部位") == "头肩" ||
                        e.at("部位") == "下装" || e.at("部位") == "腰带" || e.at("部位") == "鞋";
    EXPECT_EQ(e.at("力量").is_object(), armour) << i;
    EXPECT_EQ(e.at("智力").is_object(), armour) << i;
    if (armour) {
      EXPECT_EQ(e.at("力量").size(), 5u) << i;
    }
  }
  EXPECT_EQ(j.at("套装").size(), 101u);
  for (const auto& s : j.at("套装"))
    for (const char* k : {"位置", "名称", "件数", "类型"}) EXPECT_TRUE(s.contains(k)) << k;
  EXPECT_FALSE(j.at("宠物").empty());
  EXPECT_FALSE(j.at("称号").empty());
  EXPECT_FALSE(j.at("选项设置").empty());
  for (const auto& jade : j.at("辟邪玉"))
    for (const char* k : {"名称", "最小值", "最大值", "间隔"}) EXPECT_TRUE(jade.contains(k)) << k;
}

TEST_F(CliTest, InterruptReturnsThePartialRanking) {
  // Single-piece mode with every piece of the catalogue marked: far too many outfits to finish.
  const fs::path dir = tmp.path / "all";
  fs::copy(kReset, dir);
  {
    const std::string marks = fixture::读文件(kReset / "equ.ini");
    std::string all;
    for (char c : marks) all += c == '0' ? '1' : c;
    std::ofstream(dir / "equ.ini", std::ios::binary) << all;
  }
  const fs::path out = tmp.path / "o.txt", err = tmp.path / "e.txt";
  const pid_t pid = start({"calc", "极诣剑影", "--json", "--mode", "2", "--settings", dir.string()},
                          kRuntime, out, err);
  ASSERT_GT(pid, 0);
  // Wait for the first progress line, then press Ctrl-C.
  bool running = false;
  for (int i = 0; i < 600 && !running; ++i) {
    running = fixture::读文件(err).find("候选") != std::string::npos;
    if (!running) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    int st;
    if (waitpid(pid, &st, WNOHANG) == pid)
      GTEST_SKIP() << "finished before it could be interrupted";
  }
  ASSERT_TRUE(running) << fixture::读文件(err);
  kill(pid, SIGINT);
  const int status = wait_exit(pid);
  if (status == 0) GTEST_SKIP() << "finished before the interrupt arrived";
  EXPECT_EQ(status, 130) << fixture::读文件(err);
  const json j = json::parse(fixture::读文件(out));
  EXPECT_TRUE(j.at("partial").get<bool>());
  EXPECT_TRUE(j.at("rows").is_array());
}

}  // namespace
