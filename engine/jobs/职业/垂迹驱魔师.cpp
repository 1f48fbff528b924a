// 垂迹驱魔师: 真龙星君 after its third awakening. Its level-100 式神合击：灭 has a physical and a
// magical form like 真龙焚天, chosen by the same 力法及精通 mode.
#include "jobs/共用/圣职者驱魔.h"
#include "jobs/机制.h"
#include "jobs/职业基础.h"
#include "model/角色属性.h"

namespace ostwyn::jobs {
namespace {

void 垂迹驱魔师被动倍率计算(角色属性& r) {
  驱魔::被动倍率计算(r);
  static const 技能引用 式神合击("式神合击：灭");
  只用段(式神合击(r), 驱魔::物理(r) ? 2 : 1);
}

}  // namespace
}  // namespace ostwyn::jobs

职业模块(垂迹驱魔师) {
  职业定义 job;
  job.职业名称 = "垂迹驱魔师";
  job.技能列表 = 驱魔::技能表(true);
  设定基础值(job, 驱魔::基础());
  驱魔::设定窗口输入(job);
  job.三觉有伤害 = true;
  job.操作.被动倍率计算 = &垂迹驱魔师被动倍率计算;
  job.默认.TP技能 = {"巨旋风",     "无双击",     "式神：白虎", "式神：朱雀", "式神：玄武",
                     "式神：青龙", "式神：麒麟", "天罚之雷",   "五行轮转"};
  job.默认.护石1 = "式神：青龙";
  job.默认.护石2 = "五行轮转";
  job.默认.符文 = {{"式神：青龙", "攻击+5%,CD+3%"}, {"式神：青龙", "攻击+5%,CD+3%"},
                   {"五行轮转", "攻击+5%,CD+3%"},   {"五行轮转", "攻击+5%,CD+3%"},
                   {"九天雷鸣", "CD-4%"},           {"九天雷鸣", "CD-4%"}};
  job.数值随装备技能 = {"普通攻击", "巨旋风", "疾风旋空破", "真龙焚天", "式神合击：灭"};
  job.完成();
  return job;
}
