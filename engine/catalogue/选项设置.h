#pragma once
// Option settings (选项设置): potions, food, buffs and switches, one check box each. Ticked boxes
// apply their effect once per calculation, in list order.
#include <string>
#include <unordered_map>
#include <vector>

namespace ostwyn {

struct 角色属性;

struct 选项设置 {
  std::string 名称;
  void (*适用效果)(角色属性& r) = nullptr;
  bool 默认勾选 = false;  // ticked when the window opens
};

const std::vector<选项设置>& 选项设置列表();
const std::unordered_map<std::string, int>& 选项设置序号();
// The ticked options' effects in list order; 勾选[i] is box i (missing entries count unticked).
void 应用选项设置(角色属性& r, const std::vector<bool>& 勾选);

// --- support side. Any record with 称号触发, 百分比体精, 智力, 体力, 精神 and
// 技能等级加成(仅主动, min, max, lv) takes these.
struct 选项设置_buff {
  std::string 名称;
  enum class 种类 : unsigned char { 称号效果触发, 雷米迪亚蛋糕, 特权网吧BUFF } 效果;
  bool 默认勾选 = false;

  template <class R>
  void 适用效果(R& r) const {
    switch (效果) {
      case 种类::称号效果触发: r.称号触发 = true; break;
      case 种类::雷米迪亚蛋糕: r.百分比体精 += 0.2; break;
      case 种类::特权网吧BUFF:
        r.智力 += 100;
        r.体力 += 100;
        r.精神 += 100;
        r.技能等级加成(false, 1, 85, 1);
        break;
    }
  }
};

const std::vector<选项设置_buff>& 选项设置列表_buff();
const std::unordered_map<std::string, int>& 选项设置序号_buff();

}  // namespace ostwyn
