// 永生者: the male priest who turns demon, magical percentage on intelligence. 审判, the blows of
// the first awakening's form, is learned at the same level and takes its level, so the first
// awakening is placed by hand.
#include "jobs/共用/圣职者复仇.h"
#include "jobs/职业基础.h"

职业模块(永生者) {
  职业定义 job;
  job.职业名称 = "永生者";
  job.技能列表 = 复仇::技能表(false);
  设定基础值(job, 复仇::基础());
  job.操作.被动倍率计算 = &复仇::被动倍率计算;
  job.默认.TP技能 = {"恶魔打击",   "魔化：散射", "恶魔之拳", "邪恶狂暴",
                     "处刑者之斩", "毁灭",       "地狱之门"};
  job.默认.护石1 = "处刑者之斩";
  job.默认.护石2 = "地狱之门";
  job.默认.符文 = {{"处刑者之斩", "攻击+5%,CD+3%"}, {"处刑者之斩", "攻击+5%,CD+3%"},
                   {"地狱之门", "攻击+5%,CD+3%"},   {"地狱之门", "攻击+5%,CD+3%"},
                   {"魔王之击", "CD-4%"},           {"魔王之击", "CD-4%"}};
  职业定义::完成选项 选项;
  选项.一觉 = 11;  // 魔化：末日审判者, not 审判 learned at the same level after it
  job.完成(选项);
  return job;
}
