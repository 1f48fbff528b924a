// 归元散打男: the male striker on strength and physical attack. His gloves' mastery shortens
// every cooldown (the job base 拳套精通); with the second awakening chosen, the fire of 烈焰焚步
// is counted on the skill the window links it to; his displayed physical attack is cut to whole
// points before any percentage raises it.
#include "common/rounding.h"
#include "jobs/机制.h"
#include "jobs/职业基础.h"
#include "model/角色属性.h"

namespace ostwyn::jobs {
namespace {

constexpr 武器因子 拳套精通因子[] = {{"拳套", 0.9 * 0.85}};
// 拳套精通: the job base of every active skill.
技能构造 拳套精通(std::string_view 名称, int 所在等级, int 等级上限) {
  return 武器主动<拳套精通因子>(名称, 所在等级, 等级上限, 0);
}
技能构造 被动(std::string_view 名称, int 所在等级, int 等级上限, double a, double b) {
  return 线性被动(名称, 所在等级, 等级上限, 0, a, b).间隔(3, 等级上限 == 20 ? 10 : 等级上限);
}

void 瞬影连环踢护石(技能状态& s) { s.攻击次数 += 2; }
void 烈火强拳护石(技能状态& s) {
  s.基础 *= 1.25, s.成长 *= 1.25;
  s.CD *= 0.9;
}
void 霸王拳护石(技能状态& s) { s.基础 *= 1.18, s.成长 *= 1.18; }
void 炼狱坠星腿护石(技能状态& s) {
  s.基础 *= 1.2, s.成长 *= 1.2;
  s.CD *= 0.85;
}
void 猛虎下山护石(技能状态& s) { s.基础2 *= 1.3, s.成长2 *= 1.3; }

constexpr int 二挡字段 = 0;
// The skills 二挡关联 names, in the list's order.
const char* const 二挡技能[] = {"瞬影连环踢", "烈火强拳", "炼狱坠星腿"};

std::vector<技能定义> 技能表() {
  std::vector<std::pair<int, 技能定义>> L;
  L.emplace_back(0, 拳套精通("寸拳", 15, 60).段(1, 1150, 130).冷却(5).TP(0.1, 7).间隔(2));
  L.emplace_back(1, 拳套精通("旋风腿", 15, 60).段(1, 380, 43, 4).冷却(7).TP(0.1, 7).间隔(2));
  L.emplace_back(2, 被动("肌肉强化", 15, 20, 1.0, 0.02).物攻显示(&线性倍率));
  L.emplace_back(3, 拳套精通("铁山靠", 20, 60).段(1, 1600, 180.8).冷却(8).TP(0.1, 7).间隔(2));
  L.emplace_back(4, 拳套精通("闪电之舞", 25, 60).段(1, 450, 50.9, 6).冷却(12).TP(0.1, 7).间隔(2));
  L.emplace_back(5, 拳套精通("旋风碎心踢", 30, 60)
                        .段(1, 800, 90.4, 4)
                        .段(2, 2500, 282.5)
                        .冷却(15)
                        .TP(0.1, 7)
                        .间隔(2));
  L.emplace_back(6, 拳套精通("瞬影连环踢", 35, 60)
                        .段(1, 1100, 124.3, 6)
                        .冷却(15)
                        .TP(0.1, 7)
                        .护石(&瞬影连环踢护石)
                        .间隔(2));
  L.emplace_back(7, 拳套精通("烈火强拳", 40, 60)
                        .段(1, 7800, 881.4)
                        .冷却(20)
                        .TP(0.1, 7)
                        .护石(&烈火强拳护石)
                        .间隔(2));
  L.emplace_back(
      8,
      拳套精通("霸王拳", 45, 60).段(1, 16000, 1808).冷却(40).TP(0.1, 7).护石(&霸王拳护石).间隔(2));
  L.emplace_back(9, 被动("武神之魂", 48, 40, 1.035, 0.02));
  L.emplace_back(10,
                 拳套精通("武神·七星灭", 50, 40).段(1, 44000, 13200).冷却(145).演出(1.5).间隔(5));
  L.emplace_back(11, 拳套精通("炼狱坠星腿", 60, 40)
                         .段(1, 9800, 1107)
                         .冷却(20)
                         .TP(0.1, 7)
                         .护石(&炼狱坠星腿护石)
                         .间隔(2));
  L.emplace_back(12, 拳套精通("猛虎下山", 70, 40)
                         .段(1, 6500, 734.5)
                         .段(2, 16000, 1808)
                         .冷却(50)
                         .TP(0.1, 5)
                         .护石(&猛虎下山护石)
                         .间隔(2));
  L.emplace_back(13, 拳套精通("霸王破天拳", 75, 40).段(1, 34000, 3842).冷却(40).间隔(2));
  L.emplace_back(14, 被动("拳皇之怒", 75, 40, 1.22, 0.02));
  L.emplace_back(15, 拳套精通("星落·九天拳", 80, 40).段(1, 4700, 531, 10).冷却(45).间隔(2));
  L.emplace_back(16,
                 拳套精通("拳皇·极限爆发", 85, 40).段(1, 95000, 28500).冷却(180).演出(2.0).间隔(5));
  L.emplace_back(17, 被动("斗神之境", 95, 40, 1.18, 0.02));
  L.emplace_back(18, 拳套精通("烈焰焚步", 95, 40).段(1, 9600, 1085, 9).冷却(60).间隔(2));
  L.emplace_back(19, 拳套精通("归元·星陨拳", 100, 40)
                         .段(1, 255000, 76500)
                         .冷却(290)
                         .演出(2.5)
                         .加成(1, 目标列表::无(), &零倍率)
                         .间隔(5));
  return 按编号收集(std::move(L));
}

// With the second awakening chosen, 烈焰焚步's fire burns on the linked skill: its total is
// credited there and its own row stays empty.
void 二挡关联(角色属性& r, 伤害行& 行) {
  const 职业定义& job = *r.job;
  if (r.技能栏[job.三觉序号].关联覆盖 != job.二觉序号) return;
  static const 技能引用 焚步("烈焰焚步");
  static const 技能引用 目标[] = {技能引用(二挡技能[0]), 技能引用(二挡技能[1]),
                                  技能引用(二挡技能[2])};
  const int i = static_cast<int>(r.职业字段[二挡字段]);
  if (i < 0 || i >= static_cast<int>(std::size(目标))) return;
  const int p = 焚步.位置(r);
  const double n = 行.次数[p];
  if (n > 0) 行.追加[目标[i].位置(r)] += 行.单次[p] * n * 行.系数(r, p);
  行.次数[p] = 0;
  行.单次[p] = 0;
}

// The display multipliers of the skills (肌肉强化), a failing hook skipped.
double 物攻显示积(const 角色属性& r) {
  double v = 1.0;
  for (int p = 0; p < r.技能数; ++p) {
    const 技能定义& d = r.定义(p);
    if (!d.物理攻击力倍率) continue;
    try {
      v *= d.物理攻击力倍率(r, d, r.技能栏[p], r.武器类型);
    } catch (...) {
    }
  }
  return v;
}

double 面板物理攻击力(const 角色属性& r) {
  const double 加成 =
      1 + (r.年宠技能 ? 0.1 : 0.0) + (r.斗神之吼秘药 ? 0.12 : 0.0) + (r.白兔子技能 ? 0.2 : 0.0);
  double v = trunc0(r.物理攻击力 + r.进图物理攻击力) * (1 + r.百分比三攻) * 加成;
  v *= 物攻显示积(r);
  return round_decimals(v, 8) * (r.面板力量() / 250 + 1);
}

double 站街物理攻击力(const 角色属性& r) {
  const double a = round_decimals(trunc0(r.物理攻击力) * 物攻显示积(r), 3);
  return a * (r.站街力量() / 250 + 1);
}

}  // namespace
}  // namespace ostwyn::jobs

职业模块(归元散打男) {
  职业定义 job;
  job.职业名称 = "归元散打男";
  job.技能列表 = 技能表();
  设定基础值(job, {.武器 = {"拳套"},
                   .伤害类型 = {"物理百分比"},
                   .防具类型 = "轻甲",
                   .防具精通 = {"力量"},
                   .主BUFF = 2.04,
                   .基础力量 = 969,
                   .基础智力 = 0});
  job.三觉有伤害 = true;
  job.职业字段名 = {"二挡关联"};
  job.职业字段默认[二挡字段] = 0;
  job.窗口输入列表 = {窗口输入::列表(
      "二挡关联", {"二挡：瞬影连环踢", "二挡：烈火强拳", "二挡：炼狱坠星腿"}, 0, "二挡关联")};
  job.窗口输入列表[0].提示 = "选择二觉时，烈焰焚步的伤害计入所选技能";
  job.操作.伤害追加 = &二挡关联;
  job.操作.面板物理攻击力 = &面板物理攻击力;
  job.操作.站街物理攻击力 = &站街物理攻击力;
  job.默认.TP技能 = {"寸拳",       "旋风腿",   "铁山靠", "闪电之舞",   "旋风碎心踢",
                     "瞬影连环踢", "烈火强拳", "霸王拳", "炼狱坠星腿", "猛虎下山"};
  job.默认.护石1 = "霸王拳";
  job.默认.护石2 = "猛虎下山";
  job.默认.符文 = {{"星落·九天拳", "攻击+5%,CD+3%"},
                   {"星落·九天拳", "攻击+5%,CD+3%"},
                   {"霸王破天拳", "攻击+5%,CD+3%"},
                   {"霸王破天拳", "攻击+5%,CD+3%"},
                   {"猛虎下山", "CD-4%"},
                   {"猛虎下山", "CD-4%"}};
  job.完成();
  return job;
}
