// ostwyn-cli on the support side, run as built: catalogue --buff, skills, and a calc of every
// support job from its shipped defaults whose best row's detail ranks the same.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "buff/职业.h"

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

// Width and height from a PNG's header chunk; (0, 0) for anything else.
std::pair<int, int> PNG尺寸(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  unsigned char h[24] = {};
  if (!in.read(reinterpret_cast<char*>(h), sizeof h) || h[1] != 'P' || h[12] != 'I') return {0, 0};
  auto be = [&](int at) {
    return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3];
  };
  return {be(16), be(20)};
}

TEST(辅助资源, EverySupportJobHasItsImages) {
  for (const std::string& name : ostwyn::buff::已定义职业()) {
    const ostwyn::buff::职业定义& job = *ostwyn::buff::查找职业(name);
    const fs::path dir = kRuntime / "ResourceFiles" / name;
    EXPECT_GT(fs::file_size(dir / "bg.jpg"), 0u) << name;
    EXPECT_EQ(PNG尺寸(dir / "输出背景.png"), std::make_pair(788, 564)) << name;
    EXPECT_EQ(PNG尺寸(dir / "职业.png"), std::make_pair(191, 523)) << name;
    for (const auto& d : job.技能列表)
      EXPECT_EQ(PNG尺寸(dir / "技能" / (d.名称 + ".png")), std::make_pair(28, 28)) << d.名称;
    EXPECT_EQ(fs::exists(dir / "技能" / "觉醒选择.png"), job.三觉序号 >= 0) << name;
  }
}

// Every support job: its skill list, then a calc from its shipped defaults in both enumerating
// modes whose best row's detail ranks the same, with one row per skill.
struct 辅助职业 {
  const char* 职业;
  int 技能数, 一觉序号, 三觉序号;
  const char *主BUFF, *一觉;
};

class 辅助职业Test : public ::testing::TestWithParam<辅助职业> {};

TEST_P(辅助职业Test, SkillsCalcAndDetailFromTheShippedDefaults) {
  const 辅助职业& w = GetParam();
  const json s = 运行JSON(std::string("skills ") + w.职业 + " --json");
  EXPECT_EQ(s["职业名称"], w.职业);
  ASSERT_EQ(s["技能"].size(), static_cast<std::size_t>(w.技能数));
  EXPECT_EQ(s["一觉序号"], w.一觉序号);
  EXPECT_EQ(s.contains("三觉序号"), w.三觉序号 >= 0);
  if (w.三觉序号 >= 0) {
    EXPECT_EQ(s["三觉序号"], w.三觉序号);
  }
  EXPECT_EQ(s["技能"][w.一觉序号]["名称"], w.一觉);
  for (const char* mode : {"0", "1"}) {
    const json c = 运行JSON(std::string("calc ") + w.职业 + " --mode " + mode + " --json");
    ASSERT_FALSE(c["rows"].empty()) << mode;
    EXPECT_EQ(c["failed_tasks"], 0);
    const json& best = c["rows"][0];
    EXPECT_GT(best["value"].get<double>(), 100.0);
    std::string outfit;
    for (const auto& n : best["装备"]) {
      if (!outfit.empty()) outfit += ',';
      outfit += n.get<std::string>();
    }
    const json d = 运行JSON(std::string("detail ") + w.职业 + " --outfit '" + outfit + "' --json");
    EXPECT_DOUBLE_EQ(d["排行值"].get<double>(), best["value"].get<double>()) << mode;
    ASSERT_EQ(d["BUFF"].size(), static_cast<std::size_t>(w.技能数));
    for (const auto& row : d["BUFF"]) EXPECT_EQ(row["行"].size(), 8u);
    EXPECT_EQ(d["面板"]["BUFF面板"]["名称"], w.主BUFF);
    EXPECT_EQ(d["面板"]["一觉面板"]["名称"], w.一觉);
    // The detail without --outfit is the best row of the calculation the settings choose
    // (the shipped mode is 0).
    if (std::string(mode) == "0") {
      const json top = 运行JSON(std::string("detail ") + w.职业 + " --json");
      EXPECT_DOUBLE_EQ(top["排行值"].get<double>(), best["value"].get<double>());
    }
    if (w.三觉序号 >= 0) {
      // Shipped bound to the second awakening: 最后的审判 adds (0.23 + 0.01 L) of the orb.
      const json& orb = d["BUFF"][w.一觉序号];
      const json& judge = d["BUFF"][w.三觉序号];
      const double f = 0.23 + 0.01 * judge["等级"].get<int>();
      ASSERT_GT(orb["行"][3].get<double>(), 0);
      for (int j = 0; j < 8; ++j)
        EXPECT_EQ(judge["行"][j].get<double>(), std::trunc(orb["行"][j].get<double>() * f)) << j;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(四个辅助, 辅助职业Test,
                         ::testing::Values(辅助职业{"奶妈", 8, 4, -1, "勇气祝福", "圣光天启"},
                                           辅助职业{"奶萝", 9, 5, -1, "禁忌诅咒", "开幕！人偶剧场"},
                                           辅助职业{"BUFF神思者", 9, 5, -1, "荣誉祝福", "天启之珠"},
                                           辅助职业{"BUFF垂迹圣骑士", 9, 5, 8, "荣誉祝福",
                                                    "天启之珠"}),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
