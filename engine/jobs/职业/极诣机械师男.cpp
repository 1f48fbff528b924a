// 极诣机械师男: the third-awakening version of 机械元首, whose level-100 skill deals damage. Skills
// and mechanics are the male mechanic's shared ones.
#include "jobs/共用/枪手机械.h"
#include "jobs/职业基础.h"

职业模块(极诣机械师男) {
  职业定义 job;
  job.职业名称 = "极诣机械师男";
  job.技能列表 = 枪手::机械师技能表(true);
  设定基础值(job, 枪手::机械师基础值());
  job.三觉有伤害 = true;
  job.操作.被动倍率计算 = &枪手::机械师被动倍率计算;
  job.默认 = 枪手::机械师默认(true);
  job.完成();
  return job;
}
