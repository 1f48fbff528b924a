// The selection window on the offscreen platform: its grid, badges, tooltips, link buttons and the
// version choice, answered by a timer that clicks the real modal box.
#include <spdlog/sinks/ostream_sink.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QUrl>
#include <QScrollBar>
#include <QtTest>
#include <functional>
#include <set>
#include <sstream>

#include "common/logging.h"
#include "jobs/registry.h"
#include "消息框.h"
#include "窗口工厂.h"
#include "选择窗口.h"

using namespace ostwyn;
using namespace ostwyn::gui;

namespace {

// Stands in for a calculator window: counts the close handler runs (where a real one saves).
class FakeJobWindow : public QWidget {
 public:
  explicit FakeJobWindow(const std::string& name) { setObjectName(QString::fromStdString(name)); }
  static inline std::map<QString, int> closes;
  void closeEvent(QCloseEvent* e) override {
    ++closes[objectName()];
    e->accept();
  }
};

struct BoxSeen {
  QString title, text, defaultText;
  QStringList buttons;
  bool shown = false;
};

// Waits for the next modal message box, records it and clicks the button with this text (or
// presses Escape when text is empty).
void answer_next_box(const QString& text, BoxSeen* seen) {
  auto* timer = new QTimer;
  auto deadline = std::make_shared<int>(300);
  QObject::connect(timer, &QTimer::timeout, [timer, text, seen, deadline] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      if (--*deadline <= 0) timer->deleteLater();
      return;
    }
    timer->stop();
    timer->deleteLater();
    seen->shown = true;
    seen->title = box->windowTitle();
    seen->text = box->text();
    if (box->defaultButton()) seen->defaultText = box->defaultButton()->text();
    for (QAbstractButton* b : box->buttons()) seen->buttons << b->text();
    if (text.isEmpty()) {
      QTest::keyClick(box, Qt::Key_Escape);
      return;
    }
    for (QAbstractButton* b : box->buttons()) {
      if (b->text() == text) return b->click();
    }
    box->reject();
  });
  timer->start(10);
}

}  // namespace

class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened << url; }
};

class SelectionWindowTest : public QObject {
  Q_OBJECT

  选择窗口* window = nullptr;
  UrlRecorder urls;

  QWidget* child(const QString& name) { return window->topFiller->findChild<QWidget*>(name); }
  QString open_class() const {
    return 窗口列表().empty() ? QString() : 窗口列表().back()->objectName();
  }
  void click_slot(int n) {
    auto* b = window->topFiller->findChild<QPushButton*>(QStringLiteral("职业_%1").arg(n));
    QVERIFY2(b, qPrintable(QStringLiteral("no button for slot %1").arg(n)));
    QTest::mouseClick(b, Qt::LeftButton);
  }

 private slots:
  void initTestCase() {
    QDir::setCurrent(OSTWYN_RUNTIME_DIR);
    QApplication::setFont(QFont("WenQuanYi Micro Hei", 10));
    // Every versioned class is resolvable except 极诣狂战士 (slot 3), which stays unknown.
    for (const char* name : {"极诣剑魂", "毁灭者", "极诣枪炮师男", "BUFF神思者", "战斗神思者",
                             "BUFF垂迹圣骑士", "战斗垂迹圣骑士"}) {
      窗口类表()[name] = [n = std::string(name)] { return std::make_unique<FakeJobWindow>(n); };
    }
    窗口类表().erase("极诣狂战士");
    for (const char* scheme : {"file", "http", "https"}) {
      QDesktopServices::setUrlHandler(scheme, &urls, "open");
    }
    window = new 选择窗口;
    window->show();
  }
  void cleanupTestCase() {
    释放窗口列表();
    delete window;
  }
  void cleanup() {
    释放窗口列表();
    FakeJobWindow::closes.clear();
    消息框::清除预设();
    urls.opened.clear();
  }

  void windowFrame() {
    QCOMPARE(window->windowTitle(),
             QString("Ostwyn-100SS搭配计算器-2020.7.6 (技能模板仅供参考，请根据自身情况修改)"));
    QCOMPARE(window->minimumSize(), QSize(800, 600));
    QCOMPARE(window->maximumSize(), QSize(800, 1520));
    QVERIFY(!window->windowIcon().isNull());
    auto* bg = window->findChild<QLabel*>("背景");
    QVERIFY(bg && bg->parent() == window);
    QCOMPARE(bg->size(), QSize(800, 1520));
    QCOMPARE(bg->styleSheet(), QString("QLabel{background-color:rgba(0,0,0,1)}"));
    QCOMPARE(window->topFiller->minimumSize(), QSize(750, 1520));
    QCOMPARE(window->scroll->widget(), window->topFiller);
    QCOMPARE(window->scroll->styleSheet(), QString("QScrollArea {background-color:transparent}"));
    QCOMPARE(window->scroll->viewport()->styleSheet(), QString("background-color:transparent"));
    QCOMPARE(window->centralWidget()->layout(), window->vbox);
    QCOMPARE(window->vbox->indexOf(window->scroll), 0);
    QCOMPARE(window->头像图片.size(), std::size_t(75));
    QCOMPARE(window->分类图片.size(), std::size_t(17));
    for (const QPixmap& p : window->头像图片) QCOMPARE(p.size(), QSize(121, 90));
    QCOMPARE(window->分类图片[0].size(), QSize(94, 90));
    QCOMPARE(window->分类图片[16].size(), QSize(121, 90));
    QVERIFY(window->worker != nullptr);
    QCOMPARE(int(window->worker->names().size()), 工作线程数);
  }

  // At its largest the window shows the whole grid: nothing to scroll, the last row uncut.
  void largestWindowShowsTheWholeGrid() {
    window->resize(800, 1520);
    QApplication::processEvents();
    QCOMPARE(window->scroll->viewport()->height(), window->topFiller->height());
    QCOMPARE(window->scroll->verticalScrollBar()->maximum(), 0);
    window->resize(800, 600);
  }

  void resizesVerticallyWithinBounds() {
    const struct { int asked, got; } cases[] = {{1000, 1000}, {300, 600}, {2000, 1520}};
    for (const auto& c : cases) {
      window->resize(800, c.asked);
      QCOMPARE(window->height(), c.got);
    }
    window->resize(800, 600);
  }

  void grid() {
    const auto buttons =
        window->topFiller->findChildren<QPushButton*>(QRegularExpression("^职业_\\d+$"));
    QCOMPARE(buttons.size(), 57);
    for (int n = 1; n <= 75; ++n) {
      const int p = n - 1;
      const QRect cell(120 + (p % 5) * 125, 10 + (p / 5) * 100, 121, 90);
      auto* portrait = qobject_cast<QLabel*>(child(QStringLiteral("头像_%1").arg(n)));
      QVERIFY(portrait);
      QCOMPARE(portrait->geometry(), cell);
      QVERIFY(!portrait->pixmap(Qt::ReturnByValue).isNull());

      const 职业信息* e = 序号对应职业(n);
      const bool provided = e && !e->占位();
      QCOMPARE(child(QStringLiteral("遮罩_%1").arg(n)) != nullptr, e == nullptr);
      QCOMPARE(child(QStringLiteral("边框_%1").arg(n)) != nullptr, provided);
      QCOMPARE(child(QStringLiteral("名称_%1").arg(n)) != nullptr, provided);
      QCOMPARE(child(QStringLiteral("职业_%1").arg(n)) != nullptr, provided);
      if (!e) {
        auto* dark = child(QStringLiteral("遮罩_%1").arg(n));
        QCOMPARE(dark->geometry(), cell);
        QCOMPARE(dark->styleSheet(), QString("QLabel{background-color:rgba(0,0,0,0.8)}"));
      }
      if (provided) {
        auto* caption = qobject_cast<QLabel*>(child(QStringLiteral("名称_%1").arg(n)));
        QCOMPARE(caption->geometry(), QRect(cell.x(), cell.y() + 66, 121, 24));
        QCOMPARE(caption->text(), QString::fromStdString(e->显示名称));
        QCOMPARE(caption->alignment(), Qt::AlignCenter);
        QCOMPARE(caption->styleSheet(), QString("QLabel{font-size:13px;color:rgb(175,148,89)}"));
        auto* button = child(QStringLiteral("职业_%1").arg(n));
        QCOMPARE(button->geometry(), cell);
        QCOMPARE(button->styleSheet(),
                 QString("QPushButton{background-color:rgba(0,0,0,0);border:1px;border-radius:5px} "
                         "QPushButton:hover{background-color:rgba(252,224,0,0.2)}"));
      }
    }
    for (int n : {13, 19, 33, 51}) QVERIFY(child(QStringLiteral("遮罩_%1").arg(n)));
  }

  void badgesAndCaptions() {
    const std::set<int> complete = {0, 1, 4, 5, 7, 8, 9, 11, 12, 13, 14};
    const QObjectList order = window->topFiller->children();
    for (int r = 0; r < 15; ++r) {
      const QRect place(15, 10 + 100 * r, 94, 90);
      auto* caption = qobject_cast<QLabel*>(child(QStringLiteral("分类_%1").arg(r)));
      QVERIFY(caption);
      QCOMPARE(caption->geometry(), place);
      QCOMPARE(caption->alignment(), Qt::AlignCenter);
      QVERIFY(!caption->pixmap(Qt::ReturnByValue).isNull());
      auto* badge = child(QStringLiteral("徽章_%1").arg(r));
      QCOMPARE(badge != nullptr, complete.count(r) == 1);
      if (badge) {
        QCOMPARE(badge->geometry(), place);
        QVERIFY(order.indexOf(badge) < order.indexOf(caption));  // the caption lies on top
      }
    }
  }

  void tooltipMarkup() {
    QCOMPARE(child("职业_1")->toolTip(),
             QString("<b>作者：<font color=#FF0000>Quillmarch</font><br><br>时间：2020/6/10<br><br>"
                     "备注：修正流系技能，修正拔刀护石神影手伤害</b>"));
    const 职业信息& shadow = 角色列表()[41];  // 幽冥: empty remark
    QCOMPARE(child("职业_54")->toolTip(),
             QStringLiteral(
                 "<b>作者：<font color=#FF0000>%1</font><br><br>时间：2020/6/21<br><br>备注：</b>")
                 .arg(QString::fromStdString(shadow.作者)));
  }

  void linkButtons() {
    const char* names[] = {"查看更新", "查看源码", "使用说明"};
    for (int i = 0; i < 3; ++i) {
      auto* b = qobject_cast<QPushButton*>(child(names[i]));
      QVERIFY(b);
      QCOMPARE(b->text(), QString(names[i]));
      QCOMPARE(b->geometry(), QRect(620, 110 + 100 * i, 121, 90));
      QCOMPARE(
          b->styleSheet(),
          QString("QPushButton{font-size:13px;color:white;background-color:rgba(255,255,255,0.1);"
                  "border:1px;border-radius:5px} "
                  "QPushButton:hover{background-color:rgba(65,105,225,0.5)}"));
    }
    const struct {
      const char* button;
      QStringList files;
    } cases[] = {{"查看更新", {"版本说明.html", "README.md"}},
                 {"查看源码", {"README.md"}},
                 {"使用说明", {"使用说明.html", "常见问题.html"}}};
    for (const auto& c : cases) {
      urls.opened.clear();
      QTest::mouseClick(child(c.button), Qt::LeftButton);
      QCOMPARE(urls.opened.size(), c.files.size());
      for (int i = 0; i < c.files.size(); ++i) {
        QVERIFY(urls.opened[i].isLocalFile());
        const QFileInfo f(urls.opened[i].toLocalFile());
        QVERIFY(f.isFile());
        QCOMPARE(f.fileName(), c.files[i]);
      }
    }
  }

  void linksRefuseWhatIsNotAPageOrAFile() {
    std::ostringstream records;
    const auto saved = logging::日志()->sinks();
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(records);
    sink->set_pattern("%l|%v");
    logging::日志()->sinks() = {sink};
    window->打开链接({"/bin/sh", "mailto:someone@example.org", "ResourceFiles",
                      "https://example.org/x", "ResourceFiles/README.md",
                      "https://zh.example.org/wiki/搭配", "javascript:alert(1)"});
    QCOMPARE(urls.opened.size(), 3);
    QCOMPARE(urls.opened[0], QUrl("https://example.org/x"));
    QVERIFY(urls.opened[1].toLocalFile().endsWith("ResourceFiles/README.md"));
    QCOMPARE(urls.opened[2].host(), QString("zh.example.org"));
    QCOMPARE(urls.opened[2].path(), QString("/wiki/搭配"));
    logging::日志()->sinks() = saved;
    // One WARNING record per refused address.
    const std::string text = records.str();
    int refused = 0;
    for (auto at = text.find("warning|拒绝打开链接"); at != std::string::npos;
         at = text.find("warning|拒绝打开链接", at + 1)) {
      ++refused;
    }
    QCOMPARE(refused, 4);
  }

  void singleVersionOpensDirectly() {
    click_slot(1);
    QCOMPARE(open_class(), QString("极诣剑魂"));
    QVERIFY(窗口列表().back()->isVisible());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  void twoVersionBox_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("opens");
    QTest::newRow("二觉") << "二觉"
                          << "毁灭者";
    QTest::newRow("三觉") << "三觉"
                          << "极诣枪炮师男";
  }
  void twoVersionBox() {
    QFETCH(QString, answer);
    QFETCH(QString, opens);
    click_slot(1);
    BoxSeen seen;
    answer_next_box(answer, &seen);
    click_slot(22);
    QVERIFY(seen.shown);
    QCOMPARE(seen.title, QString("提示"));
    QCOMPARE(seen.text, QString("请选择要打开的版本"));
    QCOMPARE(std::set<QString>(seen.buttons.begin(), seen.buttons.end()),
             (std::set<QString>{"二觉", "三觉", "取消"}));
    QCOMPARE(open_class(), opens);
    QCOMPARE(窗口列表().size(), std::size_t(1));
    QCOMPARE(FakeJobWindow::closes["极诣剑魂"], 1);  // the open window was closed (saved) first
  }

  void fourVersionBox_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("opens");
    QTest::newRow("BUFF") << "BUFF"
                          << "BUFF神思者";
    QTest::newRow("战斗") << "战斗"
                          << "战斗神思者";
    QTest::newRow("BUFF(三觉)") << "BUFF(三觉)"
                                << "BUFF垂迹圣骑士";
    QTest::newRow("战斗(三觉)") << "战斗(三觉)"
                                << "战斗垂迹圣骑士";
  }
  void fourVersionBox() {
    QFETCH(QString, answer);
    QFETCH(QString, opens);
    BoxSeen seen;
    answer_next_box(answer, &seen);
    click_slot(41);
    QVERIFY(seen.shown);
    QCOMPARE(seen.title, QString("提示"));
    QCOMPARE(std::set<QString>(seen.buttons.begin(), seen.buttons.end()),
             (std::set<QString>{"BUFF", "战斗", "BUFF(三觉)", "战斗(三觉)", "取消"}));
    QCOMPARE(seen.defaultText, QString("BUFF"));
    QCOMPARE(open_class(), opens);
  }

  void cancellingKeepsTheOpenWindow_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("answer");
    QTest::newRow("取消, two versions") << 22 << "取消";
    QTest::newRow("Escape, two versions") << 22 << "";
    QTest::newRow("取消, four versions") << 41 << "取消";
    QTest::newRow("Escape, four versions") << 41 << "";
  }
  void cancellingKeepsTheOpenWindow() {
    QFETCH(int, slot);
    QFETCH(QString, answer);
    click_slot(1);
    QWidget* open = 窗口列表().back().get();
    BoxSeen seen;
    answer_next_box(answer, &seen);
    click_slot(slot);
    QVERIFY(seen.shown);
    QCOMPARE(窗口列表().size(), std::size_t(1));
    QCOMPARE(窗口列表().back().get(), open);
    QVERIFY(open->isVisible());
    QCOMPARE(FakeJobWindow::closes["极诣剑魂"], 0);
  }

  // A job whose window cannot be built leaves the open window as it was and says why.
  void unresolvedClassKeepsTheOpenWindowAndTellsTheUser() {
    click_slot(1);
    QWidget* open = 窗口列表().back().get();
    消息框::预设回答(QMessageBox::Ok);
    click_slot(3);  // 极诣狂战士 has no window class
    QCOMPARE(窗口列表().size(), std::size_t(1));
    QCOMPARE(窗口列表().back().get(), open);
    QVERIFY(open->isVisible());
    QCOMPARE(FakeJobWindow::closes["极诣剑魂"], 0);
    QCOMPARE(消息框::记录().size(), std::size_t(1));
    QCOMPARE(消息框::记录()[0].标题, QString("错误"));
    QVERIFY(消息框::记录()[0].文本.startsWith("无法打开 极诣·狂战士"));
  }

  void sameJobTwiceClosesTheFirst() {
    click_slot(1);
    QPointer<QWidget> first = 窗口列表().back().get();
    click_slot(1);
    QCOMPARE(FakeJobWindow::closes["极诣剑魂"], 1);
    QVERIFY(窗口列表().back().get() != first.data() || first.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());  // the closed window does not pile up
  }

  void aWindowTheUserClosedIsClosedAgainOnTheNextOpen() {
    click_slot(1);
    窗口列表().back()->close();
    QCOMPARE(窗口列表().size(), std::size_t(1));  // kept, hidden
    QVERIFY(!窗口列表().back()->isVisible());
    click_slot(1);
    QCOMPARE(FakeJobWindow::closes["极诣剑魂"], 2);
  }

  void placeholderSlotHasNothingToClick() {
    const QPoint centre = QRect(120 + 4 * 125, 10 + 4 * 100, 121, 90).center();  // slot 25
    QWidget* hit = window->topFiller->childAt(centre);
    QVERIFY(hit);
    QCOMPARE(hit->objectName(), QString("头像_25"));
    QTest::mouseClick(hit, Qt::LeftButton);
    QVERIFY(窗口列表().empty());
  }

  void scriptedAnswerThroughTheSeam() {
    消息框::预设回答(QMessageBox::No);
    click_slot(22);
    QCOMPARE(open_class(), QString("极诣枪炮师男"));
    QCOMPARE(消息框::记录().size(), std::size_t(1));
    QCOMPARE(消息框::记录()[0].标题, QString("提示"));
    QCOMPARE(消息框::记录()[0].文本, QString("请选择要打开的版本"));
  }
};

QTEST_MAIN(SelectionWindowTest)
#include "tst_选择窗口.moc"
