// 毒神绝: the female street fighter before her level-100 skill dealt damage. The common part
// (poison components, window inputs, damage index, hybrid stats) is shared with 归元街霸女.
#include "jobs/共用/街霸.h"
#include "jobs/职业基础.h"

职业模块(毒神绝) {
  using namespace ostwyn::jobs;
  ostwyn::职业定义 job;
  job.职业名称 = "毒神绝";
  auto L = 街霸::共同技能();
  // A self-buff of this version; 归元街霸女 has the first awakening's burst in its place.
  L.emplace_back(16, 技能构造(ostwyn::主动技能(), "毒王之怒", 60, 20, 0)
                         .无伤害()
                         .参数(0, 1.0)
                         .参数(1, 0.008)
                         .加成(1, ostwyn::目标列表::所有(), &线性倍率)
                         .间隔(2));
  L.emplace_back(27, 觉醒之抉择(40, 0).间隔(5));
  job.技能列表 = 按编号收集(std::move(L));
  街霸::设定职业(job);
  job.默认.TP技能 = {"抛沙",     "毒针",     "砖袭",     "毒雷引爆", "街头风暴",
                     "天罗地网", "死亡毒雾", "蛇形毒击", "毒雾漩涡", "狂乱毒爪"};
  job.默认.护石1 = "死亡毒雾";
  job.默认.护石2 = "狂乱毒爪";
  job.默认.符文 = {{"毒龙破", "攻击+5%,CD+3%"},   {"毒龙破", "攻击+5%,CD+3%"},
                   {"毒蛇吞月", "攻击+5%,CD+3%"}, {"毒蛇吞月", "攻击+5%,CD+3%"},
                   {"狂乱毒爪", "CD-4%"},         {"狂乱毒爪", "CD-4%"}};
  // Its bursts and den are learned at 85 too and come after it.
  ostwyn::职业定义::完成选项 o;
  o.二觉 = 22;
  job.数值随装备技能 = {"抛沙", "街头风暴"};
  job.完成(o);
  return job;
}
