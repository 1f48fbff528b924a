// Page 2 "技能/符文/其它": per-skill inputs, awakening and buff block, talismans and runes,
// jades, option boxes and the run inputs.
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <exception>

#include "catalogue/装备.h"
#include "settings/控件联动.h"
#include "角色窗口.h"
#include "计算窗口_控件.h"

namespace ostwyn::gui {

using 控件::q;

namespace {

constexpr const char* kJadeTip =
    "<b>假定基础伤害为100，词条1=50%，词条2=50%：<br><br>"
    "5%黄字增幅，佩戴前：200，佩戴后：205<br>"
    "爆伤终伤白字属白力智三攻同上，黄字向下取整<br><br>"
    "3%技攻增幅，佩戴前：100*1.5*1.5=225<br>佩戴后：100*1.515*1.515=229.5225<br><br>"
    "5%属强增幅，佩戴前：400，佩戴后：418<br>"
    "(400-22)x0.05=18 (疑似22点不吃加成)<br><br>"
    "<font color=\"#FF0000\">注：进图触发且状态栏无图标的不受辟邪玉加成<br>"
    "计算器未作区分(需手动计算并在第三页修正)<br><br>属白增幅分对应属性，计算器未作区分<br>"
    "双属性附加(星之海)需手动计算并在第三页修正<br><br>计算方式仅供参考，请以实际游戏为准！"
    "</font></b>";

}  // namespace

void 角色窗口::页2() {
  QWidget* p = main_frame2;
  const int n = static_cast<int>(job->技能列表.size());
  const int H = 窗口高度;
  等级调整.assign(n, nullptr);
  TP输入.assign(n, nullptr);
  次数输入.assign(n, nullptr);
  宠物次数.assign(n, nullptr);

  // The tooltip's percentage is read at the job's first weapon while none is worn.
  角色属性 shown = 角色属性A;
  if (shown.武器类型 < 0 && !job->武器选项序号.empty())
    shown.武器类型 = static_cast<std::int16_t>(job->武器选项序号[0]);
  for (int k = 0; k < n; ++k)
    shown.技能栏[k].等级 = static_cast<std::int16_t>(job->技能列表[k].基础等级);

  auto tooltip = [&](int k) {
    const 技能定义& d = job->技能列表[k];
    QString t = "<font color=\"#FF0000\"><b>" + q(d.名称 + d.备注) +
                "</b></font><br>所在等级：<b>" + QString::number(d.所在等级) +
                "</b><br>等级上限：<b>" + QString::number(d.等级上限) + "</b>";
    if (d.是否有伤害 && d.是否主动) {
      try {
        t += "<br>百分比：<b>" + QString::number(static_cast<long long>(shown.等效百分比(k))) +
             "%</b>";
      } catch (const std::exception&) {
      }
      if (d.TP上限 != 0)
        t += "<br>TP成长：<b>" + QString::number(static_cast<long long>(d.TP成长 * 100)) +
             "%</b><br>TP上限：<b>" + QString::number(d.TP上限) + "</b>";
    }
    return t;
  };

  控件::标签(p, "契约满级", 40, 0, 50, 20, 标签样式, Qt::AlignLeft | Qt::AlignVCenter);
  控件::标签(p, "等级调整", 90, 0, 50, 20, 标签样式, Qt::AlignLeft | Qt::AlignVCenter);
  控件::标签(p, " TP等级", 140, 0, 50, 20, 标签样式, Qt::AlignLeft | Qt::AlignVCenter);
  控件::标签(p, "释放次数", 190, 0, 50, 20, 标签样式, Qt::AlignLeft | Qt::AlignVCenter);
  控件::标签(p, "宠物次数", 240, 0, 50, 20, 标签样式, Qt::AlignLeft | Qt::AlignVCenter);

  int damaging = 0, other = 0;
  for (int k = 0; k < n; ++k) {
    const 技能定义& d = job->技能列表[k];
    const bool dmg = d.是否有伤害;
    const int y = 20 + 30 * (dmg ? damaging++ : other++);
    const int x = dmg ? 10 : 310;
    QLabel* icon_label = 控件::标签(p, "", x, y + 7, 28, 28, nullptr);
    icon_label->setPixmap(技能图片[k]);
    icon_label->setScaledContents(true);
    icon_label->setToolTip(tooltip(k));
    控件::标签(p, "Lv" + QString::number(d.基础等级), x + 40, y + 7, 40, 28, 标签样式,
               Qt::AlignLeft | Qt::AlignVCenter);
    等级调整[k] = 控件::下拉框(p, 设置::等级调整项(*job, k), x + 80, y + 10, 48, 20);
    connect(等级调整[k], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this, k](int) { 等级调整标注(k); });
    if (!dmg) continue;
    if (const auto tp = 设置::TP项(*job, k); !tp.empty())
      TP输入[k] = 控件::下拉框(p, tp, 140, y + 10, 48, 20);
    次数输入[k] = 控件::下拉框(p, 设置::次数项(*job, k), 190, y + 10, 48, 20);
    宠物次数[k] = 控件::下拉框(p, 设置::宠物次数项(*job, k), 240, y + 10, 48, 20);
  }

  // Awakening and buff block.
  const int x0 = 330, y0 = 80 + 30 * other;
  const QString base = "./ResourceFiles/" + q(job->职业名称) + "/技能/";
  觉醒选择 = 控件::标签(p, "", x0, y0 - 20, 120, 100, nullptr);
  觉醒选择->setPixmap(QPixmap(base + "觉醒选择.png"));
  const QString buff = q(设置::默认BUFF文本(*job));
  BUFF = 控件::标签(p, "", x0 - 2, y0 - 40, 28, 28, nullptr);
  BUFF->setPixmap(QPixmap(base + "BUFF.png"));
  BUFF->setToolTip("最高值参考：" + buff);
  BUFF输入 =
      控件::输入框(p, x0 + 38, y0 - 38, 50, 25,
                   "QLineEdit{font-size:12px;color:white;background-color:rgba(70,134,197,0.8);"
                   "border:1px;border-radius:3px} QLineEdit:hover{background-color:rgba(65,105,"
                   "225,0.8)}");
  BUFF输入->setText(buff);
  一觉图片 = 控件::标签(p, "", x0 + 7, y0 + 8, 28, 28, nullptr);
  二觉图片 = 控件::标签(p, "", x0 + 52, y0 + 8, 28, 28, nullptr);
  if (一觉序号 >= 0 && 一觉序号 < n) 一觉图片->setPixmap(技能图片[一觉序号]);
  if (二觉序号 >= 0 && 二觉序号 < n) 二觉图片->setPixmap(技能图片[二觉序号]);
  const char* mask_style = "QPushButton{background-color:rgb(0,0,0);border:1px;border-radius:3px;}";
  一觉遮罩 = 控件::按钮(p, "", x0 + 2, y0 + 5, 38, 50, mask_style);
  二觉遮罩 = 控件::按钮(p, "", x0 + 47, y0 + 5, 38, 50, mask_style);
  一觉遮罩透明度 = new QGraphicsOpacityEffect(this);
  一觉遮罩透明度->setOpacity(0.5);
  二觉遮罩透明度 = new QGraphicsOpacityEffect(this);
  二觉遮罩透明度->setOpacity(0.0);
  一觉遮罩->setGraphicsEffect(一觉遮罩透明度);
  二觉遮罩->setGraphicsEffect(二觉遮罩透明度);
  connect(一觉遮罩, &QPushButton::clicked, this, [this] { 强化觉醒选择(1); });
  connect(二觉遮罩, &QPushButton::clicked, this, [this] { 强化觉醒选择(2); });

  // Talismans and runes.
  const auto talismans = 设置::护石项(*job);
  const auto runes = 设置::符文项(*job);
  const auto effects = 设置::符文效果项();
  for (int col = 0; col < 2; ++col) {
    const int x = col == 0 ? 480 : 650;
    控件::标签(p, col == 0 ? "护石(第一栏/上)：" : "护石(第二栏/下)：", x, 15, 130, 20, 标签样式,
               Qt::AlignLeft | Qt::AlignVCenter);
    (col == 0 ? 护石第一栏 : 护石第二栏) = 控件::下拉框(p, talismans, x, 41, 130, 18);
    for (int r = 0; r < 3; ++r) {
      const int i = 3 * col + r;
      控件::标签(p, "符文" + QString::number(i + 1) + "选择: ", x, 61 + 67 * r, 130, 20, 标签样式,
                 Qt::AlignLeft | Qt::AlignVCenter);
      符文[i] = 控件::下拉框(p, runes, x, 87 + 67 * r, 130, 18);
      符文效果[i] = 控件::下拉框(p, effects, x, 108 + 67 * r, 130, 18);
    }
  }

  // Jades.
  QLabel* jade = 控件::标签(p, "辟邪玉计算 （鼠标悬停查看算法）", 480, 275, 300, 20,
                            "QLabel{font-size:12px;color:white} QLabel{font-size:13px;}");
  jade->setToolTip(kJadeTip);
  for (int i = 0; i < 设置::辟邪玉行数; ++i) {
    辟邪玉选择[i] = 控件::下拉框(p, 设置::辟邪玉项(), 480, 300 + 25 * i, 200, 20);
    辟邪玉数值[i] = 控件::下拉框(p, 设置::辟邪玉数值项(0), 700, 300 + 25 * i, 80, 20);
    connect(辟邪玉选择[i], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this, i](int) { 辟邪玉数值选项更新(i); });
  }

  // Option boxes.
  const auto boxes = 设置::复选框项();
  for (std::size_t c = 0; c < boxes.size(); ++c) {
    auto* b = 控件::复选框(p, q(boxes[c]), 970, 10 + 28 * static_cast<int>(c), 125, 20);
    b->setChecked(c < 7);
    // A name longer than the box ("宠物次数适用(10%)") gets the room left of the window's edge.
    if (b->sizeHint().width() > 125) b->resize(std::min(b->sizeHint().width(), 145), 20);
    复选框列表.push_back(b);
  }
  const int N = static_cast<int>(boxes.size());
  int extra = 0;
  if (初始属性.远古记忆 != -1) {
    QLabel* l = 控件::标签(p, "", 990, 15 + 28 * N, 28, 28, nullptr);
    l->setPixmap(QPixmap("./ResourceFiles/img/远古记忆.png"));
    远古记忆 = 控件::下拉框(p, 设置::远古记忆项(), 1025, 19 + 28 * N, 50, 20);
    extra = 30;
  }
  if (初始属性.刀魂之卡赞 != -1) {
    QLabel* l = 控件::标签(p, "", 990, 15 + 28 * N + extra, 28, 28, nullptr);
    l->setPixmap(QPixmap("./ResourceFiles/img/刀魂之卡赞.png"));
    刀魂之卡赞 = 控件::下拉框(p, 设置::远古记忆项(), 1025, 19 + 28 * N + extra, 50, 20);
  }

  // Bottom right.
  控件::标签(p, "时间输入：", 850, H - 62, 70, 20);
  时间输入 = 控件::下拉框(p, 设置::时间输入项(), 920, H - 63, 50, 20);
  特色选项 = 控件::复选框(p, "禁用国服等级", 990, H - 100, 100, 24);
  特色选项->setToolTip("包含防具3宝珠+称号宝珠+光环&宠物的技能等级");
  connect(特色选项, &QCheckBox::stateChanged, this, [this](int) { 特色选项提醒(); });
  计算按钮2 = 控件::按钮(p, "开始计算", 990, H - 70, 100, 30);
  connect(计算按钮2, &QPushButton::clicked, this, [this] { 计算(); });
}

}  // namespace ostwyn::gui
