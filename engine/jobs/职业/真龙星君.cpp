// 真龙星君: the exorcist on 念珠 or 战斧. The window's 力法及精通 chooses strength with 板甲 or
// 重甲 or intelligence in 布甲 on every calculation; 潜龙 builds up the basic attack chain.
#include "jobs/共用/圣职者驱魔.h"
#include "jobs/职业基础.h"

职业模块(真龙星君) {
  职业定义 job;
  job.职业名称 = "真龙星君";
  job.技能列表 = 驱魔::技能表(false);
  设定基础值(job, 驱魔::基础());
  驱魔::设定窗口输入(job);
  job.操作.被动倍率计算 = &驱魔::被动倍率计算;
  job.默认.TP技能 = {"巨旋风",     "无双击",     "式神：白虎", "式神：朱雀",
                     "式神：玄武", "式神：青龙", "天罚之雷",   "五行轮转"};
  job.默认.护石1 = "式神：青龙";
  job.默认.护石2 = "五行轮转";
  job.默认.符文 = {{"式神：青龙", "攻击+5%,CD+3%"}, {"式神：青龙", "攻击+5%,CD+3%"},
                   {"五行轮转", "攻击+5%,CD+3%"},   {"五行轮转", "攻击+5%,CD+3%"},
                   {"九天雷鸣", "CD-4%"},           {"九天雷鸣", "CD-4%"}};
  job.数值随装备技能 = {"普通攻击", "巨旋风", "疾风旋空破", "真龙焚天"};
  job.完成();
  return job;
}
