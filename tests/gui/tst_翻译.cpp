// Qt's own texts read Chinese: the standard buttons of the message boxes.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "翻译.h"

class TranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void standardButtonsReadChinese() {
    QVERIFY(ostwyn::gui::安装中文翻译(*QCoreApplication::instance()));
    QMessageBox box(QMessageBox::Information, "提示", "x",
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QString("确定"));
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QString("取消"));
    QVERIFY(box.button(QMessageBox::Yes)->text().startsWith("是"));
    QVERIFY(box.button(QMessageBox::No)->text().startsWith("否"));
  }
};

QTEST_MAIN(TranslationTest)
#include "tst_翻译.moc"
