#include "catalogue/宠物.h"

#include <stdexcept>
#include <utility>

#include "model/角色属性.h"

namespace ostwyn {
namespace {

template <class T>
std::unordered_map<std::string, int> 索引(const std::vector<T>& list) {
  std::unordered_map<std::string, int> m;
  for (int i = 0; i < static_cast<int>(list.size()); ++i) m[list[i].名称] = i;
  return m;
}

std::vector<宠物> 建立();

}  // namespace

const std::vector<宠物>& 宠物列表() {
  static const std::vector<宠物> list = 建立();
  return list;
}

namespace {

// Each record's hook applies that record's row.
template <std::size_t I>
void 城镇(角色属性& r) {
  const 宠物& p = 宠物列表()[I];
  加上(r, p.增益);
  if (p.等级加成 && r.特色选项 != 1) r.技能等级加成(false, 1, 50, 1);
}

template <std::size_t... I>
void 挂钩(std::vector<宠物>& v, std::index_sequence<I...>) {
  ((v[I].城镇属性 = &城镇<I>), ...);
}

std::vector<宠物> 建立() {
  std::vector<宠物> list = {
      {"(20)至尊·暴风圣女",
       {.力量 = 150, .智力 = 150, .属强 = 24, .附加伤害 = 0.15, .加算冷却缩减 = 0.05,
        .最终伤害 = 0.05, .百分比力智 = 0.12},
       true},
      {"(19)至尊·神迹·莱恩",
       {.力量 = 120, .智力 = 120, .属强 = 24, .附加伤害 = 0.15, .加算冷却缩减 = 0.05,
        .最终伤害 = 0.05, .百分比力智 = 0.08},
       true},
      {"(20)普通·神官",
       {.力量 = 140, .智力 = 140, .属强 = 24, .附加伤害 = 0.12, .加算冷却缩减 = 0.05,
        .百分比力智 = 0.1},
       true},
      {"(19)至尊·莱恩",
       {.力量 = 120, .智力 = 120, .属强 = 24, .附加伤害 = 0.15, .加算冷却缩减 = 0.05,
        .最终伤害 = 0.05},
       true},
      {"(19)普通·莱恩",
       {.力量 = 120, .智力 = 120, .属强 = 24, .附加伤害 = 0.12, .加算冷却缩减 = 0.05}, true},
      {"(18)至尊·蒂娅",
       {.力量 = 110, .智力 = 110, .属强 = 22, .附加伤害 = 0.12, .加算冷却缩减 = 0.05}, true},
      {"(18)普通·蒂娅",
       {.力量 = 100, .智力 = 100, .属强 = 20, .附加伤害 = 0.1, .加算冷却缩减 = 0.05}, true},
      {"(17)克里斯",
       {.物理攻击力 = 35, .魔法攻击力 = 35, .独立攻击力 = 55, .属强 = 15, .附加伤害 = 0.08,
        .加算冷却缩减 = 0.05},
       true},
      {"(16)关羽", {.力量 = 50, .智力 = 50, .属强 = 15, .附加伤害 = 0.05, .加算冷却缩减 = 0.05},
       true},
      {"(15)墨仙雪莲",
       {.力量 = 45, .智力 = 45, .物理攻击力 = 25, .魔法攻击力 = 25, .独立攻击力 = 45,
        .附加伤害 = 0.08},
       true},
      {"无", {}, false},
  };
  constexpr std::size_t N = 11;
  if (list.size() != N) throw std::logic_error("宠物列表长度与挂钩数不符");
  挂钩(list, std::make_index_sequence<N>{});
  return list;
}

}  // namespace

const std::unordered_map<std::string, int>& 宠物序号() {
  static const auto m = 索引(宠物列表());
  return m;
}

const std::vector<宠物_buff>& 宠物列表_buff() {
  static const std::vector<宠物_buff> list = {
      {"(20)至尊·暴风圣女", 150},
      {"(19)至尊·神迹·莱恩", 120},
      {"(20)普通·神官", 140},
      {"(19)普通·莱恩", 120},
  };
  return list;
}

const std::unordered_map<std::string, int>& 宠物序号_buff() {
  static const auto m = 索引(宠物列表_buff());
  return m;
}

}  // namespace ostwyn
