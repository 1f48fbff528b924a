// The damage window's settings files as users have them on disk: every shipped reset folder
// saves back byte for byte, the exact bytes of each file for a known model, and the exact reason
// (and log line) of each way a file can fail.
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>

#include "catalogue/装备.h"
#include "common/logging.h"
#include "fixture.h"
#include "jobs/职业库.h"
#include "settings/设置文件.h"

namespace {
using namespace ostwyn;
using namespace ostwyn::设置;
using namespace fixture;
namespace fs = std::filesystem;

std::vector<std::string> 文件名(const fs::path& dir) {
  std::vector<std::string> v;
  for (const auto& e : fs::directory_iterator(dir)) v.push_back(e.path().filename().string());
  std::sort(v.begin(), v.end());
  return v;
}

// Loading a shipped folder and saving it again must give the same files, also when the model
// saved last time is loaded again (no value drifts from one opening to the next).
TEST(设置文件格式, EveryShippedResetFolderSavesBackByteForByte) {
  const 装备目录& cat = 目录();
  for (const std::string& name : 已定义职业()) {
    const 职业定义& job = *查找职业(name);
    const fs::path reset = 职业目录(OSTWYN_RUNTIME_DIR, name) / "reset";
    ASSERT_TRUE(fs::exists(reset / "attr.ini")) << name;
    临时目录 once, twice;
    设置模型 m = 初始模型(job, cat);
    const auto rep = 载入配置(m, job, cat, reset);
    EXPECT_TRUE(rep.失败.empty()) << name << " " << rep.失败.front().文件;
    ASSERT_TRUE(保存配置(m, job, cat, once.path).empty()) << name;
    设置模型 again = 初始模型(job, cat);
    载入配置(again, job, cat, once.path);
    ASSERT_TRUE(保存配置(again, job, cat, twice.path).empty()) << name;

    const auto names = 文件名(reset);
    EXPECT_EQ(文件名(once.path), names) << name;
    EXPECT_EQ(文件名(twice.path), names) << name;
    for (const auto& f : names) {
      const std::string shipped = 读文件(reset / f);
      EXPECT_EQ(读文件(once.path / f), shipped) << name << " " << f;
      EXPECT_EQ(读文件(twice.path / f), shipped) << name << " " << f;
    }
  }
}

// A model off its initial state in every stored control of the fixture job (skills: 斩月 with
// TP and counts, 刀意 passive, 裂空/夜隐/极影 damaging without TP).
设置模型 已改(const 职业定义& job, const 装备目录& cat) {
  设置模型 m = 初始模型(job, cat);
  m.称号 = 2;
  m.宠物 = 3;
  m.计算模式选择 = 1;
  m.百变怪选项 = true;
  m.显示选项 = true;
  for (int c = 0; c < 时装选项数; ++c) m.时装选项[c] = c % 4;
  m.属性设置输入[0][3] = "12.5";
  m.属性设置输入[15][16] = "3";
  m.属性设置输入[16][7] = "-2";
  m.技能设置输入[8] = 3;
  m.装备选择状态[0] = m.装备选择状态[2] = m.装备选择状态[5] = 1;
  for (int i = 0; i < 打造选项数; ++i) m.装备打造选项[i] = i < 12 ? i % 2 : (i < 36 ? i - 12 : 0);
  m.装备打造选项[36] = 8;
  for (int i = 0; i < 条件选择数; ++i) m.装备条件选择[i] = i % 2;
  m.BUFF输入 = "115.5";
  m.时间输入 = 6;
  m.护石第一栏 = 1;
  m.护石第二栏 = 2;
  m.符文 = {1, 2, 1, 0, 2, 1};
  m.符文效果 = {1, 2, 3, 4, 5, 12};
  m.觉醒选择状态 = 1;
  m.等级调整 = {46, 10, 12, 5, 2};
  m.TP输入[0] = 7;
  m.次数输入 = {4, 0, 1, 2, 3};
  m.宠物次数 = {2, 0, 5, 6, 7};
  m.辟邪玉选择 = {1, 4, 0, 10};
  m.辟邪玉数值 = {0, 100, 0, 0};
  m.神话属性选项[139] = 3;
  m.自选装备 = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
  return m;
}

std::string 重复(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(设置文件格式, EachFileHoldsExactlyTheseBytes) {
  const 职业定义 job = make_job(true);
  const 装备目录 cat = make_catalogue();
  设置模型 m = 已改(job, cat);
  m.远古记忆 = 9;
  临时目录 dir;
  ASSERT_TRUE(保存配置(m, job, cat, dir.path).empty());

  const std::string empty_row = 重复(",", 17);
  std::string attr;
  for (int k = 0; k < 16; ++k) {
    if (k == 0)
      attr += ",,,12.5," + 重复(",", 13) + "\n";
    else if (k == 15)
      attr += 重复(",", 16) + "3,\n";
    else
      attr += empty_row + "\n";
  }
  attr += ",,,,,,,-2,\n0,0,0,0,0,0,0,0,3,0,0,0,0,0,0,0,0,\n";
  std::string equ1;
  for (int i = 0; i < 12; ++i) equ1 += std::to_string(i % 2) + "\n";
  for (int i = 12; i < 36; ++i) equ1 += std::to_string(i - 12) + "\n";
  equ1 += "8\n0\n";
  std::string equ4 = 重复("0\n", 139) + "3\n";

  const std::pair<const char*, std::string> want[] = {
      {"equ3.ini", "2\n3\n1\n1\n0\n1\n0\n1\n2\n3\n0\n1\n2\n3\n0\n"},
      {"attr.ini", attr},
      {"equ.ini", "1\n0\n1\n0\n0\n1\n0\n0\n0\n0\n0\n0\n0\n0\n"},
      {"equ1.ini", equ1},
      {"equ2.ini", 重复("0\n1\n", 7)},
      // BUFF, time, two talismans, six rune pairs, the awakening, then 远古记忆.
      {"skill1.ini", "115.5\n6\n1\n2\n1\n1\n2\n2\n1\n3\n0\n4\n2\n5\n1\n12\n1\n9\n"},
      // 斩月: level, TP, count, pet count; 刀意: level; the rest: level, count, pet count.
      {"skill2.ini", "46\n7\n4\n2\n10\n12\n1\n5\n5\n2\n6\n2\n3\n7\n"},
      {"skill3.ini", "1\n0\n4\n100\n0\n0\n10\n0\n"},
      {"equ4.ini", equ4},
      {"equ5.ini", "1\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n2\n"},
  };
  for (const auto& [f, bytes] : want) EXPECT_EQ(读文件(dir.path / f), bytes) << f;
  // The job has neither inputs nor files of its own.
  EXPECT_EQ(文件名(dir.path).size(), std::size(want));
}

TEST(设置文件格式, TheJobsOwnFilesFollowTheSharedOnes) {
  职业定义 job = make_job();
  job.附加文件 = {{"skill4.ini", 3, 4}, {"skill5.ini", 2, 2}};
  job.窗口输入列表 = {窗口输入::列表("流派", {"甲", "乙"}, 0, "")};
  const 装备目录 cat = make_catalogue();
  设置模型 m = 初始模型(job, cat);
  m.职业数值 = {3, 0, 2, 1, 1};
  m.扩展 = {1};
  临时目录 dir;
  ASSERT_TRUE(保存配置(m, job, cat, dir.path).empty());
  EXPECT_EQ(读文件(dir.path / "skill4.ini"), "3\n0\n2\n");
  EXPECT_EQ(读文件(dir.path / "skill5.ini"), "1\n1\n");
  EXPECT_EQ(读文件(dir.path / "job.ini"), "流派=乙\n");

  写文件(dir.path / "skill4.ini", "1\n4\n0\n");  // 4 is past the four choices
  写文件(dir.path / "job.ini", "流派=甲\n");
  设置模型 back = 初始模型(job, cat);
  const auto rep = 载入配置(back, job, cat, dir.path);
  ASSERT_EQ(rep.失败.size(), 2u);  // equ4.ini (no mythics in the fixture) and skill4.ini
  EXPECT_EQ(rep.失败[1].文件, "skill4.ini");
  EXPECT_EQ(rep.失败[1].原因, "第2行序号4超出范围");
  EXPECT_EQ(back.职业数值, (std::vector<int>{1, 0, 0, 1, 1}));
  EXPECT_EQ(back.扩展, (std::vector<int>{0}));
}

// Captures what the settings layer logs while it lives.
struct 日志截取 {
  std::ostringstream text;
  std::vector<spdlog::sink_ptr> saved = logging::日志()->sinks();
  日志截取() {
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(text);
    sink->set_pattern("%l %v");
    logging::日志()->sinks() = {sink};
  }
  ~日志截取() { logging::日志()->sinks() = saved; }
};

// Each case: a file's content (or none: the file is missing), the reason reported for it.
struct 失败例 {
  const char* name;
  const char* file;
  std::optional<std::string> content;
  std::string reason;
};
void PrintTo(const 失败例& c, std::ostream* os) { *os << c.name; }

class 失败原因Test : public ::testing::TestWithParam<失败例> {};

std::string attr行(int choices_value, const std::string& last = "0,") {
  std::string s;
  for (int k = 0; k < 17; ++k) s += "1,\n";
  return s + "0,0,0,0,0,0,0,0," + std::to_string(choices_value) + "," + last + "\n";
}

TEST_P(失败原因Test, TheReasonIsReportedAndLoggedOnce) {
  const auto& c = GetParam();
  职业定义 job = make_job();
  job.伤害类型选择.clear();  // the window option sets it: equ1.ini's last line has no list
  const 装备目录 cat = make_catalogue();
  设置模型 m = 初始模型(job, cat);
  临时目录 dir;
  ASSERT_TRUE(保存配置(m, job, cat, dir.path).empty());
  if (c.content)
    写文件(dir.path / c.file, *c.content);
  else
    fs::remove(dir.path / c.file);
  日志截取 log;
  const auto rep = 载入配置(m, job, cat, dir.path);
  std::vector<文件失败> mine;
  for (const auto& f : rep.失败)
    if (f.文件 != "equ4.ini") mine.push_back(f);  // the fixture has no mythics
  if (c.reason.empty()) {
    EXPECT_TRUE(mine.empty()) << mine.front().原因;
    return;
  }
  ASSERT_EQ(mine.size(), 1u);
  EXPECT_EQ(mine[0].文件, c.file);
  EXPECT_EQ(mine[0].原因, c.reason);
  const std::string line =
      "warning 载入配置 " + (dir.path / c.file).string() + ": " + c.reason + "\n";
  EXPECT_NE(log.text.str().find(line), std::string::npos) << log.text.str();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, 失败原因Test,
    ::testing::Values(
        失败例{"missing", "skill3.ini", std::nullopt, "文件不存在或无法读取"},
        失败例{"title_past_range", "equ3.ini", "99\n", "第1行序号99超出范围"},
        失败例{"box_not_a_number", "equ3.ini", "0\n0\n0\nja\n", "第4行不是整数"},
        失败例{"costume_missing", "equ3.ini", 行({0, 0, 0, 0, 0, 0}), "第7行缺失"},
        失败例{"attr_short", "attr.ini", "1,\n1,\n", "第3行缺失"},
        失败例{"attr_choice_text", "attr.ini", attr行(0, "x,"), "第18行第10项不是整数"},
        失败例{"attr_choice_past_range", "attr.ini", attr行(6), "第18行第9项序号超出范围"},
        失败例{"attr_tail_ignored", "attr.ini", attr行(5, "0,x"), ""},
        失败例{"marks_not_a_number", "equ.ini", "0\n1\n1x\n", "第3行不是整数"},
        // Item-less list: -1 (the window's) and 0 (the defaults') are both accepted.
        失败例{"itemless_minus_one", "equ1.ini",
               行({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1}),
               ""},
        失败例{"itemless_one", "equ1.ini",
               行({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}),
               "第38行序号1超出范围"},
        失败例{"condition_past_range", "equ2.ini", 行({0, 0, 99}), "第3行序号99超出范围"},
        失败例{"buff_line_missing", "skill1.ini", "", "第1行缺失"},
        失败例{"rune_past_range", "skill1.ini", "1\n0\n0\n0\n3\n", "第5行序号3超出范围"},
        失败例{"awakening_huge", "skill1.ini",
               "1\n0\n0\n0\n" + 行({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) + "2000000\n",
               "觉醒选择超出范围"},
        失败例{"level_past_range", "skill2.ini", 行({99}), "第1行序号99超出范围"},
        失败例{"tp_past_range", "skill2.ini", 行({46, 8}), "第2行序号8超出范围"},
        失败例{"pet_count_text", "skill2.ini", 行({46, 0, 0}) + "-\n", "第4行不是整数"},
        失败例{"jade_value_past_range", "skill3.ini", "4\n500\n", "第2行序号500超出范围"},
        失败例{"custom_outfit_past_range", "equ5.ini", 行({0, 9}), "第2行序号9超出范围"}),
    [](const auto& info) { return std::string(info.param.name); });

// Malformed models (not made by 初始模型 for this job) are reported per file, not read past.
TEST(设置文件格式, AModelOfTheWrongShapeFailsOnlyItsFile) {
  const 职业定义 job = make_job();
  const 装备目录 cat = make_catalogue();
  设置模型 m = 初始模型(job, cat);
  临时目录 dir;
  ASSERT_TRUE(保存配置(m, job, cat, dir.path).empty());
  m.属性设置输入.pop_back();
  m.等级调整.pop_back();
  auto rep = 载入配置(m, job, cat, dir.path);
  ASSERT_GE(rep.失败.size(), 2u);
  EXPECT_EQ(rep.失败[0].文件, "attr.ini");
  EXPECT_EQ(rep.失败[0].原因, "模型的属性输入列数不符");
  EXPECT_EQ(rep.失败[1].文件, "skill2.ini");
  EXPECT_EQ(rep.失败[1].原因, "模型的技能数不符");
  const auto failed = 保存配置(m, job, cat, dir.path);
  ASSERT_EQ(failed.size(), 2u);
  EXPECT_EQ(failed[0].文件, "attr.ini");
  EXPECT_EQ(failed[0].原因, "模型的属性输入列数不符");
  EXPECT_EQ(failed[1].文件, "skill2.ini");
}

}  // namespace
