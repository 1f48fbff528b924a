// The support window's detail view: the town and applied coefficient stat, the buff panels, the
// summary percentages, one row of buff figures per taking-part skill in skill-list order with
// their totals, and the item panel. Every figure comes from the engine's buff model.
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <exception>

#include "buff/评估.h"
#include "catalogue/buff/装备_buff.h"
#include "common/logging.h"
#include "common/rounding.h"
#include "消息框.h"
#include "角色窗口_buff.h"
#include "计算窗口_控件.h"

namespace ostwyn::gui {

using 控件::q;

namespace {

constexpr const char* kWhite = "QLabel{font-size:12px;color:rgb(255,255,255)}";
constexpr const char* kWhiteSmall = "QLabel{font-size:10px;color:rgb(255,255,255)}";

QString whole(double v) { return QString::number(static_cast<long long>(v)); }
// A buff figure: whole numbers as such, others with up to two decimals.
QString figure(double v) {
  if (v == std::trunc(v)) return whole(v);
  QString t = QString::number(v, 'f', 2);
  while (t.endsWith('0')) t.chop(1);
  return t;
}
QString percent(double v) { return whole(round_decimals(v * 100, 0)) + "%"; }

}  // namespace

void 角色窗口_buff::输出界面(int index) {
  if (index < 0 || index >= static_cast<int>(排行数据.size())) return;
  const 结果行 row = 排行数据[index];
  const std::vector<std::int16_t> sets(row.套装.begin(), row.套装.begin() + row.套装数);
  控件写入模型();
  buff::角色属性 C;
  buff::数据表 t;
  try {
    C = 设置::站街计算(角色属性A, row.装备, sets);
    角色属性B = buff::穿戴副本(角色属性A, row, 设置::应用的辟邪玉列表(模型));
    t = 角色属性B.BUFF明细();
  } catch (const std::exception& e) {
    OSTWYN_ERROR("详细计算失败: {}", e.what());
    消息框::信息(this, "计算错误", "详细数据计算失败");
    return;
  }
  const buff::角色属性& B = 角色属性B;
  const auto& items = 辅助目录->装备列表;

  QWidget* win = 新详细窗口("详细数据");

  // Set names: the weapon, then the row's set labels; the mythic's set in pink.
  std::string mythic_set;
  for (int s = 0; s < 11; ++s)
    if (row.装备[s] >= 0 && items[row.装备[s]].品质 == Quality::神话)
      mythic_set = items[row.装备[s]].所属套装;
  const 行文本 names = 显示(row, *cat);
  if (row.装备[11] >= 0) {
    QLabel* l = 控件::标签(win, q(items[row.装备[11]].名称), 132, 318, 132, 18, kWhite);
    l->setObjectName("套装名称_0");
  }
  for (std::size_t k = 0; k < names.套装.size(); ++k) {
    const QString name = q(names.套装[k]);
    const bool pink = !mythic_set.empty() && name.section('[', 0, 0) == q(mythic_set);
    QLabel* l = 控件::标签(win, name, 132, 338 + 20 * static_cast<int>(k), 132, 18,
                           pink ? "QLabel{font-size:12px;color:rgb(224,146,151)}" : kWhite);
    l->setObjectName(QStringLiteral("套装名称_%1").arg(k + 1));
  }

  // Panel: town and applied coefficient stat, the buff and first-awakening panels.
  const auto x = B.BUFF面板();
  const auto y = B.一觉面板();
  auto panel = [&](int k, const QString& text, int px, int py, const char* style) {
    QLabel* l = 控件::标签(win, text, px, py, 100, 18, style, Qt::AlignLeft | Qt::AlignVCenter);
    l->setObjectName(QStringLiteral("面板_%1").arg(k));
  };
  panel(0, "站街：" + whole(C.系数数值站街()), 35, 139, kWhite);
  panel(1, "适用：" + whole(B.系数数值进图()), 165, 139,
        "QLabel{font-size:12px;color:rgb(150,255,30)}");
  const char* x_names[] = {"力量：", "智力：", "物攻：", "魔攻：", "独立："};
  panel(2, x ? " " + q(x->first) : QString(), 35, 175, kWhite);
  for (int k = 0; k < 5; ++k)
    panel(3 + k,
          x && k < static_cast<int>(x->second.size()) ? x_names[k] + QString::number(x->second[k])
                                                      : QString(),
          35, 175 + 18 * (k + 1), kWhite);
  panel(8, y ? " " + q(y->first) : QString(), 165, 175, kWhite);
  for (int k = 0; k < 2; ++k)
    panel(9 + k,
          y && k < static_cast<int>(y->second.size()) ? x_names[k] + QString::number(y->second[k])
                                                      : QString(),
          165, 175 + 18 * (k + 1), kWhite);

  // Summary lines.
  const QString lines[] = {"BUFF力量% ：" + percent(B.BUFF力量per),
                           "BUFF智力% ：" + percent(B.BUFF智力per),
                           "BUFF物攻% ：" + percent(B.BUFF物攻per),
                           "BUFF魔攻% ：" + percent(B.BUFF魔攻per),
                           "BUFF独立% ：" + percent(B.BUFF独立per),
                           "一觉力智  ：" + whole(round_decimals(B.一觉力智, 0)),
                           "一觉力智% ：" + percent(B.一觉力智per),
                           "守护徽章% ：" + percent(B.守护徽章per),
                           "BUFF增幅率：" + percent(B.BUFF额外增幅率)};
  for (int k = 0; k < 9; ++k) {
    QLabel* l = 控件::标签(win, lines[k], 20, 318 + 18 * k, 305, 18,
                           "QLabel{font-size:12px;color:rgb(104,213,237)}",
                           Qt::AlignLeft | Qt::AlignVCenter);
    l->setObjectName(QStringLiteral("词条_%1").arg(k));
  }

  // Skill rows: the taking-part skills in skill-list order. None: the area stays empty.
  std::vector<int> shown;
  for (int p = 0; p < t.n; ++p) {
    double sum = 0;
    for (double v : t.行[p]) sum += v;
    if (sum != 0) shown.push_back(p);
  }
  行高 = shown.empty() ? 30 : std::min(440 / static_cast<int>(shown.size()), 30);
  const int h = std::min(28, 行高);
  double totals[8] = {};
  for (std::size_t j = 0; j < shown.size(); ++j) {
    const int p = shown[j];
    const int top = 50 + static_cast<int>(j) * 行高;
    QLabel* icon_label = 控件::标签(win, "", 302, top, 28, std::min(28, 行高 - 2), nullptr);
    icon_label->setPixmap(技能图片[p]);
    icon_label->setScaledContents(true);
    icon_label->setToolTip(q(辅助职业->技能列表[p].名称));
    icon_label->setObjectName(QStringLiteral("技能图标_%1").arg(j));
    QLabel* lv =
        控件::标签(win, "Lv." + QString::number(B.技能栏[p].等级), 337, top, 30, h, kWhite);
    lv->setObjectName(QStringLiteral("技能_%1_等级").arg(j));
    for (int c = 0; c < 8; ++c) {
      const double v = t.行[p][c];
      totals[c] += v;
      // Cells 50 wide sit 40 apart: five-digit figures take a smaller face so that
      // neighbours keep a gap.
      QLabel* l = 控件::标签(win, v == 0 ? QString() : figure(v), 370 + 40 * c, top, 50, h,
                             std::abs(v) >= 10000 ? kWhiteSmall : kWhite);
      l->setObjectName(QStringLiteral("技能_%1_%2").arg(j).arg(c));
    }
  }
  if (!shown.empty()) {
    QString text = totals[3] == totals[4]
                       ? "力智+" + figure(totals[3])
                       : "力量+" + figure(totals[3]) + "，智力+" + figure(totals[4]);
    text += totals[5] == totals[6] && totals[6] == totals[7]
                ? "，三攻+" + figure(totals[5])
                : "，物攻+" + figure(totals[5]) + "，魔攻+" + figure(totals[6]) + "，独立+" +
                      figure(totals[7]);
    const std::string sw = B.切换文本();
    if (sw != "无") text += "<br><br>" + q(sw);
    QLabel* l = 控件::标签(win, text, 280, 90 + static_cast<int>(shown.size() - 1) * 行高, 450, 72,
                           "QLabel{color:rgb(104,213,237);font-size:15px}");
    l->setTextFormat(Qt::RichText);
    l->setWordWrap(true);
    l->setObjectName("合计");
  }

  // Items with their crafting; the amplification line names the coefficient stat.
  const QString stat = q(buff::系数名称(B.系数类型));
  const QString amplified = stat.contains("体力")   ? "异次元体力 + "
                            : stat.contains("精神") ? "异次元精神 + "
                                                    : "异次元智力 + ";
  std::array<打造信息, 部位数> 格{};
  for (int s = 0; s < 部位数; ++s) {
    const int item = row.装备[s];
    if (item < 0) continue;
    const buff::装备& e = items[item];
    格[s] = {
        item,          q(e.名称),     e.所属套装 == "智慧产物", e.智慧产物, 100, e.品质, e.武器类型,
        B.强化等级[s], B.改造等级[s], B.是否增幅[s] == 1};
  }
  构建装备面板(win, 格, row.百变怪, B.武器锻造等级, amplified);

  win->show();
}

}  // namespace ostwyn::gui
