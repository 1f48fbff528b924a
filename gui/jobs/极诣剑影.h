#pragma once
// 极诣剑影's calculator window: the shared window plus the form choice of 无式·极影剑.
#include "角色窗口.h"

namespace ostwyn::gui {

class 极诣剑影 : public 角色窗口 {
 public:
  极诣剑影();
  void 窗口属性输入() override;
  void 界面() override;
  std::vector<设置::消息> 输入属性(角色属性& r, int x = 0) override;

  MyQComboBox* 无式极影剑形态选择 = nullptr;
};

}  // namespace ostwyn::gui
