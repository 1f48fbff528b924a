// The weapon records: ordinary epics, the 原初之梦 and 界·夜语黑瞳 families, their positions and
// the effects that depend on the job, the refit level or a condition choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "catalogue/装备.h"
#include "jobs/registry.h"
#include "jobs/职业库.h"
#include "model/技能.h"
#include "model/职业.h"
#include "model/装备函数.h"
#include "model/角色属性.h"

namespace ostwyn {
namespace {

// The weapon types in the order the catalogue lists its weapons, with the two ordinary epics of
// each and whether the type has a 原初之梦 weapon.
struct 武器行 {
  const char* 类型;
  const char* 第一把;
  const char* 第二把;
  bool 有原初之梦;
};
const std::vector<武器行> 武器表 = {
    {"短剑", "信念徽章：自由", "战场的热血：安格巴迪", true},
    {"太刀", "太极天帝剑", "前瞻守卫者", true},
    {"钝器", "哈蒂-赎月者", "骚动的冥焰", true},
    {"巨剑", "卡西姆的大剑", "神之意象", true},
    {"光剑", "星之海：巴德纳尔", "赤光剑路易纳斯", true},
    {"手套", "白虎啸魂手套", "无暇之意志手套", true},
    {"臂铠", "太阴神：灵龟", "毁灭之碾压", false},
    {"爪", "疯狂飓风", "痛苦之源", true},
    {"拳套", "猎焰追魂拳套", "幻光绽放拳套", true},
    {"东方棍", "青沙棍", "鸣鸿破影棍", false},
    {"左轮枪", "午夜生死轮盘", "血枪之脉", true},
    {"自动手枪", "雷霆怒啸手枪", "寻觅海石竹", false},
    {"步枪", "强力打击-X", "湍流", true},
    {"手炮", "绝杀：无人生还", "乾坤极电炮", true},
    {"手弩", "激光流星弓", "吟游诗人的轻吟", true},
    {"矛", "歼灵灭魂矛", "吟唱：不灭之魂", true},
    {"棍棒", "混沌之种", "精灵浮风棍", true},
    {"魔杖", "火焰地狱", "魔力之泉：加斯达利亚", true},
    {"法杖", "世界树的根须", "银月的祝福", true},
    {"扫把", "纯白的祈祷", "世界树之精灵", true},
    {"十字架", "圣者的慈悲", "闪耀的神威", true},
    {"念珠", "轮回之环：桓龙", "古代神兽的记忆", true},
    {"图腾", "暗战终结者", "拓荒者之路", true},
    {"镰刀", "泯灭之灵", "异教主的审判", true},
    {"战斧", "弗卡奴斯的第二个痕迹", "信念之重量", true},
    {"匕首", "匿影", "暗杀团长的玉妆刀", false},
    {"双剑", "一叶障目", "血色舞会", false},
    {"手杖", "绿色生命的面容", "圣洁的精灵遗物", false},
    {"苦无", "血腥红宝石之眼", "天幕道火扇", false},
    {"长枪", "幻影狂欢长枪", "彪悍冲锋者", false},
    {"战戟", "万夫之勇", "沙岩幻戟", false},
    {"光枪", "千芒闪爆枪", "天将军：传承之光", false},
    {"暗矛", "寂灭剧毒矛", "魅影飞龙", false},
    {"长刀", "金刚密藏刀", "夜天刀", false},
    {"小太刀", "冰洁的红焰", "冥焰黑暗之触", false},
    {"重剑", "聚能擎天剑", "爆裂红焰", false},
    {"源力剑", "远古御神战剑", "谍影：超级核心", false},
};

// Where the n-th 原初之梦 weapon sits.
int 原初之梦位置(int n) { return n == 0 ? 251 : n <= 17 ? 256 + n : 353 + n; }

const 装备& 物品(const char* name) {
  const int p = 目录().装备位(name);
  EXPECT_GE(p, 0) << name;
  return 目录()[p];
}

技能定义 伤害技能(const char* name, int 所在等级, int 等级 = 10) {
  技能定义 d = 主动技能();
  d.名称 = name;
  d.所在等级 = 所在等级;
  d.等级上限 = 等级 + 20;
  d.基础等级 = 等级;
  d.初值.等级 = static_cast<std::int16_t>(等级);
  d.初值.基础 = 1000;
  d.初值.成长 = 100;
  d.初值.CD = 10;
  return d;
}

技能定义 被动(const char* name, int 所在等级, int 等级 = 10) {
  技能定义 d = 被动技能();
  d.名称 = name;
  d.所在等级 = 所在等级;
  d.等级上限 = 等级 + 20;
  d.基础等级 = 等级;
  d.初值.等级 = static_cast<std::int16_t>(等级);
  d.关联技能[0] = 目标列表::无();  // only a target of the effects under test
  return d;
}

// A small job of the given identifier; its skills sit at levels 15, 45, 60 and 95 plus any extra.
职业定义 试验职业(const char* 名称, std::vector<技能定义> extra = {}) {
  职业定义 j;
  j.职业名称 = 名称;
  j.技能列表 = {伤害技能("试验连斩", 15), 伤害技能("试验突刺", 45), 伤害技能("试验冲击", 60),
                伤害技能("试验极斩", 95)};
  for (auto& d : extra) j.技能列表.push_back(std::move(d));
  j.完成();
  return j;
}

int 位置(const 职业定义& j, const char* skill) { return j.查找(std::string_view(skill)); }

void 城镇(角色属性& r, const 装备& e) {
  if (e.城镇属性) e.城镇属性(r, e);
}
void 进图(角色属性& r, const 装备& e) {
  if (e.进图属性) e.进图属性(r, e);
}

TEST(武器目录, 普通武器按类型成对排列) {
  ASSERT_EQ(武器表.size(), 37u);
  for (std::size_t k = 0; k < 武器表.size(); ++k) {
    const auto& row = 武器表[k];
    for (int i = 0; i < 2; ++i) {
      const 装备& e = 目录()[static_cast<int>(2 * k) + i];
      SCOPED_TRACE(e.名称);
      EXPECT_EQ(e.名称, i == 0 ? row.第一把 : row.第二把);
      EXPECT_EQ(e.类型, row.类型);
      EXPECT_EQ(e.部位, 11);
      EXPECT_EQ(e.模式, 0);
      EXPECT_EQ(e.所属套装, "无");
      EXPECT_EQ(e.品质, Quality::史诗);
      EXPECT_EQ(e.等级, 100);
    }
  }
}

TEST(武器目录, 原初之梦按类型顺序落在固定位置并共享家族数值) {
  int n = 0;
  for (const auto& row : 武器表) {
    if (!row.有原初之梦) continue;
    const 装备& e = 目录()[原初之梦位置(n)];
    SCOPED_TRACE(e.名称);
    EXPECT_EQ(e.名称, std::string("原初之梦") + row.类型);
    EXPECT_EQ(e.类型, row.类型);
    EXPECT_EQ(e.所属套装, "智慧产物");
    EXPECT_TRUE(e.智慧产物);
    EXPECT_EQ(e.模式, 0);
    EXPECT_EQ(e.等级, 100);
    EXPECT_EQ(e.品质, Quality::史诗);
    EXPECT_EQ(e.部位, 11);
    EXPECT_EQ(e.独立成长, 115);
    EXPECT_EQ(e.力智成长, 20);
    EXPECT_GT(e.物攻成长, 0);
    EXPECT_GT(e.魔攻成长, 0);
    ++n;
  }
  EXPECT_EQ(n, 22);
  const 装备& 手炮 = 物品("原初之梦手炮");
  EXPECT_EQ((std::array{手炮.力量, 手炮.智力, 手炮.物理攻击力, 手炮.魔法攻击力, 手炮.独立攻击力,
                        手炮.物攻成长, 手炮.魔攻成长}),
            (std::array{122, 0, 1346, 768, 711, 188, 181}));
}

TEST(武器目录, 夜语黑瞳每类一把且为九十五级自定义专用) {
  for (std::size_t k = 0; k < 武器表.size(); ++k) {
    const 装备& e = 目录()[274 + static_cast<int>(k)];
    SCOPED_TRACE(e.名称);
    EXPECT_EQ(e.名称, std::string("界·夜语黑瞳") + 武器表[k].类型);
    EXPECT_EQ(e.类型, 武器表[k].类型);
    EXPECT_EQ(e.模式, 1);
    EXPECT_EQ(e.等级, 95);
    EXPECT_EQ(e.所属套装, "无");
    EXPECT_EQ(e.部位, 11);
    // A level-95 weapon hits less hard than the level-100 epics of its type.
    const 装备& epic = 目录()[static_cast<int>(2 * k)];
    EXPECT_LT(e.物理攻击力, epic.物理攻击力);
    EXPECT_LT(e.魔法攻击力, epic.魔法攻击力);
    EXPECT_LT(e.独立攻击力, epic.独立攻击力);
    // And leans to the same attack.
    EXPECT_EQ(e.物理攻击力 > e.魔法攻击力, epic.物理攻击力 > epic.魔法攻击力);

    职业定义 j = 试验职业("试验者");
    角色属性 r = j.新记录();
    城镇(r, e);
    EXPECT_DOUBLE_EQ(r.最终伤害, 0.32);
    EXPECT_DOUBLE_EQ(r.技能攻击力, 1.55);
  }
  const 装备& 短剑 = 物品("界·夜语黑瞳短剑");
  EXPECT_EQ((std::array{短剑.力量, 短剑.智力, 短剑.物理攻击力, 短剑.魔法攻击力, 短剑.独立攻击力}),
            (std::array{0, 78, 1112, 1346, 723}));
}

TEST(武器目录, 每件武器的类型都是三十七种之一) {
  std::set<std::string> types(武器类型列表.begin(), 武器类型列表.end());
  ASSERT_EQ(types.size(), 37u);
  int weapons = 0;
  for (const auto& e : 目录().装备列表) {
    if (e.部位 != 11) continue;
    ++weapons;
    EXPECT_TRUE(types.count(e.类型)) << e.名称 << " " << e.类型;
    EXPECT_GE(e.武器类型, 0) << e.名称;
  }
  EXPECT_EQ(weapons, 74 + 22 + 37);
}

// Stat fields a town or dungeon effect may raise, for telling effects apart.
std::vector<double> 属性快照(const 角色属性& r) {
  std::vector<double> v = {r.百分比力智, r.百分比三攻, r.伤害增加,   r.附加伤害,   r.属性附加,
                           r.暴击伤害,   r.最终伤害,   r.技能攻击力, r.持续伤害,   r.力量,
                           r.智力,       r.物理攻击力, r.魔法攻击力, r.独立攻击力, r.火属性强化,
                           r.冰属性强化, r.光属性强化, r.暗属性强化};
  for (int p = 0; p < r.技能数; ++p) {
    v.push_back(r.技能栏[p].等级);
    v.push_back(r.技能栏[p].倍率);
    v.push_back(r.技能栏[p].CD);
  }
  return v;
}

TEST(武器目录, 普通武器各有一项技攻与至少两项属性且彼此不同) {
  // Choices that leave exactly one skill-attack step: 太极天帝剑's 阴 adds 最终伤害 instead.
  职业定义 j = 试验职业("试验者");
  角色属性 base = j.新记录();
  base.太极天帝剑 = 1;
  const std::vector<double> before = 属性快照(base);
  std::set<std::vector<double>> seen;
  for (int p = 0; p < 74; ++p) {
    const 装备& e = 目录()[p];
    SCOPED_TRACE(e.名称);
    角色属性 r = base;
    城镇(r, e);
    EXPECT_GE(r.技能攻击力 - 1, 0.08 - 1e-12);
    EXPECT_LE(r.技能攻击力 - 1, 0.4 + 1e-12);
    进图(r, e);
    const std::vector<double> after = 属性快照(r);
    int stats = 0;
    for (std::size_t i = 0; i < 18; ++i)
      if (i != 7 && after[i] != before[i]) ++stats;
    EXPECT_GE(stats, 2);
    EXPECT_TRUE(seen.insert(after).second) << "same effect as an earlier weapon";
    // The type's base stats: a level-100 epic weapon.
    EXPECT_EQ(e.独立攻击力, 770);
    EXPECT_GE(std::max(e.物理攻击力, e.魔法攻击力), 1167);
  }
}

TEST(武器效果, 歼灵灭魂矛给有碎霸的职业设额外倍率) {
  const 装备& 矛 = 物品("歼灵灭魂矛");
  职业定义 有 = 试验职业("试验战斗法师", {伤害技能("碎霸", 30)});
  职业定义 无 = 试验职业("试验者");

  角色属性 r = 有.新记录();
  城镇(r, 矛);
  EXPECT_DOUBLE_EQ(r.技能栏[位置(有, "碎霸")].附加[附加_额外倍率], 5.0);
  EXPECT_DOUBLE_EQ(r.技能栏[位置(有, "试验突刺")].附加[附加_额外倍率], 1.0);
  EXPECT_DOUBLE_EQ(r.最终伤害, 0.33);

  角色属性 s = 无.新记录();
  城镇(s, 矛);
  for (int p = 0; p < s.技能数; ++p) EXPECT_DOUBLE_EQ(s.技能栏[p].附加[附加_额外倍率], 1.0);
  EXPECT_DOUBLE_EQ(s.属性附加, 0.15);
  EXPECT_DOUBLE_EQ(s.最终伤害, 0.33);
  EXPECT_DOUBLE_EQ(s.技能攻击力, 1.35);
}

TEST(武器效果, 谍影超级核心提升源力剑精通并设专用倍率) {
  const 装备& 剑 = 物品("谍影：超级核心");
  职业定义 j = 试验职业("试验未来开拓者", {被动("源力剑精通", 15, 10)});
  角色属性 r = j.新记录();
  城镇(r, 剑);
  const int p = 位置(j, "源力剑精通");
  EXPECT_EQ(r.技能栏[p].等级, 13);
  EXPECT_DOUBLE_EQ(r.技能栏[p].附加[附加_谍影专用倍率], 2.0);
  EXPECT_DOUBLE_EQ(r.技能栏[位置(j, "试验连斩")].附加[附加_谍影专用倍率], 1.0);
  EXPECT_EQ(r.技能栏[位置(j, "试验连斩")].等级, 10);
  EXPECT_DOUBLE_EQ(r.技能攻击力, 1.08);
  EXPECT_DOUBLE_EQ(r.暴击伤害, 0.2);

  // A job without the mastery is left alone apart from the stats.
  职业定义 k = 试验职业("试验者");
  角色属性 s = k.新记录();
  城镇(s, 剑);
  for (int q = 0; q < s.技能数; ++q) {
    EXPECT_EQ(s.技能栏[q].等级, 10);
    EXPECT_DOUBLE_EQ(s.技能栏[q].附加[附加_谍影专用倍率], 1.0);
  }
}

TEST(武器效果, 原初之梦改造四级只有成长五级加上门槛加成) {
  struct 行 {
    int 改造;
    double 技攻, 附加伤害, 百分比力智;
  };
  const 装备& 炮 = 物品("原初之梦手炮");
  职业定义 j = 试验职业("试验者");
  for (const 行& c : std::vector<行>{{0, 1.0, 0, 0},
                                     {1, 1.0, 0, 0},
                                     {4, 1.0, 0, 0},
                                     {5, 1.35, 0.5, 0.2},
                                     {10, 1.35, 0.5, 0.2}}) {
    SCOPED_TRACE(c.改造);
    角色属性 r = j.新记录();
    r.改造等级[11] = static_cast<std::uint8_t>(c.改造);
    // Another slot's refit must not count.
    r.改造等级[0] = 7;
    const 角色属性 before = r;
    城镇(r, 炮);
    EXPECT_DOUBLE_EQ(r.技能攻击力, c.技攻);
    EXPECT_DOUBLE_EQ(r.附加伤害, c.附加伤害);
    EXPECT_DOUBLE_EQ(r.百分比力智, c.百分比力智);
    EXPECT_DOUBLE_EQ(r.物理攻击力 - before.物理攻击力, 188.0 * c.改造);
    EXPECT_DOUBLE_EQ(r.魔法攻击力 - before.魔法攻击力, 181.0 * c.改造);
    EXPECT_DOUBLE_EQ(r.独立攻击力 - before.独立攻击力, 115.0 * c.改造);
    EXPECT_DOUBLE_EQ(r.力量 - before.力量, 20.0 * c.改造);
    EXPECT_DOUBLE_EQ(r.智力 - before.智力, 20.0 * c.改造);
  }
}

TEST(武器效果, 原初之梦三件武器为用另一攻击的职业补成长) {
  struct 行 {
    const char* 武器;
    const char* 职业;
    bool 物攻用魔攻成长;  // physical attack grows at the magical rate
    bool 魔攻用物攻成长;  // magical attack grows at the physical rate
  };
  const std::vector<行> rows = {
      {"原初之梦太刀", "极诣剑影", true, false},  {"原初之梦太刀", "战斗法师", false, false},
      {"原初之梦矛", "战斗法师", false, true},    {"原初之梦矛", "极诣剑影", false, false},
      {"原初之梦棍棒", "战斗法师", false, true},  {"原初之梦棍棒", "缔造者", false, false},
      {"原初之梦手套", "战斗法师", false, false}, {"原初之梦手套", "极诣剑影", false, false},
  };
  const int r改 = 6;
  for (const 行& c : rows) {
    SCOPED_TRACE(std::string(c.武器) + " / " + c.职业);
    const 装备& e = 物品(c.武器);
    职业定义 j = 试验职业(c.职业);
    角色属性 r = j.新记录();
    r.改造等级[11] = r改;
    const 角色属性 before = r;
    城镇(r, e);
    EXPECT_DOUBLE_EQ(r.物理攻击力 - before.物理攻击力,
                     r改 * (c.物攻用魔攻成长 ? e.魔攻成长 : e.物攻成长));
    EXPECT_DOUBLE_EQ(r.魔法攻击力 - before.魔法攻击力,
                     r改 * (c.魔攻用物攻成长 ? e.物攻成长 : e.魔攻成长));
    EXPECT_DOUBLE_EQ(r.技能攻击力, 1.35);
  }
  // The corrections only make sense where the job's attack grows slower than the other.
  EXPECT_GT(物品("原初之梦太刀").魔攻成长, 物品("原初之梦太刀").物攻成长);
  EXPECT_GT(物品("原初之梦矛").物攻成长, 物品("原初之梦矛").魔攻成长);
  EXPECT_GT(物品("原初之梦棍棒").物攻成长, 物品("原初之梦棍棒").魔攻成长);
}

TEST(武器效果, 太极天帝剑与绿色生命的面容随选择变化) {
  struct 行 {
    const char* 武器;
    int 选择;
    double 技攻, 最终伤害, 攻击速度, 释放速度;
  };
  const std::vector<行> rows = {
      {"太极天帝剑", 0, 1.3 * 1.23, 0.0, -0.5, -0.5},
      {"太极天帝剑", 1, 1.3, 0.21, 0.2, 0.35},
      {"绿色生命的面容", 0, 1.4, 0.2, 0.0, 0.21},
      {"绿色生命的面容", 1, 1.4, 0.2 + 0.1, 0.0, 0.21},
  };
  职业定义 j = 试验职业("试验者");
  for (const 行& c : rows) {
    SCOPED_TRACE(std::string(c.武器) + " " + std::to_string(c.选择));
    const 装备& e = 物品(c.武器);
    角色属性 r = j.新记录();
    r.太极天帝剑 = c.选择;
    r.绿色生命的面容 = c.选择;
    城镇(r, e);
    ASSERT_TRUE(e.其它属性);
    e.其它属性(r, e);
    EXPECT_DOUBLE_EQ(r.技能攻击力, c.技攻);
    EXPECT_DOUBLE_EQ(r.最终伤害, c.最终伤害);
    EXPECT_DOUBLE_EQ(r.攻击速度, c.攻击速度);
    EXPECT_DOUBLE_EQ(r.释放速度, c.释放速度);
  }
  // The skill-attack scale raised by a jade scales every bonus of the weapon.
  角色属性 r = j.新记录();
  r.技能攻击力倍率 = 1.1;
  城镇(r, 物品("太极天帝剑"));
  EXPECT_DOUBLE_EQ(r.技能攻击力, (1 + 1.1 * 0.3) * (1 + 1.1 * 0.23));
}

TEST(武器效果, 轮回之环桓龙只给三个职业加四十八到八十级技能) {
  struct 行 {
    const char* 职业;
    bool 加等级;
  };
  const 装备& e = 物品("轮回之环：桓龙");
  for (const 行& c : std::vector<行>{{"垂迹驱魔师", true},
                                     {"真龙星君", true},
                                     {"神龙天女", true},
                                     {"战斗神思者", false},
                                     {"复仇者", false}}) {
    SCOPED_TRACE(c.职业);
    职业定义 j = 试验职业(c.职业);
    角色属性 r = j.新记录();
    城镇(r, e);
    EXPECT_EQ(r.技能栏[位置(j, "试验冲击")].等级, c.加等级 ? 11 : 10);
    EXPECT_EQ(r.技能栏[位置(j, "试验突刺")].等级, 10);  // level 45: outside 48–80
    EXPECT_EQ(r.技能栏[位置(j, "试验极斩")].等级, 10);
    // Cooldown 1–100 −0.1 reaches every damage skill, whatever the job.
    for (const char* s : {"试验连斩", "试验突刺", "试验冲击", "试验极斩"})
      EXPECT_DOUBLE_EQ(r.技能栏[位置(j, s)].CD, 10 * 0.9) << s;
    EXPECT_DOUBLE_EQ(r.技能攻击力, 1.34);
  }
}

TEST(武器效果, 单技能修改只改所名技能) {
  struct 行 {
    const char* 武器;
    const char* 技能;
    double 倍率, CD;
  };
  const std::vector<行> rows = {
      {"白虎啸魂手套", "狮子吼", 1.2, 0.7},        {"一叶障目", "忍法：影分身", 0.68, 0.68},
      {"一叶障目", "弧光闪", 0.68, 0.68},          {"异教主的审判", "审判", 1.3, 1.0},
      {"天幕道火扇", "火遁·豪火球之术", 1.2, 1.0},
  };
  for (const 行& c : rows) {
    SCOPED_TRACE(std::string(c.武器) + " / " + c.技能);
    职业定义 j = 试验职业("试验者", {伤害技能(c.技能, 35)});
    角色属性 r = j.新记录();
    城镇(r, 物品(c.武器));
    const auto& s = r.技能栏[位置(j, c.技能)];
    EXPECT_DOUBLE_EQ(s.倍率, c.倍率);
    EXPECT_DOUBLE_EQ(s.CD, 10 * c.CD);
    EXPECT_DOUBLE_EQ(r.技能栏[位置(j, "试验连斩")].倍率, 1.0);
    EXPECT_DOUBLE_EQ(r.技能栏[位置(j, "试验连斩")].CD, 10.0);
  }
  // 一叶障目 also raises the level-40, 45 and 70 damage skills: here the level-45 one.
  职业定义 j = 试验职业("试验者");
  角色属性 r = j.新记录();
  城镇(r, 物品("一叶障目"));
  EXPECT_DOUBLE_EQ(r.技能栏[位置(j, "试验突刺")].倍率, 1.32);
  EXPECT_DOUBLE_EQ(r.技能栏[位置(j, "试验冲击")].倍率, 1.0);
}

TEST(武器效果, 所测职业与所写技能在职业中存在) {
  // A misspelt job identifier would switch an effect off without a sound.
  std::set<std::string> classes;
  for (const auto& e : 角色列表())
    for (const auto& v : e.版本()) classes.insert(v);
  for (const char* job : {"战斗法师", "极诣剑影", "垂迹驱魔师", "真龙星君", "神龙天女"})
    EXPECT_TRUE(classes.count(job)) << job;

  // The skills whose job's own numbers the two weapons set, in the jobs that wield them.
  struct 行 {
    const char* 职业;
    const char* 技能;
  };
  for (const 行& c : std::vector<行>{{"战斗法师", "碎霸"}, {"未来开拓者", "源力剑精通"}}) {
    const 职业定义* j = 查找职业(c.职业);
    if (!j) continue;  // that job module is not part of this build
    EXPECT_GE(j->查找(std::string_view(c.技能)), 0) << c.职业 << " " << c.技能;
  }
}

}  // namespace
}  // namespace ostwyn
