#pragma once
// "一键修正面板细节": the town-correction row of page 3 (row "站街修正" of grid 1) recomputed so
// that the town panel of the worn outfit shows the figures the user typed from the game.
//
// Everything is decided before anything is written: either the whole row is written and the
// completion box follows, or nothing of the row changes and a box says why. The only other
// inputs it may touch are the three typed targets (emptied when not a whole number) and what
// input collection itself corrects.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/角色属性.h"
#include "settings/设置模型.h"
#include "settings/输入收集.h"

namespace ostwyn::设置 {

inline constexpr int 站街修正行 = 15;  // row of grid 1 (columns 0-5: 力量 智力 物攻 魔攻 独立 属强)

// The worn outfit taken from the page-1 marks: one item per slot and its set effects.
struct 穿戴结果 {
  std::optional<消息> 错误;                 // set when the marks are not one outfit
  std::array<std::int16_t, 部位数> 装备{};  // catalogue positions, slot order
  std::vector<std::int16_t> 套装;           // set-effect positions
  std::vector<std::string> 套装名称;        // their names with "[n]", as counted
};
// 修正套装计算 with the check of the slot lists before it. A set counted to a threshold whose
// effect the catalogue lacks gets its name but no position (there is nothing to apply).
穿戴结果 修正套装计算(const 设置模型& m, const 装备目录& cat);

// A typed whole number (blanks around and a sign allowed). False for anything else, also for a
// number too large to be held exactly.
bool 解析整数(std::string_view text, long long& out);

struct 修正结果 {
  bool 已写入 = false;     // the row was written; page 3 is shown, then the completion box
  std::vector<消息> 提示;  // every box in order (input collection's first)
  std::array<std::string, 6> 修正行;  // row "站街修正", columns 0-5, after the call
  std::optional<角色属性> B;          // the correction record, when one was prepared
};

// Input collection into a fresh record with flag x; empty: 输入属性(m, r, x). The window passes
// its own, which lets a job's window add its inputs after the shared ones.
using 收集函数 = std::function<std::vector<消息>(角色属性& r, int x)>;

// The whole button: worn outfit, correction record (input collection with flag 0, town effects,
// base stats, passives), targets, search, row. `初始属性` is the job's template record (its
// catalogue is the one the marks refer to).
修正结果 一键修正(设置模型& m, const 角色属性& 初始属性, const 收集函数& collect = {});

// The step after the record is prepared, on record B (dressed, town state). Changes B's stat and
// attack fields as the search goes; the row is written into `m` only on success.
修正结果 面板修正(设置模型& m, 角色属性& B);

// Texts of the completion box.
inline constexpr const char* 修正完毕标题 = "自动修正计算完毕";
inline constexpr const char* 修正完毕文本 =
    "仅对站街修正进行了修改，使面板与输入一致<br>请自行核对其它页面 非力智三攻属强 条目";

}  // namespace ostwyn::设置
