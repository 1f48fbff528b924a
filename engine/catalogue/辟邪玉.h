#pragma once
// Jades (辟邪玉): up to four chosen per calculation, each with its own value.
//
// The records are immutable. The value a slot holds travels with the calculation as an
// `应用的辟邪玉` list (jade position and value per entry, slot order), which each evaluated
// outfit applies after its equipment effects. So workers share only the catalogue.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ostwyn {

struct 角色属性;

// The dungeon effect of a jade with value v (percent for the boosting jades, a level count for
// the level jades).
using 辟邪玉效果 = void (*)(角色属性& r, double v);

struct 辟邪玉 {
  std::string 名称;
  double 最小值 = -5, 最大值 = 5, 间隔 = 0.1;
  辟邪玉效果 进图属性 = nullptr;  // nullptr: does nothing
};

// Damage-side list in its persistent order, and its name index.
const std::vector<辟邪玉>& 辟邪玉列表();
const std::unordered_map<std::string, int>& 辟邪玉序号();
// Position of the skill-damage jade, which acts during input collection instead.
inline constexpr int 技能伤害辟邪玉 = 3;

// One applied jade: its position in 辟邪玉列表 (or 辟邪玉列表_buff) and the value of its slot.
struct 应用的辟邪玉项 {
  std::int16_t 序号 = 0;
  double 当前值 = 0.0;
};

// The jades one calculation applies, in slot order; at most four, a plain value so that a task
// carries it by copy.
struct 应用的辟邪玉 {
  std::array<应用的辟邪玉项, 4> 项{};
  std::uint8_t 个数 = 0;

  void 添加(int 序号, double 当前值) {
    if (个数 < 项.size()) 项[个数++] = {static_cast<std::int16_t>(序号), 当前值};
  }
  const 应用的辟邪玉项* begin() const { return 项.data(); }
  const 应用的辟邪玉项* end() const { return 项.data() + 个数; }
  bool operator==(const 应用的辟邪玉& o) const {
    if (个数 != o.个数) return false;
    for (int i = 0; i < 个数; ++i)
      if (项[i].序号 != o.项[i].序号 || 项[i].当前值 != o.项[i].当前值) return false;
    return true;
  }
};

// One jade row of the window: the chosen jade's position and the value read from its text.
struct 辟邪玉选择 {
  int 序号 = 0;
  double 当前值 = 0.0;
};

// The rows' jades for the search: every row whose value is not 0, in row order (the same jade in
// two rows is applied twice, each with its own value). Rows naming no known jade are left out.
// 辅助: positions refer to 辟邪玉列表_buff.
应用的辟邪玉 收集辟邪玉(const std::array<辟邪玉选择, 4>& rows, bool 辅助 = false);
// The dungeon effects of the listed damage-side jades on a dressed record, in list order.
void 应用辟邪玉(角色属性& r, const 应用的辟邪玉& list);
// What the skill-damage jade rows add to 技能攻击力倍率 during input collection: the sum of
// v / 100 over the rows that hold it.
double 技能伤害辟邪玉加成(const std::array<辟邪玉选择, 4>& rows);

// Value texts offered for a jade, from 最大值 down to 最小值, counted on tenths so that no step
// is lost: the whole number when the step is 1 (support side: every step of 1 or more), else
// one decimal and "%" ("5.0%", "4.9%" ... "-5.0%"; "0.0%" for 无).
std::vector<std::string> 辟邪玉数值选项(const 辟邪玉& j, bool 辅助 = false);
// The value a text stands for ("4.9%" -> 4.9, "-3" -> -3); 0 for a text that is no number.
double 辟邪玉数值(std::string_view text);

// The boost of a field F by v percent: at or above 2 the gain is v/50 (what it is at exactly
// 2), below it F × (1 + v/100).
inline double 辟邪玉增幅(double F, double v) { return F >= 2 ? F + v / 50 : F * (1 + v / 100); }

// --- support side ---
// Its record is the buff model's; the effects are data here and applied by a template, so any
// record with the buff fields (BUFF物攻 ..., 一觉力智per) and 技能等级加成(仅主动, min, max, lv)
// takes them.
struct 辟邪玉_buff {
  std::string 名称;
  double 最小值 = -5, 最大值 = 5, 间隔 = 0.1;
  enum class 种类 : std::uint8_t {
    无, 三攻增加, 三攻增加量, 力智增加, 力智增加量, 一觉力智, 一觉力智增加量, 等级
  } 效果 = 种类::无;
  int 最低等级 = 0, 最高等级 = 0;  // level jades: the learned-level range
};
const std::vector<辟邪玉_buff>& 辟邪玉列表_buff();
const std::unordered_map<std::string, int>& 辟邪玉序号_buff();
// The support window's value texts (whole numbers for every step of 1 or more).
std::vector<std::string> 辟邪玉数值选项(const 辟邪玉_buff& j);

template <class R>
void 应用辟邪玉_buff(R& r, const 辟邪玉_buff& j, double v) {
  using K = 辟邪玉_buff::种类;
  switch (j.效果) {
    case K::无: break;
    case K::三攻增加: r.BUFF物攻 += v; r.BUFF魔攻 += v; r.BUFF独立 += v; break;
    case K::三攻增加量:
      r.BUFF物攻per *= 1 + v / 100; r.BUFF魔攻per *= 1 + v / 100; r.BUFF独立per *= 1 + v / 100;
      break;
    case K::力智增加: r.BUFF力量 += v; r.BUFF智力 += v; break;
    case K::力智增加量: r.BUFF力量per *= 1 + v / 100; r.BUFF智力per *= 1 + v / 100; break;
    case K::一觉力智: r.一觉力智 += v; break;
    case K::一觉力智增加量: r.一觉力智per *= 1 + v / 100; break;
    case K::等级: r.技能等级加成(false, j.最低等级, j.最高等级, v); break;
  }
}
// The listed support-side jades on a dressed support record, in list order.
template <class R>
void 应用辟邪玉_buff(R& r, const 应用的辟邪玉& list) {
  const auto& all = 辟邪玉列表_buff();
  for (const auto& e : list) 应用辟邪玉_buff(r, all[e.序号], e.当前值);
}

}  // namespace ostwyn
