// 弑心镇魂者: a short-blade agent on strength and physical attack. Its active skills keep three
// numbers of their own (a cooldown multiplier, the 锁定射击 talisman flag and the count of
// 毁灭狂欢 casts), and its damage counts hits of three skills per cast.
#include "jobs/机制.h"
#include "jobs/职业基础.h"
#include "model/角色属性.h"

namespace ostwyn::jobs {
namespace {

// The job's own active record: 技能状态::附加 slots 2 and 3 hold 锁定护石 and CD倍率, and the
// per-skill number 0 holds 歼灭次数 (written by the damage calculation, so it lives on the record).
constexpr int 附加_锁定护石 = 2;
constexpr int 附加_CD倍率 = 3;
constexpr int 歼灭次数 = 0;

double 弑心镇魂者等效CD(const 角色属性&, const 技能定义&, const 技能状态& s, int) {
  return round_decimals(s.CD * s.附加[附加_CD倍率] / s.恢复, 1);
}

技能构造 主动(std::string_view 名称, int 所在等级, int 等级上限) {
  技能构造 b(主动技能(), 名称, 所在等级, 等级上限, 0);
  b.定义().等效CD = &弑心镇魂者等效CD;
  b.定义().初值.附加[附加_锁定护石] = 0;
  b.定义().初值.附加[附加_CD倍率] = 1.0;
  return b;
}

// The talisman of 锁定射击 also fires six shots with every 毁灭狂欢.
void 锁定射击护石(技能状态& s) {
  s.基础 *= 1.2, s.成长 *= 1.2;
  s.附加[附加_锁定护石] = 1;
}
void 月光十字斩护石(技能状态& s) {
  s.基础2 *= 1.35, s.成长2 *= 1.35;
  s.附加[附加_CD倍率] *= 0.9;
}
void 毁灭狂欢护石(技能状态& s) { s.基础 *= 1.18, s.成长 *= 1.18; }
void 处刑之刃护石(技能状态& s) {
  s.基础 *= 1.22, s.成长 *= 1.22;
  s.附加[附加_CD倍率] *= 0.88;
}
void 月影绝杀护石(技能状态& s) { s.基础2 *= 1.4, s.成长2 *= 1.4; }

std::vector<技能定义> 技能表() {
  std::vector<std::pair<int, 技能定义>> L;
  L.emplace_back(0, 主动("暗刃突袭", 15, 60).间隔(2).段(1, 1648, 186.2).冷却(5.0).TP(0.1, 7));
  // One cast is three steps; the record holds one step.
  L.emplace_back(1, 主动("月影秘步", 15, 60).间隔(2).段(1, 702, 79.3).冷却(6.0).TP(0.1, 7));
  L.emplace_back(2, 线性被动("小太刀精通", 15, 20, 0, 1.0, 0.02).间隔(3, 10).物攻显示(&线性倍率));
  // One shot; a cast fires twelve.
  L.emplace_back(
      3,
      主动("锁定射击", 20, 60).间隔(2).段(1, 201.5, 22.8).冷却(7.0).TP(0.1, 7).护石(&锁定射击护石));
  L.emplace_back(4, 线性被动("致命要害", 20, 20, 0, 1.05, 0.02).间隔(3, 10));
  L.emplace_back(5, 主动("幻影刃舞", 25, 60).间隔(2).段(1, 414, 46.8, 8).冷却(8.0).TP(0.1, 7));
  L.emplace_back(6, 线性被动("暗刃战术", 25, 20, 0, 1.1, 0.02).间隔(3, 10));
  L.emplace_back(7, 主动("瞬杀", 30, 60).间隔(2).段(1, 4950, 559.4).冷却(12.0).TP(0.1, 7));
  L.emplace_back(8, 主动("月光十字斩", 35, 60)
                        .间隔(2)
                        .段(1, 2780, 314.1)
                        .段(2, 3120, 352.6)
                        .冷却(13.0)
                        .TP(0.1, 5)
                        .护石(&月光十字斩护石));
  L.emplace_back(9, 主动("血色蔷薇", 40, 60).间隔(2).段(1, 1215, 137.3, 6).冷却(20.0).TP(0.1, 7));
  L.emplace_back(10, 主动("毁灭狂欢", 45, 60)
                         .间隔(2)
                         .段(1, 1840, 207.9, 9)
                         .冷却(45.0)
                         .TP(0.1, 7)
                         .护石(&毁灭狂欢护石));
  L.emplace_back(11, 线性被动("暗夜蔷薇", 48, 40, 0, 1.04, 0.02).间隔(3));
  L.emplace_back(
      12, 主动("黑蔷薇：血月之宴", 50, 40).间隔(5).段(1, 44120, 13324.2).冷却(145.0).演出(1.5));
  L.emplace_back(13, 主动("处刑之刃", 60, 40)
                         .间隔(2)
                         .段(1, 9850, 1113.0)
                         .冷却(20.0)
                         .TP(0.1, 7)
                         .护石(&处刑之刃护石));
  L.emplace_back(14, 主动("月影绝杀", 70, 40)
                         .间隔(2)
                         .段(1, 8200, 926.6)
                         .段(2, 15100, 1706.3)
                         .冷却(50.0)
                         .TP(0.1, 5)
                         .护石(&月影绝杀护石));
  L.emplace_back(15, 主动("暗影处决", 75, 40).间隔(2).段(1, 34800, 3932.4).冷却(40.0));
  L.emplace_back(16, 线性被动("冷血", 75, 40, 0, 1.22, 0.02).间隔(3));
  L.emplace_back(17, 主动("千刃乱舞", 80, 40).间隔(2).段(1, 2420, 273.5, 20).冷却(45.0));
  L.emplace_back(
      18, 主动("镇魂曲：月下葬礼", 85, 40).间隔(5).段(1, 95100, 28720.2).冷却(180.0).演出(2.0));
  L.emplace_back(19, 线性被动("杀戮本能", 95, 40, 0, 1.18, 0.02).间隔(3));
  L.emplace_back(20, 主动("弑心·镇魂斩", 95, 40).间隔(2).段(1, 88400, 9989.2).冷却(60.0));
  L.emplace_back(21, 觉醒之抉择(40, 0).间隔(5));
  return 按编号收集(std::move(L));
}

// 月影秘步 deals three steps per cast, 锁定射击 twelve shots per cast; with its talisman every
// 毁灭狂欢 cast (counted in 毁灭狂欢's 歼灭次数) fires six more, at the pet, rabbit and potion
// factors of those casts. Casts stay casts, so the pet share keeps counting real casts.
void 弑心镇魂者伤害追加(角色属性& r, 伤害行& 行) {
  static const 技能引用 月影秘步("月影秘步"), 锁定射击("锁定射击"), 毁灭狂欢("毁灭狂欢");
  const int 狂欢 = 毁灭狂欢.位置(r);
  r.附加(狂欢, 歼灭次数) += 行.次数[狂欢];
  行.单次[月影秘步.位置(r)] *= 3;

  const int 锁定 = 锁定射击.位置(r);
  const 技能状态& s = r.技能栏[锁定];
  // A skill with no cast of its own has no row yet: one shot at the current figures.
  const double 一发 =
      行.次数[锁定] > 0 ? 行.单次[锁定] : r.等效百分比(锁定) * r.伤害指数 * s.被动倍率;
  行.单次[锁定] = 一发 * 12;
  if (s.附加[附加_锁定护石] == 1)
    行.追加[锁定] += 6 * r.附加(狂欢, 歼灭次数) * 一发 * 行.系数(r, 狂欢);
}

}  // namespace
}  // namespace ostwyn::jobs

职业模块(弑心镇魂者) {
  职业定义 job;
  job.职业名称 = "弑心镇魂者";
  job.技能列表 = 技能表();
  设定基础值(job, {.武器 = {"小太刀"},
                   .伤害类型 = {"物理百分比"},
                   .防具类型 = "皮甲",
                   .防具精通 = {"力量"},
                   .主BUFF = 2.0,
                   .基础力量 = 920.0,
                   .基础智力 = 830.0});
  job.每技能附加数 = 1;
  job.操作.伤害追加 = &弑心镇魂者伤害追加;
  job.默认.TP技能 = {"月影秘步", "锁定射击", "瞬杀",     "月光十字斩",
                     "血色蔷薇", "毁灭狂欢", "处刑之刃", "月影绝杀"};
  job.默认.护石1 = "锁定射击";
  job.默认.护石2 = "毁灭狂欢";
  job.默认.符文 = {{"毁灭狂欢", "攻击+5%,CD+3%"}, {"毁灭狂欢", "攻击+5%,CD+3%"},
                   {"月影绝杀", "攻击+5%,CD+3%"}, {"月影绝杀", "攻击+5%,CD+3%"},
                   {"处刑之刃", "CD-4%"},         {"处刑之刃", "CD-4%"}};
  job.完成();
  return job;
}
