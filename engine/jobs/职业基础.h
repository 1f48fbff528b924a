#pragma once
// A job module is one file engine/jobs/职业/<职业名称>.cpp that defines its builder with
//
//   职业模块(极诣剑影) { 职业定义 job; ...; job.完成(...); return job; }
//
// The build lists every file of that folder, so adding a job is adding its file; the builder's
// name is derived from the file name, which is the job identifier.
#define 职业模块(名)              \
  namespace ostwyn::jobs {        \
  ::ostwyn::职业定义 建立_##名(); \
  }                               \
  auto ::ostwyn::jobs::建立_##名()->::ostwyn::职业定义

// Building blocks of the job files, so that a job reads like its skill table: a chaining skill
// builder, linear passives, cooldown passives, the third-awakening passive and job-level active
// bases whose effective cooldown carries a weapon factor.
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/rounding.h"
#include "model/技能.h"
#include "model/职业.h"
#include "model/装备函数.h"

namespace ostwyn::jobs {

// Chaining builder over a skill definition. Converts to 技能定义 where a list expects one.
class 技能构造 {
 public:
  explicit 技能构造(技能定义 base) : d_(std::move(base)) {}
  技能构造(技能定义 base, std::string_view 名称, int 所在等级, int 等级上限, int 基础等级)
      : d_(std::move(base)) {
    d_.名称 = std::string(名称);
    d_.所在等级 = 所在等级;
    d_.等级上限 = 等级上限;
    d_.基础等级 = 基础等级;
  }

  // The base level a level-105 character has: min(int((105 − 所在等级) / 间隔 + 1), 精通), the
  // mastery defaulting to the level cap. Replaces the 基础等级 given to the constructor.
  技能构造& 间隔(int 学习间隔, int 等级精通 = -1) {
    d_.学习间隔 = 学习间隔;
    d_.等级精通 = 等级精通 >= 0 ? 等级精通 : d_.等级上限;
    d_.基础等级 = 基础等级之(d_.所在等级, 学习间隔, d_.等级精通);
    return *this;
  }
  // Damage component k (1-3): 基础 + 成长 × 等级, counted 攻击次数 times.
  技能构造& 段(int k, double 基础, double 成长, double 攻击次数 = 1.0);
  // A level-table skill: its percentage is Σ 表k[等级] × 攻击次数k × (1 + TP成长 × TP) × 倍率,
  // not truncated, with one table (数据, hits in 攻击次数) or two (数据1/数据2, hits in
  // 攻击次数/攻击次数2). Each table holds 等级上限 + 1 entries, entry 0 being 0.
  技能构造& 数据(std::vector<double> 表, double 攻击次数 = 1.0);
  技能构造& 数据(std::vector<double> 表1, double 攻击次数1, std::vector<double> 表2,
                 double 攻击次数2);
  技能构造& 冷却(double CD) {
    d_.初值.CD = CD;
    return *this;
  }
  技能构造& TP(double 成长, int 上限) {
    d_.TP成长 = 成长;
    d_.TP上限 = 上限;
    return *this;
  }
  技能构造& 护石(护石钩子 h) {
    d_.是否有护石 = true;
    d_.装备护石 = h;
    return *this;
  }
  技能构造& 演出(double t) {
    d_.初值.演出时间 = t;
    return *this;
  }
  技能构造& 基础释放(int n) {
    d_.初值.基础释放次数 = static_cast<std::int16_t>(n);
    return *this;
  }
  技能构造& 被动倍率(double x) {
    d_.初值.被动倍率 = x;
    return *this;
  }
  技能构造& 备注(std::string_view t) {
    d_.备注 = std::string(t);
    return *this;
  }
  // Target list k (1-3) of 加成倍率 k with its hook.
  技能构造& 加成(int k, 目标列表 targets, 倍率钩子 h) {
    d_.关联技能[k - 1] = std::move(targets);
    d_.加成倍率[k - 1] = h;
    return *this;
  }
  技能构造& 冷却加成(int k, 目标列表 targets, 倍率钩子 h) {
    d_.冷却关联技能[k - 1] = std::move(targets);
    d_.CD缩减倍率[k - 1] = h;
    return *this;
  }
  技能构造& 物攻显示(倍率钩子 h) {
    d_.物理攻击力倍率 = h;
    return *this;
  }
  技能构造& 魔攻显示(倍率钩子 h) {
    d_.魔法攻击力倍率 = h;
    return *this;
  }
  技能构造& 独立显示(倍率钩子 h) {
    d_.独立攻击力倍率 = h;
    return *this;
  }
  技能构造& 参数(int i, double v) {
    d_.参数[i] = v;
    return *this;
  }
  技能构造& 无伤害() {
    d_.是否有伤害 = false;
    return *this;
  }

  技能定义& 定义() { return d_; }
  operator 技能定义() const { return d_; }

 private:
  技能定义 d_;
};

// The skill list of numbered skill types: numbers 0, 1, 2, ... in order. A gap or a repeated
// number is a definition error: a slip there would silently drop every later skill.
std::vector<技能定义> 按编号收集(std::vector<std::pair<int, 技能定义>> numbered);

// --- passives ---
// A passive whose 加成倍率 is 1.0 at level 0 and otherwise a + b × 等级 rounded to 5 decimals,
// on every damage skill (["所有"]). 参数[0] = a, 参数[1] = b.
技能构造 线性被动(std::string_view 名称, int 所在等级, int 等级上限, int 基础等级, double a,
                  double b);
// The hook itself, for skills that use it on other lists or as a display multiplier.
double 线性倍率(const 角色属性& r, const 技能定义& d, const 技能状态& s, int 武器类型);
// Two slopes: a + b × 等级 up to level 参数[3], a2 + b2 × 等级 above (参数[4], 参数[5]), rounded
// to 5 decimals, 1.0 at level 0.
技能构造 折线被动(std::string_view 名称, int 所在等级, int 等级上限, int 基础等级, double a,
                  double b, int 转折等级, double a2, double b2);
double 折线倍率(const 角色属性& r, const 技能定义& d, const 技能状态& s, int 武器类型);
// 1 − c × 等级 rounded to 3 decimals, 1.0 at level 0 (参数[2] = c); a CD缩减倍率 hook.
double 线性冷却(const 角色属性& r, const 技能定义& d, const 技能状态& s, int 武器类型);
// The level-100 passive "觉醒之抉择": no target until input collection links it to the chosen
// awakening; 1.0 at level 0, otherwise 1.1 + 0.05 × 等级 rounded to 5 decimals.
技能构造 觉醒之抉择(int 等级上限, int 基础等级);
// A factor that is 0.0 whatever the level: the 加成倍率 of a damaging level-100 skill (the job
// flags 三觉有伤害 and the awakening link then stays neutral).
double 零倍率(const 角色属性& r, const 技能定义& d, const 技能状态& s, int 武器类型);

// --- job-level percentage replacements ---
// The percentage of a level-table skill (技能构造::数据).
double 表格百分比(const 角色属性& r, const 技能定义& d, const 技能状态& s, int 武器类型);
// 100 times the shared two-decimal percentage (两位小数百分比, model/技能.h): 芙蕾雅.
double 百倍两位小数百分比(const 角色属性& r, const 技能定义& d, const 技能状态& s, int 武器类型);

// --- job-level active bases with a weapon cooldown factor ---
struct 武器因子 {
  std::string_view 武器;  // a weapon type, or "所有" for every weapon
  double f;
};
// Factor per weapon index, NaN where the table has no entry.
std::array<double, 37> 武器因子数组(const 武器因子* t, std::size_t n);
// CD / 恢复 × f rounded to one decimal; a weapon outside the table is a job-definition error.
double 武器等效CD(const 角色属性& r, const 技能定义& d, const 技能状态& s, double f);
[[noreturn]] void 武器因子缺失(const 角色属性& r, const 技能定义& d, int 武器类型);

// Factors of the table T by weapon index. Constant-initialised to "no entry" and filled by the
// first 武器主动<T>, so the hook reads it without a guard: only definitions 武器主动<T> built
// carry that hook, and it filled the table before handing any out.
template <const auto& T>
inline constinit std::array<double, 37> 武器因子表 = [] {
  std::array<double, 37> f{};
  for (double& x : f) x = std::numeric_limits<double>::quiet_NaN();
  return f;
}();

// The 等效CD hook of a base whose factor table is the static constexpr array T. Called for every
// damage skill of every evaluation, so the rounding stays inline (the same steps 武器等效CD takes).
template <const auto& T>
double 武器因子CD(const 角色属性& r, const 技能定义& d, const 技能状态& s, int 武器类型) {
  const std::array<double, 37>& f = 武器因子表<T>;
  if (static_cast<unsigned>(武器类型) >= 37u || f[武器类型] != f[武器类型]) [[unlikely]]
    武器因子缺失(r, d, 武器类型);
  return round_decimals(s.CD / s.恢复 * f[武器类型], 1);
}

// An active skill of a job base with weapon factors T (for example 极诣剑影主动技能).
template <const auto& T>
技能构造 武器主动(std::string_view 名称, int 所在等级, int 等级上限, int 基础等级) {
  // Thread-safe once: the table is resolved by name here, at load, never on the hot path.
  [[maybe_unused]] static const bool 已填 =
      (武器因子表<T> = 武器因子数组(std::data(T), std::size(T)),
       登记武器冷却(&武器因子CD<T>, &武器因子表<T>), true);
  技能构造 b(主动技能(), 名称, 所在等级, 等级上限, 基础等级);
  b.定义().等效CD = &武器因子CD<T>;
  b.定义().武器因子 = &武器因子表<T>;
  return b;
}

// Fills the job's attribute constants shared by the damage jobs' tables.
struct 基础值 {
  std::vector<std::string> 武器;
  std::vector<std::string> 伤害类型;
  std::string 防具类型;
  std::vector<std::string> 防具精通;
  double 主BUFF;
  double 基础力量, 基础智力;
  bool 远古记忆 = false, 刀魂之卡赞 = false;
};
void 设定基础值(职业定义& job, const 基础值& v);

// What `导出` derives from a record's job definitions (positions, position sets), kept per thread
// and derived again only for another finalised definition; a definition without an identity (a
// copy not yet finalised, which may have been changed) is derived every time.
template <auto 导出, class 记录>  // 记录: 角色属性, deduced so that it is complete where used
const auto& 按定义缓存(const 记录& r) {
  using 值 = std::decay_t<decltype(导出(r))>;
  thread_local std::uint64_t id = 0;
  thread_local 值 v{};
  const std::uint64_t k = r.job->标识.值();
  if (k == 0 || k != id) v = 导出(r), id = k;
  return v;
}

}  // namespace ostwyn::jobs
