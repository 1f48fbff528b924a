#pragma once
// A support job definition: what one support module declares, built once and shared read-only by
// every record of the job. Jobs replace 专属词条计算 (pushing the record's bonus fields into their
// skills) and may replace BUFF计算 (rewriting rows between the data table and the ranking).
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "buff/技能.h"

namespace ostwyn::buff {

struct 角色属性;
struct 数据表;

struct 职业操作 {
  void (*专属词条计算)(角色属性&) = nullptr;  // nullptr: nothing
  // Fills the data table (x = 1 of BUFF计算); nullptr: 数据计算 alone.
  void (*BUFF计算)(角色属性&, 数据表&) = nullptr;
};

// What the shipped reset folder of a support job holds beyond the common defaults.
struct 默认设置 {
  std::string 护石1 = "无", 护石2 = "无";
  // Skills whose 次数输入 is "0"; every other skill takes part.
  std::vector<std::string> 不参与;
  std::vector<std::string> 辟邪玉;  // four jade rows by name; empty: the usual support choice
};

struct 职业定义 {
  std::string 职业名称;
  std::vector<技能定义> 技能列表;
  std::unordered_map<std::string, int> 技能序号;
  std::vector<std::string> 武器选项;
  std::vector<int> 武器选项序号;          // indexes into 武器类型列表
  std::vector<std::string> 系数类型选择;  // ["智力"] or ["体力", "精神"]
  std::string 防具类型;
  int 防具类型序号 = -1;
  std::vector<std::string> 防具精通属性;
  int 一觉序号 = 0;
  int 三觉序号 = -1;                    // the third awakening's position; -1: the job has none
  double 智力 = 0, 体力 = 0, 精神 = 0;  // base values of the coefficient stats
  职业操作 操作;
  默认设置 默认;

  // The skills' learned levels, kinds and caps in position order (written by 完成), so that the
  // level bonuses of every evaluation read one small array.
  std::array<std::int16_t, 最大技能数> 所在等级表{}, 等级上限表{};
  std::array<bool, 最大技能数> 主动表{};

  int 查找(std::string_view name) const;  // -1 when the job lacks the skill
  // Builds the name index and resolves weapon and armour names; throws std::logic_error naming
  // job and skill for a table shorter than 等级上限 + 1, an unknown weapon or armour type, or
  // more skills than a record holds.
  void 完成();
  角色属性 新记录() const;
};

// Every support job, built once on first use. nullptr when no support job has that identifier.
const 职业定义* 查找职业(std::string_view 职业名称);
std::vector<std::string> 已定义职业();

}  // namespace ostwyn::buff
