// End to end: ostwyn-cli skills on the shipped job table.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace {

struct 结果 {
  int status;
  std::string out;
};

结果 运行(const std::string& args) {
  const std::string cmd = std::string(OSTWYN_RUNTIME_DIR) + "/ostwyn-cli " + args + " 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return {-1, ""};
  std::string out;
  char buf[4096];
  while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  const int st = pclose(p);
  return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, out};
}

bool 有命令() { return std::filesystem::exists(std::string(OSTWYN_RUNTIME_DIR) + "/ostwyn-cli"); }

TEST(技能命令, JsonTableOf极诣剑影) {
  if (!有命令()) GTEST_SKIP() << "ostwyn-cli not built";
  const 结果 r = 运行("skills 极诣剑影 --json");
  ASSERT_EQ(r.status, 0);
  const auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["职业名称"], "极诣剑影");
  EXPECT_EQ(j["一觉序号"], 12);
  EXPECT_EQ(j["二觉序号"], 19);
  EXPECT_EQ(j["三觉序号"], 22);
  EXPECT_EQ(j["护石选项"].size(), 6u);
  EXPECT_EQ(j["符文选项"].size(), 13u);
  const auto& s = j["技能"];
  ASSERT_EQ(s.size(), 23u);
  struct Case {
    std::size_t p;
    const char* 名称;
    double 百分比, cd;
  } cases[] = {{0, "鬼步", 10630, 4.8},
               {11, "冥灵断魂斩", 76589, 42.8},
               {12, "冥夜鬼天杀", 198110, 137.8},
               {21, "无式·极影剑", 146302, 57.0},
               {2, "剑影太刀精通", 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(s[c.p]["名称"], c.名称);
    EXPECT_EQ(s[c.p]["等效百分比"].get<double>(), c.百分比) << c.名称;
    EXPECT_EQ(s[c.p]["等效CD"].get<double>(), c.cd) << c.名称;
  }
  EXPECT_EQ(s[0]["所在等级"], 15);
  EXPECT_EQ(s[0]["等级上限"], 60);
  EXPECT_EQ(s[0]["基础等级"], 46);
  EXPECT_EQ(s[0]["是否有伤害"], 1);
  EXPECT_EQ(s[0]["是否主动"], 1);
  EXPECT_EQ(s[0]["TP上限"], 7);
  EXPECT_EQ(s[2]["是否主动"], 0);
}

TEST(技能命令, UnknownJobAndBadArguments) {
  if (!有命令()) GTEST_SKIP() << "ostwyn-cli not built";
  for (const char* args : {"skills 不存在的职业", "skills", "skills 极诣剑影 --bogus"}) {
    const 结果 r = 运行(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_TRUE(r.out.empty()) << args;
  }
  const 结果 text = 运行("skills 极诣剑影");
  EXPECT_EQ(text.status, 0);
  EXPECT_NE(text.out.find("灭魂极影剑·止煞"), std::string::npos);
}

}  // namespace
