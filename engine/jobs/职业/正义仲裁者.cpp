// 正义仲裁者: the male priest fist fighter, physical percentage on strength; a weapon cooldown
// factor by weapon type, 神圣反击 landing 俯冲腹拳 and the jab's TP counted in jabs.
#include "jobs/共用/圣职者蓝拳.h"
#include "jobs/职业基础.h"

职业模块(正义仲裁者) {
  职业定义 job;
  job.职业名称 = "正义仲裁者";
  job.技能列表 = 蓝拳::技能表(false);
  设定基础值(job, 蓝拳::基础());
  job.操作.被动倍率计算 = &蓝拳::被动倍率计算;
  job.默认.TP技能 = {"刺拳猛击", "俯冲腹拳", "十字冲击", "闪电之舞",
                     "寸拳",     "惩戒之拳", "断空拳",   "圣光冲击"};
  job.默认.护石1 = "惩戒之拳";
  job.默认.护石2 = "圣光冲击";
  job.默认.符文 = {{"惩戒之拳", "攻击+5%,CD+3%"}, {"惩戒之拳", "攻击+5%,CD+3%"},
                   {"圣光冲击", "攻击+5%,CD+3%"}, {"圣光冲击", "攻击+5%,CD+3%"},
                   {"天堂之拳", "CD-4%"},         {"天堂之拳", "CD-4%"}};
  job.数值随装备技能 = {"刺拳猛击", "神圣反击"};
  job.完成();
  return job;
}
