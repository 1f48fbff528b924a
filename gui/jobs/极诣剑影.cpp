#include "jobs/极诣剑影.h"

#include <algorithm>
#include <iterator>

namespace ostwyn::gui {

极诣剑影::极诣剑影() { 构造(); }

void 极诣剑影::窗口属性输入() { 绑定职业("极诣剑影"); }

void 极诣剑影::界面() {
  角色窗口::界面();
  无式极影剑形态选择 = new MyQComboBox(main_frame2);
  无式极影剑形态选择->addItem("无式极影剑(共鸣)");
  无式极影剑形态选择->addItem("无式极影剑(幻鬼)");
  无式极影剑形态选择->setGeometry(315, 300, 130, 20);
  无式极影剑形态选择->setCurrentIndex(0);
  登记扩展控件(无式极影剑形态选择);
}

std::vector<设置::消息> 极诣剑影::输入属性(角色属性& r, int x) {
  auto boxes = 角色窗口::输入属性(r, x);
  const auto& names = job->职业字段名;
  const auto it = std::find(names.begin(), names.end(), "无式极影剑形态");
  if (it != names.end())
    r.职业字段[std::distance(names.begin(), it)] = 无式极影剑形态选择->currentIndex();
  return boxes;
}

}  // namespace ostwyn::gui
