#pragma once
// The calculator window of a job built from its declaration alone: the shared window, whose
// layout already adds the job's own inputs (职业定义::窗口输入列表). Jobs whose window has
// behaviour of its own derive from 角色窗口 in gui/jobs/ instead.
#include <string>

#include "角色窗口.h"

namespace ostwyn::gui {

class 职业窗口 : public 角色窗口 {
 public:
  explicit 职业窗口(std::string 职业名称);
  void 窗口属性输入() override;

 private:
  std::string 职业名称_;
};

}  // namespace ostwyn::gui
