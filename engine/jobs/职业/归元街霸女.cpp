// 归元街霸女: the female street fighter whose level-100 skill deals damage. The common part
// (poison components, window inputs, damage index, hybrid stats) is shared with 毒神绝.
#include "jobs/共用/街霸.h"
#include "jobs/职业基础.h"

职业模块(归元街霸女) {
  using namespace ostwyn::jobs;
  ostwyn::职业定义 job;
  job.职业名称 = "归元街霸女";
  auto L = 街霸::共同技能();
  // The first awakening's closing burst, a row of its own after the awakening.
  L.emplace_back(
      16, 街霸::毒技能("毒王降世：爆", 50, 40).涂毒(120, 36).段(1, 9000, 2700).冷却(145).间隔(5));
  L.emplace_back(27, 街霸::毒技能("毒神绝：万毒归一", 100, 40)
                         .中毒(60000, 18000)
                         .涂毒(1800, 540)
                         .段(1, 160000, 48000)
                         .冷却(290)
                         .演出(2.5)
                         .加成(1, ostwyn::目标列表::无(), &零倍率)
                         .间隔(5));
  job.技能列表 = 按编号收集(std::move(L));
  街霸::设定职业(job);
  job.三觉有伤害 = true;
  job.默认.TP技能 = {"抛沙",     "毒针",     "砖袭",     "毒雷引爆", "街头风暴",
                     "天罗地网", "死亡毒雾", "蛇形毒击", "毒雾漩涡", "狂乱毒爪"};
  job.默认.护石1 = "死亡毒雾";
  job.默认.护石2 = "狂乱毒爪";
  job.默认.符文 = {{"毒龙破", "攻击+5%,CD+3%"},   {"毒龙破", "攻击+5%,CD+3%"},
                   {"毒蛇吞月", "攻击+5%,CD+3%"}, {"毒蛇吞月", "攻击+5%,CD+3%"},
                   {"狂乱毒爪", "CD-4%"},         {"狂乱毒爪", "CD-4%"}};
  // Both awakenings have rows learned at their level after them.
  ostwyn::职业定义::完成选项 o;
  o.一觉 = 15;
  o.二觉 = 22;
  o.三觉 = 27;
  job.数值随装备技能 = {"抛沙", "街头风暴"};
  job.完成(o);
  return job;
}
