// 极诣弹药专家男: the third-awakening version of 大将军, whose level-100 skill deals damage and
// whose 爆裂弹 cycles hold half a shot more. Skills are the male spitfire's shared ones.
#include "jobs/共用/枪手弹药.h"
#include "jobs/职业基础.h"

namespace ostwyn::jobs {
namespace {

double 极诣弹药专家男伤害计算(角色属性& r, int x, std::vector<double>* 明细) {
  static const 技能引用 爆裂弹("爆裂弹"), 弹夹改装("弹夹改装");
  static const 枪手::施放循环 循环{.填充 = 爆裂弹,
                                   .弹数来源 = 弹夹改装,
                                   .开始延迟 = 0.0,
                                   .脱手耗时 = 0.2,
                                   .伤害指数倍率 = 1.1,
                                   .每轮弹数 = &枪手::极诣弹夹每轮弹数,
                                   .每轮耗时 = &枪手::弹夹每轮耗时};
  return 枪手::循环伤害计算(r, x, 明细, 循环);
}

}  // namespace
}  // namespace ostwyn::jobs

职业模块(极诣弹药专家男) {
  职业定义 job;
  job.职业名称 = "极诣弹药专家男";
  job.技能列表 = 枪手::弹药专家技能表(true);
  设定基础值(job, 枪手::弹药专家基础值());
  job.三觉有伤害 = true;
  job.操作.伤害计算 = &极诣弹药专家男伤害计算;
  job.默认 = 枪手::弹药专家默认(true);
  job.完成({.符文排除名称 = "爆裂弹"});
  return job;
}
