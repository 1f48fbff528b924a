#pragma once
// What the damage window's controls do to each other while the user edits, as operations on the
// settings model: item marks and set buttons, the crafting preset, the awakening choice, costume
// totals, jade rows, level-adjust marking, the custom outfit's set and mythic pickers, the mode
// texts and the global reset. The window calls these and then refreshes its widgets from the
// model; the settings loader uses the same rules. The operations on the shared model (marks, set
// buttons, mode texts, process count, jade rows) serve the support window as well.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "settings/设置文件.h"
#include "settings/设置模型.h"

namespace ostwyn::设置 {

using 提示消息 = std::pair<std::string, std::string>;  // (title, text)

// --- page 1 ---
// sign 10 toggles, 1 marks, 0 unmarks; items of 模式 other than 0 never change.
void 装备图标点击事件(计算设置模型& m, const 装备目录& cat, int item, int sign);
// A set button ("无": the job's weapons, "智慧产物": those pieces): any piece marked -> unmark the
// whole group, otherwise mark it all.
void 套装按钮点击事件(计算设置模型& m, const 职业定义& job, const 装备目录& cat,
                      const std::string& name);
// The same for any window kind: `武器选项` are the job's weapon types.
void 套装按钮点击事件(计算设置模型& m, const std::vector<std::string>& 武器选项,
                      const 装备目录& cat, const std::string& name);
// "一键全选" (1) and "一键清空" (0): every non-weapon item and every weapon of the job's types.
void 批量选择(计算设置模型& m, const 职业定义& job, const 装备目录& cat, int v);
void 批量选择(计算设置模型& m, const std::vector<std::string>& 武器选项, const 装备目录& cat,
              int v);
// "一键10/12/8/5".
void 批量打造(设置模型& m, const 职业定义& job);
// The three texts of the mode choice with their combination counts.
std::array<std::string, 3> 计算模式文本(const 计算设置模型& m, const 装备目录& cat);
// The process count a calculation uses: "进程:N" counts down from the worker count.
int 进程数(const 计算设置模型& m, int 工作线程数);

// --- page 2 ---
void 强化觉醒选择(设置模型& m, int c);
// Jade row `row` takes jade `jade`; choosing another jade starts its values at the maximum.
void 辟邪玉数值选项更新(计算设置模型& m, int row, int jade);
enum class 等级标注 { 普通, 红, 绿 };
struct 等级标注结果 {
  等级标注 颜色 = 等级标注::普通;
  std::optional<提示消息> 警告;  // value above 1
};
等级标注结果 等级调整标注(const 职业定义& job, const 设置模型& m, int k);
// The box shown when "禁用国服等级" has just been ticked (nothing when unticked).
std::optional<提示消息> 特色选项提醒(bool checked);

// --- page 3 ---
struct 时装属性 {
  int 力量 = 0, 智力 = 0, 属强 = 0;
};
// Totals of the eight costume pieces (kind index per piece: 0 高级, 1 节日, 2 稀有, 3 神器).
时装属性 时装合计(const std::array<int, 8>& pieces);
// Reaction to costume choice c: c = 8 sets every piece to the set choice (each changed piece
// then updates); a piece choice writes the totals into grid 2's row "时装".
void 时装选项更新(设置模型& m, int c);

// --- page 5 ---
void 自选套装更改(设置模型& m, const 职业定义& job, const 装备目录& cat, int kind);
void 神话部位更改(设置模型& m, const 职业定义& job, const 装备目录& cat);

// "全局重置" after its confirmation: everything reloaded from the job's reset folder.
载入报告 全局重置(设置模型& m, const 职业定义& job, const 装备目录& cat,
                  const std::filesystem::path& job_dir);

}  // namespace ostwyn::设置
