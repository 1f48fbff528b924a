// 战斗神思者: the male crusader played for damage, fixed damage on intelligence. 落凤锤 follows
// 神罚之锤's level, and 空斩打 takes a flat addition in place of the two level-95 passives.
#include "jobs/共用/圣职者圣骑士.h"
#include "jobs/机制.h"
#include "jobs/职业基础.h"
#include "model/角色属性.h"

namespace ostwyn::jobs {
namespace {

void 战斗神思者被动倍率计算(角色属性& r) {
  共享::被动倍率计算(r);
  圣骑士::落凤锤(r, 1.0);
  static const 技能引用 空斩打("空斩打"), 卓越之力("卓越之力"), 超卓之心("超卓之心");
  const double f = 加成值(r, 卓越之力) * 加成值(r, 超卓之心);
  技能状态& s = 空斩打(r);
  s.被动倍率 /= f;
  s.基础 += 267 * f;
}

}  // namespace
}  // namespace ostwyn::jobs

职业模块(战斗神思者) {
  职业定义 job;
  job.职业名称 = "战斗神思者";
  job.技能列表 = 圣骑士::技能表(false);
  设定基础值(job, 圣骑士::基础());
  job.操作.被动倍率计算 = &战斗神思者被动倍率计算;
  job.默认.TP技能 = {"审判之锤", "洗礼之光", "光之复仇", "净化之雷",
                     "圣光之墙", "胜利之矛", "光之审判"};
  job.默认.护石1 = "圣光之墙";
  job.默认.护石2 = "光之审判";
  job.默认.符文 = {{"圣光之墙", "攻击+5%,CD+3%"}, {"圣光之墙", "攻击+5%,CD+3%"},
                   {"光之审判", "攻击+5%,CD+3%"}, {"光之审判", "攻击+5%,CD+3%"},
                   {"十字审判", "CD-4%"},         {"十字审判", "CD-4%"}};
  职业定义::完成选项 选项;
  选项.符文最高 = 75;  // its runes go on skills learned at levels 20 to 75
  job.数值随装备技能 = {"空斩打", "落凤锤"};
  job.完成(选项);
  return job;
}
