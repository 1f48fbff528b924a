// The ranking window and the detail windows of a calculation, and the number format they use.
// Every figure comes from the engine (详细计算, 结果面板计算); this file only lays them out.
#include "角色窗口_视图.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "catalogue/装备.h"
#include "common/logging.h"
#include "common/rounding.h"
#include "model/装备函数.h"
#include "settings/自选计算.h"
#include "settings/详细计算.h"
#include "消息框.h"
#include "角色窗口.h"
#include "计算窗口_控件.h"

namespace ostwyn::gui {

using 控件::q;

namespace {

constexpr const char* kWhite = "QLabel{font-size:12px;color:rgb(255,255,255)}";

QString whole(double v) { return QString::number(static_cast<long long>(v)); }

QString targets_text(const 角色属性& r, const 技能定义& d, const 技能状态& s, int k) {
  if (k == 0 && s.关联覆盖 >= 0) return q(r.定义(s.关联覆盖).名称);
  const 目标列表& t = d.关联技能[k];
  if (t.kind == 目标列表::种类::所有) return "所有";
  QStringList names;
  for (const auto& n : t.名称) names << q(n);
  return names.join(",");
}

bool has_targets(const 技能定义& d, const 技能状态& s, int k) {
  if (k == 0 && s.关联覆盖 != -1) return s.关联覆盖 >= 0;
  return d.关联技能[k].kind != 目标列表::种类::无;
}

}  // namespace

QString 小数文本(double x, int n) {
  const double r = round_decimals(x, n);
  if (n == 0) return QString::number(static_cast<long long>(r));
  QString t = QString::number(r, 'f', n);
  while (t.endsWith('0') && t.indexOf('.') >= 0 && t.indexOf('.') < t.size() - 2) t.chop(1);
  return t;
}

QString 排行按钮文本(double value, double top) {
  const QString D = QString::number(static_cast<long long>(round_decimals(value / 100000000, 0)));
  const QString P = top == 0 ? QString(" 0.0%")
                             : QString::number(round_decimals(value / top * 100, 1), 'f', 1) + "%";
  return P == "100.0%" ? D + " |" + P : D + " | " + P;
}

QString 角色窗口::格式化输出(const QString& t) const {
  if (显示选项 && 显示选项->isChecked()) return q(设置::伤害文本(t.toDouble(), true));
  if (t.size() <= 3) return t;
  QString out;
  const int n = t.size();
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += t[i];
  }
  return out;
}

void 角色窗口::输出界面(int index) {
  if (index < 0 || index >= static_cast<int>(排行数据.size())) return;
  const 结果行 row = 排行数据[index];
  const std::vector<std::int16_t> sets(row.套装.begin(), row.套装.begin() + row.套装数);
  控件写入模型();
  设置::详细结果 d;
  设置::结果面板 panel;
  try {
    d = 设置::详细计算(模型, 角色属性A, row.装备, sets);
    panel = 设置::结果面板计算(d.B, d.C, row.装备, sets);
  } catch (const std::exception& e) {
    OSTWYN_ERROR("详细计算失败: {}", e.what());
    消息框::信息(this, "计算错误", "详细数据计算失败");
    return;
  }
  角色属性B = d.B;
  const 角色属性& B = 角色属性B;

  QWidget* win = 新详细窗口("详细数据（最多显示前18个技能）");

  // Set names: the weapon first, then the row's labels.
  for (std::size_t k = 0; k < panel.套装名称.size() && k < 8; ++k) {
    QLabel* l = 控件::标签(win, q(panel.套装名称[k].文本), 132, 318 + 20 * static_cast<int>(k), 132,
                           18, nullptr);
    l->setStyleSheet(q(panel.套装名称[k].样式.empty() ? kWhite : panel.套装名称[k].样式));
    l->setObjectName(QStringLiteral("套装名称_%1").arg(k));
  }
  // Panel labels.
  const int left[] = {9, 10, 0, 1}, left2[] = {13, 14, 15, 16};
  const int right[] = {11, 12, 2, 3}, right2[] = {5, 6, 7, 8};
  auto panel_label = [&](int label, int x, int k) {
    QLabel* l = 控件::标签(win, q(panel.面板[label]), x, 139 + 18 * k, 100, 18,
                           label >= 9 ? kWhite : "QLabel{font-size:12px;color:rgb(150,255,30)}",
                           Qt::AlignRight | Qt::AlignVCenter);
    l->setObjectName(QStringLiteral("面板_%1").arg(label));
  };
  for (int k = 0; k < 4; ++k) {
    panel_label(left[k], 20, k);
    panel_label(left2[k], 20, k + 5);
    panel_label(right[k], 150, k);
    panel_label(right2[k], 150, k + 5);
  }
  panel_label(4, 150, 4);
  for (int k = 0; k < 12; ++k) {
    QLabel* l = 控件::标签(win, q(panel.词条[k]), 20, 312 + 17 * k, 180, 17,
                           "QLabel{font-size:12px;color:rgb(104,213,237)}",
                           Qt::AlignLeft | Qt::AlignVCenter);
    l->setObjectName(QStringLiteral("词条_%1").arg(k));
  }

  // Skill rows, largest total first. With no damaging skill the area stays empty.
  const int N = std::min<int>(18, static_cast<int>(d.技能.size()));
  if (N > 0) {
    const int L = std::min(440 / N, 30);
    const int h = std::min(28, L);
    for (int r = 0; r < N; ++r) {
      const 设置::技能明细& k = d.技能[r];
      const 技能定义& def = job->技能列表[k.位置];
      const 技能状态& s = B.技能栏[k.位置];
      const int y = 50 + r * L;
      QLabel* icon_label = 控件::标签(win, "", 302, y, 28, std::min(28, L - 2), nullptr);
      icon_label->setPixmap(技能图片[k.位置]);
      icon_label->setScaledContents(true);
      icon_label->setObjectName(QStringLiteral("技能图标_%1").arg(r));
      if (s.倍率 != 0) {
        try {
          QString t = "<font color=\"#FF0000\"><b>" + q(def.名称 + def.备注) + "</b></font><br>" +
                      "百分比：<b>" + whole(B.等效百分比(k.位置) / s.倍率) + "%</b><br>" +
                      "被动倍率：<b>" + 小数文本(s.被动倍率 * 100, 1) + "%</b><br>" +
                      "其它倍率：<b>" + 小数文本(s.倍率 * 100, 1) + "%</b><br>" + "CD显示：<b>" +
                      小数文本(B.等效CD(k.位置) * s.恢复, 2) + "s</b><br>" + "CD恢复：<b>" +
                      小数文本(s.恢复 * 100, 1) + "%</b>";
          icon_label->setToolTip(t);
        } catch (const std::exception&) {
        }
      }
      const QString cells[] = {
          "Lv." + QString::number(s.等级), 小数文本(k.等效CD, 1) + "s", whole(k.次数),
          格式化输出(whole(k.总伤害)),     格式化输出(whole(k.单次)),   小数文本(k.占比, 1) + "%"};
      // The cooldown cell keeps its centre but is 5 px wider: "261.7s" does not fit in 36.
      const int xs[] = {337, 377, 418, 448, 555, 660};
      const int ws[] = {30, 41, 30, 108, 108, 108};
      for (int c = 0; c < 6; ++c) {
        QLabel* l = 控件::标签(win, cells[c], xs[c], y, ws[c], h, kWhite);
        l->setObjectName(QStringLiteral("技能_%1_%2").arg(r).arg(c));
      }
    }
  }

  // Skills that raise others.
  int m = 0;
  for (int k = 0; k < static_cast<int>(job->技能列表.size()); ++k) {
    const 技能定义& def = job->技能列表[k];
    const 技能状态& s = B.技能栏[k];
    if (!has_targets(def, s, 0)) continue;
    QLabel* pic = 控件::标签(win, "", 300 + 40 * m, 500, 28, 28, nullptr);
    pic->setPixmap(技能图片[k]);
    pic->setScaledContents(true);
    QLabel* lv = 控件::标签(win, "Lv." + QString::number(s.等级), 294 + 40 * m, 480, 40, 28,
                            s.等级 == 0 ? "QLabel{font-size:12px;color:rgb(255,0,0)}" : kWhite);
    lv->setObjectName(QStringLiteral("加成技能_%1").arg(m));
    QString t = "<font color=\"#FF0000\"><b>" + q(def.名称) + "</b></font>";
    for (int j = 0; j < 3; ++j) {
      if (!has_targets(def, s, j) || !def.加成倍率[j]) continue;
      try {
        const double f = def.加成倍率[j](B, def, s, B.武器类型);
        t += "<br>加成倍率：<b>" + 小数文本(f * 100 - 100, 2) + "%</b><br>关联技能：<b>" +
             targets_text(B, def, s, j) + "</b>";
      } catch (const std::exception&) {
      }
    }
    pic->setToolTip(t);
    ++m;
  }

  QLabel* total = 控件::标签(win, 格式化输出(whole(d.总伤害)), 10, 517, 250, 36,
                             "QLabel{color:rgb(255,255,255);font-size:25px}");
  total->setObjectName("总伤害");

  // Items with their crafting.
  const bool physical = QString(伤害类型名称(B.伤害类型)).contains("物理") ||
                        QString(伤害类型名称(B.伤害类型)).contains("力量");
  std::array<打造信息, 部位数> 格{};
  for (int s = 0; s < 部位数; ++s) {
    const int item = row.装备[s];
    if (item < 0) continue;
    const 装备& e = cat->装备列表[item];
    格[s] = {item,
             q(e.名称),
             e.所属套装 == "智慧产物",
             e.智慧产物,
             e.等级,
             e.品质,
             e.武器类型,
             B.强化等级[s],
             B.改造等级[s],
             B.是否增幅[s] == 1};
  }
  构建装备面板(win, 格, row.百变怪, B.武器锻造等级, physical ? "异次元力量 + " : "异次元智力 + ");

  win->show();
}

}  // namespace ostwyn::gui
