#include "职业窗口.h"

#include <utility>

namespace ostwyn::gui {

职业窗口::职业窗口(std::string 职业名称) : 职业名称_(std::move(职业名称)) { 构造(); }

void 职业窗口::窗口属性输入() { 绑定职业(职业名称_.c_str()); }

}  // namespace ostwyn::gui
