#include "model/被动计划.h"

#include <bit>
#include <map>

#include "model/技能摘要.h"
#include "model/角色属性.h"

namespace ostwyn {
namespace {

bool 可解析(const 目标列表& t, int n) {
  if (t.kind != 目标列表::种类::名单) return true;
  if (!t.未知名称.empty() || t.位置.size() != t.名称.size()) return false;
  for (auto q : t.位置)
    if (q < 0 || q >= n) return false;
  return true;
}

}  // namespace

std::shared_ptr<const 被动计划> 建立被动计划(const 职业定义& job) {
  auto c = std::make_shared<被动计划>();
  const int n = static_cast<int>(job.技能列表.size());
  c->技能数 = n;
  if (n <= 0 || n > 最大技能数) return nullptr;
  c->三觉 = job.三觉序号 >= 0 && job.三觉序号 < n ? job.三觉序号 : -1;
  c->全为等级钩子 = true;
  std::array<std::vector<int>, 最大技能数> 链;
  for (int p = 0; p < n; ++p) {
    const 技能定义& d = job.技能列表[p];
    if (d.是否有伤害) c->伤害位 |= std::uint64_t{1} << p;
    bool 有 = false;
    for (int k = 0; k < 目标列表数; ++k) {
      const 目标列表& t = d.关联技能[k];
      if (t.kind == 目标列表::种类::无) continue;
      有 = true;
      // A declared first list of the awakening gives way to a link: left to the shared step.
      if (p == c->三觉 && k == 0) return nullptr;
      if (!d.加成倍率[k] || !可解析(t, n)) return nullptr;
      if (!是等级钩子(d.加成倍率[k])) c->全为等级钩子 = false;
      const int i = static_cast<int>(c->步表.size());
      c->步表.push_back({p, k});
      if (p < c->三觉) c->链前步数 = i + 1;
      if (t.kind == 目标列表::种类::所有) {
        for (int q = 0; q < n; ++q)
          if (job.技能列表[q].是否有伤害) 链[q].push_back(i);
      } else {
        for (auto q : t.位置) 链[q].push_back(i);
      }
    }
    if (有) c->加成位 |= std::uint64_t{1} << p;
  }
  // A link takes the awakening's first hook.
  if (c->三觉 >= 0 && !job.三觉有伤害) {
    const 倍率钩子 h = job.技能列表[c->三觉].加成倍率[0];
    if (h && !是等级钩子(h)) c->全为等级钩子 = false;
  }
  std::map<std::vector<int>, int> 号;
  c->组号.fill(-1);
  for (int q = 0; q < n; ++q) {
    if (链[q].empty()) continue;
    auto [it, 新] = 号.try_emplace(链[q], static_cast<int>(c->组表.size()));
    if (新) c->组表.push_back({链[q], {}});
    c->组表[it->second].技能.push_back(q);
    c->组号[q] = it->second;
  }
  return c;
}

bool 按计划被动倍率计算(角色属性& r, const 被动计划& c) {
  const int n = r.技能数;
  if (n != c.技能数) return false;
  {
    const 摘要::视图 v(r);
    if (v.伤害位() != c.伤害位 || v.加成位() != c.加成位) return false;
  }
  // Every skill but the awakening keeps its lists (-1, all bits set): their AND stays -1.
  int links = -1;
  const int 前 = c.三觉 < 0 ? n : c.三觉;
  for (int p = 0; p < 前; ++p) links &= r.技能栏[p].关联覆盖;
  for (int p = 前 + 1; p < n; ++p) links &= r.技能栏[p].关联覆盖;
  if (links != -1) return false;
  // The awakening link: one more factor for the linked skill, neutral where the awakening itself
  // deals damage.
  int 链目标 = -1;
  if (c.三觉 >= 0) {
    const int link = r.技能栏[c.三觉].关联覆盖;
    if (link >= 0 && !r.job->三觉有伤害) {
      if (link >= n || !r.定义(c.三觉).加成倍率[0]) return false;
      链目标 = link;
    }
  }

  共享::职业技能进图属性(r);

  std::array<double, 最大技能数 * 目标列表数> f;
  const int m = static_cast<int>(c.步表.size());
  for (int i = 0; i < m; ++i) f[i] = 摘要::加成因子(r, c.步表[i].p, c.步表[i].k);
  const double 链因子 = 链目标 >= 0 ? 摘要::加成因子(r, c.三觉, 0) : 1.0;

  // A skill that starts with the bits of the group's previous start gets the same products.
  for (const 被动计划::组& g : c.组表) 组连乘(r, g.技能, g.步序, f.data(), 链目标);
  if (链目标 >= 0) {
    double& x = r.技能栏[链目标].被动倍率;
    const int gi = c.组号[链目标];
    if (gi < 0) {
      x *= 链因子;
    } else {
      const std::vector<int>& 步序 = c.组表[gi].步序;
      std::size_t j = 0;
      for (; j < 步序.size() && 步序[j] < c.链前步数; ++j) x *= f[步序[j]];
      x *= 链因子;
      for (; j < 步序.size(); ++j) x *= f[步序[j]];
    }
  }
  return true;
}

}  // namespace ostwyn
