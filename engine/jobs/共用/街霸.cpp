#include "jobs/共用/街霸.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/rounding.h"
#include "jobs/机制.h"
#include "model/技能摘要.h"
#include "model/角色属性.h"

namespace ostwyn::jobs::街霸 {
namespace {

// Position of a definition of the record's job: the percentage hook is handed the definition,
// and the damage-over-time numbers live per position on the record.
// The message is built out of line, so the percentage hook that calls this stays small.
[[noreturn]] [[gnu::cold]] [[gnu::noinline]] void 不在技能表(const 角色属性& r, const 技能定义& d) {
  throw 定义错误("职业定义错误：" + r.job->职业名称 + " 的技能「" + d.名称 +
                 "」不在本职业的技能表中");
}
int 位置之(const 角色属性& r, const 技能定义& d) {
  const auto& list = r.job->技能列表;
  const std::ptrdiff_t p = &d - list.data();
  if (p < 0 || p >= static_cast<std::ptrdiff_t>(list.size())) [[unlikely]]
    不在技能表(r, d);
  return static_cast<int>(p);
}

技能构造 被动(std::string_view 名称, int 所在等级, int 等级上限, double a, double b) {
  return 线性被动(名称, 所在等级, 等级上限, 0, a, b).间隔(3, 等级上限 == 20 ? 10 : 等级上限);
}

// The positions the evaluation steps read, resolved once per job definition rather than by
// name in every evaluation; a missing skill still fails naming it (技能引用).
struct 位置表 {
  int 心诀, x3, x4, 蛇窟, 抛沙, 街头风暴, 双重投掷, 死亡毒雾;
  // The active skills whose percentage is 毒伤百分比 (主动 as the record's summary has it, from
  // the same definitions).
  std::uint64_t 毒技能位;
};
const 技能引用& 心诀引用() {
  static const 技能引用 q("万毒噬心诀");
  return q;
}

位置表 建立位置表(const 角色属性& r) {
  static const 技能引用 x3("万毒噬心诀x3"), x4("万毒噬心诀x4"), 蛇窟("禁技：万毒蛇窟"),
      抛沙("抛沙"), 街头风暴("街头风暴"), 双重投掷("双重投掷"), 死亡毒雾("死亡毒雾");
  位置表 t{心诀引用().位置(r), x3.位置(r),       x4.位置(r),
           蛇窟.位置(r),       抛沙.位置(r),     街头风暴.位置(r),
           双重投掷.位置(r),   死亡毒雾.位置(r), 0};
  const auto& list = r.job->技能列表;
  for (std::size_t p = 0; p < list.size() && p < 64; ++p)
    if (list[p].是否主动 && list[p].等效百分比 == &毒伤百分比) t.毒技能位 |= std::uint64_t{1} << p;
  return t;
}

const 位置表& 位置之表(const 角色属性& r) { return 按定义缓存<&建立位置表>(r); }

// Hook 1 of skill p, from its level table where it has one (the number the call gives).
double 加成值之(const 角色属性& r, int p, const 技能引用& q) {
  const std::vector<double>& 表 = r.定义(p).加成等级值[0];
  const auto L = static_cast<std::size_t>(r.技能栏[p].等级);
  return L < 表.size() ? 表[L] : 加成值(r, q);
}

// The talismans: fixed factors on one component, the cooldown or extra hits.
void 毒雷引爆护石(技能状态& s) {
  s.基础 *= 1.25, s.成长 *= 1.25;
  s.CD *= 0.9;
}
void 街头风暴护石(技能状态& s) { s.基础 *= 1.3, s.成长 *= 1.3; }
void 天罗地网护石(技能状态& s) {
  s.基础2 *= 1.35, s.成长2 *= 1.35;
  s.CD *= 0.9;
}
void 死亡毒雾护石(技能状态& s) {
  s.倍率 *= 1.15;
  s.CD *= 0.88;
}
void 狂乱毒爪护石(技能状态& s) {
  s.攻击次数 += 2;
  s.CD *= 0.9;
}

void 毒雷颗数(角色属性& r, double n) {
  static const 技能引用 毒雷引爆("毒雷引爆");
  毒雷引爆(r).倍率 *= n;
}
void 毒雾爆炸段数(角色属性& r, double n) {
  static const 技能引用 死亡毒雾("死亡毒雾");
  技能状态& s = 死亡毒雾(r);
  s.攻击次数 *= n, s.攻击次数2 *= n, s.攻击次数3 *= n;
  r.附加(死亡毒雾.位置(r), 涂毒倍率) *= n;
}
void 毒雾中毒段数(角色属性& r, double n) {
  static const 技能引用 死亡毒雾("死亡毒雾");
  r.附加(死亡毒雾.位置(r), 中毒倍率) *= n;
}

std::vector<std::string> 计数项(const char* 前缀, int 最多, const char* 单位) {
  std::vector<std::string> out;
  for (int n = 0; n <= 最多; ++n) out.push_back(前缀 + std::to_string(n) + 单位);
  return out;
}

// 万毒噬心诀x4 builds its stacks over its first three bursts, which carry no coating yet.
void 毒伤丢失补正(角色属性& r, 伤害行& 行) {
  if (r.职业字段[毒伤丢失补正字段] == 0) return;
  const int p = 位置之表(r).x4;
  const double n = 行.次数[p];
  if (n <= 3) return;
  行.单次[p] -= 涂毒百分比(r, p) * 3 / n * r.伤害指数 * r.技能栏[p].被动倍率;
}
// With the box off the addition does nothing: the calculation may take its direct path.
bool 有丢失补正(const 角色属性& r) { return r.职业字段[毒伤丢失补正字段] != 0; }

}  // namespace

毒技能::毒技能(std::string_view 名称, int 所在等级, int 等级上限)
    : 技能构造(主动技能(), 名称, 所在等级, 等级上限, 0) {
  技能定义& d = 定义();
  d.等效百分比 = &毒伤百分比;
  d.附加初值.assign(附加数, 1.0);
}

毒技能& 毒技能::附加段(int 位, double 基础, double 成长) {
  技能定义& d = 定义();
  std::vector<double>& t = 位 == 中毒倍率 ? d.表 : 位 == 出血倍率 ? d.表2 : d.表3;
  // Entry 0 stays 0: an unlearned skill deals nothing.
  t.assign(static_cast<std::size_t>(std::max(d.等级上限, 0)) + 1, 0.0);
  for (std::size_t L = 1; L < t.size(); ++L) t[L] = 基础 + 成长 * static_cast<double>(L);
  return *this;
}

毒技能& 毒技能::涂毒(double 基础, double 成长) {
  参数(涂毒基础参数, 基础);
  参数(涂毒成长参数, 成长);
  return *this;
}

// A component the skill lacks would add (0 + 0 × 等级) × its multiplier, that is nothing.
double 毒伤百分比(const 角色属性& r, const 技能定义& d, const 技能状态& s, int) {
  if (s.等级 == 0) return 0;
  const double* m = r.附加值.data() + 位置之(r, d) * r.job->每技能附加数;
  const double L = s.等级;
  const auto i = static_cast<std::size_t>(s.等级);
  double S = s.攻击次数 * (s.基础 + s.成长 * L) + s.攻击次数2 * (s.基础2 + s.成长2 * L) +
             s.攻击次数3 * (s.基础3 + s.成长3 * L);
  if (!d.表.empty()) S += d.表[i] * m[中毒倍率];
  if (!d.表2.empty()) S += d.表2[i] * m[出血倍率];
  if (!d.表3.empty()) S += d.表3[i] * m[灼烧倍率];
  S += (d.参数[涂毒基础参数] + d.参数[涂毒成长参数] * L) * m[涂毒倍率];
  return trunc0(S * (1 + d.TP成长 * s.TP等级) * s.倍率);
}

double 涂毒百分比(const 角色属性& r, int p) {
  const 技能状态& s = r.技能栏[p];
  if (s.等级 == 0) return 0;
  const 技能定义& d = r.定义(p);
  const double c = (d.参数[涂毒基础参数] + d.参数[涂毒成长参数] * s.等级) * r.附加(p, 涂毒倍率);
  return c * (1 + d.TP成长 * s.TP等级) * s.倍率;
}

std::vector<std::pair<int, 技能定义>> 共同技能() {
  std::vector<std::pair<int, 技能定义>> L;
  // Sand and the street storm are thrown twice (双重投掷 scales their hits).
  L.emplace_back(0,
                 毒技能("抛沙", 15, 60).涂毒(12, 1.36).段(1, 410, 46.3).冷却(6).TP(0.1, 7).间隔(2));
  L.emplace_back(1, 毒技能("毒针", 15, 60)
                        .中毒(520, 58.8)
                        .涂毒(8, 0.9)
                        .段(1, 150, 17, 3)
                        .冷却(5)
                        .TP(0.1, 7)
                        .间隔(2));
  L.emplace_back(2, 被动("爪精通", 15, 20, 1.0, 0.02).物攻显示(&线性倍率).魔攻显示(&线性倍率));
  L.emplace_back(3, 毒技能("砖袭", 20, 60)
                        .出血(380, 43)
                        .涂毒(20, 2.26)
                        .段(1, 1180, 133.3)
                        .冷却(7)
                        .TP(0.1, 7)
                        .间隔(2));
  // Only the hit counts of 抛沙 and 街头风暴 read its level.
  L.emplace_back(
      4, 技能构造(被动技能(), "双重投掷", 20, 20, 0).加成(1, 目标列表::无(), nullptr).间隔(3, 10));
  L.emplace_back(5, 毒技能("毒雷引爆", 25, 60)
                        .中毒(260, 29.4)
                        .涂毒(6, 0.68)
                        .段(1, 420, 47.5)
                        .冷却(10)
                        .TP(0.1, 7)
                        .护石(&毒雷引爆护石)
                        .间隔(2));
  L.emplace_back(6, 被动("猛毒之伤", 25, 20, 1.1, 0.02)
                        .加成(1,
                              目标列表::名单({"毒针", "毒雷引爆", "死亡毒雾", "蛇形毒击",
                                              "毒雾漩涡", "毒蛇吞月", "万毒噬心诀"}),
                              &线性倍率));
  L.emplace_back(7, 毒技能("街头风暴", 30, 60)
                        .涂毒(25, 2.8)
                        .段(1, 1650, 186.5)
                        .冷却(10)
                        .TP(0.1, 7)
                        .护石(&街头风暴护石)
                        .间隔(2));
  L.emplace_back(8, 被动("毒素亲和", 30, 20, 1.0, 0.01));
  L.emplace_back(9, 毒技能("天罗地网", 35, 60)
                        .涂毒(30, 3.4)
                        .段(1, 2380, 269)
                        .段(2, 560, 63.3, 4)
                        .冷却(15)
                        .TP(0.1, 7)
                        .护石(&天罗地网护石)
                        .间隔(2));
  L.emplace_back(10, 被动("街头本色", 35, 20, 1.1, 0.02));
  // 参数: 防御减少 = [0] + [1] × 等级, 力智加成 = [2] + [3] × 等级, read by the damage index.
  L.emplace_back(11, 毒技能("死亡毒雾", 40, 60)
                         .中毒(300, 34)
                         .涂毒(10, 1.13)
                         .段(1, 520, 58.8)
                         .冷却(20)
                         .TP(0.1, 7)
                         .护石(&死亡毒雾护石)
                         .参数(0, 12000)
                         .参数(1, 600)
                         .参数(2, 40)
                         .参数(3, 4)
                         .间隔(2));
  L.emplace_back(12, 技能构造(主动技能(), "毒雾护体", 40, 20, 0)
                         .无伤害()
                         .参数(0, 1.05)
                         .参数(1, 0.01)
                         .加成(1, 目标列表::所有(), &线性倍率)
                         .间隔(3, 10));
  L.emplace_back(13, 毒技能("蛇形毒击", 45, 60)
                         .中毒(4000, 452)
                         .涂毒(90, 10.2)
                         .段(1, 7600, 859)
                         .冷却(40)
                         .TP(0.1, 7)
                         .间隔(2));
  L.emplace_back(14, 被动("毒王之体", 48, 40, 1.035, 0.02));
  L.emplace_back(15, 毒技能("毒王降世", 50, 40)
                         .中毒(12000, 3600)
                         .涂毒(300, 90)
                         .段(1, 21000, 6300)
                         .冷却(145)
                         .演出(1.5)
                         .间隔(5));
  L.emplace_back(17, 毒技能("毒雾漩涡", 60, 40)
                         .中毒(3100, 350)
                         .涂毒(70, 7.9)
                         .段(1, 5200, 588)
                         .冷却(20)
                         .TP(0.1, 7)
                         .间隔(2));
  L.emplace_back(18, 毒技能("狂乱毒爪", 70, 40)
                         .出血(3000, 339)
                         .涂毒(110, 12.4)
                         .段(1, 2900, 328, 6)
                         .冷却(50)
                         .TP(0.1, 5)
                         .护石(&狂乱毒爪护石)
                         .间隔(2));
  L.emplace_back(19, 毒技能("毒蛇吞月", 75, 40)
                         .中毒(9800, 1107)
                         .涂毒(260, 29.4)
                         .段(1, 21000, 2373)
                         .冷却(40)
                         .间隔(2));
  L.emplace_back(20, 被动("致命毒性", 75, 40, 1.22, 0.02));
  L.emplace_back(21, 毒技能("毒龙破", 80, 40)
                         .灼烧(12000, 1356)
                         .涂毒(330, 37.3)
                         .段(1, 29000, 3277)
                         .冷却(45)
                         .间隔(2));
  // The second awakening; its poison also raises every skill (its own factor), the bursts
  // and the den below follow its level.
  L.emplace_back(22, 毒技能("万毒噬心诀", 85, 40)
                         .中毒(14000, 4200)
                         .涂毒(400, 120)
                         .段(1, 36000, 10800)
                         .冷却(180)
                         .演出(2.0)
                         .参数(0, 1.1)
                         .参数(1, 0.01)
                         .加成(1, 目标列表::所有(), &线性倍率)
                         .间隔(5));
  L.emplace_back(23, 毒技能("万毒噬心诀x3", 85, 40)
                         .中毒(1200, 360)
                         .涂毒(40, 12)
                         .段(1, 1500, 450, 3)
                         .冷却(8)
                         .间隔(5));
  L.emplace_back(24, 毒技能("万毒噬心诀x4", 85, 40)
                         .中毒(1600, 480)
                         .涂毒(80, 24)
                         .段(1, 1500, 450, 4)
                         .冷却(10)
                         .间隔(5));
  L.emplace_back(
      25, 毒技能("禁技：万毒蛇窟", 85, 40).涂毒(480, 144).段(1, 42000, 12600).冷却(180).间隔(5));
  L.emplace_back(26, 毒技能("蛛网毒牢", 95, 40)
                         .中毒(22000, 2486)
                         .涂毒(620, 70)
                         .段(1, 56000, 6328)
                         .冷却(60)
                         .间隔(2));
  return L;
}

void 被动倍率计算(角色属性& r) {
  共享::被动倍率计算(r);
  const 位置表& q = 位置之表(r);
  // The bursts and the den take 心诀's level; both bursts leave out the same factor, 心诀's,
  // taken once.
  const int 等级 = r.技能栏[q.心诀].等级;
  const double 心诀因子 = 加成值之(r, q.心诀, 心诀引用());
  for (const int p : {q.x3, q.x4}) {
    技能状态& t = r.技能栏[p];
    t.等级 = static_cast<std::int16_t>(等级);
    t.被动倍率 /= 心诀因子;
  }
  r.技能栏[q.蛇窟].等级 = static_cast<std::int16_t>(等级);
  const double x = r.技能栏[q.双重投掷].等级;
  const std::pair<int, double> thrown[] = {{q.抛沙, 1.3 + 0.02 * x}, {q.街头风暴, 1.31 + 0.01 * x}};
  for (const auto& [p, f] : thrown) {
    技能状态& s = r.技能栏[p];
    s.攻击次数 *= f, s.攻击次数2 *= f, s.攻击次数3 *= f;
    r.附加(p, 涂毒倍率) *= 2;
  }
}

void 伤害指数计算(角色属性& r) {
  技能属强加成(r);
  double D = 基准防御;
  const 位置表& t = 位置之表(r);
  if (r.职业字段[死亡毒雾效果字段] != 0) {
    const 技能状态& s = r.技能栏[t.死亡毒雾];
    if (s.等级 > 0) {
      const auto& q = r.定义(t.死亡毒雾).参数;
      D -= q[0] + q[1] * s.等级;
      const double x = q[2] + q[3] * s.等级;
      r.进图力量 += x;
      r.进图智力 += x;
    }
  }
  const double R = 1.5 * (1 - D / (D + 20000));
  // Hybrid: 面板智力 is already the larger of the two panels.
  const double P =
      (r.面板智力() / 250 + 1) * (r.魔法攻击力 + r.进图魔法攻击力) * (1 + r.百分比三攻);
  const double A = 共享::属性系数(共享::元素强化取值(r));
  const double Df = 共享::伤害系数(r, A);
  r.伤害指数 = P * A * Df * R / 100;
  // The buff input scales the coating of every active skill instead of the index. A buff
  // typed below 0 % would turn the coating into negative damage; it then adds none.
  const double 涂毒系数 = std::max(0.0, r.主BUFF - 1);
  const int n = r.技能数;
  const std::uint64_t 在栏 = n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
  const int 每技能 = r.job->每技能附加数;
  double* const 附加 = r.附加值.data();
  摘要::逐位(t.毒技能位 & 在栏, [&](int p) { 附加[p * 每技能 + 涂毒倍率] *= 涂毒系数; });
}

void 设定职业(职业定义& job) {
  设定基础值(job, {.武器 = {"爪"},
                   .伤害类型 = {"魔法百分比", "物理百分比"},
                   .防具类型 = "重甲",
                   .防具精通 = {"力量", "智力"},
                   .主BUFF = 9.5,
                   .基础力量 = 926,
                   .基础智力 = 909,
                   .远古记忆 = true});
  混合属性(job);
  job.每技能附加数 = 附加数;
  job.职业字段名 = {"死亡毒雾效果", "毒伤丢失补正"};
  job.职业字段默认[死亡毒雾效果字段] = 1;
  job.职业字段默认[毒伤丢失补正字段] = 0;
  job.窗口输入列表 = {
      窗口输入::复选框("死亡毒雾效果", true, "死亡毒雾效果"),
      窗口输入::复选框("毒伤丢失补正", false, "毒伤丢失补正"),
      窗口输入::列表("毒雷引爆选择", 计数项("毒雷引爆：", 8, "颗"), 5, ""),
      窗口输入::列表("毒雾爆炸选择", 计数项("毒雾爆炸：", 10, "段"), 5, ""),
      窗口输入::列表("毒雾中毒选择", 计数项("毒雾中毒：", 20, "段"), 8, ""),
  };
  job.窗口输入列表[0].提示 = "死亡毒雾降低敌人防御并提高力量、智力";
  job.窗口输入列表[1].提示 = "万毒噬心诀x4前三次的涂毒伤害不计入";
  job.窗口输入列表[2].应用 = &毒雷颗数;
  job.窗口输入列表[3].应用 = &毒雾爆炸段数;
  job.窗口输入列表[4].应用 = &毒雾中毒段数;
  job.操作.被动倍率计算 = &被动倍率计算;
  job.操作.伤害指数计算 = &伤害指数计算;
  job.操作.伤害追加 = &毒伤丢失补正;
  job.操作.有追加 = &有丢失补正;
}

}  // namespace ostwyn::jobs::街霸
