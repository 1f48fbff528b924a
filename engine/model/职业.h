#pragma once
// A job definition: what one job module declares, built once at load and shared read-only by
// every record of the job (by pointer). Jobs specialise the shared operations of 角色属性 by
// replacing entries of 职业操作; a replacement may call the shared version in namespace 共享.
#include <atomic>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/技能.h"

namespace ostwyn {

struct 被动计划;

struct 角色属性;

enum class DamageType : std::uint8_t { 物理百分比, 魔法百分比, 物理固伤, 魔法固伤 };
const char* 伤害类型名称(DamageType t);
// "物理百分比" ... -> the enum; throws 定义错误 for any other text.
DamageType 解析伤害类型(std::string_view text);

// A job-definition fault (unknown target name, missing hook, a zero effective cooldown with
// "/CD", ...). The message names the job and the skill. It fails the evaluation that meets it.
struct 定义错误 : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The rows of one damage calculation, for a job's additions (职业操作::伤害追加): per skill
// position the casts, the damage of one cast (percentage × damage index × passive multiplier)
// and the extra damage a job credits to that skill. The shared calculation then totals each row
// as 单次 × 次数 × 系数(p) + 追加. 百分比 keeps the percentage per cast each 单次 was made of
// (only where 次数 is not 0), so that an addition can rescale a row without computing it again.
struct 伤害行 {
  // Rows 0 to n − 1 start at 0 (a record's skills; the rest stay undefined). Clearing the
  // whole arrays took three long block stores on every evaluation, slow for their size.
  explicit 伤害行(int n = 最大技能数) {
    const int m = n < 0 ? 0 : n > 最大技能数 ? 最大技能数 : n;
    for (int p = 0; p < m; ++p) 次数[p] = 单次[p] = 追加[p] = 0.0;
  }
  std::array<double, 最大技能数> 次数, 单次, 追加;
  std::array<double, 最大技能数> 百分比;
  double 兔 = 0, 药 = 0;
  bool 年宠 = false;
  // The pet, rabbit and potion factor of skill p's casts (1 when it is not cast).
  double 系数(const 角色属性& r, int p) const;
};

// Operations a job may replace. Every entry starts at the shared version.
struct 职业操作 {
  void (*被动倍率计算)(角色属性&);
  void (*伤害指数计算)(角色属性&);
  double (*伤害计算)(角色属性&, int x, std::vector<double>* 明细);
  void (*CD倍率计算)(角色属性&);
  double (*面板力量)(const 角色属性&);
  double (*面板智力)(const 角色属性&);
  double (*面板物理攻击力)(const 角色属性&);
  double (*面板魔法攻击力)(const 角色属性&);
  double (*面板独立攻击力)(const 角色属性&);
  double (*站街力量)(const 角色属性&);
  double (*站街智力)(const 角色属性&);
  double (*站街物理攻击力)(const 角色属性&);
  double (*站街魔法攻击力)(const 角色属性&);
  double (*站街独立攻击力)(const 角色属性&);
  void (*装备基础)(角色属性&);
  void (*装备属性计算)(角色属性&);
  // A job step run right after the equipment step (set effects included), for job effects of
  // the outfit as a whole; nullptr: none. A job that only adds to the shared step declares this
  // instead of replacing 装备属性计算, which lets the search keep the shared step's early part.
  void (*装备属性后续)(角色属性&) = nullptr;
  // Item effects call it: like them it reads no other slot, weapon or base sum (the search keeps
  // the record after an outfit's first slots' effects for the next outfits).
  void (*技能等级加成)(角色属性&, bool 仅主动, int minLv, int maxLv, double lv);
  // Rows added to the shared damage calculation (extra hits, follow-ups, per-second terms) or
  // casts counted otherwise; runs after every damaging skill's row is filled, before the totals.
  // nullptr: none (the shared calculation then takes its direct path).
  void (*伤害追加)(角色属性&, 伤害行&) = nullptr;
  // Whether 伤害追加 can change anything for this record (asked after the damage index, once
  // per calculation); nullptr: always. Where it says no, the direct path gives the same totals,
  // so a job declares it only for records whose additions provably add and change nothing.
  bool (*有追加)(const 角色属性&) = nullptr;
  // Element strength a job skill grants (the elemental correction adds it); nullptr: none.
  double (*火属性强化加成)(const 角色属性&) = nullptr;
  double (*冰属性强化加成)(const 角色属性&) = nullptr;
  double (*光属性强化加成)(const 角色属性&) = nullptr;
  double (*暗属性强化加成)(const 角色属性&) = nullptr;

  职业操作();  // fills every entry with the shared version
};

// Number of job-specific record fields a job may use (无式极影剑形态, 流心刺状态, the bindable
// skills of 忍者, ...). 忍者 needs 12 check boxes; the largest job so far uses 14.
inline constexpr int 职业字段数 = 16;
// Per-skill numbers beyond 技能状态 a job may declare (职业定义::每技能附加数): the poison jobs
// keep four damage-over-time components of three numbers each.
inline constexpr int 每技能附加上限 = 12;

// An input a job adds to its window (the form of 极诣剑影's 无式极影剑形态选择, 月蚀's AI期望,
// 忍者's check boxes, 归元气功师女's BUFF属强). The window builds it, the settings keep its value
// in job.ini, the command line sets it with --input 名称=值, and input collection applies it.
struct 窗口输入 {
  enum class 种类 : std::uint8_t { 列表, 复选框, 行编辑 };
  std::string 名称;  // key of job.ini and --input; the check box's text, the line edit's label
  种类 kind = 种类::列表;
  std::vector<std::string> 选项;  // list items (列表 only)
  int 初始 = 0;                   // list index or check state at construction
  std::string 初始文本;           // line edit text at construction
  // Job field (职业定义::职业字段名) that receives the value: the list index, 0/1, or the typed
  // number (an empty or invalid text counts as 0). "" for none.
  std::string 字段;
  // Further effect on the record being filled, after the field is set (nullptr: none).
  void (*应用)(角色属性& r, double value) = nullptr;
  // Line edit that takes whole numbers only: a text that is no integer (empty, not a number, a
  // fraction) counts as this value, without a message. NaN: any number, the shared rule.
  double 非整数值 = std::numeric_limits<double>::quiet_NaN();
  // Place on the skill page; x < 0 takes the next free place of the column left of the
  // talismans, below the awakening block (then under the jades).
  int x = -1, y = -1, w = 0, h = 0;
  std::string 提示;  // tooltip
  // false: not kept in job.ini; the input starts from its initial state at every opening (the
  // command line still sets it with --input).
  bool 保存 = true;

  static 窗口输入 列表(std::string 名称, std::vector<std::string> 选项, int 初始, std::string 字段);
  static 窗口输入 复选框(std::string 名称, bool 初始, std::string 字段);
  static 窗口输入 行编辑(std::string 名称, std::string 初始文本, std::string 字段);
};

// What a job's shipped reset folder holds beyond the common defaults (tools/defaultsgen). Every
// part may stay empty; the generator then takes the usual choice of a player of such a job.
struct 默认设置 {
  // Skills whose TP is maxed; empty: every damaging skill that has TP.
  std::vector<std::string> TP技能;
  // The two talismans; empty: the two talisman skills learned latest.
  std::string 护石1, 护石2;
  // Six (skill, rune effect text) pairs; empty: the usual spread over the latest rune skills.
  std::vector<std::pair<std::string, std::string>> 符文;
  // The four jade rows by name; empty: skill damage, final damage, main stat, attack.
  std::vector<std::string> 辟邪玉;
  std::string 时间 = "20";
  // Job inputs (窗口输入::名称) and their values, as --input takes them.
  std::vector<std::pair<std::string, std::string>> 输入;
  // The stored awakening choice (1 or 2).
  int 觉醒选择 = 2;
  // The job's own settings values (职业定义::附加文件, 设置模型::职业数值 order); empty: all 0.
  std::vector<int> 附加数值{};
};

// A settings file of the job's own beyond the shared ones (黑暗武士's skill arrangement): 行数
// lines, each the index of a choice of 选项数 items. The values of all such files live one after
// the other in 设置模型::职业数值; the files are saved after and loaded after the shared ones, with
// their line rules, failure scope and atomic writes.
struct 附加设置文件 {
  std::string 文件名;
  int 行数 = 0;
  int 选项数 = 0;
};

// How the worn weapon's attack counts in the equipment base stats: each attack from its own value
// and coefficient (the shared rule), or the magical value (with the magical coefficient) for both
// attacks (极诣剑影), or the physical value for both with the magical coefficient (战斗法师).
enum class 武器攻击规则 : std::uint8_t { 分别, 魔攻计物攻, 物攻计魔攻 };

// Tells finalised definitions apart, also two that lived at the same address one after the other
// (what per-thread figures are keyed by). A copy starts without one (0) until it is finalised
// itself, since it may be changed; a definition moved into place (a job module returning its job)
// keeps it.
class 定义标识 {
 public:
  定义标识() = default;
  定义标识(const 定义标识&) {}
  定义标识& operator=(const 定义标识&) {
    v_ = 0;
    return *this;
  }
  定义标识(定义标识&& o) noexcept : v_(o.v_) { o.v_ = 0; }
  定义标识& operator=(定义标识&& o) noexcept {
    v_ = o.v_;
    o.v_ = 0;
    return *this;
  }
  std::uint64_t 值() const { return v_; }
  void 新() {
    static std::atomic<std::uint64_t> next{1};
    v_ = next.fetch_add(1, std::memory_order_relaxed);
  }

 private:
  std::uint64_t v_ = 0;
};

struct 职业定义 {
  std::string 职业名称;
  int 名号 = -1;  // 职业名号(职业名称), for effects that test the job
  定义标识 标识;  // set by 完成

  std::vector<技能定义> 技能列表;
  std::unordered_map<std::string, int> 技能序号;
  int 一觉序号 = 0, 二觉序号 = 0, 三觉序号 = 0;
  std::vector<std::string> 护石选项;  // "无" first
  std::vector<std::string> 符文选项;  // "无" first

  // Attribute constants of the job's record type.
  std::vector<std::string> 武器选项;      // weapon type names
  std::vector<int> 武器选项序号;          // the same as indexes into 武器类型列表
  std::vector<std::string> 伤害类型选择;  // first is the default
  DamageType 默认伤害类型 = DamageType::物理百分比;
  std::string 防具类型;  // "布甲" ... "板甲"; may be empty (set by a window option)
  std::vector<std::string> 防具精通属性;  // "力量" and/or "智力"
  double 主BUFF = 1.0;
  double 基础力量 = 0.0, 基础智力 = 0.0;
  double 物理攻击力 = 65.0, 魔法攻击力 = 65.0, 独立攻击力 = 1045.0;
  double 火属性强化 = 13, 冰属性强化 = 13, 光属性强化 = 13, 暗属性强化 = 13;
  int 远古记忆 = -1;
  int 刀魂之卡赞 = -1;
  std::array<double, 职业字段数> 职业字段默认{};
  std::vector<std::string> 职业字段名;  // names of the used job fields, for tools and messages
  武器攻击规则 武器攻击 = 武器攻击规则::分别;
  // Element strength granted by a learned skill: added in the dungeon (before the percentage
  // element bonus of the damage index), to the town record and so to the element correction.
  struct 技能属强 {
    std::string 技能;
    int 元素 = 0;         // 0 火, 1 冰, 2 光, 3 暗, 4 all four
    double a = 0, b = 0;  // a + b × 等级 while learned
    // Replaces a + b × 等级 where the amount follows another rule (nullptr: the linear form).
    double (*值)(const 角色属性& r, const 技能状态& s) = nullptr;
    // Also in town (the town record, the panel and the element correction); false: in the
    // dungeon only.
    bool 站街 = true;
    int 位置 = -1;  // resolved by 完成
  };
  std::vector<技能属强> 技能属强列表;
  // Per-skill numbers beyond 技能状态 (at most 每技能附加上限), read through 角色属性::附加.
  int 每技能附加数 = 0;

  // The window's extra inputs, in the order the window creates them.
  std::vector<窗口输入> 窗口输入列表;
  // Settings files of the job's own, and what their values do to a record being filled (after
  // the window inputs; nullptr: nothing).
  std::vector<附加设置文件> 附加文件;
  void (*应用附加数值)(角色属性& r, const std::vector<int>& 值) = nullptr;
  默认设置 默认;

  // The level-100 skill deals damage: the awakening link is neutral (factor 1.0) for this job.
  bool 三觉有伤害 = false;
  // The skills whose 基础, 成长 or 攻击次数 (1–3) a step of the job changes while an outfit is
  // evaluated (an index, passive, cooldown or damage step; a form a job field picks). Every other
  // skill keeps those nine numbers of the prepared record throughout an evaluation (no effect of
  // the catalogue changes them), so the search tabulates per level the sum they give
  // (角色属性::等级和表). A test holds every job to its list.
  std::vector<std::string> 数值随装备技能;
  bool 是否辅助 = false;  // support job (buff model); room for the buff side

  职业操作 操作;

  // Position of an interned skill name id in this job, -1 when the job lacks it.
  int 查找(int 名号id) const {
    return 名号id >= 0 && 名号id < static_cast<int>(名号位置.size()) ? 名号位置[名号id] : -1;
  }
  int 查找(std::string_view name) const;

  // Derives everything a module declares implicitly: name index (last wins), interned name
  // positions, resolved target lists, and unless fixed explicitly the awakening positions
  // (walk) and the talisman and rune choices. Call once after the skill list is complete.
  // Throws 定义错误 naming job and skill for what cannot resolve: an unknown target name, more
  // skills than a record holds, a weapon factor table missing a weapon of 武器选项, a window
  // input naming no job field, a job field or input declared twice.
  struct 完成选项 {
    // Explicit awakening positions; -1 walks the list (the last skill learned at 50, 85, 100).
    int 一觉 = -1, 二觉 = -1, 三觉 = -1;
    // Rune choices: damaging skills learned at 符文最低 … 符文最高, level 50 excluded unless
    // said, and one name a few jobs drop.
    int 符文最低 = 20, 符文最高 = 80;
    bool 符文排除50 = true;
    std::string 符文排除名称;
    bool 自定符文 = false;  // the module filled 符文选项 itself
  };
  void 完成(const 完成选项& opt);
  void 完成() { 完成(完成选项{}); }

  // A fresh record of this job (the job's `<job>角色属性` constructor).
  角色属性 新记录() const;

  std::vector<std::int16_t> 名号位置;  // interned skill name id -> position (-1)

  // The skill positions ordered by learned level (stable; levels above 255 count as 255), and for
  // each level L the first index of that order whose level is L or more, so that a level-range
  // effect visits only its range. Written by 完成; 等级序数 stays 0 for a job never finalised.
  // Positions whose definition has a 冷却覆盖槽, written by 完成.
  std::uint64_t 冷却覆盖位 = 0;

  std::array<std::uint8_t, 64> 等级序{};
  std::array<std::uint8_t, 257> 等级起点{};
  int 等级序数 = 0;
  // The same order of the damaging skills only, with its own starts: the cooldown, recovery and
  // damage-level effects change nothing else.
  std::array<std::uint8_t, 64> 伤害等级序{};
  std::array<std::uint8_t, 257> 伤害等级起点{};

  // The passive step per skill (被动计划.h), settled by 完成; nullptr where the lists are outside
  // what a plan settles.
  std::shared_ptr<const 被动计划> 被动步骤计划;

  // Skills whose cast count the damage loop may carry from one evaluation to the next
  // (技能定义::次数可备忘), and those of them whose count depends on the weapon type (bit p for
  // skill p). Written by 完成.
  std::uint64_t 次数可备忘位 = 0, 次数随武器位 = 0;
  // 数值随装备技能 as positions (bit p for skill p). Written by 完成.
  std::uint64_t 数值随装备位 = 0;
  // Skills whose 等效百分比 is the two-decimal rule (两位小数百分比). Written by 完成.
  std::uint64_t 两位小数位 = 0;
};

}  // namespace ostwyn
