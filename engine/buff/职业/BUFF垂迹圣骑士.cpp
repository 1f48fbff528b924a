// BUFF垂迹圣骑士 (神思者, third-awakening support version): the shared crusader skills with
// 圣光十字 also raising independent attack, and 最后的审判 ninth. The awakening selector binds
// 最后的审判 to 天启之珠 (it then takes over the orb's row, raised) or to 神圣洗礼：信仰之翼 (it
// then adds a share of the orb's row).
#include "buff/职业/神思者共用.h"
#include "buff/职业/辅助技能形式.h"

namespace ostwyn::buff {

namespace {

using namespace 神思者;

constexpr int 最后的审判 = 第九;
constexpr int 绑定一觉力智per = 0, 绑定二觉力智per = 1;  // fields of 最后的审判

bool 绑定一觉(const 角色属性& r) { return r.觉醒选择状态 == 1; }

// What binding 最后的审判 adds over the orb alone.
double 加成倍率(const 角色属性& r) {
  const double L = r.技能栏[最后的审判].等级;
  return 绑定一觉(r) ? 0.08 + 0.01 * L : 0.23 + 0.01 * L;
}

// The dual-outfit case ranks the alternatives by the orb's strength times 最后的审判's bonus,
// so that an alternative raising 最后的审判's level can win.
void 双装备数据计算(角色属性& r, 数据表& t) {
  const 角色属性 T = r;
  r.双装备模式 = false;
  t = r.数据计算();
  r.双装备模式 = true;
  替换结果 alt = 装备替换(T);
  double a = 0, rate = 1;
  int k = -1;
  for (int i = 0; i < alt.n; ++i) {
    角色属性& A = alt.列表[i];
    A.装备属性计算();
    A.适用数值计算();
    const double 倍率 = 加成倍率(A);
    const double v = 结算统计(A.定义(天启之珠), A.技能栏[天启之珠])[3] * 倍率;
    if (k < 0 || v > a) a = v, rate = 倍率, k = i;
  }
  const 角色属性& best = alt.列表[k];
  const double x = a / rate;
  t.行[天启之珠] = {0, 0, 0, x, x, 0, 0, 0};
  r.切换详情 = best.切换详情;
  r.技能栏[天启之珠].等级 = best.技能栏[天启之珠].等级;
  r.技能栏[天启之珠].字段 = best.技能栏[天启之珠].字段;
  r.技能栏[最后的审判].等级 = best.技能栏[最后的审判].等级;
  r.一觉力智 = best.一觉力智;
  r.一觉力智per = best.一觉力智per;
}

void 垂迹BUFF计算(角色属性& r, 数据表& t) {
  if (r.双装备模式 && r.技能栏[天启之珠].参与)
    双装备数据计算(r, t);
  else
    t = r.数据计算();
  const 技能状态& s = r.技能栏[最后的审判];
  if (!s.参与) return;
  auto& 审判 = t.行[最后的审判];
  auto& 天启 = t.行[天启之珠];
  const double L = s.等级;
  if (绑定一觉(r)) {
    const double f = s.字段[绑定一觉力智per] + 0.01 * L;
    for (int j = 0; j < 8; ++j) 审判[j] = trunc0(天启[j] * f), 天启[j] = 0;
  } else {
    const double f = s.字段[绑定二觉力智per] + 0.01 * L;
    for (int j = 0; j < 8; ++j) 审判[j] = trunc0(天启[j] * f);
  }
}

}  // namespace

职业定义 BUFF垂迹圣骑士职业() {
  职业定义 job = 共同定义("BUFF垂迹圣骑士", true);
  job.技能列表.push_back(形式::技能("最后的审判", true, 100, 40, 2, false, nullptr));
  job.技能列表.back().字段初值[绑定一觉力智per] = 1.08;
  job.技能列表.back().字段初值[绑定二觉力智per] = 0.23;
  job.技能列表.back().有自身属性 = false;
  job.三觉序号 = 最后的审判;
  job.操作.BUFF计算 = &垂迹BUFF计算;
  return job;
}

}  // namespace ostwyn::buff
