#include "选择窗口.h"

#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <exception>

#include "common/links.h"
#include "common/logging.h"
#include "消息框.h"
#include "窗口工厂.h"

namespace ostwyn::gui {
namespace {

constexpr const char* kTitle =
    "Ostwyn-100SS搭配计算器-2020.7.6 (技能模板仅供参考，请根据自身情况修改)";
constexpr const char* kCaptionStyle = "QLabel{font-size:13px;color:rgb(175,148,89)}";
constexpr const char* kJobButtonStyle =
    "QPushButton{background-color:rgba(0,0,0,0);border:1px;border-radius:5px} "
    "QPushButton:hover{background-color:rgba(252,224,0,0.2)}";
constexpr const char* kLinkButtonStyle =
    "QPushButton{font-size:13px;color:white;background-color:rgba(255,255,255,0.1);border:1px;"
    "border-radius:5px} QPushButton:hover{background-color:rgba(65,105,225,0.5)}";

QString q(const std::string& s) { return QString::fromStdString(s); }

QLabel* label_at(QWidget* parent, int x, int y, int w, int h, const QString& name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setGeometry(x, y, w, h);
  return l;
}

}  // namespace

QString 职业提示(const 职业信息& 职业) {
  return QStringLiteral(
             "<b>作者：<font color=#FF0000>%1</font><br><br>时间：%2<br><br>备注：%3</b>")
      .arg(q(职业.作者), q(职业.时间), q(职业.备注));
}

选择窗口::选择窗口(QWidget* parent) : QMainWindow(parent) {
  worker = &初始化工作进程();
  界面();
}

void 选择窗口::界面() {
  icon = QIcon("ResourceFiles/img/icon.png");
  setMinimumSize(800, 600);
  setMaximumSize(800, 1520);
  setWindowTitle(kTitle);
  setWindowIcon(icon);

  auto* background = new QLabel(this);
  background->setObjectName("背景");
  background->resize(800, 1520);
  background->setStyleSheet("QLabel{background-color:rgba(0,0,0,1)}");

  // A missing file gives a null pixmap; the window builds anyway.
  for (int n = 1; n <= 75; ++n) {
    头像图片.emplace_back(QStringLiteral("ResourceFiles/img/头像/%1.png").arg(n));
  }
  for (int n = 0; n <= 16; ++n) {
    分类图片.emplace_back(QStringLiteral("ResourceFiles/img/分类/%1.png").arg(n));
  }

  auto* central = new QWidget(this);
  setCentralWidget(central);
  topFiller = new QWidget;
  topFiller->setObjectName("topFiller");
  topFiller->setMinimumSize(750, 1520);

  for (int p = 0; p < 75; ++p) {
    const int n = p + 1;
    const int x = 120 + (p % 5) * 125;
    const int y = 10 + (p / 5) * 100;
    label_at(topFiller, x, y, 121, 90, QStringLiteral("头像_%1").arg(n))->setPixmap(头像图片[p]);
    if (const 职业信息* e = 序号对应职业(n)) {
      if (e->占位()) continue;
      label_at(topFiller, x, y, 121, 90, QStringLiteral("边框_%1").arg(n))->setPixmap(分类图片[16]);
      QLabel* caption = label_at(topFiller, x, y + 66, 121, 24, QStringLiteral("名称_%1").arg(n));
      caption->setAlignment(Qt::AlignCenter);
      caption->setStyleSheet(kCaptionStyle);
      caption->setText(q(e->显示名称));
      auto* button = new QPushButton(topFiller);
      button->setObjectName(QStringLiteral("职业_%1").arg(n));
      button->setGeometry(x, y, 121, 90);
      button->setStyleSheet(kJobButtonStyle);
      button->setToolTip(职业提示(*e));
      connect(button, &QPushButton::clicked, this, [this, e] { 职业版本判断(*e); });
    } else {
      label_at(topFiller, x, y, 121, 90, QStringLiteral("遮罩_%1").arg(n))
          ->setStyleSheet("QLabel{background-color:rgba(0,0,0,0.8)}");
    }
  }

  for (int r = 0; r < 15; ++r) {
    bool complete = true;
    for (int n = 5 * r + 1; n <= 5 * r + 5; ++n) complete = complete && 在完成职业中(n);
    if (complete) {
      QLabel* badge =
          label_at(topFiller, 15, 10 + 100 * r, 94, 90, QStringLiteral("徽章_%1").arg(r));
      badge->setPixmap(分类图片[15]);
      badge->setAlignment(Qt::AlignCenter);
    }
    QLabel* cat = label_at(topFiller, 15, 10 + 100 * r, 94, 90, QStringLiteral("分类_%1").arg(r));
    cat->setPixmap(分类图片[r]);
    cat->setAlignment(Qt::AlignCenter);
  }

  链接_ = 读取链接配置(链接配置文件);
  const char* link_buttons[] = {"查看更新", "查看源码", "使用说明"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QPushButton(link_buttons[i], topFiller);
    b->setObjectName(link_buttons[i]);
    b->setGeometry(620, 110 + 100 * i, 121, 90);
    b->setStyleSheet(kLinkButtonStyle);
    QStringList addresses;
    for (const std::string& a : 链接_[link_buttons[i]]) addresses << q(a);
    connect(b, &QPushButton::clicked, this, [this, addresses] { 打开链接(addresses); });
  }

  scroll = new QScrollArea;
  scroll->setObjectName("scroll");
  scroll->setStyleSheet("QScrollArea {background-color:transparent}");
  scroll->viewport()->setStyleSheet("background-color:transparent");
  scroll->setWidget(topFiller);
  // No frame and no margins: at the window's largest height the whole grid shows unscrolled.
  scroll->setFrameShape(QFrame::NoFrame);
  vbox = new QVBoxLayout;
  vbox->setContentsMargins(0, 0, 0, 0);
  vbox->addWidget(scroll);
  central->setLayout(vbox);
}

void 选择窗口::职业版本判断(const 职业信息& 职业) {
  try {
    if (职业.类名2 == "无") {
      打开窗口(职业.类名);
      return;
    }
    QMessageBox box(QMessageBox::NoIcon, "提示", "请选择要打开的版本", QMessageBox::NoButton, this);
    box.setWindowIcon(icon);
    std::map<QMessageBox::StandardButton, std::string> opens;
    if (q(职业.类名).contains("神思者")) {
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::Retry | QMessageBox::No |
                             QMessageBox::Abort | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Yes);
      box.button(QMessageBox::Yes)->setText("BUFF");
      box.button(QMessageBox::Retry)->setText("战斗");
      box.button(QMessageBox::No)->setText("BUFF(三觉)");
      box.button(QMessageBox::Abort)->setText("战斗(三觉)");
      box.button(QMessageBox::Cancel)->setText("取消");
      opens = {{QMessageBox::Yes, 职业.类名},
               {QMessageBox::Retry, 职业.类名2},
               {QMessageBox::No, 职业.类名3},
               {QMessageBox::Abort, 职业.类名4}};
    } else {
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.button(QMessageBox::Yes)->setText("二觉");
      box.button(QMessageBox::No)->setText("三觉");
      box.button(QMessageBox::Cancel)->setText("取消");
      opens = {{QMessageBox::Yes, 职业.类名}, {QMessageBox::No, 职业.类名2}};
    }
    const auto answer = 消息框::运行(box);
    if (const auto it = opens.find(answer); it != opens.end()) 打开窗口(it->second);
  } catch (const std::exception& e) {
    OSTWYN_ERROR("打开 {} 失败: {}", 职业.显示名称, e.what());
    消息框::信息(this, "错误", q("无法打开 " + 职业.显示名称 + "：" + e.what()));
  } catch (...) {
    OSTWYN_ERROR("打开 {} 失败", 职业.显示名称);
    消息框::信息(this, "错误", q("无法打开 " + 职业.显示名称));
  }
}

void 选择窗口::打开链接(const QStringList& 地址) {
  const std::filesystem::path base = QDir::currentPath().toStdString();
  for (const QString& a : 地址) {
    const 链接检查 c = 检查链接(a.toStdString(), base);
    if (!c.可打开) {
      OSTWYN_WARN("拒绝打开链接 {}: {}", a.toStdString(), c.原因);
      continue;
    }
    // Tolerant parsing keeps addresses with Chinese paths; the scheme is checked again after it.
    const QUrl url =
        c.是文件 ? QUrl::fromLocalFile(q(c.目标)) : QUrl(q(c.目标), QUrl::TolerantMode);
    const bool web = url.scheme() == "http" || url.scheme() == "https";
    if (!url.isValid() || (!c.是文件 && (!web || url.host().isEmpty()))) {
      OSTWYN_WARN("拒绝打开链接 {}: 地址无效", a.toStdString());
      continue;
    }
    if (!QDesktopServices::openUrl(url)) {
      OSTWYN_WARN("无法打开链接 {}: 没有可用的打开程序", a.toStdString());
    }
  }
}

}  // namespace ostwyn::gui
