#include "jobs/共用/枪手弹药.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "common/rounding.h"
#include "model/技能摘要.h"
#include "model/次数库.h"
#include "model/装备函数.h"

namespace ostwyn::jobs::枪手 {

技能构造 循环主动(std::string_view 名称, int 所在等级, int 等级上限, 数值钩子 百分比) {
  技能构造 b(主动技能(), 名称, 所在等级, 等级上限, 0);
  b.定义().等效百分比 = 百分比;
  b.参数(参数_脱手, 1);
  return b;
}

namespace {

// The cast counts this thread last computed (次数库), for one job and one fight time: consecutive
// outfits of a search mostly leave a skill's cooldown as it was or switch it between two values.
class 循环次数备忘 {
 public:
  // The bank, emptied when the job or the fight time is another than last time; nullptr: a
  // definition without an identity (not finalised), which the memo does not serve.
  次数库* 对准(const 职业定义& job, double t) {
    const std::uint64_t id = job.标识.值();
    if (id == 0) return nullptr;
    const auto tb = std::bit_cast<std::uint64_t>(t);
    if (id != job_ || tb != t_) job_ = id, t_ = tb, 库_.清空();
    return &库_;
  }

 private:
  std::uint64_t job_ = 0, t_ = 0;
  次数库 库_;
};

}  // namespace

double 循环伤害计算(角色属性& r, int x, std::vector<double>* 明细, const 施放循环& c) {
  r.所有属性强化(r.进图属强);
  r.CD倍率计算();
  r.加算冷却计算();
  r.被动倍率计算();
  r.伤害指数计算();
  r.伤害指数 *= c.伤害指数倍率;

  static const int 手弩序号 = 武器类型序号("手弩");
  const bool 手弩 = r.武器类型 == 手弩序号;
  const int f = c.填充.位置(r);
  // A fight shorter than the late start leaves no time, never a negative amount of it.
  const double t = std::max(0.0, static_cast<double>(r.时间输入) - c.开始延迟);
  const 技能定义* const defs = r.job->技能列表.data();
  thread_local 循环次数备忘 备忘;
  次数库* const 库 = 备忘.对准(*r.job, t);

  伤害行 行(r.技能数);
  行.兔 = r.白兔子技能 ? 0.2 : 0.0;
  行.药 = r.斗神之吼秘药 ? 0.12 : 0.0;
  行.年宠 = r.年宠技能;
  double 已用 = 0;
  for (int p = 0; p < r.技能数; ++p) {
    const 技能定义& d = defs[p];
    if (!d.是否有伤害 || !d.是否主动 || p == f) continue;
    const 技能状态& s = r.技能栏[p];
    double n = 0;
    if (s.次数输入 == -1) {
      const double 施放 = d.参数[参数_技能施放时间];
      // The shared cooldown (x / 1.0 is x) is a function of the memo's key; a hook may read more.
      const bool 记 = 库 != nullptr && d.等效CD == nullptr;
      if (!记 || !库->取<false>(p, s, -1, n)) {
        const double 周期 =
            (记 ? round_decimals(s.恢复 == 1.0 ? s.CD : s.CD / s.恢复, 1) : r.等效CD(p)) + 施放;
        if (!(周期 > 0))
          throw 定义错误("职业定义错误：" + r.job->职业名称 + " 的技能「" + d.名称 +
                         "」的冷却与施放时间为 0，无法按冷却计算次数");
        n = std::max(0.0, trunc0(t / 周期 + 1 + s.基础释放次数));
        if (记) 库->记(p, s, -1, n);
      }
      已用 += n * (d.参数[参数_脱手] != 0 ? c.脱手耗时 : 施放);
    } else if (s.次数输入 > 0) {
      n = s.次数输入;
    }
    行.次数[p] = n;
  }
  // The filler: whole cycles in what is left (nothing when the casts overrun the fight), or the
  // typed number of cycles.
  const 技能定义& fd = defs[f];
  const 技能状态& fs = r.技能栏[f];
  if (fd.是否有伤害 && fd.是否主动) {
    const double 弹数 = c.每轮弹数(c.弹数来源(r).等级, 手弩);
    double n = 0;
    if (fs.次数输入 == -1) {
      const double 轮 = c.每轮耗时(弹数, 手弩);
      if (轮 > 0) n = std::floor(std::max(0.0, t - 已用) / 轮) * 弹数;
    } else if (fs.次数输入 > 0) {
      n = fs.次数输入 * 弹数;
    }
    行.次数[f] = std::max(0.0, n);
  }

  // The skills whose level sums the search tabulated: the two-decimal rules take them from the
  // table (the same sum they would compute), any other hook is called.
  const double* const 等级和表 = r.等级和表;
  const std::uint64_t 表位 = 等级和表 != nullptr ? ~r.job->数值随装备位 : 0;
  const bool 明细模式 = x == 1 && 明细 != nullptr;
  if (明细模式) 明细->assign(4 * static_cast<std::size_t>(r.技能数), 0.0);
  double 总 = 0;
  for (int p = 0; p < r.技能数; ++p) {
    const double n = 行.次数[p];
    if (!(n > 0)) continue;
    const 技能定义& d = defs[p];
    const 技能状态& s = r.技能栏[p];
    double 百分比;
    const bool 两位 = d.等效百分比 == &两位小数百分比, 百倍 = d.等效百分比 == &百倍两位小数百分比;
    if ((两位 || 百倍) && (表位 >> p & 1) != 0) {
      const double v = 摘要::表两位小数百分比值(d, s, 等级和表 + p * 等级和跨度);
      百分比 = 百倍 ? 100 * v : v;
    } else {
      百分比 = r.等效百分比(p);
    }
    const double 单次 = 百分比 * r.伤害指数 * s.被动倍率;
    const double 合计 = 单次 * n * 行.系数(r, p);
    总 += 合计;
    if (明细模式) {
      (*明细)[4 * p] = n;
      (*明细)[4 * p + 1] = 合计;
      (*明细)[4 * p + 2] = 合计 / n;
    }
  }
  if (明细模式 && 总 != 0)
    for (int p = 0; p < r.技能数; ++p) (*明细)[4 * p + 3] = (*明细)[4 * p + 1] / 总 * 100;
  return x == 0 || x == 1 ? 总 : 0.0;
}

double 弹夹每轮弹数(int 等级, bool 手弩) {
  const double L = std::min(等级, 20);
  return 手弩 ? std::floor(0.5 * (16 + std::floor(0.5 * (L - 10)))) - 1
              : std::floor(0.5 * (9 + std::floor(0.5 * (L - 9)))) - 1;
}

double 极诣弹夹每轮弹数(int 等级, bool 手弩) {
  const double L = std::min(等级, 20);
  return 手弩 ? 0.5 * (16 + std::floor(0.5 * (L - 10))) : 0.5 * (9 + std::floor(0.5 * (L - 9)));
}

double 弹夹每轮耗时(double 弹数, bool 手弩) { return 弹数 * (手弩 ? 0.115 : 0.14); }

基础值 弹药专家基础值() {
  return {.武器 = {"手弩", "步枪"},
          .伤害类型 = {"魔法百分比", "物理百分比"},
          .防具类型 = "皮甲",
          .防具精通 = {"力量", "智力"},
          .主BUFF = 1.84,
          .基础力量 = 893,
          .基础智力 = 892,
          .远古记忆 = true};
}

namespace {

// 大将军主动技能: percentages rounded to 2 decimals.
技能构造 主动(std::string_view 名称, int 所在等级, int 等级上限) {
  return 循环主动(名称, 所在等级, 等级上限, &两位小数百分比);
}

void 喷火器护石(技能状态& s) { s.攻击次数 += 3; }
void 汽油弹护石(技能状态& s) {
  s.基础2 *= 1.3, s.成长2 *= 1.3;
  s.CD *= 0.9;
}
void EMP护石(技能状态& s) { s.基础 *= 1.3, s.成长 *= 1.3; }
void 聚焦喷火器护石(技能状态& s) {
  s.基础 *= 1.15, s.成长 *= 1.15;
  s.CD *= 0.9;
}
void 地毯式轰炸护石(技能状态& s) { s.基础 *= 1.25, s.成长 *= 1.25; }

}  // namespace

std::vector<技能定义> 弹药专家技能表(bool 极诣) {
  std::vector<std::string> 手雷 = {"G-14手雷", "G-35L闪光雷", "G-18C冰冻手雷"};
  if (极诣) 手雷.push_back("G-61重力手雷");

  std::vector<std::pair<int, 技能定义>> L;
  L.emplace_back(0,
                 主动("G-14手雷", 15, 60).间隔(2).段(1, 1711.9226, 193.2191).冷却(5.0).TP(0.1, 7));
  L.emplace_back(1, 线性被动("枪械精通", 15, 20, 0, 1.0, 0.02).间隔(3, 10));
  // One shot of normal fire; the cooldown is the reload beat, the cycles count its shots.
  L.emplace_back(2, 主动("爆裂弹", 20, 60).间隔(2).段(1, 189.7843, 21.4004).冷却(1.0).TP(0.1, 5));
  L.emplace_back(3, 线性被动("弹夹改装", 20, 20, 0, 1.0, 0.02)
                        .间隔(3, 10)
                        .加成(1, 目标列表::名单({"爆裂弹"}), &线性倍率));
  L.emplace_back(
      4, 主动("G-35L闪光雷", 20, 60).间隔(2).段(1, 1932.6819, 217.8446).冷却(6.0).TP(0.1, 7));
  L.emplace_back(5, 线性被动("手雷精通", 20, 20, 0, 1.05, 0.02)
                        .间隔(3, 10)
                        .加成(1, 目标列表::名单(手雷), &线性倍率));
  L.emplace_back(
      6, 主动("G-18C冰冻手雷", 25, 60).间隔(2).段(1, 3437.993, 389.3172).冷却(8.0).TP(0.1, 7));
  L.emplace_back(
      7, 主动("C4遥控炸弹", 25, 60).间隔(2).段(1, 3355.1168, 379.1435).冷却(8.0).TP(0.1, 7));
  L.emplace_back(
      8, 主动("M18阔剑地雷", 30, 60).间隔(2).段(1, 4851.6586, 548.6406).冷却(12.0).TP(0.1, 7));
  L.emplace_back(9, 主动("M3喷火器", 35, 60)
                        .间隔(2)
                        .段(1, 513.0698, 57.9703, 12)
                        .冷却(15.0)
                        .TP(0.1, 7)
                        .参数(参数_技能施放时间, 1.5)
                        .参数(参数_脱手, 0)
                        .护石(&喷火器护石));
  if (极诣)
    L.emplace_back(10, 主动("G-61重力手雷", 35, 60)
                           .间隔(2)
                           .段(1, 2449.0125, 276.4163)
                           .段(2, 3548.8701, 401.4203)
                           .冷却(15.0)
                           .TP(0.1, 7));
  else
    L.emplace_back(
        10, 线性被动("集中火力", 35, 20, 0, 1.0, 0.02)
                .间隔(3, 10)
                .加成(1, 目标列表::名单({"M3喷火器", "凝固汽油弹", "聚焦喷火器"}), &线性倍率));
  L.emplace_back(11, 主动("凝固汽油弹", 40, 60)
                         .间隔(2)
                         .段(1, 3066.1125, 346.4814)
                         .段(2, 844.9789, 95.6067, 5)
                         .冷却(20.0)
                         .TP(0.1, 7)
                         .护石(&汽油弹护石));
  L.emplace_back(12, 主动("EMP电磁风暴", 45, 60)
                         .间隔(2)
                         .段(1, 17114.4834, 1935.0167)
                         .冷却(45.0)
                         .TP(0.1, 7)
                         .护石(&EMP护石));
  L.emplace_back(13, 线性被动("战术指挥", 48, 40, 0, 1.035, 0.02).间隔(3));
  L.emplace_back(14, 主动("作战：要塞闪击", 50, 40)
                         .间隔(5)
                         .段(1, 42906.5834, 13024.4514)
                         .冷却(145.0)
                         .参数(参数_技能施放时间, 1.0)
                         .参数(参数_脱手, 0));
  L.emplace_back(15, 主动("聚焦喷火器", 60, 40)
                         .间隔(2)
                         .段(1, 981.4077, 110.8084, 10)
                         .冷却(20.0)
                         .TP(0.1, 7)
                         .参数(参数_技能施放时间, 2.0)
                         .参数(参数_脱手, 0)
                         .护石(&聚焦喷火器护石));
  L.emplace_back(16, 主动("地毯式轰炸", 70, 40)
                         .间隔(2)
                         .段(1, 1989.2671, 224.2074, 12)
                         .冷却(50.0)
                         .TP(0.1, 5)
                         .护石(&地毯式轰炸护石));
  L.emplace_back(17, 线性被动("弹药专精", 75, 40, 0, 1.22, 0.02).间隔(3));
  L.emplace_back(18, 主动("炮火支援", 80, 40).间隔(2).段(1, 48110.3992, 5422.277).冷却(45.0));
  L.emplace_back(19, 主动("作战：雷霆万钧", 85, 40)
                         .间隔(5)
                         .段(1, 94684.9604, 28643.0079)
                         .冷却(180.0)
                         .参数(参数_技能施放时间, 1.5)
                         .参数(参数_脱手, 0));
  L.emplace_back(20, 线性被动("火力专家", 95, 40, 0, 1.18, 0.02).间隔(3));
  L.emplace_back(21, 主动("全弹发射", 95, 40)
                         .间隔(2)
                         .段(1, 87454.328, 9857.612)
                         .冷却(60.0)
                         .参数(参数_技能施放时间, 1.0)
                         .参数(参数_脱手, 0));
  if (极诣)
    L.emplace_back(22, 主动("最终作战：诸神黄昏", 100, 40)
                           .间隔(5)
                           .段(1, 254897.201, 76951.3995)
                           .冷却(290.0)
                           .参数(参数_技能施放时间, 2.0)
                           .参数(参数_脱手, 0)
                           .加成(1, 目标列表::无(), &零倍率));
  else
    L.emplace_back(22, 觉醒之抉择(40, 0).间隔(5));
  return 按编号收集(std::move(L));
}

默认设置 弹药专家默认(bool 极诣) {
  默认设置 d;
  d.TP技能 = {"爆裂弹",     "G-18C冰冻手雷", "M18阔剑地雷", "M3喷火器",
              "凝固汽油弹", "EMP电磁风暴",   "聚焦喷火器",  "地毯式轰炸"};
  if (极诣) d.TP技能.push_back("G-61重力手雷");
  d.护石1 = "EMP电磁风暴";
  d.护石2 = "地毯式轰炸";
  d.符文 = {{"EMP电磁风暴", "攻击+5%,CD+3%"}, {"EMP电磁风暴", "攻击+5%,CD+3%"},
            {"地毯式轰炸", "攻击+5%,CD+3%"},  {"地毯式轰炸", "攻击+5%,CD+3%"},
            {"聚焦喷火器", "CD-4%"},          {"聚焦喷火器", "CD-4%"}};
  return d;
}

}  // namespace ostwyn::jobs::枪手
