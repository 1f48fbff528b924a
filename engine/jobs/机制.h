#pragma once
// The mechanics that recur across the job modules, one named helper each, so that a job's
// override reads like its mechanics line. Skills are named, resolved once per call site (a
// 技能引用 is a function-local static), and reached by position on the hot path.
#include <string_view>

#include "model/角色属性.h"

namespace ostwyn::jobs {

// A skill of the evaluated record's job by name, resolved once. Use as a function-local static:
//   static const 技能引用 审判("审判");  ... 审判(r).等级 ...
// A job without the skill is a definition error naming job and skill at its first use.
class 技能引用 {
 public:
  explicit 技能引用(std::string_view 名称);
  int 位置(const 角色属性& r) const;
  技能状态& operator()(角色属性& r) const { return r.技能栏[位置(r)]; }
  const 技能状态& operator()(const 角色属性& r) const { return r.技能栏[位置(r)]; }
  const 技能定义& 定义(const 角色属性& r) const { return r.定义(位置(r)); }
  bool 已学(const 角色属性& r) const { return (*this)(r).等级 > 0; }

 private:
  int id_;
};

// --- levels ---
// 目标 takes 来源's level (and TP level).
void 同步等级(角色属性& r, const 技能引用& 目标, const 技能引用& 来源, bool 含TP = false);

// --- factors ---
// The factor skill q's hook k (1-5) gives at its current level: 加成倍率k, the value a passive
// multiplies its targets with.
double 加成值(const 角色属性& r, const 技能引用& q, int k = 1);
// Skill s's passive multiplier × (x + c) / x: the form "gets (x + c)/x with x skill q's factor".
void 因子替换(角色属性& r, const 技能引用& s, double x, double c);
// Divides q's factor (hook k) out of s's passive multiplier: "s does not take q's factor".
void 除去加成(角色属性& r, const 技能引用& s, const 技能引用& q, int k = 1);

// --- hit counts and components ---
// Sets the three components' hit counts (攻击次数, 攻击次数2, 攻击次数3).
void 设置次数(技能状态& s, double a, double b, double c = 0.0);
// Keeps component k (1-3) at `hits` and the other two at 0: a form that deals one component.
void 只用段(技能状态& s, int k, double hits = 1.0);
// The shared per-cast percentage of a skill at its current level, TP and 倍率 (truncated).
double 百分比(const 角色属性& r, const 技能引用& q);

// --- stats ---
// Hybrid jobs: town and panel strength and intelligence both take the larger of the two.
void 混合属性(职业定义& job);

}  // namespace ostwyn::jobs
