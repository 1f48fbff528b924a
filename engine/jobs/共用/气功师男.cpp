#include "jobs/共用/气功师男.h"

#include "jobs/机制.h"

namespace ostwyn::jobs::气功师男 {
namespace {

double 分身倍率(const 角色属性&, const 技能定义&, const 技能状态& s, int) {
  if (s.等级 == 0) return 0.0;
  return s.附加[基础个数槽] + s.等级;
}

}  // namespace

技能构造 分身(int 所在等级, int 等级上限) {
  技能构造 c(被动技能(), "分身", 所在等级, 等级上限, 0);
  c.加成(1, 目标列表::名单({"幻影爆碎"}), &分身倍率);
  c.定义().初值.附加[基础个数槽] = 0;
  return c;
}

void 分身个数(角色属性& r) {
  static const 技能引用 分身技能("分身"), 幻影爆碎("幻影爆碎");
  分身技能(r).附加[基础个数槽] = 幻影爆碎(r).TP等级;
}

窗口输入 BUFF属强输入() {
  窗口输入 in = 窗口输入::行编辑("BUFF属强", "86", BUFF属强字段);
  in.非整数值 = 86;
  return in;
}

void 加入BUFF属强(角色属性& r, int 字段) { r.光属性强化 += r.职业字段[字段]; }

}  // namespace ostwyn::jobs::气功师男
