#pragma once
// The damage window's settings files: one small line-oriented text file per group of controls,
// in a folder per job (ResourceFiles/<职业名称>/set, shipped defaults in .../reset). Each file is
// a list of field descriptors (设置字段.h); this window's table is 伤害文件表 there.
//
// Every file is its own failure scope: a missing file, a missing line, a value that is not an
// integer or an index outside its control's range ends the reading of that file there; what was
// applied stays, the rest keeps its state, and the next file is read. Such a failure is not shown
// to the user; it is logged as one WARNING line with the reason. Every file is written through a
// temporary file and a rename, so a crash mid-save leaves the previous file whole.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "settings/设置模型.h"

namespace ostwyn::设置 {

// The files in save and load order.
const std::array<const char*, 10>& 文件列表();

struct 文件失败 {
  std::string 文件;  // file name, e.g. "equ1.ini"
  std::string 原因;  // e.g. "第3行不是整数"
};

struct 载入报告 {
  std::vector<文件失败> 失败;
  // Boxes the load causes: the level-adjust warning ("警告") once per skill whose loaded level
  // adjustment is above 1, as the window shows when it applies such a value.
  std::vector<std::pair<std::string, std::string>> 消息;
};

// Loads every file of `folder` into the model. The model must have been made for this job and
// catalogue (初始模型); controls the files do not reach keep their values.
载入报告 载入配置(设置模型& m, const 职业定义& job, const 装备目录& cat,
                  const std::filesystem::path& folder);

// Writes every file into `folder` (which must exist). Returns the files that could not be
// written (each also logged at WARNING); the others are written regardless.
std::vector<文件失败> 保存配置(const 设置模型& m, const 职业定义& job, const 装备目录& cat,
                               const std::filesystem::path& folder);

// ResourceFiles/<职业名称> under `resource_root` (the folder that holds ResourceFiles).
std::filesystem::path 职业目录(const std::filesystem::path& resource_root,
                               const std::string& 职业名称);

// Which folder a window opening reads: "set" when set/attr.ini exists, otherwise "reset".
std::filesystem::path 载入来源(const std::filesystem::path& job_dir);

// What the window does when it opens: create set (with parents), then load from set or reset.
// Throws std::filesystem::filesystem_error when set cannot be created.
载入报告 打开时载入(设置模型& m, const 职业定义& job, const 装备目录& cat,
                    const std::filesystem::path& job_dir);

// Writes `content` to `path` through a temporary file in the same folder and a rename.
// Throws std::runtime_error naming the reason on failure; the previous file is then untouched.
void 安全写入(const std::filesystem::path& path, const std::string& content);

// The text a value of attr.ini is stored as: commas (the field separator) and line breaks are
// dropped, since either would shift every later value on load.
std::string attr字段(const std::string& text);

namespace 测试 {
// Called after the temporary file is complete and before the rename; returning false aborts the
// write as a crash there would. Empty in normal runs.
void 设置写入前钩子(std::function<bool(const std::filesystem::path& final_path)> hook);
}  // namespace 测试

}  // namespace ostwyn::设置
