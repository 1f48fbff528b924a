#include "settings/计算设置模型.h"

#include "catalogue/装备.h"
#include "model/技能.h"
#include "model/职业.h"

namespace ostwyn::设置 {

void 初始共同字段(计算设置模型& m, const 职业定义& job, const 装备目录& cat) {
  m.装备选择状态.assign(cat.装备列表.size(), 0);
  m.等级调整.assign(job.技能列表.size(), 0);
  m.扩展.clear();
  m.扩展文本.clear();
  for (const auto& e : job.窗口输入列表) {
    m.扩展.push_back(e.初始);
    m.扩展文本.push_back(e.初始文本);
  }
}

std::vector<std::string> 线程数项(int 工作线程数) {
  std::vector<std::string> v;
  for (int n = 工作线程数; n >= 1; --n) v.push_back("进程:" + std::to_string(n));
  return v;
}

std::vector<std::string> 计算模式项() {
  return {"计算模式：极速模式", "计算模式：套装模式", "计算模式：单件模式"};
}

std::vector<std::string> 等级调整项(const 职业定义& job, int k) {
  if (k < 0 || k >= static_cast<int>(job.技能列表.size())) return {};
  const 技能定义& d = job.技能列表[k];
  const int low = !d.全等级调整 && (d.所在等级 == 50 || d.所在等级 == 85) ? 0 : -d.基础等级;
  std::vector<std::string> v;
  for (int i = low; i <= d.等级上限 - d.基础等级; ++i) v.push_back(std::to_string(i));
  return v;
}

std::vector<std::string> 时装项(int c) {
  if (c == 8) return {"高级套装[8]", "节日套装[8]", "稀有套装[8]", "神器套装[8]"};
  if (c >= 0 && c < 8) return {"高级", "节日", "稀有", "神器"};
  return {};
}

const std::array<const char*, 8>& 时装部位名称() {
  static const std::array<const char*, 8> v{"头部", "帽子", "脸部", "胸部",
                                            "上衣", "腰带", "下装", "鞋"};
  return v;
}

}  // namespace ostwyn::设置
