#pragma once
// The support-side character record: the job's constants, the ranking options of the reference
// damage dealer, the support's own stats, the bonus fields that items and sets pass into the buff
// skills, the worn outfit and the skills' mutable states.
//
// A flat, trivially copyable value: an evaluation copies it once per outfit. Everything that never
// changes during an evaluation lives in the job definition and the catalogue.
#include <algorithm>
#include <array>
#include <cstring>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "buff/技能.h"
#include "buff/职业.h"

namespace ostwyn::buff {

inline constexpr int 部位数 = 12;
inline constexpr int 最大套装数 = 24;
inline constexpr int 神话数量 = 35;

inline constexpr int 防具智力 = 697, 防具体力 = 215, 防具精神 = 0;
inline constexpr int 神话上衣额外智力 = 1, 神话上衣额外体力 = 1, 神话上衣额外精神 = 0;
inline constexpr int 堆大小上限 = 100;

enum class 系数 : std::uint8_t { 无, 智力, 体力, 精神 };
const char* 系数名称(系数 t);
系数 解析系数(std::string_view text);  // "" or unknown: 无

enum class 排行 : std::uint8_t { 物理百分比, 魔法百分比, 物理固伤, 魔法固伤 };
extern const std::array<const char*, 4> 排行类型列表;
std::optional<排行> 解析排行(std::string_view text);

// The talisman texts 护石计算 knows, "无" first.
extern const std::array<const char*, 4> 护石选项;
int 护石序号(std::string_view text);  // -1 for an unknown text

struct 装备目录_buff;

// Per skill position the row of 结算统计 (eight zeros for a skill that does not take part).
// Only the first n rows are meaningful. A table starts cleared; the evaluation's own tables start
// uncleared (不清零) and clear just the rows of the job's skills.
struct 数据表 {
  struct 不清零 {};
  数据表() : 行{} {}
  explicit 数据表(不清零) {}
  std::array<数据行, 最大技能数> 行;
  int n = 0;
};

// The item switch chosen for the first awakening, kept as positions (texts on demand).
struct 切换 {
  enum class 种类 : std::uint8_t { 无, 部位, 套装 } kind = 种类::无;
  std::int8_t 部位 = -1;
  std::int16_t 旧 = -1, 新 = -1;  // item positions (部位) or set positions (套装)
};

struct 角色属性 {
  const 职业定义* job = nullptr;
  const 装备目录_buff* 装备库 = nullptr;

  系数 系数类型 = 系数::无;
  bool 精通智力 = false, 精通体力 = false, 精通精神 = false;
  int C力智 = 5000;
  int C三攻 = 2800;
  排行 排行类型 = 排行::物理百分比;
  bool 称号触发 = false;

  double 智力 = 0.0, 体力 = 0.0, 精神 = 0.0;
  double 进图智力 = 0.0, 进图体力 = 0.0, 进图精神 = 0.0;
  double 百分比体精 = 0.0;
  double 守护恩赐体精 = 0;
  int 守护恩赐Lv = 0;
  int 守护徽章Lv = 0;
  double 守护徽章per = 0;
  int 圣光十字Lv = 0;
  double 转职被动智力 = 0;
  int 转职被动Lv = 0;
  double BUFF额外增幅率 = 0;
  int BUFFLv = 0;
  double BUFF力量per = 1, BUFF智力per = 1, BUFF物攻per = 1, BUFF魔攻per = 1, BUFF独立per = 1;
  double BUFF力量 = 0, BUFF智力 = 0, BUFF物攻 = 0, BUFF魔攻 = 0, BUFF独立 = 0;
  int 一觉Lv = 0;
  double 一觉力智 = 0, 一觉力智per = 1;
  int 一觉被动Lv = 0;
  double 一觉被动力智 = 0;
  double 信念光环体精 = 0;
  double BUFF适用面板 = 0;
  int 一觉序号 = 0;
  // The awakening selector: 1 binds the third awakening to the first awakening, 2 to the second.
  std::uint8_t 觉醒选择状态 = 2;
  bool 双装备模式 = false;
  切换 切换详情;

  // Outfit: catalogue positions (-1 empty) and set-bonus positions in 套装栏 order.
  std::array<std::int16_t, 部位数> 装备栏{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  std::array<std::int16_t, 最大套装数> 套装栏{};
  std::uint8_t 套装数 = 0;
  std::int16_t 武器类型 = -1;
  std::array<std::uint8_t, 部位数> 是否增幅{};
  std::array<std::uint8_t, 部位数> 强化等级{};
  std::array<std::uint8_t, 部位数> 改造等级{};
  int 武器锻造等级 = 0;
  std::int8_t 护石第一栏 = 0, 护石第二栏 = 0;  // index into 护石选项

  std::array<std::array<std::uint8_t, 4>, 神话数量> 神话选择{};

  std::uint8_t 技能数 = 0;
  std::array<技能状态, 最大技能数> 技能栏{};  // last: a copy takes only the states in use

  角色属性() = default;
  角色属性(const 角色属性& o) { *this = o; }
  // Every field is trivially copyable; one flat copy up to 技能栏, then the 技能数 states in use.
  角色属性& operator=(const 角色属性& o) {
    if (this == &o) return *this;
    const auto head = reinterpret_cast<const char*>(&o.技能栏) - reinterpret_cast<const char*>(&o);
    std::memcpy(static_cast<void*>(this), static_cast<const void*>(&o),
                static_cast<std::size_t>(head));
    std::copy_n(o.技能栏.begin(), o.技能数, 技能栏.begin());
    return *this;
  }

  const 技能定义& 定义(int p) const { return job->技能列表[p]; }

  // --- operations ---
  void 穿戴装备(const std::array<std::int16_t, 部位数>& 装备, const std::int16_t* 套装,
                int 套装个数);
  void 装备基础();
  int 获取增幅(int 部位) const { return 是否增幅[部位]; }
  int 获取强化(int 部位) const { return 强化等级[部位]; }
  int 获取改造(int 部位) const { return 改造等级[部位]; }
  bool 装备检查(int 装备) const;
  // lv is truncated; every learned skill learned at min..max (active ones only if 仅主动).
  void 技能等级加成(bool 仅主动, int min, int max, double lv);
  void 单技能等级加成(int 技能位置, int lv);
  void 装备属性计算();
  // Town display: 城镇属性 and BUFF属性 of items and sets, then 装备基础.
  void 站街装备计算();
  void 专属词条计算() {
    if (job->操作.专属词条计算) job->操作.专属词条计算(*this);
  }
  // `行`, when given, receives the rows step 2 computed (the passives' rows do not depend on
  // 适用数值, so 数据计算 reuses them).
  void 适用数值计算(数据表* 行 = nullptr);
  数据表 数据计算();
  double 提升率计算(const 数据表& t) const;
  double BUFF计算();  // x = 0: the ranking percentage
  数据表 BUFF明细();  // x = 1: the table
  void 站街计算();
  void 护石计算(int 护石);  // index into 护石选项
  double 系数数值站街() const;
  double 系数数值进图() const;
  // The first skill with the hook: its name and values; nullopt when no skill has one.
  std::optional<std::pair<std::string, std::vector<int>>> BUFF面板() const;
  std::optional<std::pair<std::string, std::vector<int>>> 一觉面板() const;
  std::string 切换文本() const;  // "无" or the description
};
// The copy operations are a flat copy of the used part; the fields themselves stay trivial.
static_assert(std::is_trivially_destructible_v<角色属性>);

// The alternatives of 装备替换: the unchanged copy first.
struct 替换结果 {
  std::array<角色属性, 5> 列表;
  int n = 0;
};
替换结果 装备替换(const 角色属性& 属性);

}  // namespace ostwyn::buff
