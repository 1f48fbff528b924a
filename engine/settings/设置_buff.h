#pragma once
// The support window's control values as plain values (the support variant of 设置模型), its
// settings files and its input collection. Item lists are derived from the support job and the
// support catalogues as the window builds its controls, so an index means the same item
// everywhere; input collection returns the boxes the window would show and corrects the model
// as the window corrects its controls.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "buff/角色属性.h"
#include "catalogue/辟邪玉.h"
#include "settings/计算设置模型.h"
#include "settings/设置文件.h"

namespace ostwyn::buff {
struct 装备目录_buff;
}

namespace ostwyn::设置 {

inline constexpr int 属性列数_buff = 10;  // nine grids' columns, then the corrections
inline constexpr int 修正输入数_buff = 7;

// The shared fields (marks, crafting, run choices, per-skill choices, talismans, jades, option
// boxes, grids, costume and mythic choices) are 计算设置模型's, so that the calculator window's
// shared controls bind to them as they do for the damage window. Item lists differ: 装备选择状态
// is per support catalogue item, 装备打造选项[37] an index in 系数类型选择, 次数输入 per skill
// 0 "0" / 1 "1", 护石 indexes into buff::护石选项, jades index 辟邪玉列表_buff, 复选框列表 per
// 选项设置列表_buff entry, 属性设置输入 nine columns of 17 texts then the seven corrections.
struct 设置模型_buff : 计算设置模型 {
  bool 切装模式选项 = false;
  std::array<int, 3> 排行选项{4, 8, 0};  // not stored: every opening starts at 5000 / 2800
  // A job with a third awakening: 1 binds it to the first awakening, 2 to the second. Stored as
  // skill1.ini's third line for such a job only.
  int 觉醒选择状态 = 2;
};

// As the window holds it after construction: first items everywhere, the first option box
// ticked, nothing marked.
设置模型_buff 初始模型_buff(const buff::职业定义& job, const buff::装备目录_buff& cat);

// --- item lists ---
std::vector<std::string> 打造项_buff(const buff::职业定义& job, int i);
std::vector<std::string> 称号项_buff();
std::vector<std::string> 宠物项_buff();
std::vector<std::string> 等级调整项_buff(const buff::职业定义& job, int k);
std::vector<std::string> 次数项_buff();  // "0", "1"
std::vector<std::string> 护石项_buff();
std::vector<std::string> 辟邪玉项_buff();
std::vector<std::string> 辟邪玉数值项_buff(int jade);
std::vector<std::string> 复选框项_buff();
std::vector<std::string> 排行项(int c);  // "C力智:5000", "C三攻:2800", the damage types
const std::array<const char*, 3>& 列名称1_buff();
const std::array<const char*, 7>& 列名称2_buff();
const std::array<const char*, 17>& 行名称1_buff();
const std::array<const char*, 17>& 行名称2_buff();
std::vector<std::string> 修正列表名称_buff(const buff::职业定义& job);
std::vector<std::string> 技能设置项_buff(const buff::职业定义& job, int row);
std::vector<std::string> 神话属性项_buff(const buff::装备目录_buff& cat, int combo);
// Non-weapons, and weapons of the job's types.
bool 可选择_buff(const buff::职业定义& job, const buff::装备目录_buff& cat, int item);

// --- what the controls do to each other ---
// "一键增幅10": every slot amplified to 10, every 改造 +5, the forge +8.
void 批量打造_buff(设置模型_buff& m);
// Costume totals (智力, 体力, 精神) of the eight pieces (kind per piece: 0 高级, 1 节日, 2 稀有,
// 3 神器).
std::array<int, 3> 时装合计_buff(const std::array<int, 8>& pieces);
// Reaction to costume choice c: c = 8 sets every piece to the set choice; then the totals go into
// grid 2's row "时装" (columns 智力, 体力, 精神).
void 时装选项更新_buff(设置模型_buff& m, int c);

// --- files (the support variant of the damage window's set) ---
载入报告 载入配置(设置模型_buff& m, const buff::职业定义& job, const buff::装备目录_buff& cat,
                  const std::filesystem::path& folder);
std::vector<文件失败> 保存配置(const 设置模型_buff& m, const buff::职业定义& job,
                               const buff::装备目录_buff& cat, const std::filesystem::path& folder);
载入报告 打开时载入(设置模型_buff& m, const buff::职业定义& job, const buff::装备目录_buff& cat,
                    const std::filesystem::path& job_dir);

// --- input collection ---
using 消息_buff = std::pair<std::string, std::string>;
// Fills `r` (a fresh record of the job) from the model, the steps of the support window in order.
std::vector<消息_buff> 输入属性(设置模型_buff& m, buff::角色属性& r);
std::vector<消息_buff> 基础属性(设置模型_buff& m, buff::角色属性& r);
void 技能加成判断(const std::string& text, buff::角色属性& r);
应用的辟邪玉 应用的辟邪玉列表(const 设置模型_buff& m);
// The town record of an outfit: a copy of `A` dressed, items' and sets' 城镇属性 and BUFF属性,
// 装备基础 and 站街计算.
buff::角色属性 站街计算(const buff::角色属性& A, const std::array<std::int16_t, 12>& 装备,
                        const std::vector<std::int16_t>& 套装);

}  // namespace ostwyn::设置
