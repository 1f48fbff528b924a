// The support window's settings files as users have them on disk: every shipped reset folder
// saves back byte for byte, the exact bytes of each file for a known model, and how each file
// reads lines the damage window would treat otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "settings/设置_buff.h"
#include "support.h"

namespace ostwyn::设置 {
namespace {
namespace fs = std::filesystem;
using buff::目录_buff;
using buff::testing::奶妈;

struct 目录 {
  fs::path p = fs::temp_directory_path() / ("buff_format_" + std::to_string(::getpid()) + "_" +
                                            std::to_string(reinterpret_cast<std::uintptr_t>(this)));
  目录() { fs::create_directories(p); }
  ~目录() { fs::remove_all(p); }
};

std::string 读(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
void 写(const fs::path& f, const std::string& s) { std::ofstream(f, std::ios::binary) << s; }
std::vector<std::string> 文件名(const fs::path& dir) {
  std::vector<std::string> v;
  for (const auto& e : fs::directory_iterator(dir)) v.push_back(e.path().filename().string());
  std::sort(v.begin(), v.end());
  return v;
}
std::string 重复(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(BUFF设置文件格式, EveryShippedResetFolderSavesBackByteForByte) {
  for (const std::string& name : buff::已定义职业()) {
    const buff::职业定义& job = *buff::查找职业(name);
    const fs::path reset = 职业目录(OSTWYN_RUNTIME_DIR, name) / "reset";
    ASSERT_TRUE(fs::exists(reset / "attr.ini")) << name;
    目录 once, twice;
    设置模型_buff m = 初始模型_buff(job, 目录_buff());
    EXPECT_TRUE(载入配置(m, job, 目录_buff(), reset).失败.empty()) << name;
    ASSERT_TRUE(保存配置(m, job, 目录_buff(), once.p).empty()) << name;
    设置模型_buff again = 初始模型_buff(job, 目录_buff());
    载入配置(again, job, 目录_buff(), once.p);
    ASSERT_TRUE(保存配置(again, job, 目录_buff(), twice.p).empty()) << name;
    const auto names = 文件名(reset);
    EXPECT_EQ(文件名(once.p), names) << name;
    EXPECT_EQ(文件名(twice.p), names) << name;
    for (const auto& f : names) {
      EXPECT_EQ(读(once.p / f), 读(reset / f)) << name << " " << f;
      EXPECT_EQ(读(twice.p / f), 读(reset / f)) << name << " " << f;
    }
  }
}

TEST(BUFF设置文件格式, EachFileHoldsExactlyTheseBytes) {
  设置模型_buff m = 初始模型_buff(奶妈(), 目录_buff());
  m.称号 = 2;
  m.宠物 = 1;
  m.计算模式选择 = 2;
  m.神话排名选项 = true;
  m.切装模式选项 = true;
  for (int c = 0; c < 时装选项数; ++c) m.时装选项[c] = (c + 1) % 4;
  m.属性设置输入[0][0] = "100";
  m.属性设置输入[8][16] = "7";
  m.属性设置输入[9][6] = "30";
  m.技能设置输入[2] = 3;
  m.技能设置输入[16] = 1;
  m.装备选择状态[40] = m.装备选择状态[273] = 1;
  for (int i = 0; i < 打造选项数; ++i) m.装备打造选项[i] = i % 2;
  m.护石第一栏 = 3;
  m.护石第二栏 = 2;
  for (int k = 0; k < 8; ++k) m.等级调整[k] = k;
  m.次数输入 = {1, 0, 1, 1, 0, 0, 1, 1};
  m.辟邪玉选择 = {1, 4, 5, 0};
  m.辟邪玉数值 = {2, 10, 3, 0};
  m.神话属性选项[0] = 1;
  目录 d;
  ASSERT_TRUE(保存配置(m, 奶妈(), 目录_buff(), d.p).empty());

  std::string attr = "100," + 重复(",", 16) + "\n" + 重复(重复(",", 17) + "\n", 7) + 重复(",", 16) +
                     "7,\n" + ",,,,,,30,\n" + "0,0,3,0,0,0,0,0,0,0,0,0,0,0,0,0,1,\n";
  std::string equ;
  for (int i = 0; i < 274; ++i) equ += (i == 40 || i == 273) ? "1\n" : "0\n";
  std::string skill2;
  for (int k = 0; k < 8; ++k)
    skill2 += std::to_string(k) + "\n" + std::to_string(m.次数输入[k]) + "\n";
  const std::pair<const char*, std::string> want[] = {
      {"equ3.ini", "2\n1\n2\n0\n1\n1\n1\n2\n3\n0\n1\n2\n3\n0\n1\n"},
      {"attr.ini", attr},
      {"equ.ini", equ},
      {"equ1.ini", 重复("0\n1\n", 19)},
      {"equ2.ini", ""},
      {"skill1.ini", "3\n2\n"},
      {"skill2.ini", skill2},
      {"skill3.ini", "1\n2\n4\n10\n5\n3\n0\n0\n"},
      {"equ4.ini", "1\n" + 重复("0\n", 139)},
  };
  for (const auto& [f, bytes] : want) EXPECT_EQ(读(d.p / f), bytes) << f;
  EXPECT_EQ(文件名(d.p).size(), std::size(want));
}

// Each case: one file's content (none: missing) written over a saved initial model, the reason
// reported for it ("" for none), and what the load leaves in the model.
struct 读例 {
  const char* name;
  const char* file;
  std::optional<std::string> content;
  std::string reason;
  bool (*check)(const 设置模型_buff& m);
};
void PrintTo(const 读例& c, std::ostream* os) { *os << c.name; }
class BUFF读法Test : public ::testing::TestWithParam<读例> {};

std::string attr(const std::string& choices) { return 重复("1,\n", 10) + choices + "\n"; }

TEST_P(BUFF读法Test, ReadsAsTheSupportWindowAlwaysHas) {
  const auto& c = GetParam();
  const buff::职业定义& job = *buff::查找职业("BUFF垂迹圣骑士");
  设置模型_buff m = 初始模型_buff(job, 目录_buff());
  m.辟邪玉选择[0] = 1;
  m.辟邪玉数值[0] = 2;
  目录 d;
  ASSERT_TRUE(保存配置(m, job, 目录_buff(), d.p).empty());
  if (c.content)
    写(d.p / c.file, *c.content);
  else
    fs::remove(d.p / c.file);
  const auto rep = 载入配置(m, job, 目录_buff(), d.p);
  if (c.reason.empty()) {
    EXPECT_TRUE(rep.失败.empty()) << rep.失败.front().文件 << rep.失败.front().原因;
  } else {
    ASSERT_EQ(rep.失败.size(), 1u);
    EXPECT_EQ(rep.失败[0].文件, c.file);
    EXPECT_EQ(rep.失败[0].原因, c.reason);
  }
  if (c.check) {
    EXPECT_TRUE(c.check(m));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BUFF读法Test,
    ::testing::Values(
        读例{"missing", "skill3.ini", std::nullopt, "文件不存在或无法读取", nullptr},
        读例{"title_past_range", "equ3.ini", "99\n", "第1行序号99超出范围", nullptr},
        // The choices line takes what a number starts with, and its last field even without a
        // comma.
        读例{"choice_number_prefix", "attr.ini", attr("0,0,3x,"), "",
             [](const 设置模型_buff& m) { return m.技能设置输入[2] == 3; }},
        读例{"choice_without_comma", "attr.ini", attr("0,0,2"), "",
             [](const 设置模型_buff& m) { return m.技能设置输入[2] == 2; }},
        读例{"choice_text", "attr.ini", attr("0,x,"), "第11行第2项不是整数", nullptr},
        读例{"choice_past_range", "attr.ini", attr("0,0,9,"), "第11行第3项超出范围", nullptr},
        读例{"attr_short", "attr.ini", 重复("1,\n", 4), "第5行缺失", nullptr},
        读例{"equ2_ignored", "equ2.ini", "x\n", "", nullptr},
        读例{"equ2_missing", "equ2.ini", std::nullopt, "", nullptr},
        读例{"equ5_never_read", "equ5.ini", "x\n", "", nullptr},
        读例{"awakening_three", "skill1.ini", "0\n0\n3\n", "第3行觉醒选择须为1或2", nullptr},
        读例{"count_past_range", "skill2.ini", "0\n2\n", "第2行序号2超出范围", nullptr},
        // Another jade with a bad value keeps the old value index (the damage window resets it).
        读例{"jade_value_kept", "skill3.ini", "4\n500\n", "第2行序号500超出范围",
             [](const 设置模型_buff& m) { return m.辟邪玉选择[0] == 4 && m.辟邪玉数值[0] == 2; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Only a line reading exactly 1 marks; any other text, a number with blanks among them, is no
// error and leaves the item unmarked.
TEST(BUFF设置文件格式, OnlyALineOfExactlyOneMarksAnItem) {
  std::vector<int> items;
  for (int i = 0; i < static_cast<int>(目录_buff().装备列表.size()) && items.size() < 4; ++i)
    if (目录_buff()[i].部位 != 11) items.push_back(i);
  ASSERT_EQ(items.size(), 4u);
  const char* text[4] = {"x", " 1", "1", "1 "};
  std::string equ;
  for (int i = 0, next = 0; i <= items.back(); ++i)
    equ += std::string(next < 4 && i == items[next] ? text[next++] : "0") + "\n";
  目录 d;
  写(d.p / "equ.ini", equ);
  设置模型_buff m = 初始模型_buff(奶妈(), 目录_buff());
  const auto rep = 载入配置(m, 奶妈(), 目录_buff(), d.p);
  const auto f = std::find_if(rep.失败.begin(), rep.失败.end(),
                              [](const 文件失败& x) { return x.文件 == "equ.ini"; });
  ASSERT_NE(f, rep.失败.end());
  EXPECT_EQ(f->原因, "第" + std::to_string(items.back() + 2) + "行缺失");
  EXPECT_EQ(m.装备选择状态[items[0]], 0);
  EXPECT_EQ(m.装备选择状态[items[1]], 0);
  EXPECT_EQ(m.装备选择状态[items[2]], 1);
  EXPECT_EQ(m.装备选择状态[items[3]], 0);
}

}  // namespace
}  // namespace ostwyn::设置
