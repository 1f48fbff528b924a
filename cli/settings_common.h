#pragma once
// What calc and detail share: finding the job, choosing and reading its settings folder, and
// input collection with the messages printed on standard error.
#include <filesystem>
#include <optional>
#include <string>

#include "model/职业.h"
#include "model/角色属性.h"
#include "settings/设置模型.h"

namespace ostwyn::cli {

struct 职业设置 {
  const 职业定义* job = nullptr;
  设置::设置模型 m;
  std::filesystem::path folder;  // the folder read
};

// Reads the job's settings from `dir`, or from ResourceFiles/<job>/set falling back to reset as
// the window does. Nothing is written. On bad input prints one line and returns false.
bool 载入职业设置(const std::string& name, const std::optional<std::string>& dir, 职业设置& out);

// A fresh record of the job filled from the model; the messages go to standard error.
角色属性 收集输入(职业设置& s);

}  // namespace ostwyn::cli
