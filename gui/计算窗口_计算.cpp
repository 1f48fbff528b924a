// "开始计算": save, collect, check, then the engine's calculation on the worker pool. The
// calculation works on what the click took (a copy of the prepared record, the marks and the
// run choices); its threads reach the window only through the two queued notifications. Then
// the frame of the ranking window and the limit on detail windows.
#include <QMainWindow>
#include <QScrollArea>
#include <QVBoxLayout>
#include <exception>

#include "catalogue/装备.h"
#include "common/logging.h"
#include "model/装备函数.h"
#include "search/producer_consumer.h"
#include "settings/控件联动.h"
#include "消息框.h"
#include "计算窗口.h"
#include "计算窗口_控件.h"

namespace ostwyn::gui {

using 控件::q;

void 计算窗口::设置计算按钮(bool enabled) {
  for (QPushButton* b : {计算按钮1, 计算按钮2, 计算按钮3}) {
    if (!b) continue;
    b->setEnabled(enabled);
    b->setStyleSheet(enabled ? 按钮样式 : 不可点击按钮样式);
    if (enabled) b->setText("开始计算");
  }
}

void 计算窗口::计算() {
  if (计算句柄_) return;  // one calculation per window at a time
  保存配置();
  计算输入 in;
  准备计算(in);
  const 设置::计算设置模型& m = 共同模型();
  in.装备选择状态 = m.装备选择状态;
  in.拥有百变怪 = m.百变怪选项;
  in.mode_index = m.计算模式选择 < 0 ? 0 : m.计算模式选择;
  最大使用线程数 = 设置::进程数(m, 工作线程数);
  in.进程数 = 最大使用线程数;
  in.神话排名 = m.神话排名选项;
  if (const auto refusal = 计算检查(in)) {
    消息框::信息(this, q(refusal->first), q(refusal->second));
    return;
  }

  设置计算按钮(false);
  {
    std::lock_guard<std::mutex> lock(结果锁_);
    结果_.reset();
  }
  计算回调 cb;
  cb.update_remaining = [this](const std::string& n) {
    emit 通知->update_remaining_signal(QString::fromStdString(n));
  };
  cb.完成 = [this](计算结果&& r) {
    {
      std::lock_guard<std::mutex> lock(结果锁_);
      结果_ = std::move(r);
    }
    emit 通知->calc_done_signal();
  };
  try {
    计算句柄_ = 开始计算(std::move(in), std::move(cb));
  } catch (const std::exception& e) {
    OSTWYN_ERROR("计算未能开始: {}", e.what());
    设置计算按钮(true);
    消息框::信息(this, "计算错误", "计算未能开始");
  }
}

void 计算窗口::update_remaining(const QString& count) {
  if (!计算句柄_) return;  // a late report after the end
  const QString t = "完成:" + q(数量显示(count.toLongLong()));
  for (QPushButton* b : {计算按钮1, 计算按钮2, 计算按钮3})
    if (b) b->setText(t);
}

void 计算窗口::calc_done() {
  std::optional<计算结果> r;
  {
    std::lock_guard<std::mutex> lock(结果锁_);
    r.swap(结果_);
  }
  if (计算句柄_) 计算句柄_->等待();
  计算句柄_.reset();
  设置计算按钮(true);
  if (!r) return;
  伤害列表 = r->伤害列表;
  排行数据 = r->排行数据;
  for (const auto& e : r->错误) OSTWYN_ERROR("计算出错: {}", e);
  if (const auto none = 无结果消息(*r)) {
    消息框::信息(this, q(none->first), q(none->second));
  } else if (排行数据.size() == 1) {
    输出界面(0);
  } else {
    排行界面();
  }
  if (const auto failed = 失败任务消息(*r)) 消息框::信息(this, q(failed->first), q(failed->second));
}

void 计算窗口::排行界面() {
  排行窗口列表.clear();
  const 排行外观 look = 排行窗口外观();
  auto w = std::make_unique<QMainWindow>();
  QMainWindow* win = w.get();
  win->setObjectName("排行窗口");
  win->setAttribute(Qt::WA_DeleteOnClose, false);
  win->resize(620, 530);
  win->setMinimumSize(620, 530);
  win->setMaximumSize(620, look.最大高度);
  win->setWindowTitle(look.标题);
  win->setWindowIcon(icon);
  控件::标签(win, "", 0, 0, 620, look.最大高度, "QLabel{background-color:rgba(50,50,50,1.0)}");
  QLabel* bg =
      控件::标签(win, "", look.背景.x(), look.背景.y(), look.背景.width(), look.背景.height(),
                 nullptr, look.背景居中 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
  bg->setPixmap(主背景图片);
  auto* fade = new QGraphicsOpacityEffect(bg);
  fade->setOpacity(0.15);
  bg->setGraphicsEffect(fade);

  auto* central = new QWidget(win);
  auto* box = new QVBoxLayout(central);
  auto* scroll = new QScrollArea;
  scroll->setStyleSheet("QScrollArea {background-color:transparent}");
  scroll->viewport()->setStyleSheet("background-color:transparent");
  auto* content = new QWidget;
  content->setObjectName("排行内容");
  const int rows = static_cast<int>(排行数据.size());
  content->setMinimumSize(570, 50 * rows + 30);
  const int x0 = rows > 10 ? -10 : 0;
  constexpr double p[部位数] = {1, 2, 3, 4, 5, 6.5, 7.5, 8.5, 10, 11, 12, 13.5};
  const double top = rows > 0 ? 排行数据[0].值 : 0;
  for (int i = 0; i < rows; ++i) {
    const 结果行& row = 排行数据[i];
    const int y = 15 + 50 * i;
    for (int j = 0; j < 部位数; ++j) {
      const int item = row.装备[j];
      const QString name = item >= 0 ? q(cat->装备列表[item].名称) : QString();
      QLabel* l = 控件::标签(content, "", static_cast<int>(x0 + 30 * p[j]), y, 28, 28, nullptr);
      l->setObjectName(QStringLiteral("排行装备_%1_%2").arg(i).arg(j));
      if (QMovie* m = 装备动画(item)) {
        l->setMovie(m);
        m->start();
      }
      l->setToolTip(name);
      if (item >= 0 && row.百变怪 == item) {
        QLabel* shade = 控件::标签(content, "", static_cast<int>(x0 + 30 * p[j]), y, 28, 28,
                                   "QLabel{background-color:rgba(0,0,0,0.5)}");
        shade->setObjectName(QStringLiteral("百变怪_%1").arg(i));
        shade->setToolTip(name);
      }
    }
    auto* b = 控件::按钮(content, 排行按钮文字(row.值, top), static_cast<int>(x0 + 450), y, 120, 30,
                         nullptr);
    b->setStyleSheet(QString(按钮样式) + "QPushButton{font-size:14px}");
    b->setObjectName(QStringLiteral("排行按钮_%1").arg(i));
    b->setToolTip("点击查看详情");
    connect(b, &QPushButton::clicked, this, [this, i] { 输出界面(i); });
  }
  scroll->setWidget(content);
  box->addWidget(scroll);
  win->setCentralWidget(central);
  排行窗口列表.push_back(std::move(w));
  win->show();
}

QWidget* 计算窗口::新详细窗口(const QString& 标题) {
  if (输出窗口列表.size() >= 10) 输出窗口列表.erase(输出窗口列表.begin());
  auto w = std::make_unique<QWidget>();
  QWidget* win = w.get();
  win->setObjectName("详细窗口");
  win->setFixedSize(788, 564);
  win->setWindowTitle(标题);
  win->setWindowIcon(icon);
  // Without the job's picture the white figures would sit on white: a dark ground then.
  QLabel* bg =
      控件::标签(win, "", 0, 0, 788, 564,
                 输出背景图片.isNull() ? "QLabel{background-color:rgba(50,50,50,1)}" : nullptr,
                 Qt::AlignLeft | Qt::AlignTop);
  bg->setPixmap(输出背景图片);
  输出窗口列表.push_back(std::move(w));
  return win;
}

namespace {
constexpr int dx[部位数] = {32, 0, 0, 32, 0, 187, 219, 219, 187, 187, 219, 32};
constexpr int dy[部位数] = {0, 0, 32, 32, 64, 0, 0, 32, 64, 32, 64, 64};
// A crafting figure: whole numbers without decimals, others as they are.
QString figure(double v) { return QString::number(v, 'g', 12); }
}  // namespace

void 计算窗口::构建装备面板(QWidget* win, const std::array<打造信息, 部位数>& 格, int 百变怪,
                            int 锻造, const QString& 增幅属性) {
  std::vector<QLabel*> crafting;
  for (int s = 0; s < 部位数; ++s) {
    const 打造信息& e = 格[s];
    if (e.item < 0) continue;
    QLabel* l = 控件::标签(win, "", 10 + dx[s], 31 + dy[s], 26, 26, nullptr);
    l->setObjectName(QStringLiteral("装备_%1").arg(s));
    if (QMovie* mv = 装备动画(e.item)) {
      l->setMovie(mv);
      l->setScaledContents(true);
      mv->start();
    }
    QString craft;
    const int lv = e.强化;
    if (!e.无打造说明 && !e.智慧产物套装) {
      try {
        const QString head = "<font color=\"#00A2E8\">+" + QString::number(lv) + " 强化: ";
        if (lv != 0 && s == 8)
          craft = head + "三攻 + " + figure(耳环计算(e.等级, e.品质, lv)) + "</font>";
        if (lv != 0 && (s == 9 || s == 10))
          craft = head + "四维 + " + figure(左右计算(e.等级, e.品质, lv)) + "</font>";
        if (lv != 0 && s == 11)
          craft = head + "物理攻击力 + " + figure(武器计算(e.等级, e.品质, lv, e.武器类型, true)) +
                  "</font><br>" + head + "魔法攻击力 + " +
                  figure(武器计算(e.等级, e.品质, lv, e.武器类型, false)) + "</font>";
        if (锻造 != 0 && s == 11)
          craft += "<br><font color=\"#00A2E8\">+" + QString::number(锻造) +
                   "   锻造: 独立攻击力 + " + figure(锻造计算(e.等级, e.品质, 锻造)) + "</font>";
        if (e.增幅) {
          if (!craft.isEmpty()) craft += "<br>";
          craft += "<font color=\"#FF00FF\">+" + QString::number(lv) + " 增幅: " + 增幅属性 +
                   figure(增幅计算(e.等级, e.品质, lv)) + "</font>";
        }
      } catch (const std::exception&) {
        // A quality without a table entry: the tooltip shows the name alone.
      }
    }
    const QString tip = "<b>" + e.名称.leftJustified(12, ' ') +
                        (craft.isEmpty() ? QString() : "<br>" + craft) + "</b>";
    if (百变怪 == e.item) {
      QLabel* shade = 控件::标签(win, "", 10 + dx[s], 31 + dy[s], 26, 26,
                                 "QLabel{background-color:rgba(0,0,0,0.5)}");
      shade->setObjectName(QStringLiteral("百变怪遮罩_%1").arg(s));
      shade->setToolTip(tip);
    } else {
      l->setToolTip(tip);
    }
    QLabel* plus = nullptr;
    if (e.智慧产物套装) {
      plus = 控件::标签(win, "+" + QString::number(e.改造), 23 + dx[s], 23 + dy[s], 28, 14,
                        "QLabel{color:rgb(249,141,62);font-size:12px;font-weight:Bold;}",
                        Qt::AlignLeft | Qt::AlignVCenter);
    } else {
      plus = 控件::标签(win, "+" + QString::number(lv), 23 + dx[s], 23 + dy[s], 28, 14,
                        e.增幅 ? "QLabel{color:rgb(228,88,169);font-size:12px;font-weight:Bold}"
                               : "QLabel{color:rgb(25,199,234);font-size:12px;font-weight:Bold}",
                        Qt::AlignLeft | Qt::AlignVCenter);
    }
    plus->setObjectName(QStringLiteral("打造_%1").arg(s));
    crafting.push_back(plus);
    if (s == 11 && !e.智慧产物套装 && 锻造 != 0) {
      QLabel* forge = 控件::标签(win, "+" + QString::number(锻造), 55, 115, 28, 14,
                                 "QLabel{color:rgb(232,104,24);font-size:12px;font-weight:Bold}",
                                 Qt::AlignLeft | Qt::AlignVCenter);
      forge->setObjectName("锻造");
      crafting.push_back(forge);
    }
  }
  // The crafting figures lie over the neighbouring icons, so they go on top of every icon, and
  // stay inside the item panel (its frame ends at x = 266).
  for (QLabel* l : crafting) {
    l->ensurePolished();
    const int w = l->fontMetrics().horizontalAdvance(l->text()) + 2;
    l->resize(std::max(w, 14), l->height());
    if (l->x() + l->width() > 265) l->move(265 - l->width(), l->y());
    l->raise();
  }
}

}  // namespace ostwyn::gui
