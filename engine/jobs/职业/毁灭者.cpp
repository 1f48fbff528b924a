// 毁灭者: the male launcher on strength and physical attack, heavy cannons and the satellite beam.
// Skills and base values are shared with his third-awakening version; the shared model computes
// the rest.
#include "jobs/共用/枪手枪炮.h"
#include "jobs/职业基础.h"

职业模块(毁灭者) {
  职业定义 job;
  job.职业名称 = "毁灭者";
  job.技能列表 = 枪手::枪炮师技能表(false);
  设定基础值(job, 枪手::枪炮师基础值());
  job.默认 = 枪手::枪炮师默认(false);
  job.完成();
  return job;
}
