#include "settings/设置文件.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace {
using namespace ostwyn;
using namespace ostwyn::设置;
using namespace fixture;
namespace fs = std::filesystem;

class 设置文件Test : public ::testing::Test {
 protected:
  职业定义 job = make_job();
  装备目录 cat = make_catalogue();
  设置模型 m = 初始模型(job, cat);
  临时目录 dir;

  载入报告 load() { return 载入配置(m, job, cat, dir.path); }
  bool failed(const 载入报告& r, const std::string& file) {
    for (const auto& f : r.失败)
      if (f.文件 == file) return true;
    return false;
  }
};

// A model with a value off its initial state in every stored control.
设置模型 changed(const 职业定义& job, const 装备目录& cat) {
  设置模型 m = 初始模型(job, cat);
  m.称号 = 2;
  m.宠物 = 3;
  m.计算模式选择 = 1;
  m.百变怪选项 = m.神话排名选项 = m.显示选项 = true;
  for (int c = 0; c < 时装选项数; ++c) m.时装选项[c] = c % 4;
  m.属性设置输入[0][3] = "12.5";
  m.属性设置输入[15][16] = "3";
  m.属性设置输入[16][7] = "-2";
  m.技能设置输入[8] = 3;
  m.装备选择状态[0] = m.装备选择状态[2] = m.装备选择状态[5] = 1;
  for (int i = 0; i < 打造选项数; ++i) m.装备打造选项[i] = i < 12 ? 1 : (i < 36 ? 7 : 0);
  m.装备打造选项[36] = 8;
  for (int i = 0; i < 条件选择数; ++i) m.装备条件选择[i] = 1;
  m.BUFF输入 = "115.5";
  m.时间输入 = 6;
  m.护石第一栏 = 1;
  m.护石第二栏 = 2;
  m.符文 = {1, 2, 1, 0, 2, 1};
  m.符文效果 = {1, 2, 3, 4, 5, 12};
  m.觉醒选择状态 = 1;
  m.等级调整[0] = 46;  // level adjustment 0
  m.TP输入[0] = 7;
  m.次数输入[0] = 4;
  m.宠物次数[0] = 2;
  m.辟邪玉选择 = {1, 4, 0, 10};
  m.辟邪玉数值 = {0, 100, 0, 0};
  m.自选装备 = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  return m;
}

TEST_F(设置文件Test, SavedFilesLoadBackIntoAFreshModel) {
  const 设置模型 saved = changed(job, cat);
  EXPECT_TRUE(保存配置(saved, job, cat, dir.path).empty());
  for (const char* f : 文件列表()) EXPECT_TRUE(fs::exists(dir.path / f)) << f;

  const auto rep = load();
  // The fixture catalogue has no mythic items, so equ4.ini's first index has no control.
  for (const auto& f : rep.失败) EXPECT_EQ(f.文件, "equ4.ini") << f.原因;
  EXPECT_EQ(m.称号, 2);
  EXPECT_EQ(m.宠物, 3);
  EXPECT_EQ(m.计算模式选择, 1);
  EXPECT_TRUE(m.百变怪选项 && m.神话排名选项 && m.显示选项);
  EXPECT_EQ(m.时装选项, saved.时装选项);
  EXPECT_EQ(m.属性设置输入, saved.属性设置输入);
  EXPECT_EQ(m.技能设置输入, saved.技能设置输入);
  EXPECT_EQ(m.装备选择状态, saved.装备选择状态);
  EXPECT_EQ(m.装备打造选项, saved.装备打造选项);
  EXPECT_EQ(m.装备条件选择, saved.装备条件选择);
  EXPECT_EQ(m.BUFF输入, "115.5");
  EXPECT_EQ(m.时间输入, 6);
  EXPECT_EQ(m.护石第一栏, 1);
  EXPECT_EQ(m.护石第二栏, 2);
  EXPECT_EQ(m.符文, saved.符文);
  EXPECT_EQ(m.符文效果, saved.符文效果);
  EXPECT_EQ(m.觉醒选择状态, 1);
  EXPECT_EQ(m.等级调整, saved.等级调整);
  EXPECT_EQ(m.TP输入, saved.TP输入);
  EXPECT_EQ(m.次数输入, saved.次数输入);
  EXPECT_EQ(m.宠物次数, saved.宠物次数);
  EXPECT_EQ(m.辟邪玉选择, saved.辟邪玉选择);
  EXPECT_EQ(m.辟邪玉数值, saved.辟邪玉数值);
  EXPECT_EQ(m.自选装备, saved.自选装备);
}

TEST_F(设置文件Test, FileLayoutFollowsTheJob) {
  EXPECT_TRUE(保存配置(m, job, cat, dir.path).empty());
  auto lines = [&](const char* f) {
    const std::string s = 读文件(dir.path / f);
    return std::count(s.begin(), s.end(), '\n');
  };
  EXPECT_EQ(lines("equ3.ini"), 15);
  EXPECT_EQ(lines("attr.ini"), 18);
  EXPECT_EQ(lines("equ.ini"), static_cast<long>(cat.装备列表.size()));
  EXPECT_EQ(lines("equ1.ini"), 38);
  EXPECT_EQ(lines("equ2.ini"), 14);
  EXPECT_EQ(lines("skill1.ini"), 17);
  EXPECT_EQ(lines("skill2.ini"), 14);
  EXPECT_EQ(lines("skill3.ini"), 8);
  EXPECT_EQ(lines("equ4.ini"), 140);
  EXPECT_EQ(lines("equ5.ini"), 12);
  // Each attr.ini value is followed by a comma: 17 per grid line, 8 corrections, 17 choices.
  std::istringstream attr(读文件(dir.path / "attr.ini"));
  std::string line;
  for (int k = 0; std::getline(attr, line); ++k)
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), k == 16 ? 8 : 17) << "line " << k + 1;

  // A job with 远古记忆 stores one more line in skill1.ini.
  const 职业定义 with = make_job(true);
  设置模型 m2 = 初始模型(with, cat);
  m2.远古记忆 = 9;
  EXPECT_TRUE(保存配置(m2, with, cat, dir.path).empty());
  EXPECT_EQ(lines("skill1.ini"), 18);
  设置模型 back = 初始模型(with, cat);
  载入配置(back, with, cat, dir.path);
  EXPECT_EQ(back.远古记忆, 9);
}

TEST_F(设置文件Test, ACheckBoxLineOfZeroNeverUnticks) {
  m.百变怪选项 = m.神话排名选项 = true;
  写文件(dir.path / "equ3.ini", 行({1, 1, 2, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  load();
  EXPECT_TRUE(m.百变怪选项);
  EXPECT_TRUE(m.神话排名选项);
  EXPECT_TRUE(m.显示选项);
  EXPECT_EQ(m.计算模式选择, 2);
}

// Each case: the lines of equ1.ini, how many leading choices take the file's value, and
// whether the file counts as failed. Choices after the failing line keep their old value (9).
struct 截断例 {
  const char* name;
  std::string content;
  int applied;
  bool fails;
};
// The case's name in test listings (instead of a byte dump of the struct).
void PrintTo(const 截断例& c, std::ostream* os) { *os << c.name; }

class 截断Test : public 设置文件Test, public ::testing::WithParamInterface<截断例> {};

TEST_P(截断Test, ABadLineEndsTheFileThere) {
  const auto& c = GetParam();
  m.装备打造选项.fill(0);
  for (int i = 12; i < 36; ++i) m.装备打造选项[i] = 9;
  写文件(dir.path / "equ1.ini", c.content);
  const auto rep = load();
  EXPECT_EQ(failed(rep, "equ1.ini"), c.fails);
  // The file sets kinds 0..11 to 1 and levels to 3; see how far it got.
  for (int i = 0; i < 打造选项数; ++i) {
    const int initial = (i >= 12 && i < 36) ? 9 : 0;
    const int stored = i < 12 ? 1 : (i < 36 ? 3 : 0);
    EXPECT_EQ(m.装备打造选项[i], i < c.applied ? stored : initial) << c.name << " choice " << i;
  }
}

std::string equ1(std::vector<std::string> replace = {}, int keep = 38) {
  std::string s;
  for (int i = 0; i < keep; ++i) {
    std::string v = i < 12 ? "1" : (i < 36 ? "3" : "0");
    if (i < static_cast<int>(replace.size()) && !replace[i].empty()) v = replace[i];
    s += v + "\n";
  }
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, 截断Test,
    ::testing::Values(
        截断例{"whole", equ1(), 38, false},
        截断例{"crlf",
               [] {
                 std::string s;
                 for (char ch : equ1()) s += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
                 return s;
               }(),
               38, false},
        截断例{"text_at_3", equ1({"", "", "x"}), 2, true},
        截断例{"index_past_range", equ1({"", "2"}), 1, true},
        截断例{"negative_index", equ1({"-1"}), 0, true},
        截断例{"level_21", equ1({"", "", "", "", "", "", "", "", "", "", "", "", "21"}), 12, true},
        截断例{"short_file", equ1({}, 20), 20, true},
        截断例{"empty_line", equ1({"", "", "", " "}), 3, true},
        截断例{"blanks_around", equ1({" 1 "}), 38, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(设置文件Test, EquipmentMarksAreClearedBeforeTheFileIsRead) {
  // The foreign weapon (巨剑) is not on page 1 and keeps whatever it had.
  m.装备选择状态 = {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  写文件(dir.path / "equ.ini", 行({0, 1, 0, 1, 0, 1}));  // 6 of 14 lines
  auto rep = load();
  EXPECT_TRUE(failed(rep, "equ.ini"));
  // Item 1 is 模式 1 and never marked; item 3 is a weapon the job cannot hold.
  EXPECT_EQ(m.装备选择状态, (std::vector<std::uint8_t>{0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));

  fs::remove(dir.path / "equ.ini");
  m.装备选择状态.assign(14, 1);
  rep = load();
  EXPECT_TRUE(failed(rep, "equ.ini"));
  for (int i = 0; i < 14; ++i) EXPECT_EQ(m.装备选择状态[i], i == 1 || i == 3 ? 1 : 0) << i;
}

TEST_F(设置文件Test, AttrFieldsNeverCarryACommaOrLineBreak) {
  m.属性设置输入[2][0] = "1,5";
  m.属性设置输入[16][0] = "3\n4";
  m.属性设置输入[7][16] = "12.5";
  EXPECT_TRUE(保存配置(m, job, cat, dir.path).empty());
  设置模型 back = 初始模型(job, cat);
  EXPECT_TRUE(载入配置(back, job, cat, dir.path).失败.size() <= 1);
  EXPECT_EQ(back.属性设置输入[2][0], "15");
  EXPECT_EQ(back.属性设置输入[16][0], "34");
  EXPECT_EQ(back.属性设置输入[7][16], "12.5");
  EXPECT_EQ(back.属性设置输入[2][1], "");
  EXPECT_EQ(attr字段("a,b,,c"), "abc");
}

TEST_F(设置文件Test, AttrLinesFillTheirColumnAndTheLastLineHoldsChoices) {
  std::string head;
  for (int k = 0; k < 16; ++k) head += "1,2,3,\n";  // shorter lines fill the leading cells
  head += "5,6,7,8,9,10,11,12,tail\n";              // the field after the last comma is ignored
  写文件(dir.path / "attr.ini", head + "0,0,0,0,0,0,0,0,4,\n");  // 左槽 index 4: 夜隐Lv+1
  const auto rep = load();
  EXPECT_FALSE(failed(rep, "attr.ini"));
  EXPECT_EQ(m.属性设置输入[15][2], "3");
  EXPECT_EQ(m.属性设置输入[15][3], "");
  EXPECT_EQ(m.属性设置输入[16][7], "12");
  EXPECT_EQ(m.技能设置输入[8], 4);

  写文件(dir.path / "attr.ini", head + "0,0,0,0,0,0,0,0,9,\n");
  EXPECT_TRUE(failed(load(), "attr.ini"));  // 左槽 offers only 6 items
}

TEST_F(设置文件Test, AwakeningIsStoredAsItStands) {
  EXPECT_TRUE(保存配置(m, job, cat, dir.path).empty());
  std::string s = 读文件(dir.path / "skill1.ini");
  // Line 17 holds the awakening choice.
  std::vector<std::string> lines;
  std::istringstream in(s);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 17u);
  lines[16] = "3";
  std::string out;
  for (auto& l : lines) out += l + "\n";
  写文件(dir.path / "skill1.ini", out);
  load();
  EXPECT_EQ(m.觉醒选择状态, 3);
}

TEST_F(设置文件Test, LevelAdjustAboveOneWarnsOncePerSkill) {
  // 斩月 index 48 = +2, 刀意 index 11 = +1, 裂空 index 3 = +3.
  写文件(dir.path / "skill2.ini", 行({48, 0, 0, 0, 11, 3, 0, 0, 0, 0, 0, 0, 0, 0}));
  const auto rep = load();
  EXPECT_FALSE(failed(rep, "skill2.ini"));
  ASSERT_EQ(rep.消息.size(), 2u);
  EXPECT_EQ(rep.消息[0].first, "警告");
  EXPECT_NE(rep.消息[0].second.find("学习等级"), std::string::npos);
  // Loading the same values again changes no choice, so nothing is shown.
  EXPECT_TRUE(load().消息.empty());
}

TEST_F(设置文件Test, ChoosingAnotherJadeStartsItsValuesAtTheMaximum) {
  m.辟邪玉选择[0] = 1;
  m.辟邪玉数值[0] = 30;
  写文件(dir.path / "skill3.ini", "4\n500\n");  // jade 4 chosen, value index out of range
  EXPECT_TRUE(failed(load(), "skill3.ini"));
  EXPECT_EQ(m.辟邪玉选择[0], 4);
  EXPECT_EQ(m.辟邪玉数值[0], 0);
}

TEST_F(设置文件Test, ASaveInterruptedBeforeTheRenameLeavesTheOldFile) {
  EXPECT_TRUE(保存配置(m, job, cat, dir.path).empty());
  const std::string old_equ1 = 读文件(dir.path / "equ1.ini");
  m.装备打造选项.fill(1);
  m.称号 = 5;
  测试::设置写入前钩子([](const fs::path& p) { return p.filename() != "equ1.ini"; });
  const auto failures = 保存配置(m, job, cat, dir.path);
  测试::设置写入前钩子(nullptr);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].文件, "equ1.ini");
  EXPECT_EQ(读文件(dir.path / "equ1.ini"), old_equ1);
  // The files before and after it were written.
  EXPECT_EQ(读文件(dir.path / "equ3.ini").substr(0, 2), "5\n");
  设置模型 back = 初始模型(job, cat);
  载入配置(back, job, cat, dir.path);
  EXPECT_EQ(back.装备打造选项[0], 0);
  EXPECT_EQ(back.称号, 5);

  // The next save completes the file and clears what the interrupted one left behind.
  EXPECT_TRUE(保存配置(m, job, cat, dir.path).empty());
  for (const auto& e : fs::directory_iterator(dir.path))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
  EXPECT_NE(读文件(dir.path / "equ1.ini"), old_equ1);
}

TEST_F(设置文件Test, AMissingFolderFailsEveryFileAndChangesOnlyTheMarks) {
  m.称号 = 4;
  m.装备选择状态[0] = 1;
  const auto rep = 载入配置(m, job, cat, dir.path / "nowhere");
  EXPECT_EQ(rep.失败.size(), 文件列表().size());
  EXPECT_EQ(m.称号, 4);
  EXPECT_EQ(m.装备选择状态[0], 0);
}

TEST_F(设置文件Test, OpeningCreatesSetAndReadsResetUntilSetHasAttr) {
  const fs::path jobdir = dir.path / "ResourceFiles" / job.职业名称;
  fs::create_directories(jobdir / "reset");
  设置模型 reset = 初始模型(job, cat);
  reset.称号 = 6;
  保存配置(reset, job, cat, jobdir / "reset");

  打开时载入(m, job, cat, jobdir);
  EXPECT_TRUE(fs::is_directory(jobdir / "set"));
  EXPECT_EQ(m.称号, 6);

  // set holds other files but no attr.ini: reset is still the source.
  设置模型 user = 初始模型(job, cat);
  user.称号 = 8;
  保存配置(user, job, cat, jobdir / "set");
  fs::remove(jobdir / "set" / "attr.ini");
  EXPECT_EQ(载入来源(jobdir), jobdir / "reset");
  设置模型 again = 初始模型(job, cat);
  打开时载入(again, job, cat, jobdir);
  EXPECT_EQ(again.称号, 6);

  保存配置(user, job, cat, jobdir / "set");
  设置模型 third = 初始模型(job, cat);
  打开时载入(third, job, cat, jobdir);
  EXPECT_EQ(third.称号, 8);
}

}  // namespace
