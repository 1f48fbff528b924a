// 影舞者: a dagger assassin on strength and physical attack. The first awakening's buff lends
// 暗杀之匕首精通 three levels for every skill but 影斩·乱舞 (check box "一觉Buff", job field 0).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "jobs/机制.h"
#include "jobs/职业基础.h"
#include "model/技能摘要.h"
#include "model/角色属性.h"

namespace ostwyn::jobs {
namespace {

// 影舞者主动技能 keeps the shared cooldown (dagger factor 1.0).
技能构造 主动(std::string_view 名称, int 所在等级, int 等级上限) {
  return 技能构造(主动技能(), 名称, 所在等级, 等级上限, 0);
}

void 影斩乱舞护石(技能状态& s) {
  s.攻击次数 += 3;
  s.基础2 *= 1.2, s.成长2 *= 1.2;
}
void 暗影漩涡护石(技能状态& s) {
  s.基础 *= 1.22, s.成长 *= 1.22;
  s.CD *= 0.9;
}
void 影之舞步护石(技能状态& s) { s.基础2 *= 1.45, s.成长2 *= 1.45; }
void 影袭月华护石(技能状态& s) {
  s.基础 *= 1.18, s.成长 *= 1.18;
  s.CD *= 0.88;
}
void 冥牙护石(技能状态& s) {
  s.基础 *= 1.3, s.成长 *= 1.3;
  s.CD *= 0.85;
}
void 裂空斩护石(技能状态& s) { s.基础3 *= 1.38, s.成长3 *= 1.38; }

std::vector<技能定义> 技能表() {
  std::vector<std::pair<int, 技能定义>> L;
  L.emplace_back(0,
                 线性被动("暗杀之匕首精通", 15, 20, 0, 1.0, 0.02).间隔(3, 10).物攻显示(&线性倍率));
  L.emplace_back(1, 主动("影刃", 15, 60).间隔(2).段(1, 516.0295, 58.5344, 3).冷却(5.0).TP(0.1, 7));
  L.emplace_back(2, 主动("影斩", 15, 60)
                        .间隔(2)
                        .段(1, 1018.8041, 115.3649)
                        .段(2, 1244.8735, 141.0087)
                        .冷却(6.0)
                        .TP(0.1, 7));
  L.emplace_back(3,
                 主动("影子拳击", 20, 60).间隔(2).段(1, 650.6167, 73.3724, 4).冷却(7.0).TP(0.1, 7));
  L.emplace_back(4,
                 主动("暗影突袭", 25, 60).间隔(2).段(1, 2611.7443, 295.473).冷却(8.0).TP(0.1, 7));
  L.emplace_back(5, 主动("影缚", 25, 60)
                        .间隔(2)
                        .段(1, 979.8218, 110.9091)
                        .段(2, 458.9913, 51.7151, 5)
                        .冷却(10.0)
                        .TP(0.1, 7));
  L.emplace_back(6, 线性被动("影之本能", 25, 20, 0, 1.1, 0.02).间隔(3, 10));
  L.emplace_back(7,
                 主动("影刺", 30, 60).间隔(2).段(1, 2228.3999, 251.469, 2).冷却(12.0).TP(0.1, 7));
  L.emplace_back(8, 主动("影斩·乱舞", 35, 60)
                        .间隔(2)
                        .段(1, 325.7523, 36.8101, 12)
                        .段(2, 1679.6122, 189.1894)
                        .冷却(15.0)
                        .TP(0.1, 5)
                        .护石(&影斩乱舞护石));
  L.emplace_back(9, 主动("暗影漩涡", 35, 60)
                        .间隔(2)
                        .段(1, 1003.7545, 113.0302, 6)
                        .冷却(15.0)
                        .TP(0.1, 7)
                        .护石(&暗影漩涡护石));
  L.emplace_back(10, 主动("影之舞步", 40, 60)
                         .间隔(2)
                         .段(1, 1111.4111, 125.4107, 4)
                         .段(2, 4433.0687, 502.0238)
                         .冷却(20.0)
                         .TP(0.1, 7)
                         .护石(&影之舞步护石));
  L.emplace_back(11, 主动("影袭·月华", 45, 60)
                         .间隔(2)
                         .段(1, 19000.3642, 2142.5516)
                         .冷却(45.0)
                         .TP(0.1, 7)
                         .护石(&影袭月华护石));
  L.emplace_back(12, 线性被动("影舞之极意", 48, 40, 0, 1.035, 0.02).间隔(3));
  L.emplace_back(13, 主动("影舞·千影绝杀", 50, 40)
                         .间隔(5)
                         .段(1, 1289.4929, 387.7572, 20)
                         .段(2, 17277.2839, 5163.092)
                         .冷却(145.0)
                         .演出(2.0));
  L.emplace_back(14, 主动("影舞·冥牙", 60, 40)
                         .间隔(2)
                         .段(1, 4666.1494, 525.786)
                         .段(2, 8627.4651, 978.1223)
                         .冷却(20.0)
                         .TP(0.1, 7)
                         .护石(&冥牙护石));
  L.emplace_back(15, 主动("影舞·裂空斩", 70, 40)
                         .间隔(2)
                         .段(1, 7233.0669, 815.3984)
                         .段(2, 1805.6571, 203.9946, 6)
                         .段(3, 18086.5139, 2038.2823)
                         .冷却(50.0)
                         .TP(0.1, 5)
                         .护石(&裂空斩护石));
  L.emplace_back(16, 线性被动("幽冥之影", 75, 40, 0, 1.22, 0.02).间隔(3));
  L.emplace_back(17, 主动("暗影风暴", 75, 40)
                         .间隔(2)
                         .段(1, 2431.1176, 274.875, 8)
                         .段(2, 12943.6313, 1467.3957)
                         .冷却(40.0));
  L.emplace_back(18, 主动("影舞·无间", 80, 40).间隔(2).段(1, 41463.6194, 4694.5444).冷却(45.0));
  L.emplace_back(19, 主动("幽冥·影灭", 85, 40)
                         .间隔(5)
                         .段(1, 3399.4751, 1023.5295, 10)
                         .段(2, 63291.8259, 18976.6613)
                         .冷却(180.0)
                         .演出(1.5));
  L.emplace_back(20, 线性被动("卓越之力", 95, 40, 0, 1.18, 0.02).间隔(3));
  L.emplace_back(21, 线性被动("超卓之心", 95, 11, 0, 1.0, 0.02).间隔(3, 1));
  L.emplace_back(22, 主动("影舞·夜殇", 95, 40)
                         .间隔(2)
                         .段(1, 6269.2975, 708.1999, 4)
                         .段(2, 58548.9978, 6603.9401)
                         .冷却(60.0));
  L.emplace_back(23, 觉醒之抉择(40, 0).间隔(5));
  return 按编号收集(std::move(L));
}

constexpr int 一觉Buff字段 = 0;

// Hook 1's factor of skill p with `extra` levels lent to it (a learned skill only, within its
// cap): from the hook's level table where it has one (the number the call returns), otherwise
// the call.
double 第一倍率(const 角色属性& r, int p, int extra) {
  const 技能定义& d = r.定义(p);
  const 技能状态& s = r.技能栏[p];
  int L = s.等级;
  if (extra && L != 0) L = std::max(std::min(d.等级上限, L + extra), 0);
  if (!d.加成倍率[0])
    throw 定义错误("职业定义错误：" + r.job->职业名称 + " 的技能「" + d.名称 + "」没有加成倍率");
  const std::vector<double>& 表 = d.加成等级值[0];
  if (static_cast<std::size_t>(L) < 表.size()) return 表[static_cast<std::size_t>(L)];
  技能状态 t = s;
  t.等级 = static_cast<std::int16_t>(L);
  return d.加成倍率[0](r, d, t, r.武器类型);
}

// The passive step over each skill's first target list (or the awakening link in its place), the
// elements untouched: the damage index step raises them by the percentage bonus, once, as for
// every other job. Only skills with a list or a link are visited, and ["所有"] walks the damage
// skills gathered once, in position order as before.
void 影舞者被动倍率计算(角色属性& r) {
  static const 技能引用 匕首精通("暗杀之匕首精通");
  static const 技能引用 影斩乱舞("影斩·乱舞");
  const int 精通 = 匕首精通.位置(r);
  const int 乱舞 = 影斩乱舞.位置(r);
  const bool 一觉Buff = r.职业字段[一觉Buff字段] != 0;
  const 摘要::视图 v(r);
  std::uint64_t m = v.加成位();
  for (int p = 0; p < r.技能数; ++p)
    if (r.技能栏[p].关联覆盖 != -1) m |= std::uint64_t{1} << p;
  std::array<技能状态*, 最大技能数> 伤害;
  int n = 0;
  摘要::逐位(v.伤害位(), [&](int q) { 伤害[n++] = &r.技能栏[q]; });
  const 技能状态* const 乱舞状态 = &r.技能栏[乱舞];
  摘要::逐位(m, [&](int p) {
    const int link = r.技能栏[p].关联覆盖;
    if (link == -2) return;
    if (link >= 0) {
      r.技能栏[link].被动倍率 *= 第一倍率(r, p, 0);
      return;
    }
    const 目标列表& t = r.定义(p).关联技能[0];
    if (t.kind == 目标列表::种类::无) return;
    const double x = 第一倍率(r, p, 0);
    const double 加持 = p == 精通 && 一觉Buff ? 第一倍率(r, p, 3) : x;
    if (t.kind == 目标列表::种类::所有) {
      for (int i = 0; i < n; ++i) 伤害[i]->被动倍率 *= 伤害[i] == 乱舞状态 ? x : 加持;
    } else {
      for (int q : t.位置) r.技能栏[q].被动倍率 *= q == 乱舞 ? x : 加持;
    }
  });
}

}  // namespace
}  // namespace ostwyn::jobs

职业模块(影舞者) {
  职业定义 job;
  job.职业名称 = "影舞者";
  job.技能列表 = 技能表();
  设定基础值(job, {.武器 = {"匕首"},
                   .伤害类型 = {"物理百分比"},
                   .防具类型 = "皮甲",
                   .防具精通 = {"力量"},
                   .主BUFF = 2.03,
                   .基础力量 = 969.0,
                   .基础智力 = 840.0});
  job.职业字段名 = {"一觉Buff"};
  job.窗口输入列表 = {窗口输入::复选框("一觉Buff", false, "一觉Buff")};
  job.窗口输入列表[0].提示 = "暗杀之匕首精通 +3 级（影斩·乱舞除外）";
  job.操作.被动倍率计算 = &影舞者被动倍率计算;
  job.默认 = {.TP技能 = {"影刺", "影斩·乱舞", "暗影漩涡", "影之舞步", "影袭·月华", "影舞·冥牙",
                         "影舞·裂空斩"},
              .护石1 = "影袭·月华",
              .护石2 = "影舞·裂空斩",
              .符文 = {{"影舞·裂空斩", "攻击+5%,CD+3%"},
                       {"影舞·裂空斩", "攻击+5%,CD+3%"},
                       {"影舞·无间", "攻击+5%,CD+3%"},
                       {"影舞·无间", "攻击+5%,CD+3%"},
                       {"影舞·冥牙", "CD-4%"},
                       {"影舞·冥牙", "CD-4%"}},
              .辟邪玉 = {},
              .输入 = {{"一觉Buff", "1"}}};
  job.完成();
  return job;
}
