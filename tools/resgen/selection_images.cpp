#include "selection_images.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <cmath>
#include <stdexcept>

#include "jobs/registry.h"

namespace resgen {

// Rows follow where the jobs sit in the grid: 1-5 the male slayers, 6-9 the female slayers, ...
const char* const 分类名称[15] = {"鬼剑士(男)", "鬼剑士(女)", "格斗家(男)", "格斗家(女)",
                                  "神枪手(男)", "神枪手(女)", "魔法师(男)", "魔法师(女)",
                                  "圣职者(男)", "圣职者(女)", "暗夜使者",   "守护者",
                                  "魔枪士",     "枪剑士",     "外传职业"};

namespace {

const QColor kGold(214, 181, 104);
const QColor kPaleGold(246, 226, 170);

QFont cjk(int pixel_size, bool bold = false) {
  QFont f("WenQuanYi Micro Hei");
  f.setPixelSize(pixel_size);
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

// Each category row has its own hue so that rows read apart at a glance.
QColor row_colour(int row, int saturation, int value) {
  return QColor::fromHsv((row * 24 + 200) % 360, saturation, value);
}

void save(const QImage& img, const std::filesystem::path& path) {
  std::filesystem::create_directories(path.parent_path());
  if (!img.save(QString::fromStdString(path.string()), "PNG")) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

QImage canvas(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

// Text with a dark outline so it stays readable over any background.
void outlined_text(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                   const QColor& fill, Qt::Alignment align = Qt::AlignCenter) {
  QPainterPath path;
  const QFontMetricsF fm(font);
  const double w = fm.horizontalAdvance(text);
  double x = box.left() + (box.width() - w) / 2;
  if (align & Qt::AlignLeft) x = box.left();
  if (align & Qt::AlignRight) x = box.right() - w;
  const double y = box.top() + (box.height() + fm.ascent() - fm.descent()) / 2;
  path.addText(QPointF(x, y), font, text);
  p.setPen(QPen(QColor(0, 0, 0, 200), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(path);
}

// Largest pixel size up to max_px at which text fits width.
QFont fitting(const QString& text, int max_px, double width, bool bold) {
  for (int px = max_px; px > 8; --px) {
    QFont f = cjk(px, bold);
    if (QFontMetricsF(f).horizontalAdvance(text) <= width) return f;
  }
  return cjk(8, bold);
}

QString emblem_of(const std::string& display_name) {
  QString n = QString::fromStdString(display_name);
  const int dot = n.indexOf(QChar(0x00B7));  // "极诣·剑魂" -> 剑
  if (dot >= 0) n = n.mid(dot + 1);
  return n.left(1);
}

void draw_icon(const std::filesystem::path& img) {
  QImage im = canvas(128, 128);
  QPainter p(&im);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient bg(0, 0, 0, 128);
  bg.setColorAt(0, QColor(46, 38, 66));
  bg.setColorAt(1, QColor(14, 12, 22));
  p.setPen(Qt::NoPen);
  p.setBrush(bg);
  p.drawRoundedRect(QRectF(4, 4, 120, 120), 22, 22);
  p.setPen(QPen(kGold, 5));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(64, 64), 44, 44);
  // Twelve ticks round the ring: the twelve equipment slots of an outfit.
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    p.setPen(QPen(kPaleGold, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(64 + 50 * std::cos(a), 64 + 50 * std::sin(a)),
               QPointF(64 + 56 * std::cos(a), 64 + 56 * std::sin(a)));
  }
  outlined_text(p, QRectF(0, 0, 128, 128), "搭", cjk(56, true), kPaleGold);
  p.end();
  save(im, img / "icon.png");
}

void draw_portrait(const std::filesystem::path& img, int number) {
  const int row = (number - 1) / 5;
  const ostwyn::职业信息* e = ostwyn::序号对应职业(number);
  const bool job = e && !e->占位();
  QImage im = canvas(121, 90);
  QPainter p(&im);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  if (job) {
    QRadialGradient bg(QPointF(60, 34), 80);
    bg.setColorAt(0, row_colour(row, 150, 150));
    bg.setColorAt(1, row_colour(row, 200, 40));
    p.fillRect(im.rect(), bg);
    // A faint diagonal weave gives the card some texture.
    p.setPen(QPen(QColor(255, 255, 255, 14), 1));
    for (int x = -90; x < 121; x += 9) p.drawLine(x, 90, x + 90, 0);
    // The crest: the job's leading character in a ring, centred above the caption band.
    const QPointF crest(60.5, 40);
    QRadialGradient disc(crest, 22);
    disc.setColorAt(0, row_colour(row, 120, 90));
    disc.setColorAt(1, row_colour(row, 190, 35));
    p.setPen(QPen(QColor(246, 226, 170, 200), 1.5));
    p.setBrush(disc);
    p.drawEllipse(crest, 21, 21);
    p.setPen(QPen(QColor(246, 226, 170, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(crest, 17.5, 17.5);
    outlined_text(p, QRectF(crest.x() - 20, crest.y() - 20, 40, 40), emblem_of(e->显示名称),
                  cjk(24, true), QColor(250, 246, 235));
    // Bottom band under the caption the window lays on top.
    QLinearGradient band(0, 60, 0, 90);
    band.setColorAt(0, QColor(0, 0, 0, 0));
    band.setColorAt(1, QColor(0, 0, 0, 170));
    p.fillRect(QRectF(0, 60, 121, 30), band);
    const QString name = QString::fromStdString(e->显示名称);
    outlined_text(p, QRectF(38, 5, 74, 14), name, fitting(name, 11, 74, false),
                  QColor(235, 235, 240), Qt::AlignRight);
  } else {
    p.fillRect(im.rect(), QColor(26, 26, 30));
    p.setPen(QPen(QColor(255, 255, 255, 10), 1));
    for (int x = -90; x < 121; x += 9) p.drawLine(x, 90, x + 90, 0);
    p.setPen(QPen(QColor(90, 90, 100), 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(5.5, 5.5, 110, 79), 6, 6);
  }
  outlined_text(p, QRectF(6, 4, 40, 14), QStringLiteral("No.%1").arg(number), cjk(11, true),
                job ? kPaleGold : QColor(120, 120, 130), Qt::AlignLeft);
  p.end();
  save(im, img / "头像" / (std::to_string(number) + ".png"));
}

void draw_caption(const std::filesystem::path& img, int row) {
  QImage im = canvas(94, 90);
  QPainter p(&im);
  p.setRenderHint(QPainter::Antialiasing);
  const QString text = QString::fromUtf8(分类名称[row]);
  const int paren = text.indexOf('(');
  const QString main = paren < 0 ? text : text.left(paren);
  const QString sub = paren < 0 ? QString() : text.mid(paren);
  const double y = sub.isEmpty() ? 33 : 25;
  outlined_text(p, QRectF(2, y, 90, 24), main, fitting(main, 20, 86, true), kPaleGold);
  if (!sub.isEmpty()) outlined_text(p, QRectF(2, 48, 90, 18), sub, cjk(14, true), kGold);
  // A short rule under the name in the row's colour.
  p.setPen(QPen(row_colour(row, 160, 230), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(27, 70), QPointF(67, 70));
  p.end();
  save(im, img / "分类" / (std::to_string(row) + ".png"));
}

void draw_badge(const std::filesystem::path& img) {
  QImage im = canvas(94, 90);
  QPainter p(&im);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(47, 45);
  QRadialGradient glow(c, 44);
  glow.setColorAt(0, QColor(214, 181, 104, 90));
  glow.setColorAt(0.7, QColor(214, 181, 104, 40));
  glow.setColorAt(1, QColor(214, 181, 104, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(c, 44, 44);
  p.setPen(QPen(kGold, 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 38, 38);
  p.setPen(QPen(QColor(214, 181, 104, 150), 1));
  p.drawEllipse(c, 33, 33);
  // Laurel leaves along both sides of the ring: the row is complete.
  p.setPen(Qt::NoPen);
  p.setBrush(kGold);
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 6; ++i) {
      const double a = M_PI / 2 + side * (0.45 + i * 0.36);
      const QPointF at(c.x() + 38 * std::cos(a), c.y() + 38 * std::sin(a));
      p.save();
      p.translate(at);
      p.rotate(a * 180 / M_PI + side * 35);
      p.drawEllipse(QPointF(0, 0), 5.5, 2.4);
      p.restore();
    }
  }
  // The star at the top of the ring.
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 ? 2.6 : 6.5;
    const double a = -M_PI / 2 + i * M_PI / 5;
    const QPointF pt(c.x() + r * std::cos(a), 7 + r * std::sin(a) + 1);
    i ? star.lineTo(pt) : star.moveTo(pt);
  }
  star.closeSubpath();
  p.setBrush(kPaleGold);
  p.drawPath(star);
  p.end();
  save(im, img / "分类" / "15.png");
}

void draw_frame(const std::filesystem::path& img) {
  QImage im = canvas(121, 90);
  QPainter p(&im);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kGold, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(1, 1, 119, 88), 5, 5);
  p.setPen(QPen(QColor(246, 226, 170, 110), 1));
  p.drawRoundedRect(QRectF(4.5, 4.5, 112, 81), 3, 3);
  // Corner brackets.
  p.setPen(QPen(kPaleGold, 2.5, Qt::SolidLine, Qt::RoundCap));
  const int L = 12;
  const QPointF corners[4] = {{3, 3}, {118, 3}, {3, 87}, {118, 87}};
  for (const QPointF& k : corners) {
    const double dx = k.x() < 60 ? L : -L;
    const double dy = k.y() < 45 ? L : -L;
    p.drawLine(k, k + QPointF(dx, 0));
    p.drawLine(k, k + QPointF(0, dy));
  }
  p.end();
  save(im, img / "分类" / "16.png");
}

}  // namespace

void draw_selection_images(const std::filesystem::path& img_dir) {
  draw_icon(img_dir);
  for (int n = 1; n <= 75; ++n) draw_portrait(img_dir, n);
  for (int r = 0; r < 15; ++r) draw_caption(img_dir, r);
  draw_badge(img_dir);
  draw_frame(img_dir);
}

}  // namespace resgen
