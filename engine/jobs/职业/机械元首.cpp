// 机械元首: the male mechanic on intelligence and magical attack, robots and the G-series turrets
// that lift one another. Skills and mechanics are shared with his third-awakening version.
#include "jobs/共用/枪手机械.h"
#include "jobs/职业基础.h"

职业模块(机械元首) {
  职业定义 job;
  job.职业名称 = "机械元首";
  job.技能列表 = 枪手::机械师技能表(false);
  设定基础值(job, 枪手::机械师基础值());
  job.操作.被动倍率计算 = &枪手::机械师被动倍率计算;
  job.默认 = 枪手::机械师默认(false);
  job.完成();
  return job;
}
