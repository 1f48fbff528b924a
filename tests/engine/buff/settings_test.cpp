// The support window's settings: files round trip, failure scopes and the empty equ2.ini; input
// collection's messages, corrections and sums; the shipped 奶妈 defaults.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "catalogue/宠物.h"
#include "catalogue/称号.h"
#include "settings/设置_buff.h"
#include "support.h"

namespace ostwyn::设置 {
namespace {
namespace fs = std::filesystem;
using buff::目录_buff;
using buff::testing::奶妈;

struct 临时目录 {
  fs::path p = fs::temp_directory_path() / ("buff_settings_" + std::to_string(::getpid()) + "_" +
                                            std::to_string(reinterpret_cast<std::uintptr_t>(this)));
  临时目录() { fs::create_directories(p); }
  ~临时目录() { fs::remove_all(p); }
};

std::vector<std::string> 行(const fs::path& f) {
  std::ifstream in(f);
  std::vector<std::string> v;
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}
void 写(const fs::path& f, const std::vector<std::string>& lines) {
  std::ofstream o(f);
  for (const auto& l : lines) o << l << "\n";
}

设置模型_buff 改过的模型() {
  设置模型_buff m = 初始模型_buff(奶妈(), 目录_buff());
  m.装备选择状态[40] = 1;  // a cross
  m.装备选择状态[74] = 1;
  m.装备选择状态[2] = 1;  // a long sword: not offered to 奶妈, never stored as marked
  m.装备打造选项[3] = 1;
  m.装备打造选项[15] = 12;
  m.装备打造选项[30] = 7;
  m.称号 = 2;
  m.宠物 = 1;
  m.计算模式选择 = 1;
  m.切装模式选项 = true;
  m.神话排名选项 = true;
  m.等级调整[1] = 3;
  m.次数输入 = {1, 1, 0, 1, 1, 1, 0, 1};
  m.护石第一栏 = 3;
  m.护石第二栏 = 2;
  m.辟邪玉选择 = {1, 4, 5, 0};
  m.辟邪玉数值 = {2, 10, 3, 0};
  m.属性设置输入[0][0] = "100";
  m.属性设置输入[4][12] = "30";
  m.属性设置输入[9][1] = "5";
  m.技能设置输入[12] = 3;
  m.技能设置输入[8] = 5;
  m.时装选项[8] = 3;
  m.神话属性选项[5] = 2;
  return m;
}

TEST(BUFF设置文件, SaveThenLoadRestoresEveryStoredControl) {
  临时目录 d;
  const 设置模型_buff m = 改过的模型();
  EXPECT_TRUE(保存配置(m, 奶妈(), 目录_buff(), d.p).empty());
  设置模型_buff back = 初始模型_buff(奶妈(), 目录_buff());
  const auto rep = 载入配置(back, 奶妈(), 目录_buff(), d.p);
  EXPECT_TRUE(rep.失败.empty()) << rep.失败.front().文件 << rep.失败.front().原因;
  EXPECT_EQ(back.装备选择状态[40], 1);
  EXPECT_EQ(back.装备选择状态[74], 1);
  EXPECT_EQ(back.装备选择状态[2], 0);
  EXPECT_EQ(back.装备打造选项, m.装备打造选项);
  EXPECT_EQ(back.称号, 2);
  EXPECT_EQ(back.宠物, 1);
  EXPECT_EQ(back.计算模式选择, 1);
  EXPECT_TRUE(back.切装模式选项);
  EXPECT_TRUE(back.神话排名选项);
  EXPECT_EQ(back.等级调整, m.等级调整);
  EXPECT_EQ(back.次数输入, m.次数输入);
  EXPECT_EQ(back.护石第一栏, 3);
  EXPECT_EQ(back.护石第二栏, 2);
  EXPECT_EQ(back.辟邪玉选择, m.辟邪玉选择);
  EXPECT_EQ(back.辟邪玉数值, m.辟邪玉数值);
  EXPECT_EQ(back.属性设置输入, m.属性设置输入);
  EXPECT_EQ(back.技能设置输入, m.技能设置输入);
  EXPECT_EQ(back.时装选项, m.时装选项);
  EXPECT_EQ(back.神话属性选项, m.神话属性选项);
}

TEST(BUFF设置文件, LineCountsOfTheSupportVariant) {
  临时目录 d;
  保存配置(改过的模型(), 奶妈(), 目录_buff(), d.p);
  const std::pair<const char*, std::size_t> want[] = {
      {"equ3.ini", 15},  {"attr.ini", 11},   {"equ.ini", 274},  {"equ1.ini", 38}, {"equ2.ini", 0},
      {"skill1.ini", 2}, {"skill2.ini", 16}, {"skill3.ini", 8}, {"equ4.ini", 140}};
  for (const auto& [f, n] : want) {
    ASSERT_TRUE(fs::exists(d.p / f)) << f;
    EXPECT_EQ(行(d.p / f).size(), n) << f;
  }
  EXPECT_EQ(fs::file_size(d.p / "equ2.ini"), 0u);
  EXPECT_FALSE(fs::exists(d.p / "equ5.ini"));
  EXPECT_EQ(行(d.p / "attr.ini")[0].substr(0, 4), "100,");
  EXPECT_EQ(行(d.p / "equ3.ini")[5], "1");  // 切装模式选项 on line 6
}

TEST(BUFF设置文件, BadLineEndsOnlyItsOwnFile) {
  临时目录 d;
  保存配置(改过的模型(), 奶妈(), 目录_buff(), d.p);
  auto equ1 = 行(d.p / "equ1.ini");
  equ1[2] = "x";
  写(d.p / "equ1.ini", equ1);
  auto skill1 = 行(d.p / "skill1.ini");
  skill1[1] = "9";  // no fifth talisman text
  写(d.p / "skill1.ini", skill1);
  设置模型_buff m = 初始模型_buff(奶妈(), 目录_buff());
  m.装备打造选项[5] = 1;
  m.护石第二栏 = 1;
  const auto rep = 载入配置(m, 奶妈(), 目录_buff(), d.p);
  ASSERT_EQ(rep.失败.size(), 2u);
  EXPECT_EQ(rep.失败[0].文件, "equ1.ini");
  EXPECT_EQ(rep.失败[1].文件, "skill1.ini");
  EXPECT_EQ(m.装备打造选项[5], 1);  // after the bad line: unchanged
  EXPECT_EQ(m.护石第一栏, 3);       // before the bad line: applied
  EXPECT_EQ(m.护石第二栏, 1);
  EXPECT_EQ(m.称号, 2);  // other files read as usual
  EXPECT_EQ(m.神话属性选项[5], 2);
}

TEST(BUFF设置文件, ShortEquUnmarksTheRestAndMissingFilesKeepState) {
  临时目录 d;
  写(d.p / "equ.ini", std::vector<std::string>(41, "1"));
  设置模型_buff m = 初始模型_buff(奶妈(), 目录_buff());
  m.装备选择状态[200] = 1;
  m.称号 = 3;
  载入配置(m, 奶妈(), 目录_buff(), d.p);
  EXPECT_EQ(m.装备选择状态[40], 1);
  EXPECT_EQ(m.装备选择状态[0], 0);  // a dagger: not offered
  EXPECT_EQ(m.装备选择状态[200], 0);
  EXPECT_EQ(m.称号, 3);
}

TEST(BUFF设置文件, ShippedDefaultsOf奶妈LoadWhole) {
  const fs::path reset = fs::path(OSTWYN_RUNTIME_DIR) / "ResourceFiles" / "奶妈" / "reset";
  ASSERT_TRUE(fs::exists(reset / "attr.ini"));
  设置模型_buff m = 初始模型_buff(奶妈(), 目录_buff());
  const auto rep = 载入配置(m, 奶妈(), 目录_buff(), reset);
  EXPECT_TRUE(rep.失败.empty());
  EXPECT_EQ(std::count(m.次数输入.begin(), m.次数输入.end(), 1), 8);
  EXPECT_GT(std::count(m.装备选择状态.begin(), m.装备选择状态.end(), 1), 100);
}

// The awakening selector lives on skill1.ini's third line, for the job that has it only.
const buff::职业定义& 垂迹() { return *buff::查找职业("BUFF垂迹圣骑士"); }

TEST(BUFF设置文件, AwakeningSelectorIsTheThirdTalismanFileLineOfTheThirdAwakeningJob) {
  for (const char* name : {"奶妈", "奶萝", "BUFF神思者", "BUFF垂迹圣骑士"}) {
    const buff::职业定义& job = *buff::查找职业(name);
    临时目录 d;
    设置模型_buff m = 初始模型_buff(job, 目录_buff());
    EXPECT_EQ(m.觉醒选择状态, 2) << name;
    m.护石第一栏 = 2;
    m.觉醒选择状态 = 1;
    ASSERT_TRUE(保存配置(m, job, 目录_buff(), d.p).empty()) << name;
    const bool has = job.三觉序号 >= 0;
    EXPECT_EQ(has, std::string(name) == "BUFF垂迹圣骑士");
    const auto lines = 行(d.p / "skill1.ini");
    ASSERT_EQ(lines.size(), has ? 3u : 2u) << name;
    if (has) {
      EXPECT_EQ(lines[2], "1");
    }
    设置模型_buff back = 初始模型_buff(job, 目录_buff());
    EXPECT_TRUE(载入配置(back, job, 目录_buff(), d.p).失败.empty()) << name;
    EXPECT_EQ(back.护石第一栏, 2) << name;
    EXPECT_EQ(back.觉醒选择状态, has ? 1 : 2) << name;
  }
}

TEST(BUFF设置文件, AwakeningSelectorOutsideOneAndTwoEndsTheTalismanFile) {
  for (const char* bad : {"3", "0", "x"}) {
    临时目录 d;
    写(d.p / "skill1.ini", {"3", "1", bad});
    设置模型_buff m = 初始模型_buff(垂迹(), 目录_buff());
    const auto rep = 载入配置(m, 垂迹(), 目录_buff(), d.p);
    const bool failed = std::any_of(rep.失败.begin(), rep.失败.end(),
                                    [](const auto& f) { return f.文件 == "skill1.ini"; });
    EXPECT_TRUE(failed) << bad;
    EXPECT_EQ(m.护石第一栏, 3) << bad;  // the lines before stay applied
    EXPECT_EQ(m.护石第二栏, 1) << bad;
    EXPECT_EQ(m.觉醒选择状态, 2) << bad;
  }
}

TEST(BUFF设置文件, ShippedDefaultsOfEverySupportJobLoadWhole) {
  for (const std::string& name : buff::已定义职业()) {
    const buff::职业定义& job = *buff::查找职业(name);
    const fs::path reset = fs::path(OSTWYN_RUNTIME_DIR) / "ResourceFiles" / name / "reset";
    ASSERT_TRUE(fs::exists(reset / "attr.ini")) << name;
    设置模型_buff m = 初始模型_buff(job, 目录_buff());
    m.觉醒选择状态 = 1;
    const auto rep = 载入配置(m, job, 目录_buff(), reset);
    EXPECT_TRUE(rep.失败.empty()) << name;
    EXPECT_EQ(std::count(m.次数输入.begin(), m.次数输入.end(), 1),
              static_cast<long>(job.技能列表.size()))
        << name;
    // Every weapon of the job is marked, and none of another type.
    int weapons = 0;
    for (std::size_t i = 0; i < m.装备选择状态.size(); ++i)
      if (m.装备选择状态[i] && 目录_buff()[static_cast<int>(i)].部位 == 11) {
        ++weapons;
        EXPECT_EQ(目录_buff()[static_cast<int>(i)].类型, job.武器选项.front()) << name;
      }
    EXPECT_GT(weapons, 0) << name;
    // The third-awakening job ships the second awakening as its binding.
    EXPECT_EQ(m.觉醒选择状态, job.三觉序号 >= 0 ? 2 : 1) << name;
    const std::string 主 = job.系数类型选择.front();
    EXPECT_EQ(m.属性设置输入[主 == "智力" ? 0 : 1][0], "100") << name;
  }
}

// --- input collection ---

class BUFF输入 : public ::testing::Test {
 protected:
  设置模型_buff m = 初始模型_buff(奶妈(), 目录_buff());
  buff::角色属性 r = 奶妈().新记录();
  // What the first title and pet add to each of the three stats.
  const double 称宠 = 称号列表_buff()[0].三维 + 宠物列表_buff()[0].三维;
  void SetUp() override {
    m.复选框列表.assign(m.复选框列表.size(), 0);
    m.次数输入.assign(m.次数输入.size(), 1);
    for (int k = 0; k < 8; ++k) m.等级调整[k] = 位(k, "0");
  }
  int 位(int k, const std::string& t) {
    const auto items = 等级调整项_buff(奶妈(), k);
    return static_cast<int>(std::find(items.begin(), items.end(), t) - items.begin());
  }
};

TEST_F(BUFF输入, GridCellThatIsNotAWholeNumberIsReportedAndEmptied) {
  m.属性设置输入[0][3] = "12.5";
  m.属性设置输入[5][2] = "abc";
  m.属性设置输入[1][0] = "20";
  const auto msgs = 输入属性(m, r);
  ASSERT_EQ(msgs.size(), 2u);
  EXPECT_EQ(msgs[0], (消息_buff{"错误", "婚房：智力  输入格式错误，已重置为空"}));
  EXPECT_EQ(msgs[1], (消息_buff{"错误", "头肩：精神  输入格式错误，已重置为空"}));
  EXPECT_EQ(m.属性设置输入[0][3], "");
  EXPECT_EQ(m.属性设置输入[5][2], "");
  EXPECT_DOUBLE_EQ(r.体力, 20 + 称宠);
}

TEST_F(BUFF输入, CorrectionsGoToTheIntelligenceFamilyAndAreChecked) {
  m.属性设置输入[9] = {"100", "5", "150", "2", "40", "x", "30"};
  const auto msgs = 输入属性(m, r);
  ASSERT_EQ(msgs.size(), 2u);
  EXPECT_EQ(msgs[0].second, "BUFF三攻% 输入数值超出[-20,100]，已重置为空");
  EXPECT_EQ(msgs[1].second, "一觉力智% 输入格式错误，已重置为空");
  EXPECT_DOUBLE_EQ(r.转职被动智力, 100);
  EXPECT_EQ(r.转职被动Lv, 2);
  EXPECT_DOUBLE_EQ(r.一觉被动力智, 40);
  EXPECT_DOUBLE_EQ(r.一觉力智, 30);
  EXPECT_DOUBLE_EQ(r.守护恩赐体精, 0);
  EXPECT_DOUBLE_EQ(r.BUFF物攻per, 1.0);
  EXPECT_DOUBLE_EQ(r.BUFF力量per, 1.05);
}

TEST_F(BUFF输入, GridSumsWithTheirDungeonAndPanelExceptions) {
  m.属性设置输入[0][0] = "100";  // 工会属性 智力
  m.属性设置输入[0][1] = "53";   // 训练官BUFF: dungeon
  m.属性设置输入[2][16] = "7";   // 进图修正 精神: dungeon
  m.属性设置输入[3][12] = "30";  // 登记补正: the level-30 buff's panel
  m.属性设置输入[6][0] = "9";    // 徽章智
  m.属性设置输入[7][5] = "4";    // 徽章体
  const double base = r.智力;
  输入属性(m, r);
  EXPECT_DOUBLE_EQ(r.智力, base + 109 + 称宠);
  EXPECT_DOUBLE_EQ(r.进图智力, 53);
  EXPECT_DOUBLE_EQ(r.进图精神, 7);
  EXPECT_DOUBLE_EQ(r.BUFF适用面板, 30);
  EXPECT_DOUBLE_EQ(r.体力, 4 + 称宠);
}

TEST_F(BUFF输入, RankingOptionsDualModeLevelsAndCrafting) {
  m.排行选项 = {9, 25, 1};
  m.切装模式选项 = true;
  m.计算模式选择 = 1;
  m.等级调整[1] = 位(1, "3");
  m.次数输入[2] = 0;
  m.装备打造选项[0] = 1;
  m.装备打造选项[12] = 11;
  m.装备打造选项[35] = 4;
  m.技能设置输入[12] = 2;     // BUFFLv+2
  m.技能设置输入[8] = 1 + 4;  // 圣光天启Lv+1
  输入属性(m, r);
  EXPECT_EQ(r.C力智, 10000);
  EXPECT_EQ(r.C三攻, 5000);
  EXPECT_EQ(r.排行类型, buff::排行::魔法百分比);
  EXPECT_TRUE(r.双装备模式);
  // Title (levels 15-35) and pet (1-50) add one each.
  EXPECT_EQ(r.技能栏[1].等级, 10 + 3 + 2);
  EXPECT_EQ(r.技能栏[4].等级, 12 + 1 + 1);
  EXPECT_FALSE(r.技能栏[2].参与);
  EXPECT_EQ(r.BUFFLv, 2);
  EXPECT_EQ(r.是否增幅[0], 1);
  EXPECT_EQ(r.强化等级[0], 11);
  EXPECT_EQ(r.改造等级[11], 4);
  EXPECT_EQ(r.系数类型, buff::系数::智力);

  buff::角色属性 single = 奶妈().新记录();
  m.计算模式选择 = 2;
  输入属性(m, single);
  EXPECT_FALSE(single.双装备模式);
}

TEST(BUFF输入垂迹, AwakeningSelectorReachesTheRecord) {
  for (int choice : {1, 2}) {
    设置模型_buff m = 初始模型_buff(垂迹(), 目录_buff());
    m.觉醒选择状态 = choice;
    buff::角色属性 r = 垂迹().新记录();
    r.觉醒选择状态 = static_cast<std::uint8_t>(3 - choice);
    输入属性(m, r);
    EXPECT_EQ(r.觉醒选择状态, choice);
  }
  // A value the window never sets counts as the second awakening.
  设置模型_buff m = 初始模型_buff(垂迹(), 目录_buff());
  m.觉醒选择状态 = 7;
  buff::角色属性 r = 垂迹().新记录();
  输入属性(m, r);
  EXPECT_EQ(r.觉醒选择状态, 2);
  EXPECT_EQ(m.觉醒选择状态, 2);
}

TEST_F(BUFF输入, TitlePetOptionsAndMythicChoices) {
  m.复选框列表[2] = 1;  // 特权网吧BUFF
  m.护石第一栏 = 3;
  m.护石第二栏 = 2;
  m.神话属性选项[4 * 3 + 1] = 5;
  const double base = r.智力;
  输入属性(m, r);
  EXPECT_DOUBLE_EQ(r.智力 - base, 100 + 称号列表_buff()[0].三维 + 宠物列表_buff()[0].三维);
  EXPECT_EQ(r.神话选择[3][1], 5);
  EXPECT_DOUBLE_EQ(r.BUFF力量per, 1.06 * 1.04);
}

}  // namespace
}  // namespace ostwyn::设置
