// The armour sets' records: their shape, and every condition they read (proficiency, empty
// skill-bar slots, the trouser choice, the 擎天战甲 state, the job, the talisman slots, the
// mythic coats worn beside them and their own option choices).
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "../model/fixture.h"
#include "catalogue/装备.h"
#include "jobs/职业库.h"
#include "model/职业.h"

namespace ostwyn {
namespace {

const 装备目录& C() { return 目录(); }
constexpr double eps = 1e-12;

int 位(const char* name) {
  const int p = C().装备位(name);
  EXPECT_GE(p, 0) << name;
  return p;
}
int 套(const char* key) {
  const int p = C().套装位(key);
  EXPECT_GE(p, 0) << key;
  return p;
}

void 穿上(角色属性& r, std::initializer_list<const char*> items,
          std::initializer_list<const char*> sets) {
  std::array<std::int16_t, 部位数> slots;
  slots.fill(-1);
  for (const char* n : items) slots[C()[位(n)].部位] = static_cast<std::int16_t>(位(n));
  std::vector<std::int16_t> keys;
  for (const char* k : sets) keys.push_back(static_cast<std::int16_t>(套(k)));
  r.穿戴装备(slots, keys.data(), static_cast<int>(keys.size()));
}

// A 极诣剑影 record wearing the named items and set bonuses.
角色属性 剑影(std::initializer_list<const char*> items = {},
              std::initializer_list<const char*> sets = {}) {
  const 职业定义* job = 查找职业("极诣剑影");
  EXPECT_NE(job, nullptr);
  角色属性 r = job->新记录();
  穿上(r, items, sets);
  return r;
}

enum class 钩 { 城镇, 进图, 其它 };
void 施(角色属性& r, const char* name, 钩 h = 钩::城镇) {
  const 装备& e = C()[位(name)];
  const 装备效果 f = h == 钩::城镇 ? e.城镇属性 : h == 钩::进图 ? e.进图属性 : e.其它属性;
  ASSERT_NE(f, nullptr) << name;
  f(r, e);
}
void 套施(角色属性& r, const char* key, 钩 h = 钩::城镇) {
  const 套装效果& s = C().套装列表[套(key)];
  const 套装效果钩子 f = h == 钩::城镇 ? s.城镇属性 : h == 钩::进图 ? s.进图属性 : s.其它属性;
  ASSERT_NE(f, nullptr) << key;
  f(r, s);
}
void 选(角色属性& r, const char* mythic, std::array<int, 4> i) {
  const 装备& e = C()[位(mythic)];
  ASSERT_GE(e.神话序号, 0) << mythic;
  for (int j = 0; j < 4; ++j) r.神话选择[e.神话序号][j] = static_cast<std::uint8_t>(i[j]);
}

TEST(防具套装, RecordShape) {
  for (int p = 74; p < 164; ++p) {
    const 装备& e = C()[p];
    SCOPED_TRACE(e.名称);
    const int k = (p - 74) % 6;  // epic coat, mythic coat, shoulders, trousers, belt, shoes
    EXPECT_EQ(e.部位, k <= 1 ? 0 : k - 1);
    EXPECT_EQ(e.品质, k == 1 ? Quality::神话 : Quality::史诗);
    EXPECT_EQ(e.模式, 0);
    EXPECT_EQ(e.等级, 100);
    EXPECT_GE(防具类型序号(e.类型), 0);
    EXPECT_EQ(e.类型, C()[74 + (p - 74) / 6 * 6].类型);  // one armour type per set
    EXPECT_TRUE(e.城镇属性 || e.进图属性);
    // Strength rises from cloth to plate, intelligence falls.
    for (int t = 1; t < 5; ++t) {
      EXPECT_GT(e.力量甲[t], e.力量甲[t - 1]);
      EXPECT_LT(e.智力甲[t], e.智力甲[t - 1]);
    }
    EXPECT_EQ(e.力量, 0);
    EXPECT_EQ(e.物理攻击力, 0);
    if (k == 1) {
      EXPECT_GT(e.力量甲[0], C()[p - 1].力量甲[0]);  // a mythic coat outweighs the epic one
      const int options = static_cast<int>(std::count_if(
          e.属性描述.begin(), e.属性描述.end(), [](const std::string& s) { return s != "无"; }));
      EXPECT_EQ(options, e.名称 == "大魔法师[???]的长袍" ? 3 : 4);
    }
  }
  for (int s = 0; s < 45; ++s) {
    const 套装效果& b = C().套装列表[s];
    EXPECT_TRUE(b.城镇属性 || b.进图属性) << b.名称 << b.件数;
  }
}

// --- 龙血玄黄: the first figure at proficiency 0 or with the mythic coat, the second otherwise.
struct 龙血行 {
  const char* 名称;  // item, or set key
  bool 套;
  钩 hook;
  double 角色属性::*字段;
  double 英雄, 传说;
  bool 可穿神话;  // the epic coat shares the mythic's slot
};
const 龙血行 龙血表[] = {
    {"冲锋陷阵胸甲", false, 钩::城镇, &角色属性::百分比三攻, 0.35, 0.34, false},
    {"破釜沉舟护腿", false, 钩::城镇, &角色属性::暴击伤害, 0.35, 0.34, true},
    {"枪林弹雨护肩", false, 钩::城镇, &角色属性::技能攻击力, 0.35, 0.34, true},
    {"赤地千里战靴", false, 钩::城镇, &角色属性::百分比力智, 0.35, 0.34, true},
    {"浴血奋战腰带", false, 钩::进图, &角色属性::火属性强化, 72, 68, true},
    {"龙血玄黄[5]", true, 钩::城镇, &角色属性::附加伤害, 0.41, 0.4, true},
};

TEST(防具套装, 龙血玄黄Proficiency) {
  for (const auto& row : 龙血表) {
    for (int 熟练度 : {0, 1}) {
      for (bool 神话 : {false, true}) {
        if (神话 && !row.可穿神话) continue;
        SCOPED_TRACE(std::string(row.名称) + " 熟练度 " + std::to_string(熟练度) +
                     (神话 ? " +战无不胜上衣" : ""));
        角色属性 r = 神话 ? 剑影({"战无不胜上衣"}) : 剑影();
        r.角色熟练度 = 熟练度;
        const double before = r.*row.字段;
        row.套 ? 套施(r, row.名称, row.hook) : 施(r, row.名称, row.hook);
        const double want = 熟练度 == 0 || 神话 ? row.英雄 : row.传说;
        if (row.字段 == &角色属性::技能攻击力)
          EXPECT_NEAR(r.*row.字段, before * (1 + r.技能攻击力倍率 * want), eps);
        else
          EXPECT_NEAR(r.*row.字段 - before, want, eps);
      }
    }
  }
}

// --- 贫瘠沙漠的遗产: empty skill-bar slots on every piece, the set's state on [2] and [5].
TEST(防具套装, 贫瘠沙漠的遗产SkillBarSlots) {
  const char* pieces[] = {"燃烧烈焰之勇气", "爆裂大地之勇猛", "艰难求生之斗志",
                          "肆虐狂风之意志", "守护战士之苦难", "寂静寒夜之忍耐"};
  for (const char* piece : pieces) {
    角色属性 base = 剑影();
    施(base, piece);
    for (int k = 0; k <= 6; ++k) {
      角色属性 r = 剑影();
      r.技能栏空位 = k;
      施(r, piece);
      EXPECT_NEAR(r.伤害增加 - base.伤害增加, k / 100.0, eps) << piece << " " << k;
    }
  }
  struct 行 {
    int 空位, 状态;
    double 二件技攻, 五件技攻;
  };
  const 行 表[] = {{4, 0, 1.0, 1.42}, {4, 1, 1.04, 1.42}, {6, 2, 1.06, 1.46}, {0, 2, 1.0, 1.46}};
  for (const auto& c : 表) {
    SCOPED_TRACE("空位 " + std::to_string(c.空位) + " 状态 " + std::to_string(c.状态));
    角色属性 r = 剑影();
    r.技能栏空位 = c.空位;
    r.贫瘠沙漠的遗产 = c.状态;
    const double 技攻 = r.技能攻击力;
    套施(r, "贫瘠沙漠的遗产[2]");
    EXPECT_NEAR(r.技能攻击力 / 技攻, 1 + r.技能攻击力倍率 * (c.二件技攻 - 1), eps);
    EXPECT_NEAR(r.百分比三攻, 0.22, eps);
    角色属性 f = 剑影();
    f.贫瘠沙漠的遗产 = c.状态;
    套施(f, "贫瘠沙漠的遗产[5]");
    EXPECT_NEAR(f.技能攻击力 / 技攻, 1 + f.技能攻击力倍率 * (c.五件技攻 - 1), eps);
  }
}

// --- 命运的抉择: the expected value spread over five fields, or one field at +35 %.
TEST(防具套装, 命运的抉择Choice) {
  const std::array<double 角色属性::*, 5> 字段 = {&角色属性::伤害增加, &角色属性::暴击伤害,
                                                  &角色属性::附加伤害, &角色属性::最终伤害,
                                                  &角色属性::百分比三攻};
  for (int k = 0; k <= 5; ++k) {
    角色属性 r = 剑影();
    r.命运的抉择 = k;
    施(r, "命运的抉择");
    for (int f = 0; f < 5; ++f) {
      const double want = k == 0 ? 0.07 : (f == k - 1 ? 0.35 : 0.0);
      EXPECT_NEAR(r.*字段[f], want, eps) << "choice " << k << " field " << f;
    }
  }
}

TEST(防具套装, 擎天战甲FivePieceState) {
  for (int k : {0, 1}) {
    角色属性 r = 剑影();
    r.擎天战甲 = k;
    const double 技攻 = r.技能攻击力;
    套施(r, "擎天战甲[5]");
    套施(r, "擎天战甲[5]", 钩::其它);
    EXPECT_NEAR(r.属性附加, 0.12, eps);
    EXPECT_NEAR(r.技能攻击力 / 技攻, k == 0 ? 1 + 0.05 * r.技能攻击力倍率 : 1.0, eps);
    EXPECT_NEAR(r.攻击速度, k == 0 ? 0.2 : 0, eps);
    EXPECT_NEAR(r.移动速度, k == 0 ? 0.2 : 0, eps);
    EXPECT_NEAR(r.释放速度, k == 0 ? 0.3 : 0, eps);
  }
}

// --- job-dependent coats and the recovery trade, on two small jobs with one skill per level.
职业定义 等级职业(const char* name) {
  职业定义 j;
  j.职业名称 = name;
  int n = 0;
  for (int lv : {25, 30, 35, 40, 45, 50, 60, 70}) {
    static const char* const 名[] = {"技25", "技30", "技35", "技40",
                                     "技45", "技50", "技60", "技70"};
    j.技能列表.push_back(测试::主动(名[n++], lv, 10, 1000, 100, 20));
  }
  测试::解析(j);
  return j;
}
int 技位(int lv) {
  const int lvs[] = {25, 30, 35, 40, 45, 50, 60, 70};
  for (int i = 0; i < 8; ++i)
    if (lvs[i] == lv) return i;
  return -1;
}

TEST(防具套装, 永恒不息之路TradesOneLevelForRecovery) {
  const 职业定义 缔造者 = 等级职业("缔造者");
  const 职业定义 其他 = 等级职业("永恒测试职业");
  struct 行 {
    const char* 名称;
    const 职业定义* job;
    int lv;
  };
  const 行 表[] = {
      {"奔流不息之岁月", &缔造者, 50}, {"奔流不息之岁月", &其他, 45},
      {"英明循环之生命", &缔造者, 50}, {"英明循环之生命", &其他, 45},
      {"奔流不息之山川", &其他, 35},   {"奔流不息之伽蓝", &其他, 40},
      {"奔流不息之狂风", &其他, 30},   {"奔流不息之银河", &缔造者, 25},
  };
  for (const auto& c : 表) {
    SCOPED_TRACE(std::string(c.名称) + " " + c.job->职业名称);
    角色属性 r = 测试::记录(*c.job, &C());
    穿上(r, {c.名称}, {});
    施(r, c.名称);
    for (int p = 0; p < r.技能数; ++p) {
      const bool hit = p == 技位(c.lv);
      EXPECT_NEAR(r.技能栏[p].倍率, hit ? 0.7 : 1.0, eps) << p;
      EXPECT_NEAR(r.技能栏[p].恢复, hit ? 2.0 : 1.0, eps) << p;
    }
  }
  // [2] and [3]: more damage on one level, at a longer cooldown.
  for (auto [key, lv] : {std::pair{"永恒不息之路[2]", 60}, std::pair{"永恒不息之路[3]", 70}}) {
    角色属性 r = 测试::记录(其他, &C());
    套施(r, key);
    EXPECT_NEAR(r.技能栏[技位(lv)].倍率, 1.2, eps) << key;
    EXPECT_NEAR(r.技能栏[技位(lv)].CD, 26, eps) << key;
    EXPECT_NEAR(r.技能栏[技位(45)].CD, 20, eps) << key;
  }
}

TEST(防具套装, 擎天战甲CoatsRaiseTheJobsAwakeningLevel) {
  const 职业定义 缔造者 = 等级职业("缔造者");
  const 职业定义 其他 = 等级职业("擎天测试职业");
  for (const char* coat : {"气吞山河战甲", "摧枯拉朽胸甲"}) {
    for (const 职业定义* job : {&缔造者, &其他}) {
      SCOPED_TRACE(std::string(coat) + " " + job->职业名称);
      角色属性 r = 测试::记录(*job, &C());
      穿上(r, {coat}, {});
      施(r, coat);
      const int raised = job == &缔造者 ? 50 : 45;
      for (int lv : {45, 50}) EXPECT_EQ(r.技能栏[技位(lv)].等级, lv == raised ? 12 : 10) << lv;
      EXPECT_GE(r.伤害增加, 0.34);
    }
  }
}

// --- 守护的抉择: the two talisman slots, only when they hold a damage skill.
TEST(防具套装, 守护的抉择Talismans) {
  const 职业定义* job = 查找职业("极诣剑影");
  ASSERT_NE(job, nullptr);
  const int a = job->查找("鬼连牙"), b = job->查找("共鸣：聚渊"), passive = job->查找("鬼夜");
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  ASSERT_GE(passive, 0);
  ASSERT_FALSE(job->技能列表[passive].是否有伤害);
  struct 行 {
    int 一, 二;
  };
  for (const 行 c : {行{-1, -1}, 行{a, -1}, 行{-1, b}, 行{a, b}, 行{passive, -1}}) {
    SCOPED_TRACE(std::to_string(c.一) + "/" + std::to_string(c.二));
    角色属性 r = 剑影({"守护的抉择"});
    r.护石第一栏 = c.一;
    r.护石第二栏 = c.二;
    const 角色属性 before = r;
    施(r, "守护的抉择");
    EXPECT_NEAR(r.附加伤害 - before.附加伤害, 0.17, eps);
    for (int p = 0; p < r.技能数; ++p) {
      double m = 1, cd = 1;
      if (p == c.一 && p != passive) m = 1.55, cd = 0.7;
      if (p == c.二) m = 1.45, cd = 0.75;
      EXPECT_NEAR(r.技能栏[p].倍率, before.技能栏[p].倍率 * m, eps) << p;
      EXPECT_NEAR(r.技能栏[p].CD, before.技能栏[p].CD * cd, eps) << p;
    }
  }
}

// --- 传奇铁匠-封神[3]: deeper cooldown cut with the mythic coat 天堂之翼.
TEST(防具套装, 传奇铁匠ThreePieceReadsTheMythic) {
  for (bool 翼 : {false, true}) {
    角色属性 r = 翼 ? 剑影({"天堂之翼"}) : 剑影({"妖精之姿"});
    const 角色属性 before = r;
    套施(r, "传奇铁匠-封神[3]");
    EXPECT_NEAR(r.百分比三攻 - before.百分比三攻, 0.21, eps);
    const double f = 翼 ? 0.7 : 0.8;
    for (int p = 0; p < r.技能数; ++p) {
      const 技能定义& d = r.定义(p);
      const int lv = d.所在等级;
      const bool hit = d.是否有伤害 && ((lv >= 1 && lv <= 45) || (lv >= 60 && lv <= 80));
      EXPECT_NEAR(r.技能栏[p].CD, before.技能栏[p].CD * (hit ? f : 1.0), 1e-9) << d.名称;
    }
  }
}

// --- 古代祭祀的神圣仪式: the mythic coat raises three pieces' speeds.
TEST(防具套装, 古代祭祀SpeedsWithTheMythicCoat) {
  struct 行 {
    const char* 名称;
    double 角色属性::*字段;
    double 平常, 神启;
  };
  const 行 表[] = {{"大祭司的星祈披肩", &角色属性::释放速度, 0.18, 0.24},
                   {"大祭司的星祈凉鞋", &角色属性::移动速度, 0.12, 0.18},
                   {"大祭司的星祈腰带", &角色属性::攻击速度, 0.12, 0.18}};
  for (const auto& c : 表) {
    for (bool 神启 : {false, true}) {
      角色属性 r = 神启 ? 剑影({"大祭司的神启礼服", c.名称}) : 剑影({"大祭司的星祈礼袍", c.名称});
      施(r, c.名称, 钩::其它);
      EXPECT_NEAR(r.*c.字段, 神启 ? c.神启 : c.平常, eps) << c.名称 << 神启;
    }
  }
}

// --- mythic coat options, read from the record's own choices.
TEST(防具套装, 大魔法师Options) {
  struct 行 {
    std::array<int, 4> i;
    double 伤害增加, 百分比力智;
    int 最高等级;  // levels 1–(45 − 5 × i2) +1
  };
  const 行 表[] = {{{0, 0, 0, 0}, 0.11, 0.17, 45},
                   {{10, 8, 9, 0}, 0.01, 0.08, 5},
                   {{5, 3, 4, 0}, 0.06, 0.13, 30}};
  const 职业定义 job = 等级职业("选项测试职业");
  for (const auto& c : 表) {
    角色属性 r = 测试::记录(job, &C());
    穿上(r, {"大魔法师[???]的长袍"}, {});
    选(r, "大魔法师[???]的长袍", c.i);
    const 角色属性 before = r;
    施(r, "大魔法师[???]的长袍");
    EXPECT_NEAR(r.伤害增加 - before.伤害增加, c.伤害增加, eps);
    EXPECT_NEAR(r.百分比力智 - before.百分比力智, c.百分比力智, eps);
    EXPECT_NEAR(r.最终伤害 - before.最终伤害, 0.12, eps);
    for (int p = 0; p < r.技能数; ++p) {
      const 技能定义& d = r.定义(p);
      EXPECT_EQ(r.技能栏[p].等级 - before.技能栏[p].等级, d.所在等级 <= c.最高等级 ? 1 : 0)
          << d.名称;
    }
  }
  // Another record's choices never leak into this one: the choices travel with the record.
  角色属性 a = 剑影({"大魔法师[???]的长袍"}), b = a;
  选(b, "大魔法师[???]的长袍", {10, 0, 0, 0});
  施(a, "大魔法师[???]的长袍");
  施(b, "大魔法师[???]的长袍");
  EXPECT_NEAR(a.伤害增加 - b.伤害增加, 0.1, eps);
}

// --- a whole armour outfit through the record's own effect pass.
TEST(防具套装, FiveForgottenPiecesWithTheirBonuses) {
  const 职业定义 job = 等级职业("遗忘测试职业");
  角色属性 r = 测试::记录(job, &C());
  穿上(r,
       {"魔法师[???]的长袍", "魔法师[???]的披风", "魔法师[???]的护腿", "魔法师[???]的腰带",
        "魔法师[???]的长靴"},
       {"遗忘魔法师的馈赠[2]", "遗忘魔法师的馈赠[3]", "遗忘魔法师的馈赠[5]"});
  const 角色属性 before = r;
  r.装备属性计算();
  EXPECT_NEAR(r.最终伤害 - before.最终伤害, 0.12 + 0.08 + 0.14, eps);
  EXPECT_NEAR(r.伤害增加 - before.伤害增加, 0.14 + 0.22, eps);
  EXPECT_NEAR(r.百分比力智 - before.百分比力智, 0.05 + 0.14 + 0.13, eps);
  // Dungeon ranges of the pieces (1–45, 1–30, 35–48, 60–80, 50, 85) plus the [5]'s 1–85 +2.
  const std::pair<int, int> 等级表[] = {{25, 4}, {30, 4}, {35, 4}, {40, 4},
                                        {45, 4}, {50, 3}, {60, 3}, {70, 3}};
  for (auto [lv, gain] : 等级表)
    EXPECT_EQ(r.技能栏[技位(lv)].等级 - before.技能栏[技位(lv)].等级, gain) << lv;
}

// Every option of every mythic is read by its effect: the best and the worst offered value give
// different records (a label wired to the wrong choice field or to none shows up here). The rest
// of the mythic's set is worn, since some options only count beside another piece.
std::vector<double> 快照(const 角色属性& r) {
  std::vector<double> v = {r.百分比力智, r.百分比三攻, r.伤害增加,   r.附加伤害,   r.属性附加,
                           r.暴击伤害,   r.最终伤害,   r.技能攻击力, r.持续伤害,   r.力量,
                           r.智力,       r.物理攻击力, r.魔法攻击力, r.独立攻击力, r.火属性强化,
                           r.冰属性强化, r.光属性强化, r.暗属性强化};
  for (int p = 0; p < r.技能数; ++p)
    v.insert(v.end(),
             {double(r.技能栏[p].等级), r.技能栏[p].CD, r.技能栏[p].恢复, r.技能栏[p].倍率});
  return v;
}

TEST(神话选项, EveryOptionChangesItsItem) {
  const 职业定义 job = 等级职业("神话选项测试职业");
  for (int pos : C().神话位置) {
    const 装备& e = C()[pos];
    for (int j = 0; j < 4; ++j) {
      if (e.属性描述[j] == "无") continue;
      SCOPED_TRACE(e.名称 + " " + e.属性描述[j]);
      const int last = static_cast<int>(神话选项文本(e.属性描述[j], e.属性范围[j]).size()) - 1;
      std::array<角色属性, 2> rs = {测试::记录(job, &C()), 测试::记录(job, &C())};
      rs[1].神话选择[e.神话序号][j] = static_cast<std::uint8_t>(last);
      std::array<std::int16_t, 部位数> slots;
      slots.fill(-1);
      for (const 装备& o : C().装备列表)
        if (o.所属套装 == e.所属套装 && o.品质 == Quality::史诗 && o.部位 != e.部位)
          slots[o.部位] = o.位置;
      slots[e.部位] = static_cast<std::int16_t>(e.位置);
      for (auto& r : rs) {
        r.穿戴装备(slots, nullptr, 0);
        if (e.城镇属性) e.城镇属性(r, e);
        if (e.进图属性) e.进图属性(r, e);
      }
      EXPECT_NE(快照(rs[0]), 快照(rs[1]));
    }
  }
}

}  // namespace
}  // namespace ostwyn
