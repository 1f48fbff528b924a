// The styled drop-down list: a text wider than the box is elided, shown whole in the tooltip and
// in a list as wide as its longest item; a text that fits has no tooltip.
#include <QApplication>
#include <QListView>
#include <QtTest>

#ifndef Q_MOC_RUN  // moc need not read the window's engine headers
#include "角色窗口.h"
#endif

class ComboTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setFont(QFont("WenQuanYi Micro Hei", 10)); }

  void longTextsStayReadable() {
    QWidget parent;
    auto* box = new ostwyn::gui::MyQComboBox(&parent);
    const QString longer = "军神的隐秘遗产：120%以上";
    box->addItems({"短", longer});
    box->setGeometry(0, 0, 100, 20);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QCOMPARE(box->toolTip(), QString());
    box->setCurrentIndex(1);
    QCOMPARE(box->toolTip(), longer);
    box->showPopup();
    QVERIFY(box->view()->minimumWidth() >= box->fontMetrics().horizontalAdvance(longer));
    box->hidePopup();
    box->setCurrentIndex(0);
    QCOMPARE(box->toolTip(), QString());
  }
};

QTEST_MAIN(ComboTest)
#include "tst_下拉框.moc"
