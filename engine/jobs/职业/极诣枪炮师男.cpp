// 极诣枪炮师男: the third-awakening version of 毁灭者, whose level-100 skill deals damage. Skills
// and base values are the male launcher's shared ones; the shared model computes the rest.
#include "jobs/共用/枪手枪炮.h"
#include "jobs/职业基础.h"

职业模块(极诣枪炮师男) {
  职业定义 job;
  job.职业名称 = "极诣枪炮师男";
  job.技能列表 = 枪手::枪炮师技能表(true);
  设定基础值(job, 枪手::枪炮师基础值());
  job.三觉有伤害 = true;
  job.默认 = 枪手::枪炮师默认(true);
  job.完成();
  return job;
}
