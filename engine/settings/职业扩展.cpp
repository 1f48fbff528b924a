// Inputs that single jobs add to their window. Kept beside the settings model because the
// window and the command-line tool both need them as plain values before any widget exists.
#include <string>
#include <unordered_map>

#include "model/职业.h"
#include "settings/设置模型.h"

namespace ostwyn::设置 {

const std::vector<扩展输入定义>& 扩展输入(const 职业定义& job) {
  static const std::unordered_map<std::string, std::vector<扩展输入定义>> table = [] {
    std::unordered_map<std::string, std::vector<扩展输入定义>> t;
    扩展输入定义 形态;
    形态.名称 = "无式极影剑形态选择";
    形态.kind = 扩展输入定义::种类::选择;
    形态.选项 = {"无式极影剑(共鸣)", "无式极影剑(幻鬼)"};
    形态.初始 = 0;
    形态.字段 = "无式极影剑形态";
    t["极诣剑影"] = {形态};
    return t;
  }();
  static const std::vector<扩展输入定义> none;
  auto it = table.find(job.职业名称);
  return it == table.end() ? none : it->second;
}

}  // namespace ostwyn::设置
