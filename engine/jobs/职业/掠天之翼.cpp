// 掠天之翼: the male ranger's second-awakening version of registry entry 21, on the revolver.
// Skills 0-16 and the rest of the declaration are shared with 极诣漫游枪手男; this version learns
// the two common level-95 passives and the awakening choice at 100.
#include "jobs/共用/漫游.h"
#include "jobs/共用/漫游与枪骑.h"
#include "jobs/职业基础.h"

职业模块(掠天之翼) {
  using namespace ostwyn::jobs;
  职业定义 job;
  job.职业名称 = "掠天之翼";
  auto L = 漫游::掠天之翼共同技能();
  L.emplace_back(17, 漫游与枪骑::卓越之力());
  L.emplace_back(18, 漫游与枪骑::超卓之心());
  L.emplace_back(19, 觉醒之抉择(40, 2).间隔(3));
  job.技能列表 = 按编号收集(std::move(L));
  漫游::掠天之翼共同设定(job);
  job.数值随装备技能 = {"致命回射"};
  job.完成();
  return job;
}
