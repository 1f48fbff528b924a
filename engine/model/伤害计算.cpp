// The damage formula: the shared operations that turn a dressed record into its total damage.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

#include "common/rounding.h"
#include "model/技能摘要.h"
#include "model/次数库.h"
#include "model/被动计划.h"
#include "model/角色属性.h"

namespace ostwyn {
namespace {

constexpr double 参考系数 = 0.04317388498045305;
constexpr double 属性门槛 = 22;

[[noreturn]] void 定义失败(const 角色属性& r, int p, const std::string& what) {
  throw 定义错误("职业定义错误：" + r.job->职业名称 + " 的技能「" + r.定义(p).名称 + "」" + what);
}

// The targets of hook k of skill p: a declared list, or the awakening link (one position) in
// place of the first list; neither for ["无"].
struct 目标 {
  const 目标列表* list = nullptr;  // 名单 or 所有
  int 单个 = -1;                   // awakening link: one position
  bool 无() const { return list == nullptr && 单个 < 0; }
};

目标 加成目标(const 角色属性& r, int p, int k) {
  const 技能定义& d = r.定义(p);
  if (k == 0) {
    const int link = r.技能栏[p].关联覆盖;
    if (link == -2) return {};
    if (link >= 0) {
      // A job whose level-100 skill deals damage gives that skill a factor of 0.0 as its own
      // multiplier; through the awakening link it would wipe out the chosen awakening, so the
      // link stays neutral there.
      if (r.job->三觉有伤害 && p == r.job->三觉序号) return {};
      return {nullptr, link};
    }
  }
  const 目标列表& t = d.关联技能[k];
  if (t.kind == 目标列表::种类::无) return {};
  return {&t, -1};
}

// The damage skills' states in position order, gathered once per operation: the ["所有"] lists
// of every passive walk this instead of decoding the position set again.
struct 伤害目标 {
  std::array<技能状态*, 最大技能数> s;
  int n = 0;
  伤害目标(角色属性& r, const 摘要::视图& v) {
    摘要::逐位(v.伤害位(), [&](int q) { s[n++] = &r.技能栏[q]; });
  }
};

// Multiplies field F of every target of list `t` by the hook's factor. 每目标 evaluates the
// hook once per target (cooldown links); otherwise it is evaluated once for the whole list,
// which gives the same products for a hook that does not read the multipliers it feeds.
template <double 技能状态::*F>
void 作用于目标(角色属性& r, const 伤害目标& all, int p, const 目标& t, 倍率钩子 hook,
                const std::vector<double>& 表, bool 每目标) {
  const 技能定义& d = r.定义(p);
  if (!hook) 定义失败(r, p, "缺少目标列表所需的倍率函数");
  auto factor = [&] { return 摘要::等级因子(r, d, r.技能栏[p], 表, hook); };
  if (t.单个 >= 0) {
    if (t.单个 >= r.技能数) 定义失败(r, p, "的关联技能位置超出技能栏");
    r.技能栏[t.单个].*F *= factor();
    return;
  }
  const 目标列表& list = *t.list;
  const int n = r.技能数;
  if (list.kind == 目标列表::种类::所有) {
    if (每目标) {
      for (int i = 0; i < all.n; ++i) all.s[i]->*F *= factor();
    } else {
      const double x = factor();
      for (int i = 0; i < all.n; ++i) all.s[i]->*F *= x;
    }
    return;
  }
  if (!list.未知名称.empty()) 定义失败(r, p, "的目标「" + list.未知名称 + "」不在技能栏中");
  if (list.位置.size() != list.名称.size()) 定义失败(r, p, "的目标列表未解析");
  for (auto q : list.位置)
    if (q < 0 || q >= n) 定义失败(r, p, "的目标位置超出技能栏");
  const double x = 每目标 ? 0.0 : factor();
  for (auto q : list.位置) r.技能栏[q].*F *= 每目标 ? factor() : x;
}

double 面板属性(double 属性, double 基础, double 进图, double 百分比, bool 系统奶) {
  if (!系统奶) return trunc0(trunc0(属性 + 进图) * (1 + 百分比));
  return trunc0(trunc0(属性 + trunc0((属性 - 基础) * 1.35 + 7664) + 进图) * (1 + 百分比));
}

double 面板加成(const 角色属性& r) {
  return 1 + (r.年宠技能 ? 0.1 : 0.0) + (r.斗神之吼秘药 ? 0.12 : 0.0) + (r.白兔子技能 ? 0.2 : 0.0);
}

}  // namespace

namespace 共享 {

void CD倍率计算(角色属性& r) {
  const 摘要::视图 v(r);
  if (v.冷却位() == 0) return;
  const 伤害目标 all(r, v);
  摘要::逐位(v.冷却位(), [&](int p) {
    const 技能定义& d = r.定义(p);
    for (unsigned b = d.冷却列表位; b != 0; b &= b - 1) {
      const int k = std::countr_zero(b);
      const 目标列表& t = d.冷却关联技能[k];
      if (t.kind == 目标列表::种类::无) continue;
      作用于目标<&技能状态::CD>(r, all, p, 目标{&t, -1}, d.CD缩减倍率[k], d.冷却等级值[k], true);
    }
  });
}

void 被动倍率计算(角色属性& r) {
  const 职业定义& job = *r.job;
  const auto& c = job.被动步骤计划;
  if (c && c->全为等级钩子 && job.标识.值() != 0 && 按计划被动倍率计算(r, *c)) return;
  逐表被动倍率计算(r);
}

void 计划被动倍率计算(角色属性& r) {
  const 职业定义& job = *r.job;
  const auto& c = job.被动步骤计划;
  if (c && job.标识.值() != 0 && 按计划被动倍率计算(r, *c)) return;
  逐表被动倍率计算(r);
}

void 职业技能进图属性(角色属性& r) {
  if (r.远古记忆 > 0) r.进图智力 += r.远古记忆 * 15;
  if (r.刀魂之卡赞 > 0) {
    if (r.刀魂之卡赞 >= static_cast<int>(刀魂之卡赞数据.size()))
      throw std::out_of_range("刀魂之卡赞数据: level " + std::to_string(r.刀魂之卡赞));
    r.进图力量 += 刀魂之卡赞数据[r.刀魂之卡赞];
    r.进图智力 += 刀魂之卡赞数据[r.刀魂之卡赞];
  }
}

void 逐表被动倍率计算(角色属性& r) {
  职业技能进图属性(r);
  const 摘要::视图 v(r);
  std::uint64_t m = v.加成位();
  for (int p = 0; p < r.技能数; ++p)
    if (r.技能栏[p].关联覆盖 != -1) m |= std::uint64_t{1} << p;
  const 伤害目标 all(r, v);
  // Tabulated ["所有"] factors are gathered and applied together at the next step that needs the
  // multipliers as they stand (a hook call, a named list) or at the end: every damage skill then
  // runs the same chain of products, so skills that start from the same multiplier share one.
  std::array<double, 最大技能数 * 目标列表数> 待乘;
  int 待乘数 = 0;
  auto 应用待乘 = [&] {
    if (待乘数 == 0) return;
    double 起 = 0, 终 = 0;
    bool 有 = false;
    for (int i = 0; i < all.n; ++i) {
      double& x = all.s[i]->被动倍率;
      if (有 && x == 起 && std::signbit(x) == std::signbit(起)) {
        x = 终;
        continue;
      }
      起 = x;
      for (int j = 0; j < 待乘数; ++j) x *= 待乘[j];
      终 = x, 有 = true;
    }
    待乘数 = 0;
  };
  摘要::逐位(m, [&](int p) {
    const 技能定义& d = r.定义(p);
    // List 0 is also visited for an awakening link, which stands in for it.
    const unsigned lists = d.加成列表位 | (r.技能栏[p].关联覆盖 != -1 ? 1u : 0u);
    for (unsigned b = lists; b != 0; b &= b - 1) {
      const int k = std::countr_zero(b);
      const 目标 t = 加成目标(r, p, k);
      if (t.无()) continue;
      const std::vector<double>& 表 = d.加成等级值[k];
      if (t.list != nullptr && t.list->kind == 目标列表::种类::所有 &&
          static_cast<std::size_t>(r.技能栏[p].等级) < 表.size()) {
        待乘[待乘数++] = 表[static_cast<std::size_t>(r.技能栏[p].等级)];
        continue;
      }
      应用待乘();
      作用于目标<&技能状态::被动倍率>(r, all, p, t, d.加成倍率[k], 表, false);
    }
  });
  应用待乘();
}

double 元素强化取值(角色属性& r) {
  for (double* e : {&r.火属性强化, &r.冰属性强化, &r.光属性强化, &r.暗属性强化})
    *e = *e + trunc0((*e - 属性门槛) * r.百分比属强);
  switch (r.攻击属性) {
    case 0:
      return std::max({r.火属性强化, r.冰属性强化, r.光属性强化, r.暗属性强化});
    case 1:
      return r.火属性强化;
    case 2:
      return r.冰属性强化;
    case 3:
      return r.光属性强化;
    case 4:
      return r.暗属性强化;
    default:
      throw 定义错误("职业定义错误：" + r.job->职业名称 + " 的攻击属性 " +
                     std::to_string(r.攻击属性) + " 不在 0-4 之内");
  }
}

double 属性系数(double E) { return 1.05 + 0.0045 * E; }

double 伤害系数(const 角色属性& r, double A) {
  return (1 + r.伤害增加) * (1 + r.暴击伤害) * (1 + r.最终伤害) * r.技能攻击力 *
         (1 + r.持续伤害 * (1 - 0.1 * r.持续伤害计算比例)) * (1 + r.附加伤害 + r.属性附加 * A);
}

void 伤害指数计算(角色属性& r) {
  技能属强加成(r);
  const double R = 1.5 * r.主BUFF * 参考系数;
  double P = 0;
  switch (r.伤害类型) {
    case DamageType::物理百分比:
      P = (r.面板力量() / 250 + 1) * (r.物理攻击力 + r.进图物理攻击力) * (1 + r.百分比三攻);
      break;
    case DamageType::魔法百分比:
      P = (r.面板智力() / 250 + 1) * (r.魔法攻击力 + r.进图魔法攻击力) * (1 + r.百分比三攻);
      break;
    case DamageType::物理固伤:
      P = (r.面板力量() / 250 + 1) * (r.独立攻击力 + r.进图独立攻击力) * (1 + r.百分比三攻);
      break;
    case DamageType::魔法固伤:
      P = (r.面板智力() / 250 + 1) * (r.独立攻击力 + r.进图独立攻击力) * (1 + r.百分比三攻);
      break;
  }
  const double A = 属性系数(元素强化取值(r));
  const double D = 伤害系数(r, A);
  r.伤害指数 = P * A * D * R / 100;
}

namespace {

// Casts of a "/CD" skill by its effective cooldown in tenths: max(0, trunc(间隔 / (u / 10) + 1 +
// 基础)) for u = 1 … 上限, the same expression the loop evaluates, kept per thread for the few
// (间隔, 基础) pairs of a calculation. It spares the loop two divisions per skill.
class 次数表 {
 public:
  static constexpr int 上限 = 4096;
  // nullptr: no table for this pair (yet); the caller divides. A table is built only for a pair
  // that keeps missing, so jobs with many pairs never rebuild tables in turn.
  const double* 取(double 间隔, int 基础) {
    for (auto& e : 项_)
      if (e.有 && 同(e.间隔, e.基础, 间隔, 基础)) return e.n.data();
    if (间隔 != 间隔) return nullptr;
    if (!同(候选间隔_, 候选基础_, 间隔, 基础)) {
      候选间隔_ = 间隔, 候选基础_ = 基础, 候选次数_ = 0;
      return nullptr;
    }
    if (++候选次数_ < 32) return nullptr;
    候选次数_ = 0;
    项& e = 项_[下一个_];
    下一个_ = (下一个_ + 1) % 项_.size();
    e.有 = true, e.间隔 = 间隔, e.基础 = 基础;
    e.n[0] = 0;
    for (int u = 1; u <= 上限; ++u) e.n[u] = std::max(0.0, trunc0(间隔 / (u / 10.0) + 1 + 基础));
    return e.n.data();
  }

 private:
  static bool 同(double a, int ab, double b, int bb) {
    return a == b && ab == bb && std::signbit(a) == std::signbit(b);
  }
  struct 项 {
    bool 有 = false;
    double 间隔 = 0;
    int 基础 = 0;
    std::array<double, 上限 + 1> n;
  };
  std::array<项, 8> 项_;
  std::size_t 下一个_ = 0;
  double 候选间隔_ = std::numeric_limits<double>::quiet_NaN();
  int 候选基础_ = 0, 候选次数_ = 0;
};

// A skill's last two distinct cast counts on this thread, with what they were counted from: its
// cooldown, recovery, animation time, count input and base casts, the worn weapon type where its
// cooldown has a weapon factor (else -1), the fight time and the damage type (which picks a
// definition's second weapon table). Consecutive outfits of a search mostly leave a skill's
// cooldown as it was or switch between two values (the mythic slot, the weapon); an equal key
// gives the same count, so it is taken instead of computed again. A count that follows the
// weapon (a weapon-factor cooldown) keeps its two per weapon type, since the walks' innermost
// loop goes through every weapon of the wardrobe, type after type; the others keep theirs in one
// bank that every type shares.
class 次数备忘 {
 public:
  // Every skill's two entries for the outfits of one weapon type, or for no weapon.
  using 库 = 次数库;

  // Forgets everything when the job, the fight time or the damage type is another than last
  // time; false: a definition without an identity (not finalised), which the memo does not serve.
  bool 对准(const 职业定义& job, double 时间, DamageType 类型) {
    const std::uint64_t id = job.标识.值();
    if (id == 0) return false;
    if (id == job_ && std::bit_cast<std::uint64_t>(时间) == 时间_ && 类型 == 类型_) return true;
    job_ = id, 时间_ = std::bit_cast<std::uint64_t>(时间), 类型_ = 类型;
    for (库& b : 库_) b.清空();
    return true;
  }
  // The bank of the outfits that wear this weapon type (one for no type in range).
  库& 库之(int 武器类型) {
    return 库_[static_cast<unsigned>(武器类型) < 武器类型数 ? 武器类型 + 1 : 0];
  }

 private:
  static constexpr int 库数 = 武器类型数 + 1;
  std::uint64_t job_ = 0;
  std::uint64_t 时间_ = 0;
  DamageType 类型_ = DamageType::物理百分比;
  std::array<库, 库数> 库_{};
};

// The skills of m whose count the bank gives (into 记次数).
template <bool 比武器>
[[gnu::always_inline]] inline std::uint64_t 查备忘(const 次数备忘::库& b, const 角色属性& r, int 键,
                                                   std::uint64_t m,
                                                   std::array<double, 最大技能数>& 记次数) {
  std::uint64_t 命中 = 0;
  摘要::逐位(m, [&](int p) {
    if (b.取<比武器>(p, r.技能栏[p], 键, 记次数[static_cast<std::size_t>(p)]))
      命中 |= std::uint64_t{1} << p;
  });
  return 命中;
}

// The shared damage loop. With 行 (a job adds rows) every damaging skill's row is filled first,
// the job's additions run, and the rows are totalled; without, each skill is totalled as it
// goes, the same figures in the same order.
template <bool 有追加, bool 双指数, bool 明细模式, bool 两位>
double 伤害合计(角色属性& r, std::vector<double>* 明细) {
  // Effective cooldowns first: the skills' hook chains are independent of one another, so the
  // processor overlaps them instead of waiting on each count's division in turn.
  const 摘要::视图 v(r);
  const std::uint64_t 伤害 = v.伤害位();
  // Read once: the hooks see the record as const and change none of these.
  const 技能定义* const defs = r.job->技能列表.data();
  const int 武器 = r.武器类型;
  const double 时间 = r.时间输入, 指数 = r.伤害指数;
  // The skills whose level sums the search tabulated: their nine numbers are the prepared ones.
  const double* const 等级和表 = r.等级和表;
  const std::uint64_t 表位 = 等级和表 != nullptr ? ~r.job->数值随装备位 : 0;
  [[maybe_unused]] const std::uint64_t 两位表位 = 表位 & r.job->两位小数位;
  [[maybe_unused]] const std::uint64_t 第二位 = r.第二指数位;
  [[maybe_unused]] const double 指数2 = r.第二指数;
  thread_local 次数备忘 备忘;
  // The skills whose count is a function of the memo's key alone (none for a definition that was
  // not finalised); a cooldown held in 冷却覆盖槽 is no part of the key.
  std::uint64_t 可备忘 = 备忘.对准(*r.job, 时间, r.伤害类型) ? r.job->次数可备忘位 & 伤害 : 0;
  // The skills whose 冷却覆盖槽 holds their cooldown this time.
  const std::uint64_t 可持有 = 伤害 & r.job->冷却覆盖位 & r.冷却覆盖可能位;
  std::uint64_t 持有 = r.冷却覆盖确知 ? 可持有 : 0;
  if (!r.冷却覆盖确知)
    摘要::逐位(可持有, [&](int p) {
      if (r.技能栏[p].附加[static_cast<std::size_t>(defs[p].冷却覆盖槽)] != 0)
        持有 |= std::uint64_t{1} << p;
    });
  可备忘 &= ~持有;
  const std::uint64_t 随武器 = r.job->次数随武器位;
  // The weapon type as the memo's key has it: only a weapon-factor cooldown reads it.
  auto 键武器 = [武器, 随武器](int p) { return (随武器 >> p & 1) != 0 ? 武器 : -1; };
  // A count that follows the weapon is kept in the worn type's bank, the others in the bank of
  // no weapon, which every type shares.
  次数备忘::库& 武器库 = 备忘.库之(武器);
  次数备忘::库& 无武器库 = 备忘.库之(-1);
  // Skills whose casts the memo gave.
  std::uint64_t 命中 = 0;
  std::array<double, 最大技能数> 记次数;
  std::array<double, 最大技能数> 冷却;
  // Where the cooldown is known in tenths (u ≥ 0; the cooldown is u / 10) the count comes from
  // the table; -1: the division below.
  std::array<double, 最大技能数> 十分;
  // A type in range has a bank of its own; one out of range shares the bank of no weapon, where
  // the counts that do not follow the weapon all have the key -1.
  命中 = static_cast<unsigned>(武器) < 武器类型数
             ? 查备忘<false>(武器库, r, 武器, 可备忘 & 随武器, 记次数)
             : 查备忘<true>(武器库, r, 武器, 可备忘 & 随武器, 记次数);
  命中 |= 查备忘<false>(无武器库, r, -1, 可备忘 & ~随武器, 记次数);
  摘要::逐位(伤害 & ~命中, [&](int p) {
    const 技能状态& s = r.技能栏[p];
    const 技能定义& d = defs[p];
    if (s.次数输入 != -1) return;
    十分[p] = -1;
    // The shared form and the registered weapon-factor hooks' own steps, inline; x / 1.0 is x.
    // A weapon without a factor goes to the hook, which fails; a held cooldown reads no weapon.
    const std::array<double, 武器类型数>* t = d.冷却武器因子;
    double y;
    if (t == nullptr) {
      if (d.等效CD != nullptr) {
        冷却[p] = d.等效CD(r, d, s, 武器);
        return;
      }
      y = s.恢复 == 1.0 ? s.CD : s.CD / s.恢复;
    } else if ((持有 >> p & 1) != 0) {
      y = s.附加[static_cast<std::size_t>(d.冷却覆盖槽)];
    } else {
      // The second table serves the damage types other than 物理百分比.
      if (d.冷却武器因子魔法 != nullptr && r.伤害类型 != DamageType::物理百分比)
        t = d.冷却武器因子魔法;
      const double f = static_cast<unsigned>(武器) < 武器类型数
                           ? (*t)[static_cast<std::size_t>(武器)]
                           : std::numeric_limits<double>::quiet_NaN();
      if (f != f) {
        冷却[p] = d.等效CD(r, d, s, 武器);
        return;
      }
      y = (s.恢复 == 1.0 ? s.CD : s.CD / s.恢复) * f;
    }
    double u;
    if (round_tenths(y, u) && u <= 次数表::上限) {
      十分[p] = u;
      冷却[p] = u / 10.0;
    } else {
      冷却[p] = round_decimals(y, 1);
    }
  });
  thread_local 次数表 表;
  const double* 次数 = nullptr;
  bool 已取 = false;
  double 次数间隔 = 0;
  int 次数基础 = 0;
  const double 兔 = r.白兔子技能 ? 0.2 : 0.0, 药 = r.斗神之吼秘药 ? 0.12 : 0.0;
  const bool 年宠 = r.年宠技能;
  // The factor of a skill without pet-boosted casts: 0.1 × 0 / n adds +0.
  const double 无宠系数 = 1 + 兔 + 0.0 + 药;
  double 总 = 0;
  [[maybe_unused]] 伤害行 行(有追加 ? r.技能数 : 0);
  if constexpr (有追加) 行.兔 = 兔, 行.药 = 药, 行.年宠 = 年宠;
  摘要::逐位(伤害, [&](int p) {
    const 技能状态& s = r.技能栏[p];
    const 技能定义& d = defs[p];
    double n = 0;
    if (命中 >> p & 1) {
      n = 记次数[p];
    } else {
      if (s.次数输入 == -1) {
        const double cd = 冷却[p];
        if (!(cd > 0))
          定义失败(r, p, "的等效冷却为 " + std::to_string(cd) + "，无法按冷却计算次数");
        // A fight shorter than the skill's animation yields no cast, never a negative count.
        const double 间隔 = 时间 - s.演出时间;
        if (十分[p] >= 1) {
          if (!已取 || 间隔 != 次数间隔 || s.基础释放次数 != 次数基础 ||
              std::signbit(间隔) != std::signbit(次数间隔)) {
            次数 = 表.取(间隔, s.基础释放次数);
            次数间隔 = 间隔, 次数基础 = s.基础释放次数, 已取 = true;
          }
          if (次数 != nullptr) {
            n = 次数[static_cast<int>(十分[p])];
          } else {
            n = std::max(0.0, trunc0(间隔 / cd + 1 + s.基础释放次数));
          }
        } else {
          n = std::max(0.0, trunc0(间隔 / cd + 1 + s.基础释放次数));
        }
      } else if (s.次数输入 > 0) {
        n = s.次数输入;
      }
      if ((可备忘 >> p & 1) != 0)
        ((随武器 >> p & 1) != 0 ? 武器库 : 无武器库).记(p, s, 键武器(p), n);
    }
    // Only a skill that is cast has its percentage computed (a job's hook may refuse others).
    // The two-decimal hook's sum comes from the table as the shared form's does (a form of its
    // own, which leaves the other jobs' loop as it was).
    bool 两位表 = false;
    if constexpr (两位) 两位表 = (两位表位 >> p & 1) != 0;
    const double 百分比 = n == 0    ? 0.0
                          : 两位表 ? 摘要::表两位小数百分比值(d, s, 等级和表 + p * 等级和跨度)
                          : d.等效百分比 ? d.等效百分比(r, d, s, 武器)
                          : (表位 >> p & 1) != 0 ? 摘要::表百分比值(d, s, 等级和表 + p * 等级和跨度)
                                                 : 摘要::等效百分比值(d, s);
    double 指 = 指数;
    if constexpr (双指数) 指 = (第二位 >> p & 1) != 0 ? 指数2 : 指数;
    if constexpr (有追加) {
      行.次数[p] = n;
      if (n == 0) return;
      行.百分比[p] = 百分比;
      行.单次[p] = 百分比 * 指 * s.被动倍率;
    } else {
      if (n == 0) return;
      const double 单次 = 百分比 * 指 * s.被动倍率;
      // Only actual casts can be pet-boosted.
      const double 系数 = !年宠 || !(s.宠物次数 > 0)
                              ? 无宠系数
                              : 1 + 兔 + 0.1 * std::clamp<double>(s.宠物次数, 0.0, n) / n + 药;
      const double 合计 = 单次 * n * 系数;
      总 += 合计;
      if constexpr (明细模式) {
        (*明细)[4 * p] = n;
        (*明细)[4 * p + 1] = 合计;
        (*明细)[4 * p + 2] = 合计 / n;
      }
    }
  });
  if constexpr (有追加) {
    r.job->操作.伤害追加(r, 行);
    // 行.系数(r, p) of the factors as the addition left them, with the direct path's shortcut.
    const double 行兔 = 行.兔, 行药 = 行.药, 行无宠 = 1 + 行兔 + 0.0 + 行药;
    const bool 行年宠 = 行.年宠;
    for (int p = 0; p < r.技能数; ++p) {
      const double n = 行.次数[p];
      double 合计;
      if (n > 0) {
        const std::int16_t 宠 = r.技能栏[p].宠物次数;
        const double 系数 = !行年宠 || !(宠 > 0)
                                ? 行无宠
                                : 1 + 行兔 + 0.1 * std::clamp<double>(宠, 0.0, n) / n + 行药;
        合计 = 行.单次[p] * n * 系数 + 行.追加[p];
      } else {
        合计 = 0.0 + 行.追加[p];
        // A row of +0 adds nothing to a total that starts at +0; the detail leaves out only the
        // rows of no casts.
        if (合计 == 0 && (!明细模式 || n == 0)) continue;
      }
      总 += 合计;
      if constexpr (明细模式) {
        (*明细)[4 * p] = n;
        (*明细)[4 * p + 1] = 合计;
        (*明细)[4 * p + 2] = n > 0 ? 合计 / n : 0.0;
      }
    }
  }
  return 总;
}

}  // namespace

double 伤害计算(角色属性& r, int x, std::vector<double>* 明细) {
  r.所有属性强化(r.进图属强);
  r.CD倍率计算();
  r.加算冷却计算();
  r.被动倍率计算();
  r.伤害指数计算();

  const bool 明细模式 = x == 1 && 明细 != nullptr;
  if (明细模式) 明细->assign(4 * static_cast<std::size_t>(r.技能数), 0.0);
  // The detail keeps the rows' path wherever a job adds rows: its totals add the (empty)
  // additions, which turns a row of −0 into +0.
  const 职业操作& op = r.job->操作;
  const bool 追加 = op.伤害追加 && (明细模式 || !op.有追加 || op.有追加(r));
  // The detail is asked for one outfit at a time: the search's loops test nothing for it.
  using 合计 = double (*)(角色属性&, std::vector<double>*);
  // The two-decimal jobs' table form exists for the loop without additions or a second index
  // (elsewhere they call their hook): more forms of the loop cost the compiler's inlining.
  static constexpr 合计 形式[2][2][2][2] = {
      {{{伤害合计<false, false, false, false>, 伤害合计<false, false, false, true>},
        {伤害合计<false, false, true, false>, 伤害合计<false, false, true, true>}},
       {{伤害合计<false, true, false, false>, 伤害合计<false, true, false, false>},
        {伤害合计<false, true, true, false>, 伤害合计<false, true, true, false>}}},
      {{{伤害合计<true, false, false, false>, 伤害合计<true, false, false, false>},
        {伤害合计<true, false, true, false>, 伤害合计<true, false, true, false>}},
       {{伤害合计<true, true, false, false>, 伤害合计<true, true, false, false>},
        {伤害合计<true, true, true, false>, 伤害合计<true, true, true, false>}}}};
  const bool 两位 = r.job->两位小数位 != 0 && r.等级和表 != nullptr;
  const double 总 = 形式[追加][r.第二指数位 != 0][明细模式][两位](r, 明细);
  if (明细模式 && 总 != 0) {
    for (int p = 0; p < r.技能数; ++p) (*明细)[4 * p + 3] = (*明细)[4 * p + 1] / 总 * 100;
  }
  if (x == 0 || x == 1) return 总;
  return 0.0;
}

double 面板力量(const 角色属性& r) {
  return 面板属性(r.力量, r.基础力量, r.进图力量, r.百分比力智, r.系统奶);
}
double 面板智力(const 角色属性& r) {
  return 面板属性(r.智力, r.基础智力, r.进图智力, r.百分比力智, r.系统奶);
}

double 面板物理攻击力(const 角色属性& r) {
  double v = (r.物理攻击力 + r.进图物理攻击力) * (1 + r.百分比三攻) * 面板加成(r);
  v = 显示积(r, v, &技能定义::物理攻击力倍率);
  return round_decimals(v, 8) * (r.面板力量() / 250 + 1);
}

double 面板魔法攻击力(const 角色属性& r) {
  double v = (r.魔法攻击力 + r.进图魔法攻击力) * (1 + r.百分比三攻) * 面板加成(r);
  v = 显示积(r, v, &技能定义::魔法攻击力倍率);
  return round_decimals(v, 8) * (r.面板智力() / 250 + 1);
}

double 面板独立攻击力(const 角色属性& r) {
  double v = (r.独立攻击力 + r.进图独立攻击力) * (1 + r.百分比三攻);
  for (int p = 0; p < r.技能数; ++p) {
    const 技能定义& d = r.定义(p);
    for (倍率钩子 h : {d.独立攻击力倍率, d.独立攻击力倍率进图}) {
      if (!h) continue;
      try {
        v *= h(r, d, r.技能栏[p], r.武器类型);
      } catch (...) {
      }
    }
  }
  return round_decimals(v, 8);
}

}  // namespace 共享

double 技能属强值(const 角色属性& r, const 职业定义::技能属强& g) {
  const 技能状态& s = r.技能栏[g.位置];
  if (s.等级 == 0) return 0.0;
  return g.值 ? g.值(r, s) : g.a + g.b * s.等级;
}

void 技能属强加成(角色属性& r, bool 站街) {
  for (const auto& g : r.job->技能属强列表) {
    if (站街 && !g.站街) continue;
    const double v = 技能属强值(r, g);
    if (v == 0) continue;
    if (g.元素 == 0 || g.元素 == 4) r.火属性强化 += v;
    if (g.元素 == 1 || g.元素 == 4) r.冰属性强化 += v;
    if (g.元素 == 2 || g.元素 == 4) r.光属性强化 += v;
    if (g.元素 == 3 || g.元素 == 4) r.暗属性强化 += v;
  }
}

}  // namespace ostwyn
