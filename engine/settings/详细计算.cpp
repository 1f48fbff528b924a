#include "settings/详细计算.h"

#include <algorithm>

#include "common/rounding.h"
#include "settings/输入收集.h"

namespace ostwyn::设置 {

详细结果 详细计算(const 设置模型& m, const 角色属性& A,
                  const std::array<std::int16_t, 部位数>& 装备,
                  const std::vector<std::int16_t>& 套装) {
  详细结果 out;
  out.B = A;
  out.B.穿戴装备(装备, 套装.data(), static_cast<int>(套装.size()));
  out.C = 站街计算(A, 装备, 套装);
  out.B.装备属性计算();
  out.B.其它属性计算();
  辟邪玉属性计算(m, out.B);
  std::vector<double> rows;
  out.B.伤害计算(1, &rows);
  const int n = std::min<int>(out.B.技能数, static_cast<int>(rows.size() / 4));
  for (int k = 0; k < n; ++k) {
    const double total = rows[4 * k + 1];
    out.总伤害 += total;
    if (total == 0) continue;
    技能明细 s;
    s.位置 = k;
    s.次数 = rows[4 * k];
    s.总伤害 = total;
    s.单次 = rows[4 * k + 2];
    s.占比 = rows[4 * k + 3];
    s.等效CD = out.B.等效CD(k);
    out.技能.push_back(s);
  }
  std::stable_sort(out.技能.begin(), out.技能.end(),
                   [](const 技能明细& a, const 技能明细& b) { return a.总伤害 > b.总伤害; });
  return out;
}

double 百分比显示(double field) { return round_decimals(field * 100, 0); }

}  // namespace ostwyn::设置
