#include "默认_buff.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace ostwyn::设置 {

namespace {
int 位置(const std::vector<std::string>& items, const std::string& text) {
  auto it = std::find(items.begin(), items.end(), text);
  if (it == items.end()) throw std::runtime_error("默认值不在选项中: " + text);
  return static_cast<int>(it - items.begin());
}
}  // namespace

// A support job's defaults: every skill at its base level and taking part, amplified gear at
// +10, the usual support base details, the job's talismans and the main-buff jades, every epic
// piece of the grouped sets and every weapon of the job marked.
设置模型_buff 默认模型_buff(const buff::职业定义& job, const buff::装备目录_buff& cat) {
  设置模型_buff m = 初始模型_buff(job, cat);
  const auto& def = job.默认;
  for (int k = 0; k < static_cast<int>(job.技能列表.size()); ++k) {
    m.等级调整[k] = 位置(等级调整项_buff(job, k), "0");
    const bool off =
        std::find(def.不参与.begin(), def.不参与.end(), job.技能列表[k].名称) != def.不参与.end();
    m.次数输入[k] = off ? 0 : 1;
  }
  m.护石第一栏 = 位置(护石项_buff(), def.护石1);
  m.护石第二栏 = 位置(护石项_buff(), def.护石2);
  const std::vector<std::string> jade_rows =
      def.辟邪玉.empty() ? std::vector<std::string>{"BUFF力智增加量增加", "BUFF三攻增加量增加",
                                                    "一觉力智增加量增加", "BUFF力智增加"}
                         : def.辟邪玉;
  for (int i = 0; i < 辟邪玉行数 && i < static_cast<int>(jade_rows.size()); ++i) {
    m.辟邪玉选择[i] = 位置(辟邪玉项_buff(), jade_rows[i]);
    m.辟邪玉数值[i] = 0;
  }
  for (int s = 0; s < 12; ++s) {
    m.装备打造选项[s] = 1;
    m.装备打造选项[12 + s] = 10;
    m.装备打造选项[24 + s] = 5;
  }
  m.装备打造选项[36] = 8;
  auto set = [&](int column, int row, const char* v) { m.属性设置输入[column][row] = v; };
  const int 主 = job.系数类型选择.front() == "智力" ? 0 : 1;
  set(主, 0, "100");                                                 // 工会属性
  set(主, 3, "40");                                                  // 婚房
  set(主, 4, "140");                                                 // 冒险团
  set(主, 6, "45");                                                  // 收集箱
  set(主, 7, "85");                                                  // 勋章
  set(3 + 主, 0, "60"), set(3 + 主, 1, "60");                        // 上衣 下装
  set(3 + 主, 2, "55"), set(3 + 主, 4, "55");                        // 头肩 鞋
  set(3 + 主, 5, "50"), set(3 + 主, 6, "50"), set(3 + 主, 7, "50");  // 手镯 项链 戒指
  set(3 + 主, 8, "35"), set(3 + 主, 9, "35");                        // 左槽 右槽
  set(3 + 主, 11, "60");                                             // 武器
  set(3 + 主, 13, "30");                                             // 穿戴称号
  set(6 + 主, 14, "25");                                             // 光环 徽章
  set(6 + 主, 15, "15");                                             // 武器装扮 徽章
  m.技能设置输入[2] = 位置(技能设置项_buff(job, 2), "Lv1-50(主动)Lv+1");
  m.技能设置输入[12] = 位置(技能设置项_buff(job, 12), "BUFFLv+2");
  m.技能设置输入[13] = 位置(技能设置项_buff(job, 13), "一觉Lv+1");
  m.技能设置输入[14] = 位置(技能设置项_buff(job, 14), "Lv1-50(所有)Lv+1");
  m.时装选项.fill(3);
  for (int i = 0; i < static_cast<int>(cat.装备列表.size()); ++i) {
    const auto& e = cat[i];
    if (!可选择_buff(job, cat, i)) continue;
    if (e.部位 == 11 || (e.套装号 >= 0 && e.品质 == Quality::史诗)) m.装备选择状态[i] = 1;
  }
  return m;
}

}  // namespace ostwyn::设置
