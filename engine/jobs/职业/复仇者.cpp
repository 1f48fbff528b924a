// 复仇者: 永生者 after its third awakening: 恶魔契约 in place of the two level-95 passives,
// 魔化：疯狂 and the damaging 魔神降临：灭世; its actives carry the scythe's cooldown factor.
#include "jobs/共用/圣职者复仇.h"
#include "jobs/职业基础.h"

职业模块(复仇者) {
  职业定义 job;
  job.职业名称 = "复仇者";
  job.技能列表 = 复仇::技能表(true);
  设定基础值(job, 复仇::基础());
  job.三觉有伤害 = true;
  job.操作.被动倍率计算 = &复仇::被动倍率计算;
  job.默认.TP技能 = {"恶魔打击", "魔化：散射", "恶魔之拳", "魔化：疯狂",
                     "邪恶狂暴", "处刑者之斩", "毁灭",     "地狱之门"};
  job.默认.护石1 = "处刑者之斩";
  job.默认.护石2 = "地狱之门";
  job.默认.符文 = {{"处刑者之斩", "攻击+5%,CD+3%"}, {"处刑者之斩", "攻击+5%,CD+3%"},
                   {"地狱之门", "攻击+5%,CD+3%"},   {"地狱之门", "攻击+5%,CD+3%"},
                   {"魔王之击", "CD-4%"},           {"魔王之击", "CD-4%"}};
  职业定义::完成选项 选项;
  选项.一觉 = 12;  // 魔化：末日审判者, not 审判 learned at the same level after it
  选项.二觉 = 19;
  选项.三觉 = 22;
  job.完成(选项);
  return job;
}
