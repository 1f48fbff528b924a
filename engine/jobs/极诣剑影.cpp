// 极诣剑影: a katana fighter on strength and physical attack. The weapon's magical attack counts
// as physical, and 无式·极影剑 has two forms chosen in the window (job field 0).
#include <array>

#include "catalogue/装备.h"
#include "common/interning.h"
#include "jobs/职业基础.h"
#include "jobs/职业表.h"
#include "model/角色属性.h"

namespace ostwyn::jobs {
namespace {

constexpr 武器因子 极诣剑影武器因子[] = {{"太刀", 0.95}};
// 极诣剑影主动技能: every active skill of the job.
技能构造 主动(std::string_view 名称, int 所在等级, int 等级上限, int 基础等级) {
  return 武器主动<极诣剑影武器因子>(名称, 所在等级, 等级上限, 基础等级);
}

void 魂破斩护石(技能状态& s) {
  s.基础 *= 1.15, s.成长 *= 1.15;
  s.CD *= 0.89;
}
void 幻鬼回天护石(技能状态& s) {
  s.基础 *= 1, s.成长 *= 1;
  s.基础2 *= 1.4, s.成长2 *= 1.4;
}
void 冥灵断魂斩护石(技能状态& s) { s.基础 *= 1.15, s.成长 *= 1.15; }
void 幻鬼奈落护石(技能状态& s) {
  s.基础 *= 1.13, s.成长 *= 1.13;
  s.CD *= 0.85;
}
void 共鸣聚渊护石(技能状态& s) { s.基础3 *= 1.476, s.成长3 *= 1.476; }

constexpr int 形态字段 = 0;  // 无式极影剑形态: 0 共鸣 (first component), 1 幻鬼 (second)

std::vector<技能定义> 技能表() {
  std::vector<std::pair<int, 技能定义>> L;
  L.emplace_back(0, 主动("鬼步", 15, 60, 46).段(1, 572.0, 64.6, 3).冷却(5.0).TP(0.1, 7));
  L.emplace_back(1, 主动("鬼连斩", 15, 60, 46)
                        .段(1, 1856.1111, 209.5778, 1)
                        .段(2, 2129.7333, 240.2667, 1)
                        .冷却(5.0)
                        .TP(0.1, 7));
  L.emplace_back(2, 线性被动("剑影太刀精通", 15, 20, 10, 1.0, 0.02).物攻显示(&线性倍率));
  L.emplace_back(3,
                 主动("幻鬼：一闪", 20, 60, 43).段(1, 1914.7143, 216.2857, 1).冷却(6).TP(0.1, 7));
  L.emplace_back(4, 线性被动("幻鬼之力", 25, 20, 10, 1.1, 0.02));
  L.emplace_back(5, 主动("鬼连牙", 25, 60, 41).段(1, 3470.125, 391.875, 1).冷却(8.0).TP(0.1, 7));
  L.emplace_back(6, 主动("幻鬼：连斩", 25, 60, 41).段(1, 3157.35, 356.65, 1).冷却(8.0).TP(0.1, 7));
  L.emplace_back(
      7, 主动("共鸣：离魂一闪", 30, 60, 38).段(1, 4870.0541, 549.9459, 1).冷却(12.0).TP(0.1, 7));
  L.emplace_back(8, 主动("魂破斩", 35, 60, 36)
                        .段(1, 5582.6857, 630.3143, 1)
                        .冷却(12)
                        .TP(0.1, 5)
                        .护石(&魂破斩护石));
  L.emplace_back(
      9, 主动("共鸣：鬼灵斩", 35, 60, 36).段(1, 6251.1143, 705.8857, 1).冷却(15.0).TP(0.1, 7));
  L.emplace_back(10, 主动("幻鬼：回天", 40, 60, 33)
                         .段(1, 2882.5, 325.5, 1)
                         .段(2, 4323.7188, 488.2813, 1)
                         .冷却(20.0)
                         .TP(0.1, 7)
                         .护石(&幻鬼回天护石));
  L.emplace_back(11, 主动("冥灵断魂斩", 45, 60, 31)
                         .段(1, 17019.3667, 1921.6333, 1)
                         .冷却(45)
                         .TP(0.1, 7)
                         .护石(&冥灵断魂斩护石));
  L.emplace_back(12,
                 主动("冥夜鬼天杀", 50, 40, 12).段(1, 42851.600000000006, 12938.2, 1).冷却(145.0));
  L.emplace_back(13, 线性被动("鬼夜", 48, 40, 20, 1.035, 0.02));
  L.emplace_back(14, 主动("幻鬼：奈落", 60, 40, 23)
                         .段(1, 9500.3636, 1072.6364, 1)
                         .冷却(20.0)
                         .TP(0.1, 7)
                         .护石(&幻鬼奈落护石));
  L.emplace_back(15, 主动("共鸣：聚渊", 70, 40, 18)
                         .段(1, 2361.2941, 266.7059, 1)
                         .段(2, 9448.1765, 1066.8235, 1)
                         .段(3, 11810.4706, 1333.5294, 1)
                         .冷却(50.0)
                         .TP(0.1, 5)
                         .护石(&共鸣聚渊护石));
  L.emplace_back(16, 主动("幻鬼：大回天", 75, 40, 16).段(1, 34019.0, 3841.0, 1).冷却(40.0));
  L.emplace_back(17, 线性被动("鬼咲", 75, 40, 11, 1.22, 0.02));
  L.emplace_back(18, 主动("裂魂乱舞", 80, 40, 13).段(1, 47766.6667, 5393.3333, 1).冷却(45.0));
  L.emplace_back(19, 主动("鬼隐·夜奈落", 85, 40, 5).段(1, 94278.25, 28461.75, 1).冷却(180.0));
  L.emplace_back(20, 线性被动("睥睨万物", 95, 40, 4, 1.18, 0.02));
  // Two forms: 攻击次数2 starts at 0 and the passive step picks the component.
  L.emplace_back(
      21,
      主动("无式·极影剑", 95, 40, 6).段(1, 87214.0, 9848, 1).段(2, 73375.6, 8284.4, 0).冷却(60.0));
  L.emplace_back(22, 主动("灭魂极影剑·止煞", 100, 40, 2)
                         .段(1, 254722.0, 76902.5, 1)
                         .冷却(290.0)
                         .加成(1, 目标列表::无(), &零倍率));
  return 按编号收集(std::move(L));
}

// The shared equipment base stats, except that the weapon's magical attack (its own and its
// reinforcement, at the magical coefficient) also counts as physical attack.
//
// Every evaluation runs this: each slot's item is looked up once, and the five sums are kept in
// locals, written back at the end. Each sum still takes its terms in the same order (armour
// mastery, sub-equipment, amplification, weapon, earring, plain values, the weapon's own), so
// every figure rounds exactly as before.
void 极诣剑影装备基础(角色属性& r) {
  const 装备目录& cat = *r.装备库;
  std::array<const 装备*, 部位数> item;
  for (int i = 0; i < 部位数; ++i) {
    const int p = r.装备栏[i];
    item[i] = p < 0 ? nullptr : &cat[p];
  }
  const bool 物理 = r.伤害类型 == DamageType::物理百分比 || r.伤害类型 == DamageType::物理固伤;
  const bool 精通力量 = r.精通力量, 精通智力 = r.精通智力;
  const int t = r.防具类型;
  double 力量 = r.力量, 智力 = r.智力;
  double 物攻 = r.物理攻击力, 魔攻 = r.魔法攻击力, 独立 = r.独立攻击力;

  for (int i = 0; i < 5; ++i) {
    const 装备* e = item[i];
    if (!e) continue;
    const double m = 精通计算(e->等级, e->品质, e->智慧产物 ? 0 : r.强化等级[i], i);
    if (精通力量) 力量 += m + (t >= 0 ? e->力量甲[t] : 0);
    if (精通智力) 智力 += m + (t >= 0 ? e->智力甲[t] : 0);
  }
  for (int i = 9; i <= 10; ++i) {
    const 装备* e = item[i];
    if (!e || e->智慧产物) continue;
    const double x = 左右计算(e->等级, e->品质, r.强化等级[i]);
    力量 += x;
    智力 += x;
  }
  // The value depends on level, quality and reinforcement only, and the pieces of an outfit
  // mostly agree on all three: reuse the previous piece's value when they do.
  int 前等级 = -1, 前强化 = -1;
  Quality 前品质 = Quality::普通;
  double 增幅值 = 0;
  for (int i = 0; i < 部位数; ++i) {
    const 装备* e = item[i];
    if (!e || !r.是否增幅[i] || e->智慧产物) continue;
    const int lv = r.强化等级[i];
    if (e->等级 != 前等级 || e->品质 != 前品质 || lv != 前强化) {
      增幅值 = 增幅计算(e->等级, e->品质, lv);
      前等级 = e->等级, 前品质 = e->品质, 前强化 = lv;
    }
    (物理 ? 力量 : 智力) += 增幅值;
  }
  const 装备* w = item[11];
  if (w && !w->智慧产物) {
    const double mag = 武器计算(w->等级, w->品质, r.强化等级[11], r.武器类型, false);
    物攻 += mag;
    魔攻 += mag;
    独立 += 锻造计算(w->等级, w->品质, r.武器锻造等级);
  }
  if (const 装备* e = item[8]; e && !e->智慧产物) {
    const double x = 耳环计算(e->等级, e->品质, r.强化等级[8]);
    物攻 += x;
    魔攻 += x;
    独立 += x;
  }
  for (int i = 5; i <= 10; ++i) {
    const 装备* e = item[i];
    if (!e) continue;
    力量 += e->力量;
    智力 += e->智力;
    物攻 += e->物理攻击力;
    魔攻 += e->魔法攻击力;
    独立 += e->独立攻击力;
  }
  if (w) {
    力量 += w->力量;
    智力 += w->智力;
    物攻 += w->魔法攻击力;
    魔攻 += w->魔法攻击力;
    独立 += w->独立攻击力;
  }
  r.力量 = 力量;
  r.智力 = 智力;
  r.物理攻击力 = 物攻;
  r.魔法攻击力 = 魔攻;
  r.独立攻击力 = 独立;
}

void 极诣剑影被动倍率计算(角色属性& r) {
  共享::被动倍率计算(r);
  static const int id = 技能名号("无式·极影剑");
  const int p = r.job->查找(id);
  if (p < 0) return;
  技能状态& s = r.技能栏[p];
  if (r.职业字段[形态字段] == 1) {
    s.攻击次数 = 0;
    s.攻击次数2 = 1;
  } else {
    s.攻击次数 = 1;
    s.攻击次数2 = 0;
  }
}

}  // namespace

职业定义 建立极诣剑影() {
  职业定义 job;
  job.职业名称 = "极诣剑影";
  job.技能列表 = 技能表();
  设定基础值(job, {.武器 = {"太刀"},
                   .伤害类型 = {"物理百分比"},
                   .防具类型 = "皮甲",
                   .防具精通 = {"力量"},
                   .主BUFF = 2.0,
                   .基础力量 = 923.0,
                   .基础智力 = 827.0});
  job.职业字段名 = {"无式极影剑形态"};
  job.职业字段默认[形态字段] = 0;
  job.三觉有伤害 = true;
  job.操作.装备基础 = &极诣剑影装备基础;
  job.操作.被动倍率计算 = &极诣剑影被动倍率计算;
  job.完成();
  return job;
}

}  // namespace ostwyn::jobs
