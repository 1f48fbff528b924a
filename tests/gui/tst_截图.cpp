// The screenshot seam: a request read from the environment, the grab written as PNG, and the exit
// status when the requested window does not exist.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "截图.h"
#include "窗口工厂.h"
#include "选择窗口.h"

using namespace ostwyn::gui;

class ScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QDir::setCurrent(OSTWYN_RUNTIME_DIR);
    QApplication::setFont(QFont("WenQuanYi Micro Hei", 10));
    // A job window with three pages stands in for a calculator window.
    窗口类表()
    ["三页窗口"] = [] {
      auto w = std::make_unique<QWidget>();
      auto* tabs = new QTabWidget(w.get());
      for (const char* page : {"一", "二", "三"}) tabs->addTab(new QLabel(page), page);
      w->resize(400, 300);
      return w;
    };
  }
  void cleanup() { 释放窗口列表(); }

  void requestFromTheEnvironment() {
    qunsetenv("OSTWYN_SCREENSHOT");
    QVERIFY(!读取截图请求().has_value());
    qputenv("OSTWYN_SCREENSHOT", "/tmp/x.png");
    qputenv("OSTWYN_SCREENSHOT_JOB", "极诣剑影");
    qputenv("OSTWYN_SCREENSHOT_PAGE", "2");
    qputenv("OSTWYN_SCREENSHOT_VIEW", "ranking");
    const auto r = 读取截图请求();
    QVERIFY(r.has_value());
    QCOMPARE(r->输出, QString("/tmp/x.png"));
    QCOMPARE(r->职业, QString("极诣剑影"));
    QCOMPARE(r->页, 2);
    QCOMPARE(r->视图, QString("ranking"));
    qputenv("OSTWYN_SCREENSHOT_PAGE", "");
    QCOMPARE(读取截图请求()->页, -1);
    for (const char* v : {"OSTWYN_SCREENSHOT", "OSTWYN_SCREENSHOT_JOB", "OSTWYN_SCREENSHOT_PAGE",
                          "OSTWYN_SCREENSHOT_VIEW"}) {
      qunsetenv(v);
    }
  }

  void grabsTheSelectionWindow() {
    QTemporaryDir dir;
    选择窗口 window;
    window.show();
    截图请求 r;
    r.输出 = dir.filePath("selection.png");
    安排截图(window, r);
    QCOMPARE(QApplication::exec(), 0);
    const QImage img(r.输出);
    QCOMPARE(img.size(), window.size());
    // The drawn portraits show up: the grid is not an empty black picture.
    int lit = 0;
    for (int y = 0; y < img.height(); y += 7) {
      for (int x = 0; x < img.width(); x += 7) lit += qGray(img.pixel(x, y)) > 60;
    }
    QVERIFY2(lit > 500, qPrintable(QString::number(lit)));
  }

  void grabsAPageOfAJobWindow_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("status");
    QTest::newRow("page 1") << 1 << 0;
    QTest::newRow("page 3 (none)") << 3 << 1;
  }
  void grabsAPageOfAJobWindow() {
    QFETCH(int, page);
    QFETCH(int, status);
    QTemporaryDir dir;
    选择窗口 window;
    window.show();
    截图请求 r;
    r.输出 = dir.filePath("job.png");
    r.职业 = "三页窗口";
    r.页 = page;
    安排截图(window, r);
    QCOMPARE(QApplication::exec(), status);
    QCOMPARE(QFile::exists(r.输出), status == 0);
    if (status == 0) {
      QCOMPARE(QImage(r.输出).size(), QSize(400, 300));
      QCOMPARE(窗口列表().back()->findChild<QTabWidget*>()->currentIndex(), 1);
    }
  }

  void unknownJobFailsWithoutAFile() {
    QTemporaryDir dir;
    选择窗口 window;
    window.show();
    截图请求 r;
    r.输出 = dir.filePath("job.png");
    r.职业 = "没有这个职业";
    安排截图(window, r);
    QCOMPARE(QApplication::exec(), 1);
    QVERIFY(!QFile::exists(r.输出));
  }
};

QTEST_MAIN(ScreenshotTest)
#include "tst_截图.moc"
