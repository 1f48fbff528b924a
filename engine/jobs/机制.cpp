#include "jobs/机制.h"

#include <algorithm>
#include <string>

#include "common/interning.h"
#include "common/rounding.h"

namespace ostwyn::jobs {

技能引用::技能引用(std::string_view 名称) : id_(技能名号(名称)) {}

int 技能引用::位置(const 角色属性& r) const {
  const int p = r.job->查找(id_);
  if (p < 0) [[unlikely]]
    throw 定义错误("职业定义错误：" + r.job->职业名称 + " 没有技能「" + 技能名(id_) + "」");
  return p;
}

void 同步等级(角色属性& r, const 技能引用& 目标, const 技能引用& 来源, bool 含TP) {
  const 技能状态& from = 来源(r);
  技能状态& to = 目标(r);
  to.等级 = from.等级;
  if (含TP) to.TP等级 = from.TP等级;
}

double 加成值(const 角色属性& r, const 技能引用& q, int k) {
  const int p = q.位置(r);
  const 技能定义& d = r.定义(p);
  const 倍率钩子 h = d.加成倍率[k - 1];
  if (!h) throw 定义错误("职业定义错误：" + r.job->职业名称 + " 的技能「" + d.名称 + "」没有加成倍率" +
                         (k == 1 ? std::string() : std::to_string(k)));
  // A hook of the level alone has its values tabulated (the number the call gives).
  const std::vector<double>& 表 = d.加成等级值[static_cast<std::size_t>(k - 1)];
  const auto L = static_cast<std::size_t>(r.技能栏[p].等级);
  return L < 表.size() ? 表[L] : h(r, d, r.技能栏[p], r.武器类型);
}

void 因子替换(角色属性& r, const 技能引用& s, double x, double c) {
  技能状态& t = s(r);
  t.被动倍率 *= (x + c) / x;
}

void 除去加成(角色属性& r, const 技能引用& s, const 技能引用& q, int k) {
  s(r).被动倍率 /= 加成值(r, q, k);
}

void 设置次数(技能状态& s, double a, double b, double c) {
  s.攻击次数 = a;
  s.攻击次数2 = b;
  s.攻击次数3 = c;
}

void 只用段(技能状态& s, int k, double hits) {
  设置次数(s, k == 1 ? hits : 0.0, k == 2 ? hits : 0.0, k == 3 ? hits : 0.0);
}

double 百分比(const 角色属性& r, const 技能引用& q) { return r.等效百分比(q.位置(r)); }

namespace {
double 较大力量(const 角色属性& r) { return std::max(共享::面板力量(r), 共享::面板智力(r)); }
double 较大站街(const 角色属性& r) { return std::max(共享::站街力量(r), 共享::站街智力(r)); }
}  // namespace

void 混合属性(职业定义& job) {
  job.操作.面板力量 = &较大力量;
  job.操作.面板智力 = &较大力量;
  job.操作.站街力量 = &较大站街;
  job.操作.站街智力 = &较大站街;
}

}  // namespace ostwyn::jobs
