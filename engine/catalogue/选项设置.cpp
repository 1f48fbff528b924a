#include "catalogue/选项设置.h"

#include "model/角色属性.h"

namespace ostwyn {
namespace {

template <class T>
std::unordered_map<std::string, int> 索引(const std::vector<T>& list) {
  std::unordered_map<std::string, int> m;
  for (int i = 0; i < static_cast<int>(list.size()); ++i) m[list[i].名称] = i;
  return m;
}

void 进图力智(角色属性& r, double n) {
  r.进图力量 += n;
  r.进图智力 += n;
}

}  // namespace

const std::vector<选项设置>& 选项设置列表() {
  static const std::vector<选项设置> list = {
      {"顶级力量灵药", [](角色属性& r) { r.进图力量 += 175; }, true},
      {"顶级智力灵药", [](角色属性& r) { r.进图智力 += 175; }, true},
      {"斗神之吼秘药", [](角色属性& r) { r.斗神之吼秘药 = true; }, true},
      {"赛丽亚的特调酷饮", [](角色属性& r) { r.进图属强 += 5; }, true},
      {"魔界战力释放秘药", [](角色属性& r) { 进图力智(r, 150); }, true},
      {"宠物次数适用(10%)", [](角色属性& r) { r.年宠技能 = true; }, true},
      {"称号效果触发", [](角色属性& r) { r.称号触发 = true; }, true},
      {"精神刺激灵药", [](角色属性& r) { r.技能冷却缩减(1, 100, 0.2); }},
      {"虚祖皇家能量秘药",
       [](角色属性& r) {
         进图力智(r, 100);
         r.进图属强 += 5;
       }},
      {"武者的精神秘药", [](角色属性& r) { r.加算冷却缩减 += 0.3; }},
      {"黄金羊毛", [](角色属性& r) { 进图力智(r, 60); }},
      {"白兔子(20%全程)", [](角色属性& r) { r.白兔子技能 = true; }},
      {"雷米迪亚蛋糕", [](角色属性& r) { r.百分比力智 += 0.2; }},
      {"特权网吧BUFF",
       [](角色属性& r) {
         r.力量 += 100;
         r.智力 += 100;
         r.技能等级加成(false, 1, 85, 1);
         r.加算冷却缩减 += 0.1;
       }},
      {"系统奶BUFF", [](角色属性& r) { r.系统奶 = true; }},
      {"奶系BUFF(5W/3K)",
       [](角色属性& r) {
         进图力智(r, 50000);
         r.进图物理攻击力 += 3000;
         r.进图魔法攻击力 += 3000;
         r.进图独立攻击力 += 3000;
       }},
  };
  return list;
}

const std::unordered_map<std::string, int>& 选项设置序号() {
  static const auto m = 索引(选项设置列表());
  return m;
}

void 应用选项设置(角色属性& r, const std::vector<bool>& 勾选) {
  const auto& list = 选项设置列表();
  for (std::size_t i = 0; i < list.size() && i < 勾选.size(); ++i)
    if (勾选[i]) list[i].适用效果(r);
}

const std::vector<选项设置_buff>& 选项设置列表_buff() {
  using K = 选项设置_buff::种类;
  static const std::vector<选项设置_buff> list = {
      {"称号效果触发", K::称号效果触发, true},
      {"雷米迪亚蛋糕", K::雷米迪亚蛋糕, false},
      {"特权网吧BUFF", K::特权网吧BUFF, false},
  };
  return list;
}

const std::unordered_map<std::string, int>& 选项设置序号_buff() {
  static const auto m = 索引(选项设置列表_buff());
  return m;
}

}  // namespace ostwyn
