// 战斗法师: a battle mage on a spear or a rod, strength and intelligence alike (hybrid stats).
// Only the mastery of the worn weapon counts; the weapon's physical attack also counts as
// magical attack; the three strikes of 武神降世 follow its level; 碎霸 may burst when the spear
// 歼灵灭魂矛 is worn, as often as the player expects (歼灵灭魂矛：p%).
#include <string>

#include "common/rounding.h"
#include "jobs/机制.h"
#include "jobs/职业基础.h"
#include "model/装备函数.h"

namespace ostwyn::jobs {
namespace {

constexpr 武器因子 战斗法师武器因子[] = {{"矛", 1.05}, {"棍棒", 0.95}};
// 战斗法师主动技能: every active skill of the job.
技能构造 主动(std::string_view 名称, int 所在等级, int 等级上限) {
  return 武器主动<战斗法师武器因子>(名称, 所在等级, 等级上限, 0);
}

constexpr int 触发概率字段 = 0;  // 碎霸's 触发概率, p / 100 of the 歼灵灭魂矛 list
constexpr int 精通武器 = 6;      // 技能定义::参数 slot: the weapon index a mastery belongs to

// A weapon mastery: a + b × 等级 (rounded to 5 decimals) while its weapon is worn; with the other
// weapon it raises nothing, neither skills nor displayed attacks.
double 武器精通倍率(const 角色属性& r, const 技能定义& d, const 技能状态& s, int 武器类型) {
  if (武器类型 != static_cast<int>(d.参数[精通武器])) return 1.0;
  return 线性倍率(r, d, s, 武器类型);
}
技能构造 武器精通(std::string_view 名称, std::string_view 武器) {
  技能构造 c = 线性被动(名称, 15, 20, 0, 1.0, 0.02);
  c.间隔(3, 10)
      .参数(精通武器, 武器类型序号(武器))
      .加成(1, 目标列表::所有(), &武器精通倍率)
      .物攻显示(&武器精通倍率)
      .魔攻显示(&武器精通倍率);
  return c;
}

void 龙牙护石(技能状态& s) { s.攻击次数 += 2; }
void 落花掌护石(技能状态& s) {
  s.基础 *= 1.2, s.成长 *= 1.2;
  s.CD *= 0.9;
}
void 双重锤击护石(技能状态& s) { s.基础 *= 1.25, s.成长 *= 1.25; }
void 流星落护石(技能状态& s) {
  s.基础 *= 1.1, s.成长 *= 1.1;
  s.基础2 *= 1.5, s.成长2 *= 1.5;
}
void 千蛛碎影护石(技能状态& s) { s.攻击次数 += 4; }
void 天击护石(技能状态& s) {
  s.基础 *= 1.15, s.成长 *= 1.15;
  s.CD *= 0.88;
}

std::vector<技能定义> 技能表() {
  std::vector<std::pair<int, 技能定义>> L;
  L.emplace_back(0, 主动("碎霸", 15, 60).间隔(2).段(1, 871.8959, 98.437, 2).冷却(5.0).TP(0.1, 7));
  L.emplace_back(1, 武器精通("矛精通", "矛"));
  L.emplace_back(2, 武器精通("棍棒精通", "棍棒"));
  L.emplace_back(
      3,
      主动("龙牙", 20, 60).间隔(2).段(1, 375.7665, 42.424, 5).冷却(6.0).TP(0.1, 7).护石(&龙牙护石));
  L.emplace_back(4, 主动("落花掌", 25, 60)
                        .间隔(2)
                        .段(1, 1136.9895, 128.3661, 3)
                        .冷却(9.0)
                        .TP(0.1, 7)
                        .护石(&落花掌护石));
  L.emplace_back(5, 线性被动("炫纹强化", 25, 20, 0, 1.1, 0.02).间隔(3, 10));
  L.emplace_back(6, 主动("双重锤击", 30, 60)
                        .间隔(2)
                        .段(1, 2419.5683, 273.1693, 2)
                        .冷却(12.0)
                        .TP(0.1, 7)
                        .护石(&双重锤击护石));
  // A self-buff: raises every damage skill while it lasts.
  L.emplace_back(7, 主动("斗气护体", 30, 20)
                        .间隔(2, 10)
                        .无伤害()
                        .参数(0, 1.05)
                        .参数(1, 0.01)
                        .加成(1, 目标列表::所有(), &线性倍率));
  L.emplace_back(8, 主动("流星落", 35, 60)
                        .间隔(2)
                        .段(1, 770.0814, 86.9422, 6)
                        .段(2, 947.7924, 107.0058, 1)
                        .冷却(13.0)
                        .TP(0.1, 7)
                        .护石(&流星落护石));
  L.emplace_back(9, 主动("千蛛碎影", 40, 60)
                        .间隔(2)
                        .段(1, 380.896, 43.0032, 18)
                        .段(2, 677.1484, 76.45, 1)
                        .冷却(20.0)
                        .TP(0.1, 7)
                        .护石(&千蛛碎影护石));
  L.emplace_back(10, 主动("天击", 45, 60)
                         .间隔(2)
                         .段(1, 2866.7304, 323.6539, 6)
                         .冷却(45.0)
                         .TP(0.1, 5)
                         .护石(&天击护石));
  L.emplace_back(11, 线性被动("战斗本能", 48, 40, 0, 1.05, 0.02).间隔(3));
  // The first awakening and its three strikes, which take its level.
  L.emplace_back(
      12, 主动("武神降世", 50, 40).间隔(5).段(1, 13844.4233, 4179.6314, 1).冷却(145.0).演出(1.5));
  L.emplace_back(
      13, 主动("武神降世：贯穿", 50, 40).间隔(5).段(1, 1470.97, 444.0858, 6).冷却(145.0).演出(1.5));
  L.emplace_back(
      14,
      主动("武神降世：横扫", 50, 40).间隔(5).段(1, 1990.1358, 600.822, 4).冷却(145.0).演出(1.5));
  L.emplace_back(
      15,
      主动("武神降世：终结", 50, 40).间隔(5).段(1, 12113.8704, 3657.1775, 1).冷却(145.0).演出(1.5));
  L.emplace_back(
      16, 主动("魔神之臂", 60, 40).间隔(2).段(1, 3113.9656, 351.5667, 3).冷却(20.0).TP(0.1, 7));
  // Stirs the fighting spirit: every cooldown runs shorter while it lasts.
  L.emplace_back(17, 主动("战意沸腾", 60, 40)
                         .间隔(2)
                         .无伤害()
                         .参数(2, 0.005)
                         .冷却加成(1, 目标列表::所有(), &线性冷却));
  L.emplace_back(18, 主动("螺旋乱舞", 70, 40)
                         .间隔(2)
                         .段(1, 1517.0503, 171.275, 12)
                         .段(2, 5804.3665, 655.313, 1)
                         .冷却(50.0)
                         .TP(0.1, 5));
  L.emplace_back(19, 主动("天雷破", 75, 40)
                         .间隔(2)
                         .段(1, 4454.1049, 502.8684, 5)
                         .段(2, 11758.8369, 1327.5727, 1)
                         .冷却(40.0));
  L.emplace_back(20, 线性被动("伊斯塔之力", 75, 40, 0, 1.22, 0.02).间隔(3));
  L.emplace_back(21, 主动("苍龙破天", 80, 40)
                         .间隔(2)
                         .段(1, 2715.0788, 306.5324, 14)
                         .段(2, 10049.844, 1134.6274, 1)
                         .冷却(45.0));
  L.emplace_back(22, 主动("战灵天舞", 85, 40)
                         .间隔(5)
                         .段(1, 6535.1664, 1972.9667, 8)
                         .段(2, 41841.0042, 12631.7992, 1)
                         .冷却(180.0)
                         .演出(2.0));
  L.emplace_back(23, 线性被动("卓越之力", 95, 40, 0, 1.18, 0.02).间隔(3));
  L.emplace_back(24, 线性被动("超卓之心", 95, 11, 0, 1.0, 0.015).间隔(3));
  L.emplace_back(25, 主动("极·炫纹爆破", 95, 40)
                         .间隔(2)
                         .段(1, 4471.2054, 504.7991, 12)
                         .段(2, 33385.0006, 3769.1666, 1)
                         .冷却(60.0));
  L.emplace_back(26, 觉醒之抉择(40, 0).间隔(3));
  return 按编号收集(std::move(L));
}

// Before the shared step: the strikes of 武神降世 take its level. After it: 碎霸's expected
// burst, 1 + 触发概率 × (额外倍率 − 1); 额外倍率 stays 1 unless 歼灵灭魂矛 is worn.
void 战斗法师被动倍率计算(角色属性& r) {
  static const 技能引用 武神降世("武神降世"), 贯穿("武神降世：贯穿"), 横扫("武神降世：横扫"),
      终结("武神降世：终结"), 碎霸("碎霸");
  for (const 技能引用* s : {&贯穿, &横扫, &终结}) 同步等级(r, *s, 武神降世);
  共享::被动倍率计算(r);
  技能状态& s = 碎霸(r);
  s.被动倍率 *= 1 + r.职业字段[触发概率字段] * (s.附加[附加_额外倍率] - 1);
}

}  // namespace
}  // namespace ostwyn::jobs

职业模块(战斗法师) {
  职业定义 job;
  job.职业名称 = "战斗法师";
  job.技能列表 = 技能表();
  设定基础值(job, {.武器 = {"矛", "棍棒"},
                   .伤害类型 = {"物理百分比", "魔法百分比"},
                   .防具类型 = "皮甲",
                   .防具精通 = {"力量", "智力"},
                   .主BUFF = 1.79,
                   .基础力量 = 909.0,
                   .基础智力 = 926.0,
                   .远古记忆 = true,
                   .刀魂之卡赞 = false});
  混合属性(job);
  job.武器攻击 = 武器攻击规则::物攻计魔攻;
  job.职业字段名 = {"触发概率"};
  job.职业字段默认[触发概率字段] = 0.1;
  std::vector<std::string> 概率;
  for (int p = 0; p <= 100; p += 10) 概率.push_back("歼灵灭魂矛：" + std::to_string(p) + "%");
  job.窗口输入列表 = {窗口输入::列表("歼灵灭魂矛触发", std::move(概率), 1, "触发概率")};
  job.窗口输入列表[0].应用 = [](角色属性& r, double index) {
    r.职业字段[触发概率字段] = index * 10 / 100;
  };
  job.操作.被动倍率计算 = &战斗法师被动倍率计算;
  job.默认.TP技能 = {"双重锤击", "流星落", "千蛛碎影", "天击", "魔神之臂", "螺旋乱舞"};
  job.默认.护石1 = "天击";
  job.默认.护石2 = "千蛛碎影";
  job.默认.符文 = {{"天击", "攻击+5%,CD+3%"},     {"天击", "攻击+5%,CD+3%"},
                   {"螺旋乱舞", "攻击+5%,CD+3%"}, {"螺旋乱舞", "攻击+5%,CD+3%"},
                   {"魔神之臂", "CD-4%"},         {"魔神之臂", "CD-4%"}};
  job.完成({.一觉 = 12,
            .二觉 = -1,
            .三觉 = -1,
            .符文最低 = 20,
            .符文最高 = 80,
            .符文排除50 = true,
            .符文排除名称 = "",
            .自定符文 = false});
  return job;
}
