#include "catalogue/辟邪玉.h"
#include "settings/设置模型.h"

namespace ostwyn::设置 {

std::vector<std::string> 辟邪玉项() {
  std::vector<std::string> v;
  for (const auto& j : 辟邪玉列表()) v.push_back(j.名称);
  return v;
}

std::vector<std::string> 辟邪玉数值项(int jade) {
  const auto& all = 辟邪玉列表();
  if (jade < 0 || jade >= static_cast<int>(all.size())) return {};
  return 辟邪玉数值选项(all[jade]);
}

}  // namespace ostwyn::设置
