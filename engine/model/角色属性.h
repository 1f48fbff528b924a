#pragma once
// The damage-side character record: job constants, inputs, the worn outfit and every stat that
// equipment, sets, pets, titles, jades and options change, plus the skills' mutable states.
//
// A record is a flat value: copying it is one copy of its fields and of its first 技能数 skill
// states (see the copy operations). Everything that never changes during an evaluation lives in
// the job definition (职业定义) and the catalogue, reached by pointer or position.
#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "model/技能.h"
#include "model/职业.h"

namespace ostwyn {

inline constexpr int 部位数 = 12;
inline constexpr int 最大套装数 = 24;  // active set-bonus keys of one outfit
inline constexpr int 神话数量 = 35;    // mythic items in the catalogue, 4 options each
inline constexpr int 套装记录上限 = 128;

struct 装备;
struct 装备目录;

// One catalogue item's figures in the equipment base that depend only on the item and on the
// record's fixed inputs (reinforcement, amplification and forging levels): the search builds them
// once per calculation (装备基础值表) so that an evaluation looks them up. 有 false: not
// tabulated (a value the formulas refuse), computed in place.
struct 装备基础值 {
  bool 有 = false;
  double 精通 = 0, 左右 = 0, 增幅 = 0, 武器物 = 0, 武器魔 = 0, 锻造 = 0, 耳环 = 0;
};

struct 角色属性 {
  const 职业定义* job = nullptr;
  // The catalogue that 装备栏 and 套装栏 positions refer to (the shipped one unless a test
  // supplies a fixture catalogue).
  const 装备目录* 装备库 = nullptr;
  // 装备基础值表 of this record's inputs, by catalogue position; nullptr: computed in place.
  const std::vector<装备基础值>* 基础值 = nullptr;
  // A search's level sums of the prepared skills (摘要::等级和 at levels 0 … 等级和跨度 − 1, skill
  // after skill), read by the damage loop for the skills outside 职业定义::数值随装备位; nullptr:
  // computed in place.
  const double* 等级和表 = nullptr;

  // Job constants (copied from the job; input collection may replace some).
  DamageType 伤害类型 = DamageType::物理百分比;
  std::int8_t 防具类型 = -1;  // index into 防具类型列表, -1 none
  bool 精通力量 = false;      // 防具精通属性 contains "力量"
  bool 精通智力 = false;      // 防具精通属性 contains "智力"
  double 主BUFF = 1.0;
  double 基础力量 = 0.0, 基础智力 = 0.0;
  double 力量 = 0.0, 智力 = 0.0;
  double 物理攻击力 = 0.0, 魔法攻击力 = 0.0, 独立攻击力 = 0.0;
  double 火属性强化 = 0, 冰属性强化 = 0, 光属性强化 = 0, 暗属性强化 = 0;
  int 远古记忆 = -1;
  int 刀魂之卡赞 = -1;

  // Flags set by option settings.
  bool 系统奶 = false, 年宠技能 = false, 白兔子技能 = false, 斗神之吼秘药 = false, 称号触发 = false;

  // Dungeon-only stats.
  double 进图力量 = 0.0, 进图智力 = 0.0;
  double 进图物理攻击力 = 0, 进图魔法攻击力 = 0, 进图独立攻击力 = 0;
  double 进图属强 = 0;

  // Percent and multiplier stats (fractions).
  double 百分比力智 = 0.0, 百分比三攻 = 0.0, 百分比属强 = 0.0;
  double 伤害增加 = 0.0, 附加伤害 = 0.0, 属性附加 = 0.0, 暴击伤害 = 0.0, 最终伤害 = 0.0;
  double 技能攻击力 = 1.0, 技能攻击力倍率 = 1.0;
  double 持续伤害 = 0.0, 加算冷却缩减 = 0.0;

  // Display-only stats.
  double 攻击速度 = 0.0, 移动速度 = 0.0, 释放速度 = 0.0, 命中率 = 0.0, 回避率 = 0.0;
  double 物理暴击率 = 0.0, 魔法暴击率 = 0.0;

  // Outfit and enhancement. Items are catalogue positions (装备列表), -1 for an empty slot;
  // sets are positions in 套装列表, in 套装栏 order, with a membership bitset beside them.
  std::array<std::int16_t, 部位数> 装备栏{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  std::array<std::int16_t, 最大套装数> 套装栏{};
  std::uint8_t 套装数 = 0;
  std::bitset<套装记录上限> 套装位;
  std::int16_t 武器类型 = -1;  // index into 武器类型列表 of the worn weapon
  std::array<std::uint8_t, 部位数> 是否增幅{};
  std::array<std::uint8_t, 部位数> 强化等级{};
  std::array<std::uint8_t, 部位数> 改造等级{};
  int 武器锻造等级 = 0;

  // Run inputs (per-skill inputs 次数输入 / 宠物次数 live in the skill states).
  int 时间输入 = 0;
  int 特色选项 = 0;
  int 护石第一栏 = -1, 护石第二栏 = -1;  // skill positions, -1 for "无"
  int 攻击属性 = 0;

  // Condition choices (indexes of the search page's choices).
  int 角色熟练度 = 0, 技能栏空位 = 0, 命运的抉择 = 0, 天命无常 = 0, 悲剧的残骸 = 0;
  int 先知者的预言 = 0, 贫瘠沙漠的遗产 = 0, 幸运三角 = 0, 擎天战甲 = 0;
  int 持续伤害计算比例 = 0, 军神的隐秘遗产 = 0, 太极天帝剑 = 0, 绿色生命的面容 = 0;

  // The 140 mythic option choices (属性1选择 ... 属性4选择 of each mythic, catalogue order of the
  // mythics). They travel with the record so that workers share only immutable catalogue data.
  std::array<std::array<std::uint8_t, 4>, 神话数量> 神话选择{};

  // Job-specific fields (meaning given by the job, defaults from 职业定义::职业字段默认).
  std::array<double, 职业字段数> 职业字段{};

  double 伤害指数 = 0.0;
  // The skills of 第二指数位 deal their casts with 第二指数 instead (a job whose skills are of two
  // kinds, each with its own index, sets both in its index step); none by default.
  std::uint64_t 第二指数位 = 0;
  double 第二指数 = 0.0;
  // Positions whose 冷却覆盖槽 may hold a cooldown: the damage loop reads the slot of these only.
  // Every position by default; a job whose own step alone fills the slots may narrow it to the
  // positions it filled (黑暗武士's combos), in that step, every evaluation. With 冷却覆盖确知
  // (set by that step too) they are exactly the positions holding one, and the loop reads none.
  std::uint64_t 冷却覆盖可能位 = ~std::uint64_t{0};

  // Per-skill summary of the definitions (flags 技能标志_*, learned level, level cap), written by
  // 职业定义::新记录 / 填写技能摘要 so that the hot loops read one cache line instead of every
  // definition. 摘要有效 false (a record built by hand): the operations read the definitions.
  std::array<std::uint8_t, 最大技能数> 技能标志{};
  std::array<std::uint8_t, 最大技能数> 技能所在等级{};
  std::array<std::uint8_t, 最大技能数> 技能等级上限{};
  // The same flags as position sets (bit p for skill p), so that the loops visit only the
  // skills they change.
  std::uint64_t 伤害技能位 = 0, 加成技能位 = 0, 冷却技能位 = 0;
  bool 等级序有效 = false;  // the job's learned-level order (职业定义::等级序) fits this summary
  bool 摘要有效 = false;
  bool 冷却覆盖确知 = false;  // see 冷却覆盖可能位

  std::uint8_t 技能数 = 0;
  std::uint16_t 附加值数 = 0;  // used entries of 附加值 (技能数 × the job's 每技能附加数)
  std::array<技能状态, 最大技能数> 技能栏{};
  // The job's per-skill numbers beyond 技能状态: skill p's j-th is 附加值[p × 每技能附加数 + j].
  // Last, so that a record copies only the entries its job uses.
  std::array<double, 最大技能数 * 每技能附加上限> 附加值{};

  角色属性() = default;
  // Copies only the used skill states; the record is otherwise a plain value.
  角色属性(const 角色属性& o) { *this = o; }
  角色属性& operator=(const 角色属性& o);

  const 技能定义& 定义(int p) const { return job->技能列表[p]; }
  double& 附加(int p, int j) { return 附加值[p * job->每技能附加数 + j]; }
  double 附加(int p, int j) const { return 附加值[p * job->每技能附加数 + j]; }

  // --- operations (dispatch to the job's replacements, see 职业操作) ---
  // 已穿: the slots before it hold these items already (checked when they were worn).
  void 穿戴装备(const std::array<std::int16_t, 部位数>& 装备, const std::int16_t* 套装,
                int 套装个数, int 已穿 = 0);
  // The items alone, the set bonuses worn as they are (the same ones the record was dressed with).
  void 穿戴部位(const std::array<std::int16_t, 部位数>& 装备, int 已穿);
  // Parts of both: a position of slots 已穿 … 11 outside the catalogue throws; the worn weapon's
  // type becomes the record's.
  void 检查部位(const std::array<std::int16_t, 部位数>& 装备, int 已穿) const;
  void 穿戴武器类型();
  void 装备基础() { job->操作.装备基础(*this); }
  void 装备属性计算() {
    job->操作.装备属性计算(*this);
    if (job->操作.装备属性后续) job->操作.装备属性后续(*this);
  }
  void 其它属性计算();
  int 获取增幅(int 部位) const { return 是否增幅[部位]; }
  int 获取强化(int 部位) const { return 强化等级[部位]; }
  int 获取改造(int 部位) const { return 改造等级[部位]; }
  // True when the item at catalogue position `装备` is worn (it can only be in its own slot).
  // Inline: item and job effects ask it several times per evaluation. Without early exit the
  // twelve comparisons become a few vector instructions.
  bool 装备检查(int 装备) const {
    if (装备 < 0 || 装备 > INT16_MAX) return false;
    const auto k = static_cast<std::int16_t>(装备);
    std::int16_t hits = 0;
    for (auto v : 装备栏) hits |= static_cast<std::int16_t>(v == k ? -1 : 0);
    return hits != 0;
  }
  bool 套装检查(int 套装) const { return 套装位.test(套装); }
  void 所有属性强化(double x);
  void 技能等级加成(bool 仅主动, int minLv, int maxLv, double lv) {
    job->操作.技能等级加成(*this, 仅主动, minLv, maxLv, lv);
  }
  void 单技能等级加成(int 技能名号id, int lv);
  void 技能冷却缩减(int min, int max, double x);
  void 技能恢复加成(int min, int max, double x);
  void 技能倍率加成(int lv, double x);
  void 单技能修改(int 技能名号id, double 倍率, double CD);

  double 站街力量() const { return job->操作.站街力量(*this); }
  double 站街智力() const { return job->操作.站街智力(*this); }
  double 站街物理攻击力() const { return job->操作.站街物理攻击力(*this); }
  double 站街魔法攻击力() const { return job->操作.站街魔法攻击力(*this); }
  double 站街独立攻击力() const { return job->操作.站街独立攻击力(*this); }
  double 站街物理攻击力倍率() const;
  double 站街魔法攻击力倍率() const;
  double 站街独立攻击力倍率() const;

  // Damage formula. x = 0: the total; x = 1: the total, and `明细` (4 numbers per skill:
  // casts, total, per cast, share in percent) when given.
  double 伤害计算(int x = 0, std::vector<double>* 明细 = nullptr) {
    return job->操作.伤害计算(*this, x, 明细);
  }
  void 伤害指数计算() { job->操作.伤害指数计算(*this); }
  void 被动倍率计算() { job->操作.被动倍率计算(*this); }
  void CD倍率计算() { job->操作.CD倍率计算(*this); }
  void 加算冷却计算();
  double 面板力量() const { return job->操作.面板力量(*this); }
  double 面板智力() const { return job->操作.面板智力(*this); }
  double 面板物理攻击力() const { return job->操作.面板物理攻击力(*this); }
  double 面板魔法攻击力() const { return job->操作.面板魔法攻击力(*this); }
  double 面板独立攻击力() const { return job->操作.面板独立攻击力(*this); }

  // Skill helpers.
  double 等效百分比(int p) const;  // the job's or the shared computation, at the worn weapon
  double 等效CD(int p) const;
};

// Bits of 角色属性::技能标志.
inline constexpr std::uint8_t 技能标志_有伤害 = 1;
inline constexpr std::uint8_t 技能标志_主动 = 2;
inline constexpr std::uint8_t 技能标志_加成 =
    4;  // some 关联技能 list is not ["无"] (or a link may be set)
inline constexpr std::uint8_t 技能标志_冷却 = 8;  // some 冷却关联技能 list is not ["无"]
// Fills the summary from r.job's definitions (职业定义::新记录 calls it).
void 填写技能摘要(角色属性& r);

// The shared versions of every replaceable operation; job replacements call them.
namespace 共享 {
// The passive step: by the job's plan where every hook is a level hook, else list by list
// (逐表被动倍率计算). 计划被动倍率计算 takes the plan wherever it settles the lists, for a job
// whose hooks read no passive multiplier.
void 被动倍率计算(角色属性& r);
void 逐表被动倍率计算(角色属性& r);
void 计划被动倍率计算(角色属性& r);
// The dungeon strength and intelligence of 远古记忆 and 刀魂之卡赞, which every form of the passive
// step adds first.
void 职业技能进图属性(角色属性& r);
void 伤害指数计算(角色属性& r);
// The steps of the damage index that job variants reuse: the percentage element bonus applied
// to the four elements and the element the attack uses (攻击属性), its factor, and the product
// of the damage multipliers.
double 元素强化取值(角色属性& r);
double 属性系数(double E);
double 伤害系数(const 角色属性& r, double A);
double 伤害计算(角色属性& r, int x, std::vector<double>* 明细);
void CD倍率计算(角色属性& r);
double 面板力量(const 角色属性& r);
double 面板智力(const 角色属性& r);
double 面板物理攻击力(const 角色属性& r);
double 面板魔法攻击力(const 角色属性& r);
double 面板独立攻击力(const 角色属性& r);
double 站街力量(const 角色属性& r);
double 站街智力(const 角色属性& r);
double 站街物理攻击力(const 角色属性& r);
double 站街魔法攻击力(const 角色属性& r);
double 站街独立攻击力(const 角色属性& r);
void 装备基础(角色属性& r);
// 装备基础 in two parts, for a caller that keeps the first slots' figures: each slot's figures
// (部位基础项 of slots [first, last), throwing as the whole step would), then the five sums from
// the figures of all twelve slots (基础累加).
struct 部位基础 {
  enum : std::uint8_t { 有甲 = 1, 有左右 = 2, 有增幅 = 4, 有特有 = 8 };
  const 装备* e = nullptr;    // the worn item, whose plain values the sums take as well
  std::uint8_t 有 = 0;        // the figures below that the slot has
  double 甲力 = 0, 甲智 = 0;  // armour mastery plus the armour's stat (slots 0–4)
  double 左右 = 0;            // sub-equipment and magic stone reinforcement (slots 9, 10)
  double 增幅 = 0;
  // 有特有: the earring's reinforcement (slot 8: 甲); the weapon's magical and physical
  // reinforcement and its forging (slot 11: 甲, 乙, 丙).
  double 甲 = 0, 乙 = 0, 丙 = 0;
};
template <int first, int last>  // instantiated for every slot, the first ten and the last two
void 部位基础项(const 角色属性& r, 部位基础* out);
void 基础累加(角色属性& r, const 部位基础* t);
// 装备基础, then 部位效果 over every slot, then 套装效果计算. The parts are there for a caller
// that keeps the state after the first slots' effects: the town and dungeon effects of the
// items in slots [First, Last), in slot order (instantiated for every slot and for the last
// two), and those of the worn sets in their order.
void 装备属性计算(角色属性& r);
template <int First, int Last>
void 部位效果(角色属性& r);
void 套装效果计算(角色属性& r);
void 技能等级加成(角色属性& r, bool 仅主动, int minLv, int maxLv, double lv);
}  // namespace 共享

// The per-item figures of 装备基础 for r's fixed inputs, for every item of r's catalogue.
std::vector<装备基础值> 装备基础值表(const 角色属性& r);

// The element strength a job's declared skill grants (职业定义::技能属强列表), and all of them
// added to the record's four elements: the damage index does this first in the dungeon; the
// town record (站街 true) takes only the grants shown in town.
double 技能属强值(const 角色属性& r, const 职业定义::技能属强& g);
void 技能属强加成(角色属性& r, bool 站街 = false);

// Dungeon strength/intelligence by level of 刀魂之卡赞 (0-20).
extern const std::array<int, 21> 刀魂之卡赞数据;

// Inline: the job additions that rescale rows call it per row.
inline double 伤害行::系数(const 角色属性& r, int p) const {
  const double n = 次数[p];
  if (!(n > 0)) return 1.0;
  const double 宠物 = std::clamp<double>(r.技能栏[p].宠物次数, 0.0, n);
  return 1 + 兔 + (年宠 ? 0.1 * 宠物 / n : 0.0) + 药;
}

}  // namespace ostwyn
