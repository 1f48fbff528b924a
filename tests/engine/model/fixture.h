#pragma once
// Small hand-built jobs and catalogues for the model tests.
#include <string>
#include <thread>
#include <vector>

#include "catalogue/装备.h"
#include "common/interning.h"
#include "common/rounding.h"
#include "model/职业.h"
#include "model/角色属性.h"

namespace ostwyn::测试 {

// Resolves what a job module derives at load: the name index, interned name positions and the
// target lists' positions (an unknown name is kept as the list's error).
inline void 解析(职业定义& j) {
  j.名号 = 职业名号(j.职业名称);
  j.技能序号.clear();
  for (std::size_t p = 0; p < j.技能列表.size(); ++p)
    j.技能序号[j.技能列表[p].名称] = static_cast<int>(p);
  for (std::size_t p = 0; p < j.技能列表.size(); ++p) {
    const int id = 技能名号(j.技能列表[p].名称);
    if (id >= static_cast<int>(j.名号位置.size())) j.名号位置.resize(id + 1, -1);
    j.名号位置[id] = static_cast<std::int16_t>(p);
  }
  for (auto& d : j.技能列表) {
    for (auto* lists : {&d.关联技能, &d.冷却关联技能}) {
      for (auto& t : *lists) {
        if (t.kind != 目标列表::种类::名单) continue;
        t.位置.clear();
        t.未知名称.clear();
        for (const auto& n : t.名称) {
          auto it = j.技能序号.find(n);
          if (it == j.技能序号.end()) {
            if (t.未知名称.empty()) t.未知名称 = n;
          } else {
            t.位置.push_back(static_cast<std::int16_t>(it->second));
          }
        }
      }
    }
  }
}

// A record of a hand-built job, the way a job's record constructor starts it.
// With 摘要 false the record has no skill summary and every operation reads the definitions.
inline 角色属性 记录(const 职业定义& j, const 装备目录* cat = nullptr, bool 摘要 = true) {
  角色属性 r;
  r.job = &j;
  r.装备库 = cat;
  r.伤害类型 = j.默认伤害类型;
  r.主BUFF = j.主BUFF;
  r.基础力量 = r.力量 = j.基础力量;
  r.基础智力 = r.智力 = j.基础智力;
  r.物理攻击力 = j.物理攻击力;
  r.魔法攻击力 = j.魔法攻击力;
  r.独立攻击力 = j.独立攻击力;
  r.火属性强化 = j.火属性强化;
  r.冰属性强化 = j.冰属性强化;
  r.光属性强化 = j.光属性强化;
  r.暗属性强化 = j.暗属性强化;
  r.远古记忆 = j.远古记忆;
  r.刀魂之卡赞 = j.刀魂之卡赞;
  r.技能数 = static_cast<std::uint8_t>(j.技能列表.size());
  for (std::size_t i = 0; i < j.技能列表.size(); ++i) r.技能栏[i] = j.技能列表[i].初值;
  if (摘要) 填写技能摘要(r);
  return r;
}

// Hooks of the usual job forms, reading their numbers from 参数.
// Passive: 1.0 at level 0, else a + b × 等级 rounded to 5 decimals.
inline double 线性加成(const 角色属性&, const 技能定义& d, const 技能状态& s, int) {
  return s.等级 == 0 ? 1.0 : round_decimals(d.参数[0] + d.参数[1] * s.等级, 5);
}
// Cooldown: 1.0 at level 0, else 1 − c × 等级 rounded to 3 decimals.
inline double 线性冷却(const 角色属性&, const 技能定义& d, const 技能状态& s, int) {
  return s.等级 == 0 ? 1.0 : round_decimals(1 - d.参数[2] * s.等级, 3);
}
// Third awakening of a job whose level-100 skill deals damage: its own factor is 0.0.
inline double 零加成(const 角色属性&, const 技能定义&, const 技能状态&, int) { return 0.0; }

inline 技能定义 主动(const char* 名称, int 所在等级, int 等级, double 基础, double 成长,
                     double CD) {
  技能定义 d = 主动技能();
  d.名称 = 名称;
  d.所在等级 = 所在等级;
  d.等级上限 = 等级 + 10;
  d.基础等级 = 等级;
  d.初值.等级 = static_cast<std::int16_t>(等级);
  d.初值.基础 = 基础;
  d.初值.成长 = 成长;
  d.初值.CD = CD;
  d.初值.次数输入 = -1;
  return d;
}

inline 技能定义 被动(const char* 名称, int 所在等级, int 等级, double a, double b) {
  技能定义 d = 被动技能();
  d.名称 = 名称;
  d.所在等级 = 所在等级;
  d.等级上限 = 等级 + 10;
  d.基础等级 = 等级;
  d.初值.等级 = static_cast<std::int16_t>(等级);
  d.参数[0] = a;
  d.参数[1] = b;
  d.加成倍率[0] = &线性加成;
  return d;
}

// Figures of one record on a thread of its own, which has evaluated nothing before (a thread
// keeps per-thread caches of its evaluations).
inline std::vector<double> 新线程明细(const 角色属性& r) {
  std::vector<double> out;
  std::thread([&] {
    角色属性 w = r;
    w.伤害计算(1, &out);
  }).join();
  return out;
}

}  // namespace ostwyn::测试
