#include "ranking_output.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "catalogue/装备.h"
#include "common/format_time.h"
#include "common/rounding.h"
#include "search/结果行.h"

namespace ostwyn::cli {

int 输出排行(const 计算结果& res, const 装备目录& cat, bool json, bool 百分比) {
  for (const auto& e : res.错误) std::cerr << "错误: " << e << "\n";
  if (res.failed_tasks > 0) std::cerr << "警告: " << res.failed_tasks << " 个任务失败\n";
  if (json) {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& row : res.排行数据) {
      const 行文本 t = 显示(row, cat);
      rows.push_back({{"value", t.值}, {"装备", t.装备}, {"套装", t.套装}, {"百变怪", t.百变怪}});
    }
    nlohmann::json out = {{"rows", rows},
                          {"candidates", res.candidates},
                          {"evaluated", res.evaluated},
                          {"seconds", res.seconds},
                          {"partial", res.partial},
                          {"failed_tasks", res.failed_tasks}};
    std::cout << out.dump(2) << "\n";
  } else {
    if (res.排行数据.empty()) std::cout << "无有效组合\n";
    int rank = 1;
    for (const auto& row : res.排行数据) {
      const 行文本 t = 显示(row, cat);
      std::cout << rank++ << ". ";
      if (百分比)
        std::cout << round_decimals(t.值, 1) << "%  ";
      else
        std::cout << static_cast<long long>(t.值) << "  ";
      for (std::size_t k = 0; k < t.装备.size(); ++k) std::cout << (k ? "," : "") << t.装备[k];
      std::cout << "  [";
      for (std::size_t k = 0; k < t.套装.size(); ++k) std::cout << (k ? "," : "") << t.套装[k];
      std::cout << "]  百变怪:" << t.百变怪 << "\n";
    }
    std::cout << "候选 " << res.candidates << "  评估 " << res.evaluated << "  用时 "
              << format_time(res.seconds) << (res.partial ? "  (已中断)" : "") << "\n";
  }
  if (res.partial) return 130;
  if (res.failed_tasks > 0 || !res.错误.empty()) return 3;
  return 0;
}

}  // namespace ostwyn::cli
