#pragma once
// A job definition: what one job module declares, built once at load and shared read-only by
// every record of the job (by pointer). Jobs specialise the shared operations of 角色属性 by
// replacing entries of 职业操作; a replacement may call the shared version in namespace 共享.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/技能.h"

namespace ostwyn {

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
  void (*技能等级加成)(角色属性&, bool 仅主动, int minLv, int maxLv, double lv);
  // Element strength a job skill grants (the elemental correction adds it); nullptr: none.
  double (*火属性强化加成)(const 角色属性&) = nullptr;
  double (*冰属性强化加成)(const 角色属性&) = nullptr;
  double (*光属性强化加成)(const 角色属性&) = nullptr;
  double (*暗属性强化加成)(const 角色属性&) = nullptr;

  职业操作();  // fills every entry with the shared version
};

// Number of job-specific record fields a job may use (无式极影剑形态, 流心刺状态, ...).
inline constexpr int 职业字段数 = 8;

struct 职业定义 {
  std::string 职业名称;
  int 名号 = -1;  // 职业名号(职业名称), for effects that test the job

  std::vector<技能定义> 技能列表;
  std::unordered_map<std::string, int> 技能序号;
  int 一觉序号 = 0, 二觉序号 = 0, 三觉序号 = 0;
  std::vector<std::string> 护石选项;  // "无" first
  std::vector<std::string> 符文选项;  // "无" first

  // Attribute constants of the job's record type.
  std::vector<std::string> 武器选项;       // weapon type names
  std::vector<int> 武器选项序号;           // the same as indexes into 武器类型列表
  std::vector<std::string> 伤害类型选择;   // first is the default
  DamageType 默认伤害类型 = DamageType::物理百分比;
  std::string 防具类型;                    // "布甲" ... "板甲"; may be empty (set by a window option)
  std::vector<std::string> 防具精通属性;   // "力量" and/or "智力"
  double 主BUFF = 1.0;
  double 基础力量 = 0.0, 基础智力 = 0.0;
  double 物理攻击力 = 65.0, 魔法攻击力 = 65.0, 独立攻击力 = 1045.0;
  double 火属性强化 = 13, 冰属性强化 = 13, 光属性强化 = 13, 暗属性强化 = 13;
  int 远古记忆 = -1;
  int 刀魂之卡赞 = -1;
  std::array<double, 职业字段数> 职业字段默认{};
  std::vector<std::string> 职业字段名;  // names of the used job fields, for tools and messages

  // The level-100 skill deals damage: the awakening link is neutral (factor 1.0) for this job.
  bool 三觉有伤害 = false;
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
  struct 完成选项 {
    bool 一觉固定 = false, 二觉固定 = false, 三觉固定 = false;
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
  std::array<std::uint8_t, 64> 等级序{};
  std::array<std::uint8_t, 257> 等级起点{};
  int 等级序数 = 0;
};

// All job definitions, built once on first use from the job table (engine/jobs/职业表.cpp: one
// builder per job file, listed explicitly so that the static library keeps every job).
// nullptr when no job of that identifier exists.
const 职业定义* 查找职业(std::string_view 职业名称);
// Every job identifier of the table, in table order.
std::vector<std::string> 已定义职业();

}  // namespace ostwyn
