// 战斗垂迹圣骑士: 战斗神思者 after its third awakening. 落凤锤 hits 5 % harder, and 空斩打 trades
// 神之代行者's factor for a flat addition that the reversed air slash (window check box) raises.
#include "jobs/共用/圣职者圣骑士.h"
#include "jobs/机制.h"
#include "jobs/职业基础.h"
#include "model/角色属性.h"

namespace ostwyn::jobs {
namespace {

constexpr int 反身空斩打字段 = 0;

void 战斗垂迹圣骑士被动倍率计算(角色属性& r) {
  共享::被动倍率计算(r);
  圣骑士::落凤锤(r, 1.05);
  static const 技能引用 空斩打("空斩打"), 神罚之锤("神罚之锤"), 神之代行者("神之代行者");
  const double f = 加成值(r, 神之代行者);
  技能状态& s = 空斩打(r);
  s.被动倍率 *= (1 + 0.1 * 神罚之锤(r).TP等级) / f;
  s.基础 += r.职业字段[反身空斩打字段] != 0 ? 454 : 267 * f / (1 + 0.08 * s.TP等级);
}

}  // namespace
}  // namespace ostwyn::jobs

职业模块(战斗垂迹圣骑士) {
  职业定义 job;
  job.职业名称 = "战斗垂迹圣骑士";
  job.技能列表 = 圣骑士::技能表(true);
  设定基础值(job, 圣骑士::基础());
  job.职业字段名 = {"反身空斩打"};
  job.窗口输入列表 = {窗口输入::复选框("反身空斩打", false, "反身空斩打")};
  job.三觉有伤害 = true;
  job.操作.被动倍率计算 = &战斗垂迹圣骑士被动倍率计算;
  job.默认.TP技能 = {"审判之锤", "洗礼之光", "光之复仇", "圣光之枪",
                     "净化之雷", "圣光之墙", "胜利之矛", "光之审判"};
  job.默认.护石1 = "圣光之墙";
  job.默认.护石2 = "光之审判";
  job.默认.符文 = {{"圣光之墙", "攻击+5%,CD+3%"}, {"圣光之墙", "攻击+5%,CD+3%"},
                   {"光之审判", "攻击+5%,CD+3%"}, {"光之审判", "攻击+5%,CD+3%"},
                   {"光之神罚", "CD-4%"},         {"光之神罚", "CD-4%"}};
  job.数值随装备技能 = {"空斩打", "落凤锤"};
  job.完成();
  return job;
}
