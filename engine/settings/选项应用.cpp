#include "settings/选项应用.h"

#include "catalogue/宠物.h"
#include "catalogue/称号.h"
#include "catalogue/选项设置.h"
#include "model/角色属性.h"
#include "settings/设置模型.h"

namespace ostwyn::设置 {

std::vector<std::string> 称号项() {
  std::vector<std::string> v;
  for (const auto& e : 称号列表()) v.push_back(e.名称);
  return v;
}
std::vector<std::string> 宠物项() {
  std::vector<std::string> v;
  for (const auto& e : 宠物列表()) v.push_back(e.名称);
  return v;
}
std::vector<std::string> 复选框项() {
  std::vector<std::string> v;
  for (const auto& e : 选项设置列表()) v.push_back(e.名称);
  return v;
}

namespace 内部 {
void 应用选项(const std::vector<std::uint8_t>& boxes, 角色属性& r) {
  const auto& all = 选项设置列表();
  for (std::size_t c = 0; c < boxes.size() && c < all.size(); ++c)
    if (boxes[c] && all[c].适用效果) all[c].适用效果(r);
}
void 应用称号(int index, 角色属性& r) { ostwyn::应用称号(r, index); }
void 应用宠物(int index, 角色属性& r) {
  const auto& all = 宠物列表();
  if (index >= 0 && index < static_cast<int>(all.size())) all[index].城镇属性(r);
}
}  // namespace 内部

}  // namespace ostwyn::设置
