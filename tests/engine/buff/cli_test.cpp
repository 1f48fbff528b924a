// ostwyn-cli on the support side, run as built: catalogue --buff, skills, and a calc of 奶妈
// from its shipped defaults whose best row's detail ranks the same.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kRuntime = OSTWYN_RUNTIME_DIR;

// Runs the CLI in the runtime folder with its standard error dropped; the exit status goes to
// `status`.
std::string 运行(const std::string& args, int& status) {
  const std::string cmd = "cd '" + kRuntime.string() + "' && ./ostwyn-cli " + args + " 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  const int rc = pclose(p);
  status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  return out;
}

json 运行JSON(const std::string& args) {
  int status = -1;
  const std::string out = 运行(args, status);
  EXPECT_EQ(status, 0) << args;
  return json::parse(out);
}

TEST(辅助命令行, CatalogueBuffHasTheSupportStats) {
  const json c = 运行JSON("catalogue --buff --json");
  for (const char* k : {"装备", "套装", "宠物", "称号", "辟邪玉", "选项设置"})
    EXPECT_TRUE(c.contains(k)) << k;
  ASSERT_EQ(c["装备"].size(), 274u);
  EXPECT_EQ(c["套装"].size(), 85u);
  const json& mage = c["装备"][74];
  EXPECT_EQ(mage["名称"], "魔法师[---]的长袍");
  EXPECT_EQ(mage["智力"]["板甲"], 697);
  EXPECT_EQ(mage["体力"]["布甲"], 215);
  EXPECT_FALSE(mage.contains("力量"));
  const json& will = c["装备"][212];
  EXPECT_EQ(will["名称"], "军神的遗书");
  EXPECT_EQ(will["智力"], 146);
  EXPECT_EQ(will["体力"], 46);
  EXPECT_EQ(will["精神"], 46);
}

TEST(辅助命令行, SkillsOf奶妈) {
  const json s = 运行JSON("skills 奶妈 --json");
  EXPECT_EQ(s["职业名称"], "奶妈");
  EXPECT_EQ(s["武器选项"], json::array({"十字架"}));
  EXPECT_EQ(s["系数类型选择"], json::array({"智力"}));
  EXPECT_EQ(s["防具类型"], "板甲");
  EXPECT_EQ(s["一觉序号"], 4);
  EXPECT_EQ(s["基础智力"], 952);
  EXPECT_EQ(s["护石选项"].size(), 4u);
  ASSERT_EQ(s["技能"].size(), 8u);
  EXPECT_EQ(s["技能"][1]["名称"], "勇气祝福");
  EXPECT_EQ(s["技能"][1]["所在等级"], 30);
  EXPECT_EQ(s["技能"][1]["等级上限"], 40);
  EXPECT_EQ(s["技能"][1]["基础等级"], 10);
  EXPECT_EQ(s["技能"][1]["是否主动"], 1);
  EXPECT_EQ(s["技能"][0]["是否主动"], 0);
}

TEST(辅助命令行, CalcFromDefaultsAndTheBestRowsDetailAgree) {
  for (const char* mode : {"0", "1"}) {
    const json c = 运行JSON(std::string("calc 奶妈 --mode ") + mode + " --json");
    ASSERT_FALSE(c["rows"].empty());
    EXPECT_EQ(c["failed_tasks"], 0);
    const json& best = c["rows"][0];
    std::string outfit;
    for (const auto& n : best["装备"]) {
      if (!outfit.empty()) outfit += ',';
      outfit += n.get<std::string>();
    }
    const json d = 运行JSON("detail 奶妈 --outfit '" + outfit + "' --json");
    EXPECT_DOUBLE_EQ(d["排行值"].get<double>(), best["value"].get<double>()) << mode;
    ASSERT_EQ(d["BUFF"].size(), 8u);
    for (const auto& row : d["BUFF"]) EXPECT_EQ(row["行"].size(), 8u);
    EXPECT_TRUE(d["面板"].contains("BUFF面板"));
    EXPECT_TRUE(d["面板"].contains("一觉面板"));
    EXPECT_EQ(d["切换详情"], "无");
  }
}

TEST(辅助命令行, DetailAcceptsBothSpellingsOfTheForgottenMagePieces) {
  const std::string outfit =
      "魔法师[???]的长袍,魔法师[---]的披风,魔法师[???]的护腿,魔法师[---]的腰带,魔法师[---]的长靴,"
      "莱多：变幻的规律,肯那兹：精神燎原之火,盖柏：完美的均衡,军神的古怪耳环,军神的遗书,"
      "军神的庇护宝石,圣者的慈悲";
  const json d = 运行JSON("detail 奶妈 --outfit '" + outfit + "' --json");
  EXPECT_GT(d["排行值"].get<double>(), 100.0);
  int status = 0;
  运行("detail 奶妈 --outfit '" + outfit.substr(0, outfit.rfind(',')) + ",世界树之精灵' --json",
       status);
  EXPECT_EQ(status, 2);  // a broom is no weapon of 奶妈
}

}  // namespace
