#pragma once
// The female street fighter, shared by its two versions 毒神绝 and 归元街霸女: skills that carry
// four damage-over-time components (poison, bleed, burn, coating), the poison-mist and mine
// inputs of the window, the replaced damage index (enemy defence instead of the party buff) and
// the hybrid stats. Each version adds the skills it does not share.
#include <string_view>
#include <utility>
#include <vector>

#include "jobs/职业基础.h"

namespace ostwyn::jobs::街霸 {

// The per-skill numbers beyond 技能状态 (角色属性::附加): the multiplier of each damage-over-time
// component, the part that inputs, passives and the buff change. Their base and growth, fixed
// by the skill table, stay with the definition (see 毒技能).
enum 附加位 : int { 中毒倍率, 出血倍率, 灼烧倍率, 涂毒倍率, 附加数 };

// Job fields the check boxes set.
inline constexpr int 死亡毒雾效果字段 = 0;
inline constexpr int 毒伤丢失补正字段 = 1;

// Enemy defence of the damage index, before 死亡毒雾 lowers it.
inline constexpr double 基准防御 = 443243;

// An active skill of the job base: its percentage adds the four damage-over-time components
// to the three direct ones. Set the components first, then chain the shared builder calls.
// Poison, bleed and burn keep 基础 + 成长 × 等级 per level in the definition's 表, 表2 and 表3
// (empty: the skill has none); the coating keeps 基础 and 成长 in 参数[涂毒基础参数] and
// 参数[涂毒成长参数].
class 毒技能 : public 技能构造 {
 public:
  毒技能(std::string_view 名称, int 所在等级, int 等级上限);
  毒技能& 中毒(double 基础, double 成长) { return 附加段(中毒倍率, 基础, 成长); }
  毒技能& 出血(double 基础, double 成长) { return 附加段(出血倍率, 基础, 成长); }
  毒技能& 灼烧(double 基础, double 成长) { return 附加段(灼烧倍率, 基础, 成长); }
  毒技能& 涂毒(double 基础, double 成长);

 private:
  毒技能& 附加段(int 位, double 基础, double 成长);
};
inline constexpr int 涂毒基础参数 = 6, 涂毒成长参数 = 7;

// The job base's 等效百分比: the shared sum of the three components plus, in this order, poison,
// bleed, burn and coating, each (基础 + 成长 × 等级) × 倍率; then TP and 倍率, truncated.
double 毒伤百分比(const 角色属性& r, const 技能定义& d, const 技能状态& s, int 武器类型);
// The coating share of skill p's percentage, with TP and 倍率, not truncated.
double 涂毒百分比(const 角色属性& r, int p);

// The skills both versions have, by number: 0-15 and 17-26. Each version adds 16 and 27.
std::vector<std::pair<int, 技能定义>> 共同技能();

// Base values, hybrid stats, the per-skill numbers, the window inputs with their fields and the
// replaced operations; the version then sets its list, defaults and awakening positions.
void 设定职业(职业定义& job);

// The replaced operations, for the tests of the versions.
void 被动倍率计算(角色属性& r);
void 伤害指数计算(角色属性& r);

}  // namespace ostwyn::jobs::街霸
