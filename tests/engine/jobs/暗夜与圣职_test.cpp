// 忍者, 影舞者 and 死灵术士 (the night jobs) with their mechanics, and the catalogue skills that
// name them: the replay of bound skills by 忍法：六道轮回, the element strengths their skills
// lend, the awakening buff of 影舞者 and its passive step, the summon sub-skills and the five
// target lists of 黑魔法书：亡者之魂.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/装备.h"
#include "common/rounding.h"
#include "model/职业.h"
#include "jobs/职业库.h"
#include "model/角色属性.h"
#include "settings/输入收集.h"

namespace ostwyn {
namespace {

const 职业定义& 职业(const std::string& name) {
  const 职业定义* job = 查找职业(name);
  if (!job) throw std::runtime_error(name + " not in the job table");
  return *job;
}

int 位置(const std::string& job, const std::string& skill) {
  const int p = 职业(job).查找(skill);
  if (p < 0) throw std::runtime_error(job + " has no skill " + skill);
  return p;
}

// A fresh record with every skill at its base level, TP 0 and no casts.
角色属性 基础记录(const std::string& job) {
  角色属性 r = 职业(job).新记录();
  for (int p = 0; p < r.技能数; ++p)
    r.技能栏[p].等级 = static_cast<std::int16_t>(r.定义(p).基础等级);
  return r;
}

// --- 忍者 ---

const std::vector<std::string> k可绑定 = {"碎踝",        "火遁·豪火球之术", "忍法：幻影手里剑",
                                          "火遁·飓风煞", "火遁·螺旋手里剑", "忍法：替身术",
                                          "火遁·炎天道", "火遁·蟾蜍油炎弹", "火遁·炎舞天璇",
                                          "八岐大蛇",    "火遁·风魔手里剑", "天照"};

TEST(忍者, OneCheckBoxPerBindableSkillTheLastSixTicked) {
  const 职业定义& job = 职业("忍者");
  ASSERT_EQ(job.窗口输入列表.size(), k可绑定.size());
  const 角色属性 r = job.新记录();
  for (std::size_t i = 0; i < k可绑定.size(); ++i) {
    const 窗口输入& in = job.窗口输入列表[i];
    const bool ticked = i >= 6;
    EXPECT_EQ(in.名称, k可绑定[i]);
    EXPECT_EQ(in.kind, 窗口输入::种类::复选框) << in.名称;
    EXPECT_EQ(in.初始, ticked ? 1 : 0) << in.名称;
    EXPECT_EQ(r.职业字段[i], ticked ? 1.0 : 0.0) << in.名称;
    EXPECT_GE(job.查找(k可绑定[i]), 0) << in.名称;
  }
}

struct 六道结果 {
  std::vector<double> 明细;
  double 总 = 0;
  double 次数(int p) const { return 明细[4 * p]; }
  double 合计(int p) const { return 明细[4 * p + 1]; }
  double 每次(int p) const { return 明细[4 * p + 2]; }
};

// Every damaging skill cast once, 忍法：六道轮回 twice; `ticked` bound, the rest not.
六道结果 六道计算(const std::vector<std::string>& ticked, int 六道等级,
                  const std::string& 不施放 = "", bool 年宠 = false) {
  角色属性 r = 基础记录("忍者");
  r.时间输入 = 20;
  for (int p = 0; p < r.技能数; ++p)
    if (r.定义(p).是否有伤害) r.技能栏[p].次数输入 = 1;
  const int q = 位置("忍者", "忍法：六道轮回");
  r.技能栏[q].次数输入 = 2;
  r.技能栏[q].等级 = static_cast<std::int16_t>(六道等级);
  if (!不施放.empty()) r.技能栏[位置("忍者", 不施放)].次数输入 = 0;
  if (年宠) {
    r.年宠技能 = true;
    r.技能栏[q].宠物次数 = 1;
  }
  for (std::size_t i = 0; i < k可绑定.size(); ++i)
    r.职业字段[i] = std::find(ticked.begin(), ticked.end(), k可绑定[i]) != ticked.end();
  六道结果 out;
  out.总 = r.伤害计算(1, &out.明细);
  return out;
}

TEST(忍者, 六道轮回ReplaysEachBoundSkillThatIsCastOnItsOwnRow) {
  const int q = 位置("忍者", "忍法：六道轮回");
  const int lv = 职业("忍者").技能列表[q].基础等级;
  const 六道结果 plain = 六道计算({}, lv);
  const double own = plain.合计(q);
  ASSERT_GT(own, 0);
  ASSERT_EQ(plain.次数(q), 2);
  const std::vector<std::string> defaults(k可绑定.begin() + 6, k可绑定.end());
  struct Case {
    const char* what;
    std::vector<std::string> ticked;
    int 等级;
    std::string 不施放;
    std::vector<std::string> replayed;  // skills whose one cast is replayed
  } cases[] = {
      {"nothing bound adds nothing", {}, lv, "", {}},
      {"one bound skill", {"碎踝"}, lv, "", {"碎踝"}},
      {"the shipped six", defaults, lv, "", defaults},
      {"a bound skill not cast is not replayed", k可绑定, lv, "天照",
       std::vector<std::string>(k可绑定.begin(), k可绑定.end() - 1)},
      {"unlearned 六道轮回 replays nothing", defaults, 0, "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const 六道结果 got = 六道计算(c.ticked, c.等级, c.不施放);
    double replay = 0;
    for (const auto& s : c.replayed) replay += plain.每次(位置("忍者", s));
    const double want = (c.等级 == 0 ? 0.0 : own) + 0.8 * replay * 2;
    EXPECT_NEAR(got.合计(q), want, want * 1e-12 + 1e-9);
    // The bound skills keep their own rows; only 六道轮回's grows.
    for (int p = 0; p < static_cast<int>(got.明细.size() / 4); ++p) {
      if (p == q) continue;
      const bool silenced = !c.不施放.empty() && p == 位置("忍者", c.不施放);
      EXPECT_EQ(got.合计(p), silenced ? 0.0 : plain.合计(p)) << 职业("忍者").技能列表[p].名称;
    }
  }
}

// The replay is boosted like 六道轮回's own casts: its pet share, not the replayed skill's.
TEST(忍者, 六道轮回ReplayTakesItsOwnPetFactor) {
  const int q = 位置("忍者", "忍法：六道轮回");
  const int lv = 职业("忍者").技能列表[q].基础等级;
  const 六道结果 plain = 六道计算({}, lv);
  const 六道结果 got = 六道计算({"天照"}, lv, "", true);
  const double 系数 = 1 + 0.1 * 1 / 2;  // one of two casts pet-boosted
  const double want = (plain.合计(q) + 0.8 * plain.每次(位置("忍者", "天照")) * 2) * 系数;
  EXPECT_NEAR(got.合计(q), want, want * 1e-12);
  EXPECT_EQ(got.合计(位置("忍者", "天照")), plain.合计(位置("忍者", "天照")));
}

TEST(忍者, RuneChoicesLeaveOutBurstBulletAndTheAwakenings) {
  const auto& runes = 职业("忍者").符文选项;
  EXPECT_EQ(std::find(runes.begin(), runes.end(), "爆裂弹"), runes.end());
  for (const char* s : {"八岐大蛇", "火遁·红莲不知火", "火遁·凤凰天翔", "碎踝"})
    EXPECT_EQ(std::find(runes.begin(), runes.end(), s), runes.end()) << s;
  EXPECT_NE(std::find(runes.begin(), runes.end(), "忍法：六道轮回"), runes.end());
}

// --- element strength lent by a skill, in the dungeon and in town ---

TEST(暗夜职业, SkillElementStrengthInTheDungeonAndInTown) {
  struct Case {
    const char* job;
    const char* skill;
    int 等级;
    double 角色属性::*元素;
    double want;  // 13 base, plus a + b × level while learned
  } cases[] = {
      {"忍者", "毕方之印", 20, &角色属性::火属性强化, 13 + 10 + 4 * 20},
      {"忍者", "毕方之印", 7, &角色属性::火属性强化, 13 + 10 + 4 * 7},
      {"忍者", "毕方之印", 0, &角色属性::火属性强化, 13},
      {"死灵术士", "黑暗之环", 10, &角色属性::暗属性强化, 13 + 30 + 4 * 10},
      {"死灵术士", "黑暗之环", 0, &角色属性::暗属性强化, 13},
  };
  std::array<std::int16_t, 部位数> 空装备;
  空装备.fill(-1);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.job) + " " + c.skill + " Lv" + std::to_string(c.等级));
    角色属性 r = 基础记录(c.job);
    r.技能栏[位置(c.job, c.skill)].等级 = static_cast<std::int16_t>(c.等级);
    角色属性 dungeon = r;
    dungeon.伤害指数计算();
    EXPECT_EQ(dungeon.*c.元素, c.want);
    const 角色属性 town = 设置::站街计算(r, 空装备, {});
    EXPECT_EQ(town.*c.元素, c.want);
    // The other elements are left alone.
    for (double 角色属性::*e : {&角色属性::火属性强化, &角色属性::冰属性强化, &角色属性::光属性强化,
                                &角色属性::暗属性强化})
      if (e != c.元素) {
        EXPECT_EQ(town.*e, 13);
      }
  }
}

// --- skills named by catalogue items ---

TEST(暗夜职业, CatalogueWeaponsReachTheirSkills) {
  struct Case {
    const char* job;
    const char* item;
    const char* skill;
    double 倍率;
  } cases[] = {
      {"忍者", "天幕道火扇", "火遁·豪火球之术", 1.2},
      {"忍者", "一叶障目", "忍法：影分身", 0.68},
      {"影舞者", "匿影", "影斩·乱舞", 1.2},
  };
  const 装备目录& cat = 目录();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    const auto it = cat.装备序号.find(c.item);
    ASSERT_NE(it, cat.装备序号.end());
    const 装备& e = cat[it->second];
    角色属性 r = 基础记录(c.job);
    ASSERT_NE(e.城镇属性, nullptr);
    e.城镇属性(r, e);
    EXPECT_DOUBLE_EQ(r.技能栏[位置(c.job, c.skill)].倍率, c.倍率);
  }
}

// --- 影舞者 ---

TEST(影舞者, AwakeningBuffLendsTheDaggerMasteryThreeLevelsButNotTo影斩乱舞) {
  const int 精通 = 位置("影舞者", "暗杀之匕首精通");
  const int 乱舞 = 位置("影舞者", "影斩·乱舞");
  struct Case {
    int 等级;
    double ratio;  // the others' passive multiplier with the buff over without
  } cases[] = {
      {10, 1.26 / 1.2},  // 1.0 + 0.02 × 13 over × 10
      {19, 1.4 / 1.38},  // capped at level 20
      {20, 1.0},
      {0, 1.0},  // an unlearned mastery gains nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.等级);
    角色属性 r = 基础记录("影舞者");
    r.技能栏[精通].等级 = static_cast<std::int16_t>(c.等级);
    角色属性 off = r, on = r;
    off.职业字段[0] = 0;
    on.职业字段[0] = 1;
    off.被动倍率计算();
    on.被动倍率计算();
    for (int p = 0; p < r.技能数; ++p) {
      if (!r.定义(p).是否有伤害) continue;
      const double want = p == 乱舞 ? 1.0 : c.ratio;
      EXPECT_NEAR(on.技能栏[p].被动倍率 / off.技能栏[p].被动倍率, want, 1e-12) << r.定义(p).名称;
    }
  }
}

// Without the buff the job's own passive step multiplies exactly as the shared one does, the
// awakening link included, and leaves the elements as they are.
TEST(影舞者, PassiveStepMatchesTheSharedLoopAndLeavesTheElements) {
  角色属性 r = 基础记录("影舞者");
  const 职业定义& job = 职业("影舞者");
  r.技能栏[job.三觉序号].关联覆盖 = static_cast<std::int16_t>(job.二觉序号);
  r.火属性强化 = 300;
  r.百分比属强 = 0.1;
  角色属性 own = r, shared = r;
  own.被动倍率计算();
  共享::被动倍率计算(shared);
  for (int p = 0; p < r.技能数; ++p)
    EXPECT_EQ(own.技能栏[p].被动倍率, shared.技能栏[p].被动倍率) << r.定义(p).名称;
  EXPECT_NE(own.技能栏[job.二觉序号].被动倍率, own.技能栏[job.一觉序号].被动倍率);
  EXPECT_EQ(own.火属性强化, 300);
}

// The percentage element bonus applies once: fire 300 with +10 % is 327, not 357.
TEST(影舞者, PercentageElementBonusAppliesOnce) {
  struct Case {
    double 火, 百分比, want;
  } cases[] = {{300, 0.1, 327}, {300, 0.0, 300}, {122, 0.25, 147}, {13, 0.1, 13}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.火);
    角色属性 r = 基础记录("影舞者");
    r.时间输入 = 20;
    r.技能栏[位置("影舞者", "影刃")].次数输入 = 1;
    r.火属性强化 = c.火;
    r.百分比属强 = c.百分比;
    角色属性 shared = r;
    const double total = r.伤害计算();
    EXPECT_EQ(r.火属性强化, c.want);
    // The same index as the shared steps give.
    共享::被动倍率计算(shared);
    共享::伤害指数计算(shared);
    EXPECT_EQ(shared.火属性强化, c.want);
    EXPECT_EQ(r.伤害指数, shared.伤害指数);
    EXPECT_GT(total, 0);
  }
}

// --- 死灵术士 ---

TEST(死灵术士, SubSkillsTakeTheirSummonsLevelAndTP) {
  struct Case {
    const char* sub;
    const char* summon;
    bool tp;
  } cases[] = {
      {"维克多：斩击", "召唤：维克多", false},    {"杰克爆弹：爆炸", "杰克爆弹", true},
      {"莉迪亚：挥击", "召唤：僵尸莉迪亚", true}, {"莉迪亚：撕咬", "召唤：僵尸莉迪亚", true},
      {"莉迪亚：冲撞", "召唤：僵尸莉迪亚", true}, {"莉迪亚：尸爆", "召唤：僵尸莉迪亚", true},
  };
  const 职业定义& job = 职业("死灵术士");
  // Positions fixed by the job's mechanics: 1 from 0, 4 from 3, 14-17 from 13.
  EXPECT_EQ(位置("死灵术士", "维克多：斩击"), 1);
  EXPECT_EQ(位置("死灵术士", "杰克爆弹：爆炸"), 4);
  EXPECT_EQ(位置("死灵术士", "召唤：僵尸莉迪亚"), 13);
  EXPECT_EQ(位置("死灵术士", "莉迪亚：尸爆"), 17);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sub);
    for (int lv : {30, 0}) {
      角色属性 r = 基础记录("死灵术士");
      const int s = 位置("死灵术士", c.sub), m = 位置("死灵术士", c.summon);
      r.技能栏[m].等级 = static_cast<std::int16_t>(lv);
      r.技能栏[m].TP等级 = 4;
      r.技能栏[s].等级 = 1;
      r.技能栏[s].TP等级 = 0;
      r.被动倍率计算();
      EXPECT_EQ(r.技能栏[s].等级, lv);
      EXPECT_EQ(r.技能栏[s].TP等级, c.tp ? 4 : 0);
      if (lv == 0) {
        EXPECT_EQ(r.等效百分比(s), 0);
      }
    }
    EXPECT_EQ(job.技能列表[位置("死灵术士", c.sub)].TP上限, 0) << "no TP input of its own";
  }
}

TEST(死灵术士, BlackMagicBookRaisesEachOfItsFiveListsByItsOwnFactor) {
  struct Case {
    const char* target;
    int list;
    double a, b;
  } cases[] = {
      {"维克多：斩击", 1, 1.15, 0.02},      {"杰克爆弹", 2, 1.12, 0.02},
      {"亡魂主宰：冥界之门", 3, 1.1, 0.01}, {"莉迪亚：撕咬", 4, 1.2, 0.02},
      {"召唤：僵尸莉迪亚", 4, 1.2, 0.02},   {"死亡之花", 5, 1.08, 0.01},
      {"冥炎之咒", 5, 1.08, 0.01},
  };
  const int book = 位置("死灵术士", "黑魔法书：亡者之魂");
  for (int lv : {11, 25}) {
    角色属性 r = 基础记录("死灵术士");
    角色属性 without = r;
    r.技能栏[book].等级 = static_cast<std::int16_t>(lv);
    without.技能栏[book].等级 = 0;
    r.被动倍率计算();
    without.被动倍率计算();
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.target) + " Lv" + std::to_string(lv));
      const int p = 位置("死灵术士", c.target);
      EXPECT_NEAR(r.技能栏[p].被动倍率 / without.技能栏[p].被动倍率,
                  round_decimals(c.a + c.b * lv, 5), 1e-12);
    }
  }
  // Every damaging skill is in exactly one of the five lists.
  const 技能定义& d = 职业("死灵术士").技能列表[book];
  std::map<int, int> hits;
  for (int k = 0; k < 目标列表数; ++k) {
    ASSERT_EQ(d.关联技能[k].kind, 目标列表::种类::名单) << k;
    ASSERT_NE(d.加成倍率[k], nullptr) << k;
    for (auto q : d.关联技能[k].位置) ++hits[q];
  }
  for (int p = 0; p < static_cast<int>(职业("死灵术士").技能列表.size()); ++p)
    if (职业("死灵术士").技能列表[p].是否有伤害) {
      EXPECT_EQ(hits[p], 1) << p;
    }
}

}  // namespace
}  // namespace ostwyn
