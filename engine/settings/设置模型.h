#pragma once
// The state of the damage window's controls, as plain values: each choice's current index, each
// check box, each text input; the fields both calculator windows keep come from 计算设置模型.h.
// The window binds its widgets to one of these; the command-line tool fills one from the
// settings files and runs input collection on it. Item lists are derived from
// the job and the catalogues exactly as the window builds its controls, so an index here means
// the same item everywhere.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "settings/计算设置模型.h"

namespace ostwyn {
struct 职业定义;
struct 装备目录;
struct 角色属性;
}  // namespace ostwyn

namespace ostwyn::设置 {

inline constexpr int 条件选择数 = 14;
inline constexpr int 符文数 = 6;
inline constexpr int 属性列数 = 17;  // 属性设置输入: columns 0-15 and the correction column 16
inline constexpr int 属性行数 = 17;   // rows of columns 0-15
inline constexpr int 修正输入数 = 8;  // column 16
inline constexpr int 自选套装数 = 6;
inline constexpr int 站街输入数 = 3;

// The damage window's model: the shared fields, then one value per damage-only control.
// 次数输入 here: damaging skills only, 0 "/CD", k + 1 the number k. 复选框列表 has one entry per
// 选项设置列表 entry; 属性设置输入 holds columns 0-15 with 17 texts each (row order) and column 16
// with the 8 correction texts.
struct 设置模型 : 计算设置模型 {
  // --- page 1 "装备/选择/打造" ---
  std::array<int, 条件选择数> 装备条件选择{};
  int 攻击属性选项 = 0;
  bool 显示选项 = false;
  std::array<std::string, 站街输入数> 一键站街设置输入;  // 站街力智, 站街三攻, 站街属强

  // --- page 2 "技能/符文/其它" ---
  std::vector<int> TP输入;             // damaging skills with TP上限 != 0
  std::vector<int> 宠物次数;           // damaging skills: the number itself
  int 觉醒选择状态 = 2;                // 1 or 2 in the window; a loaded file may hold anything
  std::string BUFF输入;                // percentage text
  std::array<int, 符文数> 符文{};      // indexes into 符文选项
  std::array<int, 符文数> 符文效果{};  // indexes into 符文效果选项
  int 远古记忆 = 0;       // only when the job has the option (职业定义::远古记忆 != -1)
  int 刀魂之卡赞 = 0;     // likewise
  int 时间输入 = 0;       // index into 时间输入项()
  bool 特色选项 = false;  // "禁用国服等级"
  // The values of the job's own settings files (职业定义::附加文件), file after file, line by
  // line; 0 initially.
  std::vector<int> 职业数值;

  // --- page 5 "自选装备计算" ---
  std::array<int, 12> 自选装备{};  // index into 自选装备项(slot)
  std::array<int, 自选套装数> 自选套装{};
  int 神话部位选项 = 0;
};

// The model as the window holds it right after construction (before any settings are loaded):
// every choice at its first item, the first seven option boxes ticked, 觉醒选择状态 2, the buff
// input at the job's default percentage, every item unmarked, job extensions at their initial
// values. 装备目录 decides the size of 装备选择状态.
设置模型 初始模型(const 职业定义& job, const 装备目录& cat);

// --- item lists of the damage window's controls, exactly as it fills them (the shared controls'
// lists are in 计算设置模型.h) ---
// Page 1.
std::vector<std::string> 装备条件项(int i);                   // i = 0..13
std::vector<std::string> 打造项(const 职业定义& job, int i);  // i = 0..37
std::vector<std::string> 称号项();
std::vector<std::string> 宠物项();
std::vector<std::string> 攻击属性项();
std::vector<std::string> 站街输入名称();
// Page 2. k is a skill position; an empty list means the skill has no such control.
std::vector<std::string> TP项(const 职业定义& job, int k);
std::vector<std::string> 次数项(const 职业定义& job, int k);
std::vector<std::string> 宠物次数项(const 职业定义& job, int k);
std::vector<std::string> 护石项(const 职业定义& job);
std::vector<std::string> 符文项(const 职业定义& job);
std::vector<std::string> 符文效果项();
std::vector<std::string> 辟邪玉项();
// Value texts of jade `jade` (index into 辟邪玉列表), maximum first.
std::vector<std::string> 辟邪玉数值项(int jade);
std::vector<std::string> 复选框项();    // names of 选项设置列表
std::vector<std::string> 远古记忆项();  // "0" … "11" (also 刀魂之卡赞)
std::vector<std::string> 时间输入项();
std::string 默认BUFF文本(const 职业定义& job);  // (主BUFF − 1) × 100, one decimal
// Page 3.
const std::array<const char*, 7>& 列名称1();
const std::array<const char*, 10>& 列名称2();  // the last is the skill-choice column "技能"
const std::array<const char*, 17>& 行名称1();
const std::array<const char*, 17>& 行名称2();
const std::array<const char*, 8>& 修正列表名称();
const char* 列名称(int column);           // columns 0-15 (列名称1 then 列名称2)
const char* 行名称(int column, int row);  // the row name used in messages
std::vector<std::string> 技能设置项(const 职业定义& job, int row);
// Page 4. combo = 4n + a (n-th mythic in catalogue order, attribute a).
std::vector<std::string> 神话属性项(const 装备目录& cat, int combo);
// Page 5. Names and catalogue positions of the slot's items (weapons: the job's types only).
std::vector<std::string> 自选装备项(const 职业定义& job, const 装备目录& cat, int slot);
std::vector<int> 自选装备位置(const 职业定义& job, const 装备目录& cat, int slot);
std::vector<std::string> 自选套装项(const 装备目录& cat, int kind);  // kind 0..5
const std::array<const char*, 6>& 自选套装种类();                    // "防具" … "环鞋指"
std::vector<std::string> 神话部位项();

// Whether an item can be marked on page 1 (模式 0 and, for weapons, a type of the job).
bool 可选择(const 职业定义& job, const 装备目录& cat, int item);

// Lines of all the job's own settings files (the size of 设置模型::职业数值).
std::size_t 职业数值数(const 职业定义& job);

}  // namespace ostwyn::设置
