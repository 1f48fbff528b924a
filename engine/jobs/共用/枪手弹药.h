#pragma once
// The ammunition jobs (大将军, its third-awakening version 极诣弹药专家男, and 芙蕾雅) count their
// casts by a fight's cycles instead of cooldowns alone: every skill cast by cooldown takes the
// gunner a moment, and normal fire (爆裂弹, or 芙蕾雅's 空射) fills what time is left in firing
// cycles. One implementation, the per-job constants in 施放循环.
#include <string_view>
#include <vector>

#include "jobs/机制.h"
#include "jobs/职业基础.h"

namespace ostwyn::jobs::枪手 {

// Fields of the jobs' active base (大将军主动技能 and its kin), in 技能定义::参数.
inline constexpr int 参数_技能施放时间 = 6;  // seconds a cast holds the gunner
inline constexpr int 参数_脱手 = 7;          // 1: the skill runs on its own after a short cast

// An active of the base: `百分比` is the job's percentage rule (rounded to 2 decimals, or 100
// times that), 脱手 = 1 and 技能施放时间 = 0 until the row says otherwise.
技能构造 循环主动(std::string_view 名称, int 所在等级, int 等级上限, 数值钩子 百分比);

struct 施放循环 {
  const 技能引用& 填充;      // fires in the time the other casts leave
  const 技能引用& 弹数来源;  // its level sets the shots of one cycle
  double 开始延迟;           // the fight window opens this late (s)
  double 脱手耗时;           // what one cast of a 脱手 skill takes (s)
  double 伤害指数倍率;
  double (*每轮弹数)(int 等级, bool 手弩);
  double (*每轮耗时)(double 弹数, bool 手弩);
};

// The damage calculation of these jobs: the shared steps up to the damage index, the index × the
// job's factor, then only active skills count. A skill counted by cooldown gets
// int(t / (cooldown + 技能施放时间) + 1 + base casts) casts and uses 脱手耗时 (脱手) or its
// 技能施放时间 per cast; the filler gets floor((t − used) / cycle time) cycles of shots, or the
// typed count of cycles. Times and counts never go below 0, however short the fight.
double 循环伤害计算(角色属性& r, int x, std::vector<double>* 明细, const 施放循环& c);

// --- 大将军 and 极诣弹药专家男 ---
基础值 弹药专家基础值();
// The 23 skills. 极诣: the third-awakening version, whose 35-level slot is the attack
// G-61重力手雷 (大将军: the passive 集中火力) and whose level-100 skill deals damage (大将军:
// 觉醒之抉择).
std::vector<技能定义> 弹药专家技能表(bool 极诣);
默认设置 弹药专家默认(bool 极诣);
// Shots of one 爆裂弹 cycle by 弹夹改装's level: 手弩 floor(0.5 × (16 + floor(0.5 × (min(L, 20) −
// 10)))) − 1, other weapons 9 and − 9 in place of 16 and − 10. The third-awakening version drops
// the − 1 and the outer floor.
double 弹夹每轮弹数(int 等级, bool 手弩);
double 极诣弹夹每轮弹数(int 等级, bool 手弩);
// One cycle is its shots at 0.115 s (手弩) or 0.14 s each.
double 弹夹每轮耗时(double 弹数, bool 手弩);

}  // namespace ostwyn::jobs::枪手
