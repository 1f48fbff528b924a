#pragma once
// The job's own window inputs (职业定义::窗口输入列表) as settings: their values in the model,
// the job.ini file that keeps them between sessions, the --input form of the command line and
// their application to a record during input collection.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/设置模型.h"

namespace ostwyn::设置 {

inline constexpr const char* 职业输入文件 = "job.ini";

// The value of input i as job.ini and --input write it: a list's item text, 0/1 for a check
// box, the typed text of a line edit.
std::string 职业输入值(const 计算设置模型& m, const 职业定义& job, std::size_t i);

// Sets the input named `名称` from `值` (a list item text, or its index when no item has that
// text; 0/1 for a check box; a finite decimal number for a line edit). Returns the error text,
// naming the input and the value, when the job has no such input or it does not offer the value.
std::optional<std::string> 设置职业输入(计算设置模型& m, const 职业定义& job, std::string_view 名称,
                                        std::string_view 值);
// "名称=值" as --input takes it.
std::optional<std::string> 设置职业输入(计算设置模型& m, const 职业定义& job, std::string_view 赋值);

// job.ini: one "名称=值" line per input. A missing file changes nothing; a line that does not
// parse, names no input or holds a value the input does not offer ends the file (the lines
// before it stay applied) and is returned as the reason.
std::optional<std::string> 载入职业输入(计算设置模型& m, const 职业定义& job, const std::string& text);
std::string 保存职业输入(const 计算设置模型& m, const 职业定义& job);

// Applies the inputs to `r` after the shared collection: each input's value goes to its job
// field and through its 应用. A line edit whose text is not a number is reported, emptied and
// counts as 0.
void 应用职业输入(计算设置模型& m, const 职业定义& job, 角色属性& r,
                  std::vector<std::pair<std::string, std::string>>& 消息);

}  // namespace ostwyn::设置
