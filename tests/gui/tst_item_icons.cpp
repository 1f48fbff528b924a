// The item icons the build draws into ResourceFiles: one animated 28×28 image per catalogue
// position that Qt (the window's QMovie) can decode, framed in its quality's colour.
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtTest>

// moc cannot parse the engine's identifiers; it does not need them.
#ifndef Q_MOC_RUN
#include "catalogue/装备.h"
#endif

class tst_item_icons : public QObject {
  Q_OBJECT

 private slots:
  void every_position_has_an_animated_icon();
  void frame_colour_follows_quality();
};

namespace {

QString icon_path(int p) {
  return QStringLiteral("ResourceFiles/img/装备/") + QString::number(p) + QStringLiteral(".gif");
}

}  // namespace

void tst_item_icons::every_position_has_an_animated_icon() {
  const auto& cat = ostwyn::目录();
  QCOMPARE(static_cast<int>(cat.装备列表.size()), 375);
  for (int p = 0; p < static_cast<int>(cat.装备列表.size()); ++p) {
    const QString path = icon_path(p);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QImageReader r(path);
    QCOMPARE(r.format(), QByteArray("gif"));
    QVERIFY2(r.supportsAnimation(), qPrintable(path));
    QVERIFY2(r.imageCount() >= 2, qPrintable(path));
    QImage first, img;
    QVERIFY2(r.read(&first), qPrintable(path + ": " + r.errorString()));
    QCOMPARE(first.size(), QSize(28, 28));
    bool changes = false;
    while (r.read(&img)) changes = changes || img != first;
    QVERIFY2(changes, qPrintable(path + " does not move"));
  }
}

void tst_item_icons::frame_colour_follows_quality() {
  const auto& cat = ostwyn::目录();
  for (int p = 0; p < static_cast<int>(cat.装备列表.size()); ++p) {
    QImageReader r(icon_path(p));
    QImage img;
    QVERIFY(r.read(&img));
    // The middle of the left edge: the frame, away from where the glint starts.
    const QColor c = img.pixelColor(1, 14);
    const QString what = icon_path(p) + " " + c.name();
    switch (cat.装备列表[p].品质) {
      case ostwyn::Quality::神话:  // purple
        QVERIFY2(c.blue() > c.green() + 60 && c.red() > c.green(), qPrintable(what));
        break;
      case ostwyn::Quality::传说:  // orange-brown
        QVERIFY2(c.red() > 150 && c.green() < 135 && c.blue() < 90, qPrintable(what));
        break;
      default:  // 史诗: orange-gold
        QVERIFY2(c.red() > 220 && c.green() > 140 && c.blue() < 90, qPrintable(what));
        break;
    }
  }
}

QTEST_MAIN(tst_item_icons)
#include "tst_item_icons.moc"
