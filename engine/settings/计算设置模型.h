#pragma once
// The control values both calculator windows keep, damage and support alike: the page-1 marks
// and crafting, title and pet, the run choices, the per-skill level and count choices,
// talismans, jades, option boxes, the page-3 grids, skill-bonus and costume choices, the mythic
// options and the job's own inputs. Each window kind derives its model from this one, so the
// operations that only touch these fields (marking, set buttons, mode counts, jade rows, job
// inputs) serve both windows.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ostwyn {
struct 职业定义;
struct 装备目录;
}  // namespace ostwyn

namespace ostwyn::设置 {

inline constexpr int 打造选项数 = 38;
inline constexpr int 辟邪玉行数 = 4;
inline constexpr int 技能设置行数 = 17;
inline constexpr int 时装选项数 = 9;  // eight pieces, then the whole-set choice
inline constexpr int 神话选项数 = 140;

// Per-skill vectors are indexed by skill position (技能栏 order); a skill without that control
// holds -1 there. The sizes of 复选框列表 and 属性设置输入 depend on the window kind.
struct 计算设置模型 {
  // --- page 1 ---
  std::vector<std::uint8_t> 装备选择状态;  // per catalogue item (装备列表 order), 0/1
  std::array<int, 打造选项数>
      装备打造选项{};  // 0-11 kind, 12-23 level, 24-35 改造, 36 forge, 37 the job's stat choice
  int 称号 = 0;
  int 宠物 = 0;
  int 线程数选择 = 0;  // 0 = all workers ("进程:" + N, N descending)
  bool 神话排名选项 = false;
  bool 百变怪选项 = false;
  int 计算模式选择 = 0;

  // --- page 2 ---
  std::vector<int> 等级调整;                 // every skill
  std::vector<int> 次数输入;                 // the skills that have the choice
  int 护石第一栏 = 0, 护石第二栏 = 0;        // indexes into 护石选项
  std::array<int, 辟邪玉行数> 辟邪玉选择{};  // indexes into 辟邪玉列表
  std::array<int, 辟邪玉行数> 辟邪玉数值{};  // indexes into the row's value list
  std::vector<std::uint8_t> 复选框列表;      // per option-setting entry, 0/1
  // The job's own inputs (职业定义::窗口输入列表, same order): a list's index or a check box's
  // 0/1 in 扩展, a line edit's text in 扩展文本 (the other kinds keep "" there).
  std::vector<int> 扩展;
  std::vector<std::string> 扩展文本;

  // --- page 3: the numeric columns by column, each by row; then the choices ---
  std::vector<std::vector<std::string>> 属性设置输入;
  std::array<int, 技能设置行数> 技能设置输入{};
  std::array<int, 时装选项数> 时装选项{};

  // --- page 4 ---
  std::array<int, 神话选项数> 神话属性选项{};
};

// The shared part of a fresh model: every item unmarked, every level adjustment 0, the job's
// inputs at their initial values. 装备目录 decides the size of 装备选择状态.
void 初始共同字段(计算设置模型& m, const 职业定义& job, const 装备目录& cat);

// --- item lists of the shared controls, exactly as both windows fill them ---
std::vector<std::string> 线程数项(int 工作线程数);  // "进程:N" … "进程:1"
std::vector<std::string> 计算模式项();              // without the count suffix
// k is a skill position; an empty list means no such skill.
std::vector<std::string> 等级调整项(const 职业定义& job, int k);
std::vector<std::string> 时装项(int c);  // c = 0..8
const std::array<const char*, 8>& 时装部位名称();

}  // namespace ostwyn::设置
