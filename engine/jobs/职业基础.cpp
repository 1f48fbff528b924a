#include "jobs/职业基础.h"

#include <limits>
#include <map>
#include <string>

#include "model/角色属性.h"

namespace ostwyn::jobs {

技能构造& 技能构造::段(int k, double 基础, double 成长, double 攻击次数) {
  技能状态& s = d_.初值;
  switch (k) {
    case 1:
      s.基础 = 基础, s.成长 = 成长, s.攻击次数 = 攻击次数;
      break;
    case 2:
      s.基础2 = 基础, s.成长2 = 成长, s.攻击次数2 = 攻击次数;
      break;
    case 3:
      s.基础3 = 基础, s.成长3 = 成长, s.攻击次数3 = 攻击次数;
      break;
    default:
      throw 定义错误(d_.名称 + "：伤害段只有 1-3");
  }
  return *this;
}

技能构造& 技能构造::数据(std::vector<double> 表, double 攻击次数) {
  d_.表 = std::move(表);
  d_.表2.clear();
  d_.初值.攻击次数 = 攻击次数;
  d_.初值.攻击次数2 = 0;
  d_.等效百分比 = &表格百分比;
  return *this;
}

技能构造& 技能构造::数据(std::vector<double> 表1, double 攻击次数1, std::vector<double> 表2,
                         double 攻击次数2) {
  d_.表 = std::move(表1);
  d_.表2 = std::move(表2);
  d_.初值.攻击次数 = 攻击次数1;
  d_.初值.攻击次数2 = 攻击次数2;
  d_.等效百分比 = &表格百分比;
  return *this;
}

double 表格百分比(const 角色属性&, const 技能定义& d, const 技能状态& s, int) {
  // Levels are clamped to the cap, and the load checks that every table has cap + 1 entries.
  const std::size_t L = static_cast<std::size_t>(std::max<int>(s.等级, 0));
  double S = d.表[L] * s.攻击次数;
  if (!d.表2.empty()) S += d.表2[L] * s.攻击次数2;
  return S * (1 + d.TP成长 * s.TP等级) * s.倍率;
}

std::vector<技能定义> 按编号收集(std::vector<std::pair<int, 技能定义>> numbered) {
  std::map<int, 技能定义> by;
  for (auto& [n, d] : numbered) {
    if (by.count(n)) throw 定义错误("技能编号 " + std::to_string(n) + " 重复（" + d.名称 + "）");
    by.emplace(n, std::move(d));
  }
  std::vector<技能定义> out;
  for (auto& [n, d] : by) {
    // A numbering slip would silently drop every later skill: refuse it at load.
    if (n != static_cast<int>(out.size()))
      throw 定义错误("技能编号缺少 " + std::to_string(out.size()) + "（下一个是 " +
                     std::to_string(n) + " " + d.名称 + "）");
    out.push_back(std::move(d));
  }
  return out;
}

double 线性倍率(const 角色属性&, const 技能定义& d, const 技能状态& s, int) {
  if (s.等级 == 0) return 1.0;
  return round_decimals(d.参数[0] + d.参数[1] * s.等级, 5);
}

double 折线倍率(const 角色属性&, const 技能定义& d, const 技能状态& s, int) {
  if (s.等级 == 0) return 1.0;
  if (s.等级 <= d.参数[3]) return round_decimals(d.参数[0] + d.参数[1] * s.等级, 5);
  return round_decimals(d.参数[4] + d.参数[5] * s.等级, 5);
}

技能构造 折线被动(std::string_view 名称, int 所在等级, int 等级上限, int 基础等级, double a,
                  double b, int 转折等级, double a2, double b2) {
  技能构造 c(被动技能(), 名称, 所在等级, 等级上限, 基础等级);
  c.参数(0, a)
      .参数(1, b)
      .参数(3, 转折等级)
      .参数(4, a2)
      .参数(5, b2)
      .加成(1, 目标列表::所有(), &折线倍率);
  return c;
}

double 百倍两位小数百分比(const 角色属性& r, const 技能定义& d, const 技能状态& s, int w) {
  return 100 * 两位小数百分比(r, d, s, w);
}

double 线性冷却(const 角色属性&, const 技能定义& d, const 技能状态& s, int) {
  if (s.等级 == 0) return 1.0;
  return round_decimals(1 - d.参数[2] * s.等级, 3);
}

技能构造 线性被动(std::string_view 名称, int 所在等级, int 等级上限, int 基础等级, double a,
                  double b) {
  技能构造 c(被动技能(), 名称, 所在等级, 等级上限, 基础等级);
  c.参数(0, a).参数(1, b).加成(1, 目标列表::所有(), &线性倍率);
  return c;
}

技能构造 觉醒之抉择(int 等级上限, int 基础等级) {
  技能构造 c(被动技能(), "觉醒之抉择", 100, 等级上限, 基础等级);
  c.参数(0, 1.1).参数(1, 0.05).加成(1, 目标列表::无(), &线性倍率);
  return c;
}

double 零倍率(const 角色属性&, const 技能定义&, const 技能状态&, int) { return 0.0; }

namespace {
// These read only the definition's numbers and the skill's level: tabulated per level at load.
[[maybe_unused]] const bool 等级钩子已登记 = (登记等级钩子(&线性倍率), 登记等级钩子(&折线倍率),
                                              登记等级钩子(&线性冷却), 登记等级钩子(&零倍率), true);
}  // namespace

std::array<double, 37> 武器因子数组(const 武器因子* t, std::size_t n) {
  std::array<double, 37> f;
  f.fill(std::numeric_limits<double>::quiet_NaN());
  for (std::size_t i = 0; i < n; ++i) {
    if (t[i].武器 == "所有") {
      f.fill(t[i].f);
      continue;
    }
    const int w = 武器类型序号(t[i].武器);
    if (w < 0) throw 定义错误("武器因子表含未知武器类型 " + std::string(t[i].武器));
    f[w] = t[i].f;
  }
  return f;
}

double 武器等效CD(const 角色属性&, const 技能定义&, const 技能状态& s, double f) {
  return round_decimals(s.CD / s.恢复 * f, 1);
}

void 武器因子缺失(const 角色属性& r, const 技能定义& d, int 武器类型) {
  const std::string job = r.job ? r.job->职业名称 : std::string("?");
  const std::string w = 武器类型 >= 0 && 武器类型 < 37 ? 武器类型列表[武器类型] : "无武器";
  throw 定义错误(job + "：技能 " + d.名称 + " 的等效CD 没有武器类型 " + w + " 的因子");
}

void 设定基础值(职业定义& job, const 基础值& v) {
  job.武器选项 = v.武器;
  job.武器选项序号.clear();
  for (const auto& w : v.武器) {
    const int i = 武器类型序号(w);
    if (i < 0) throw 定义错误(job.职业名称 + "：未知武器类型 " + w);
    job.武器选项序号.push_back(i);
  }
  job.伤害类型选择 = v.伤害类型;
  if (!v.伤害类型.empty()) job.默认伤害类型 = 解析伤害类型(v.伤害类型.front());
  job.防具类型 = v.防具类型;
  job.防具精通属性 = v.防具精通;
  job.主BUFF = v.主BUFF;
  job.基础力量 = v.基础力量;
  job.基础智力 = v.基础智力;
  job.远古记忆 = v.远古记忆 ? 0 : -1;
  job.刀魂之卡赞 = v.刀魂之卡赞 ? 0 : -1;
}

}  // namespace ostwyn::jobs
