#pragma once
// Damage-side skill records.
//
// A skill is split in two: the immutable definition (`技能定义`: name, learned level, limits, flags,
// target lists, hooks, tables), shared by pointer through the job, and the small mutable state
// (`技能状态`) that every evaluated copy of a character record carries by value. Copying a record is
// then one flat copy of its states.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ostwyn {

struct 角色属性;
struct 技能定义;
struct 技能状态;

// Target lists per skill (关联技能 … 关联技能5 with 加成倍率 … 加成倍率5; the cooldown lists alike).
// Most skills use one; 死灵术士's 黑魔法书 uses five.
inline constexpr int 目标列表数 = 5;
// Skills of the largest job (黑暗武士).
inline constexpr int 最大技能数 = 44;
// Weapon types of 武器类型列表 (装备函数.h): the size of a per-weapon factor table.
inline constexpr int 武器类型数 = 37;
// Levels a search tabulates each skill's level sum for (角色属性::等级和表); above, computed.
inline constexpr int 等级和跨度 = 128;

// Hooks returning a factor (加成倍率 1-3, CD缩减倍率 1-3, the attack-display multipliers). They see
// the whole record (some jobs read job fields), the definition and the skill's own state, and the
// weapon type index (see 武器类型列表 in 装备函数.h).
using 倍率钩子 = double (*)(const 角色属性& r, const 技能定义& d, const 技能状态& s, int 武器类型);
// 装备护石: changes the skill once when it sits in a talisman slot.
using 护石钩子 = void (*)(技能状态& s);
// Job replacements of 等效百分比 / 等效CD for one skill.
using 数值钩子 = double (*)(const 角色属性& r, const 技能定义& d, const 技能状态& s, int 武器类型);

// A target list: ["无"], ["所有"] or a list of skill names. Names are resolved to positions in
// the job's skill list when the job is finalised (职业定义::完成); an unknown name is kept as an
// error and fails every evaluation that meets it, naming job and skill.
struct 目标列表 {
  enum class 种类 : std::uint8_t { 无, 所有, 名单 };
  种类 kind = 种类::无;
  std::vector<std::string> 名称;   // as declared (名单 only)
  std::vector<std::int16_t> 位置;  // resolved positions, same order
  std::string 未知名称;            // first name not found, "" when all resolved

  static 目标列表 无() { return {}; }
  static 目标列表 所有() { return {种类::所有, {}, {}, {}}; }
  static 目标列表 名单(std::vector<std::string> names) { return {种类::名单, std::move(names), {}, {}}; }
};

// Mutable per-record part of one skill. Keep it small and trivially copyable.
struct 技能状态 {
  std::int16_t 等级 = 0;
  std::int16_t TP等级 = 0;
  // Cast-count input: -1 is "/CD", otherwise the typed count (0 for skills without damage).
  std::int16_t 次数输入 = 0;
  std::int16_t 宠物次数 = 0;
  // Awakening link (关联技能 of the third awakening is re-pointed by input collection):
  // -1 keeps the definition's list, -2 is ["无"], >= 0 the one named skill at that position.
  std::int16_t 关联覆盖 = -1;
  std::int16_t 基础释放次数 = 0;

  double 基础 = 0.0, 成长 = 0.0, 攻击次数 = 1.0;
  double 基础2 = 0.0, 成长2 = 0.0, 攻击次数2 = 0.0;
  double 基础3 = 0.0, 成长3 = 0.0, 攻击次数3 = 0.0;
  double CD = 0.0;
  double 恢复 = 1.0;
  double 倍率 = 1.0;
  double 被动倍率 = 1.0;
  double 演出时间 = 0.0;
  // Job-specific numbers that effects or job overrides set (额外倍率 of 碎霸, 谍影专用倍率 of
  // 源力剑精通, a talisman flag, ...). Which slot means what is the job's business; the shared
  // slots below are the ones catalogue effects write.
  std::array<double, 4> 附加{1.0, 1.0, 0.0, 0.0};
};
// Shared meanings of 技能状态::附加 that catalogue effects write.
inline constexpr int 附加_额外倍率 = 0;      // 歼灵灭魂矛 sets 碎霸's 额外倍率 (default 1)
inline constexpr int 附加_谍影专用倍率 = 1;  // 谍影：超级核心 sets 源力剑精通's multiplier (default 1)

// Immutable part of one skill: what a numbered skill type of a job module declares.
struct 技能定义 {
  std::string 名称;
  std::string 备注;
  int 所在等级 = 0;
  int 等级上限 = 0;
  int 基础等级 = 0;
  // The learning interval and level mastery a level-105 character learns the skill with:
  // 基础等级 = min(int((105 − 所在等级) / 学习间隔 + 1), 等级精通). 0: the base level is given as is.
  int 学习间隔 = 0;
  int 等级精通 = 0;
  int TP上限 = 0;
  double TP成长 = 0.0;
  bool 是否主动 = true;
  bool 是否有伤害 = true;
  bool 是否有护石 = false;
  // The window's level adjustment of a skill learned at 50 or 85 starts at 0 (an awakening is
  // never unlearned); true gives it the full range from −基础等级 like the other skills (a
  // level-50 skill that is no awakening of its job).
  bool 全等级调整 = false;

  // Starting values of the mutable part (基础/成长/攻击次数 ..., CD, 恢复, 倍率, 被动倍率, ...).
  技能状态 初值;

  std::array<目标列表, 目标列表数> 关联技能{};      // targets of 加成倍率 … 加成倍率5
  std::array<目标列表, 目标列表数> 冷却关联技能{};  // targets of CD缩减倍率 1-5
  std::array<倍率钩子, 目标列表数> 加成倍率{};
  std::array<倍率钩子, 目标列表数> CD缩减倍率{};
  倍率钩子 物理攻击力倍率 = nullptr;
  倍率钩子 魔法攻击力倍率 = nullptr;
  倍率钩子 独立攻击力倍率 = nullptr;
  倍率钩子 独立攻击力倍率进图 = nullptr;
  护石钩子 装备护石 = nullptr;
  数值钩子 等效百分比 = nullptr;  // nullptr: the shared computation
  数值钩子 等效CD = nullptr;      // nullptr: the shared computation (or the job base's)
  // The job base's weapon cooldown factors by weapon index (NaN: no entry), for the load check
  // that every weapon of the job is covered; nullptr for skills without such a base.
  const std::array<double, 武器类型数>* 武器因子 = nullptr;
  // A second table, for a record whose damage type is not 物理百分比 (a skill whose cooldown
  // factor follows the damage kind it deals); nullptr: 武器因子 for every record.
  const std::array<double, 武器类型数>* 武器因子魔法 = nullptr;
  // A slot of 技能状态::附加 holding the skill's cooldown while it is not 0 (a job's cooldown step
  // fills it, as 黑暗武士's combos): the effective cooldown is then that value rounded to one
  // decimal, in place of the weapon-factor form. Only with a hook registered as 登记武器冷却(h).
  std::int8_t 冷却覆盖槽 = -1;

  // Written by 职业定义::完成 for hooks registered as functions of the skill's level alone (see
  // 登记等级钩子): hook k's value at levels 0 … size − 1, so an evaluation reads it instead of
  // calling. Empty: call the hook.
  std::array<std::vector<double>, 目标列表数> 加成等级值{}, 冷却等级值{};
  // Written by 完成: bit k set when 关联技能[k] (冷却关联技能[k]) is not ["无"], so the passive and
  // cooldown steps visit only the lists a skill has. All bits until then: every list is looked at.
  std::uint8_t 加成列表位 = 0x1F, 冷却列表位 = 0x1F;
  // Written by 完成 when 等效CD is the registered weapon-factor form (登记武器冷却) of this
  // skill's 武器因子 table: CD / 恢复 × factor rounded to one decimal, computed inline.
  const std::array<double, 武器类型数>* 冷却武器因子 = nullptr;
  // Written by 完成 beside it when the hook takes the definition's own tables: 武器因子魔法.
  const std::array<double, 武器类型数>* 冷却武器因子魔法 = nullptr;
  // Written by 完成: whether the cast count is a function of what the damage loop's per-thread
  // memo keys on (cooldown, recovery, animation, count input, base casts, the weapon where
  // 冷却武器因子 is set, the damage type): the shared cooldown and the weapon-factor forms, the
  // latter while 冷却覆盖槽 holds no cooldown (the loop checks that).
  bool 次数可备忘 = false;

  // Free numbers and tables for generic hooks and job overrides (a passive's a + b × 等级,
  // per-level tables indexed by 等级, weapon factors keyed by weapon index, ...).
  std::array<double, 8> 参数{};
  std::vector<double> 表, 表2, 表3;
  // Starting values of the job's per-skill numbers beyond 技能状态 (职业定义::每技能附加数 of
  // them; missing entries start at 0), e.g. the poison components of the poison jobs.
  std::vector<double> 附加初值;
};

// The character level the base levels are derived at.
inline constexpr int 角色等级 = 105;
// min(int((角色等级 − 所在等级) / 学习间隔 + 1), 等级精通).
int 基础等级之(int 所在等级, int 学习间隔, int 等级精通);

// "主动技能" and "被动技能": definitions with the defaults of the two record kinds.
技能定义 主动技能();
技能定义 被动技能();  // 是否主动 0, 是否有伤害 0, 关联技能 ["所有"]

// Shared computations on one skill (the record's weapon type is passed by callers).
// 等级加成: a learned skill's level moves by x, clamped to [0, 等级上限]; level 0 stays 0.
void 等级加成(const 技能定义& d, 技能状态& s, int x);
// Percentage per cast (truncated toward zero); 0 at level 0.
double 共享等效百分比(const 技能定义& d, const 技能状态& s);
// CD / 恢复 rounded to one decimal (exact, ties to even).
double 共享等效CD(const 技能定义& d, const 技能状态& s);
// The 等效百分比 hook of the jobs whose percentages are rounded to 2 decimals instead of
// truncated (大将军, 极诣弹药专家男, 混沌魔灵); the damage loops recognise it and take its level
// sum from their table.
double 两位小数百分比(const 角色属性& r, const 技能定义& d, const 技能状态& s, int 武器类型);

// Hooks whose result depends on nothing but the definition and the skill's own 等级 (no record
// field, no weapon, no other state): their values are tabulated per level at load. A hook that
// reads anything else must not be registered.
void 登记等级钩子(倍率钩子 h);
bool 是等级钩子(倍率钩子 h);
// An 等效CD hook that returns round_decimals(CD / 恢复 × (*table)[武器类型], 1) and fails for a
// weapon whose factor is NaN: the damage loop computes it inline.
void 登记武器冷却(数值钩子 h, const std::array<double, 武器类型数>* table);
const std::array<double, 武器类型数>* 武器冷却表(数值钩子 h);
// The same form on each definition's own tables, for a weapon index in range: the factor from
// 武器因子魔法 where the record's damage type is not 物理百分比 and the definition has that table,
// else from 武器因子; where 冷却覆盖槽 holds a cooldown (not 0), that cooldown rounded to one
// decimal instead.
void 登记武器冷却(数值钩子 h);
bool 是本表武器冷却(数值钩子 h);

// The rune effect texts, index 0 ("无") to 12.
extern const std::array<const char*, 13> 符文效果选项;
// Applies rune effect `index` (1-12) to a skill: 倍率 and CD factors as the text says.
void 应用符文效果(技能状态& s, int index);

}  // namespace ostwyn
