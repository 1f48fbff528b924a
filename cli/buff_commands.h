#pragma once
// The support side of catalogue, skills, calc and detail: the shared commands hand a support job
// (or --buff) to these, which read the support job, catalogue and settings.
#include <string>

#include "options.h"

namespace ostwyn::cli {

int 辅助目录(bool json);
// For a support job name: the command's output and exit status.
int 辅助技能(const std::string& name, bool json);
int 辅助计算(const 选项& o);
int 辅助详情(const 选项& o);

}  // namespace ostwyn::cli
