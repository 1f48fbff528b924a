// 极诣漫游枪手男: the third-awakening version of registry entry 21. Skills 0-16 and the rest of the
// declaration are 掠天之翼's; this version learns a level-95 passive and active of its own and a
// damaging third awakening.
#include "jobs/共用/漫游.h"
#include "jobs/职业基础.h"

职业模块(极诣漫游枪手男) {
  using namespace ostwyn::jobs;
  职业定义 job;
  job.职业名称 = "极诣漫游枪手男";
  auto L = 漫游::掠天之翼共同技能();
  L.emplace_back(17, 线性被动("枪神之魂", 95, 40, 0, 1.18, 0.02).间隔(3));
  L.emplace_back(18, 技能构造(主动技能(), "死亡轮盘", 95, 40, 0)
                         .间隔(2)
                         .段(1, 5802.0084, 655.2208, 6)
                         .段(2, 52218.076, 5896.9873, 1)
                         .冷却(60.0));
  L.emplace_back(19, 技能构造(主动技能(), "终焉·枪神审判", 100, 40, 0)
                         .间隔(5)
                         .段(1, 7669.1898, 2315.4051, 10)
                         .段(2, 178947.7622, 54026.1189, 1)
                         .冷却(290.0)
                         .演出(3.5)
                         .加成(1, 目标列表::无(), &零倍率));
  job.技能列表 = 按编号收集(std::move(L));
  漫游::掠天之翼共同设定(job);
  job.三觉有伤害 = true;
  // With the level-95 skill in the rotation the runes move up to the level-80 storm.
  job.默认.符文 = {{"鸦羽风暴", "攻击+5%,CD+3%"}, {"鸦羽风暴", "攻击+5%,CD+3%"},
                   {"七重奏", "攻击+5%,CD+3%"},   {"七重奏", "攻击+5%,CD+3%"},
                   {"死亡风暴", "CD-4%"},         {"死亡风暴", "CD-4%"}};
  job.数值随装备技能 = {"致命回射"};
  job.完成();
  return job;
}
