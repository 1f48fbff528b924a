// 归元气功师女: the female nen master whose level-100 skill deals damage and whose 念气环绕
// hits as well. The common part is shared with 念帝.
#include "jobs/共用/念气.h"
#include "jobs/职业基础.h"

职业模块(归元气功师女) {
  using namespace ostwyn::jobs;
  ostwyn::职业定义 job;
  job.职业名称 = "归元气功师女";
  auto L = 念气::共同技能();
  L.emplace_back(3, 念气::念气环绕(true));
  L.emplace_back(22, 念气::主动("念帝·万念归宗", 100, 40)
                         .段(1, 250000, 75000)
                         .冷却(290)
                         .演出(2.5)
                         .加成(1, ostwyn::目标列表::无(), &零倍率)
                         .间隔(5));
  job.技能列表 = 按编号收集(std::move(L));
  念气::设定职业(job);
  job.三觉有伤害 = true;
  job.默认.TP技能 = {"念气波", "螺旋念气场", "念兽：龙虎啸", "幻影爆碎",    "狮子吼",
                     "蓄念炮", "念气炸裂",   "念兽雷龙出海", "天雷·念气爆", "念气散华"};
  job.默认.护石1 = "念兽雷龙出海";
  job.默认.护石2 = "念气散华";
  job.默认.符文 = {{"念·龙虎吞月", "攻击+5%,CD+3%"},
                   {"念·龙虎吞月", "攻击+5%,CD+3%"},
                   {"念兽：猛虎震地", "攻击+5%,CD+3%"},
                   {"念兽：猛虎震地", "攻击+5%,CD+3%"},
                   {"念气散华", "CD-4%"},
                   {"念气散华", "CD-4%"}};
  job.数值随装备技能 = {"念兽雷龙出海"};
  job.完成();
  return job;
}
