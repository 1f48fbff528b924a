// BUFF神思者 (神思者, support version): the shared crusader skills and 超卓之心 ninth; no row is
// derived from another, so the buff model's BUFF计算 serves as it is.
#include "buff/职业/神思者共用.h"
#include "buff/职业/辅助技能形式.h"

namespace ostwyn::buff {

职业定义 BUFF神思者职业() {
  职业定义 job = 神思者::共同定义("BUFF神思者", false);
  job.技能列表.push_back(形式::技能("超卓之心", false, 95, 11, 1, true, &形式::自身体精));
  job.技能列表.back().表 = {0, 40, 43, 45, 48, 50, 53, 55, 58, 60, 63, 65};
  return job;
}

}  // namespace ostwyn::buff
