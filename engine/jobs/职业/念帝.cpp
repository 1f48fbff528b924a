// 念帝: the female nen master with the awakening choice as her level-100 skill. The common part
// (skills, clones, 雷龙出海's quick release, the party's light strength) is shared with
// 归元气功师女.
#include "jobs/共用/念气.h"
#include "jobs/职业基础.h"

职业模块(念帝) {
  using namespace ostwyn::jobs;
  ostwyn::职业定义 job;
  job.职业名称 = "念帝";
  auto L = 念气::共同技能();
  L.emplace_back(3, 念气::念气环绕(false));
  L.emplace_back(22, 觉醒之抉择(40, 0).间隔(5));
  job.技能列表 = 按编号收集(std::move(L));
  念气::设定职业(job);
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
