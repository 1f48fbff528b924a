#include "job_images.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "buff/职业.h"
#include "common/图标字.h"
#include "jobs/职业库.h"
#include "model/职业.h"

namespace resgen {
namespace {

namespace fs = std::filesystem;

const QColor kGold(214, 181, 104);
const QColor kPaleGold(246, 226, 170);
const QColor kDim(150, 160, 175);

QFont cjk(int px, bool bold = false) {
  QFont f("WenQuanYi Micro Hei");
  f.setPixelSize(px);
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

QImage canvas(int w, int h, QColor fill = Qt::transparent) {
  QImage im(w, h, QImage::Format_ARGB32_Premultiplied);
  im.fill(fill);
  return im;
}

void save(const QImage& im, const fs::path& path, const char* format = "PNG") {
  fs::create_directories(path.parent_path());
  if (!im.save(QString::fromStdString(path.string()), format, format[0] == 'J' ? 88 : -1))
    throw std::runtime_error("cannot write " + path.string());
}

// Text with a dark outline, readable on any colour.
void outlined(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
              const QColor& fill, double outline = 2.5) {
  const QFontMetricsF fm(font);
  const double x = box.left() + (box.width() - fm.horizontalAdvance(text)) / 2;
  const double y = box.top() + (box.height() + fm.ascent() - fm.descent()) / 2;
  QPainterPath path;
  path.addText(QPointF(x, y), font, text);
  p.setPen(QPen(QColor(0, 0, 0, 210), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(path);
}

void plain(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& c,
           Qt::Alignment align = Qt::AlignCenter) {
  p.setFont(font);
  p.setPen(c);
  p.drawText(box, align, text);
}

// A stable hue per name, so that a skill keeps its colour from build to build.
int hue_of(const QString& s) {
  unsigned h = 2166136261u;
  for (QChar c : s) h = (h ^ c.unicode()) * 16777619u;
  return static_cast<int>(h % 360);
}

// A 28×28 square icon: a coloured tile with a bevel and a short glyph.
QImage tile_icon(const QString& glyph, int hue, bool passive) {
  QImage im = canvas(28, 28);
  QPainter p(&im);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient bg(0, 0, 28, 28);
  bg.setColorAt(0, QColor::fromHsv(hue, passive ? 90 : 170, 215));
  bg.setColorAt(1, QColor::fromHsv(hue, passive ? 140 : 230, 70));
  p.setPen(QPen(passive ? QColor(120, 200, 255) : kGold, 1.5));
  p.setBrush(bg);
  p.drawRoundedRect(QRectF(1, 1, 26, 26), passive ? 13 : 4, passive ? 13 : 4);
  const QFont f = cjk(glyph.size() > 1 ? 11 : 16, true);
  outlined(p, QRectF(0, 0, 28, 28), glyph, f, Qt::white, 2.2);
  p.end();
  return im;
}

void draw_background(const fs::path& dir, const QString& job, int hue) {
  QImage im = canvas(1120, 1230, QColor(20, 20, 26));
  QPainter p(&im);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient glow(QPointF(760, 420), 900);
  glow.setColorAt(0, QColor::fromHsv(hue, 160, 230));
  glow.setColorAt(0.5, QColor::fromHsv(hue, 200, 110));
  glow.setColorAt(1, QColor::fromHsv(hue, 220, 30));
  p.fillRect(im.rect(), glow);
  // Sweeping blade strokes across the page.
  for (int i = 0; i < 14; ++i) {
    QPainterPath stroke;
    const double y = 80 + i * 85;
    stroke.moveTo(-50, y + 260);
    stroke.cubicTo(300, y - 60, 760, y + 120, 1180, y - 200);
    p.setPen(QPen(QColor(255, 255, 255, 18 + (i % 3) * 10), 3 + (i % 4) * 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stroke);
  }
  plain(p, QRectF(0, 380, 1120, 420), job, cjk(190, true), QColor(255, 255, 255, 110));
  p.end();
  save(im, dir / "bg.jpg", "JPG");
}

// The item side of a detail background, `width` wide: the job's gradient, the gold frame, the
// title and the twelve item slots where the views place the icons.
void draw_item_side(QPainter& p, const QString& job, int hue, int width) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient side(0, 0, 0, 564);
  side.setColorAt(0, QColor::fromHsv(hue, 120, 70));
  side.setColorAt(1, QColor(16, 16, 22));
  p.fillRect(QRect(0, 0, width, 564), side);
  p.setPen(QPen(kGold, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(1.5, 1.5, width - 3, 561));
  plain(p, QRectF(0, 4, width, 20), job + " · 装备", cjk(13, true), kPaleGold);
  static constexpr int dx[12] = {32, 0, 0, 32, 0, 187, 219, 219, 187, 187, 219, 32};
  static constexpr int dy[12] = {0, 0, 32, 32, 64, 0, 0, 32, 64, 32, 64, 64};
  for (int s = 0; s < 12; ++s) {
    p.setPen(QPen(QColor(200, 180, 120, 160), 1));
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawRect(QRectF(9 + dx[s], 30 + dy[s], 28, 28));
  }
}

// The result panel: item slots, town and dungeon columns, the summary area and the total band
// (the first 268 px, which page 5 shows alone), then the skill table of the detail window.
void draw_result_panel(const fs::path& dir, const QString& job, int hue) {
  QImage im = canvas(788, 564, QColor(24, 26, 34));
  QPainter p(&im);
  draw_item_side(p, job, hue, 268);
  // Panel captions beside the right-aligned figures. The left column holds the strength side
  // (town, then dungeon) and the town elements, the right column the intelligence side, the
  // independent attack (town and dungeon in one label) and the dungeon elements.
  p.setPen(QPen(QColor(200, 180, 120, 90), 1));
  const char* left[] = {"站街力量", "站街物攻", "进图力量", "进图物攻", "",
                        "站街火强", "站街冰强", "站街光强", "站街暗强"};
  const char* right[] = {"站街智力", "站街魔攻", "进图智力", "进图魔攻", "独立",
                         "进图火强", "进图冰强", "进图光强", "进图暗强"};
  for (int k = 0; k < 9; ++k) {
    plain(p, QRectF(18, 139 + 18 * k, 56, 18), left[k], cjk(10), kDim,
          Qt::AlignLeft | Qt::AlignVCenter);
    plain(p, QRectF(148, 139 + 18 * k, 56, 18), right[k], cjk(10), kDim,
          Qt::AlignLeft | Qt::AlignVCenter);
  }
  // The rule stops short of the heading instead of running through it.
  const QFont heading = cjk(11, true);
  const double hw = QFontMetricsF(heading).horizontalAdvance("套装效果");
  p.drawLine(QPointF(12, 305), QPointF(198 - hw / 2 - 6, 305));
  p.drawLine(QPointF(198 + hw / 2 + 6, 305), QPointF(256, 305));
  plain(p, QRectF(132, 296, 132, 18), "套装效果", heading, kPaleGold);
  // The frame of the total starts below the last summary line (移速 ends at 516).
  QLinearGradient band(0, 520, 0, 558);
  band.setColorAt(0, QColor(0, 0, 0, 60));
  band.setColorAt(1, QColor::fromHsv(hue, 150, 60, 200));
  p.setPen(QPen(kGold, 1));
  p.setBrush(band);
  p.drawRoundedRect(QRectF(8, 520, 252, 38), 6, 6);

  // The skill table.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 10));
  p.drawRect(QRect(290, 8, 490, 464));
  const int xs[] = {302, 337, 380, 418, 448, 555, 660};
  const int ws[] = {28, 30, 36, 30, 108, 108, 108};
  const char* heads[] = {"技能", "等级", "CD", "次数", "总伤害", "单次伤害", "占比"};
  for (int c = 0; c < 7; ++c)
    plain(p, QRectF(xs[c], 24, ws[c], 20), heads[c], cjk(12, true), kPaleGold);
  p.setPen(QPen(QColor(200, 180, 120, 120), 1));
  p.drawLine(QPointF(296, 46), QPointF(774, 46));
  for (int r = 1; r < 18; ++r) {
    p.setPen(QPen(QColor(255, 255, 255, r % 2 ? 14 : 7), 1));
    p.drawLine(QPointF(296, 50 + 24 * r), QPointF(774, 50 + 24 * r));
  }
  p.end();
  save(im, dir / "输出背景.png");
}

// The frame behind the two awakening icons of page 2 (icons at (7, 28) and (52, 28)).
void draw_awakening(const fs::path& dir, int hue) {
  QImage im = canvas(120, 100);
  QPainter p(&im);
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < 2; ++i) {
    const QRectF slot(2 + 45 * i, 25, 38, 50);
    QLinearGradient g(slot.topLeft(), slot.bottomLeft());
    g.setColorAt(0, QColor::fromHsv(hue, 120, 120, 220));
    g.setColorAt(1, QColor(10, 10, 14, 220));
    p.setPen(QPen(kGold, 1.2));
    p.setBrush(g);
    p.drawRoundedRect(slot, 4, 4);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.setBrush(QColor(0, 0, 0, 140));
    p.drawRect(QRectF(6 + 45 * i, 27, 30, 30));
    // Above y = 90: a job's own input may sit right below the picture.
    outlined(p, QRectF(2 + 45 * i, 62, 38, 14), i == 0 ? "一觉" : "二觉", cjk(11, true), kPaleGold,
             2);
  }
  p.end();
  save(im, dir / "技能" / "觉醒选择.png");
}

// The combo board behind 黑暗武士's grid icons (skill.png, 242 × 293): one slot per cell where
// the window lays the cell's 26 × 26 icon, each row headed by what it multiplies by.
void draw_combo_board(const fs::path& dir, int hue) {
  QImage im = canvas(242, 293);
  QPainter p(&im);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient bg(0, 0, 0, 293);
  bg.setColorAt(0, QColor::fromHsv(hue, 120, 60, 235));
  bg.setColorAt(1, QColor::fromHsv(hue, 140, 25, 235));
  p.setPen(QPen(kGold, 1.5));
  p.setBrush(bg);
  p.drawRoundedRect(QRectF(0.75, 0.75, 240.5, 291.5), 8, 8);
  const char* const heads[6] = {"起手 ×2.0",   "第一段 ×1.0", "第二段 ×1.3",
                                "第三段 ×1.5", "第四段 ×1.8", "终结 ×2.0"};
  for (int row = 0; row < 6; ++row) {
    const int y = row == 0 ? 24 : 39 + 44 * row;
    plain(p, QRectF(8, y - 17, 226, 15), heads[row], cjk(11, row == 0 || row == 5),
          row == 0 || row == 5 ? kPaleGold : kDim, Qt::AlignLeft | Qt::AlignVCenter);
    for (int c = 0; c < 6; ++c) {
      const QRectF slot(10 + 39 * c - 2, y - 2, 30, 30);
      p.setPen(QPen(row == 0 ? kGold : QColor(120, 130, 150), 1.2));
      p.setBrush(QColor(0, 0, 0, 120));
      p.drawRoundedRect(slot, 4, 4);
    }
    if (row > 1) {  // the combo runs down each column
      p.setPen(QPen(QColor(200, 170, 90, 140), 1.0, Qt::DashLine));
      for (int c = 0; c < 6; ++c) {
        const double x = 10 + 39 * c + 13;
        p.drawLine(QPointF(x, y - 44 + 28), QPointF(x, y - 18));
      }
    }
  }
  p.end();
  save(im, dir / "技能" / "skill.png");
}

QImage round_icon(const QString& glyph, const QColor& a, const QColor& b) {
  QImage im = canvas(28, 28);
  QPainter p(&im);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient g(QPointF(11, 10), 18);
  g.setColorAt(0, a);
  g.setColorAt(1, b);
  p.setPen(QPen(kGold, 1.5));
  p.setBrush(g);
  p.drawEllipse(QRectF(1, 1, 26, 26));
  outlined(p, QRectF(0, 0, 28, 28), glyph, cjk(15, true), Qt::white, 2.2);
  p.end();
  return im;
}

// The detail window of a support job: the town and dungeon stat captions with the two buff
// panels under them, the set names and summary lines, then the buff table whose eight columns
// are the row entries.
void draw_support_panel(const fs::path& dir, const QString& job, int hue) {
  QImage im = canvas(788, 564, QColor(24, 26, 34));
  QPainter p(&im);
  draw_item_side(p, job, hue, 290);
  // Frames behind the two panels (main buff at x 35, first awakening at x 165).
  for (const QRectF& box : {QRectF(28, 134, 122, 134), QRectF(158, 134, 122, 80)}) {
    p.setPen(QPen(QColor(200, 180, 120, 110), 1));
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(box, 5, 5);
  }
  p.setPen(QPen(QColor(200, 180, 120, 120), 1));
  p.drawLine(QPointF(36, 158), QPointF(142, 158));
  p.drawLine(QPointF(166, 158), QPointF(272, 158));
  const QFont heading = cjk(11, true);
  const double hw = QFontMetricsF(heading).horizontalAdvance("套装与加成");
  p.drawLine(QPointF(12, 305), QPointF(198 - hw / 2 - 6, 305));
  p.drawLine(QPointF(198 + hw / 2 + 6, 305), QPointF(278, 305));
  plain(p, QRectF(132, 296, 132, 18), "套装与加成", heading, kPaleGold);

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 10));
  p.drawRect(QRect(296, 8, 484, 548));
  // Columns: icon, level, then the eight entries of a buff row, 50 wide at x = 370 + 40 j.
  plain(p, QRectF(300, 24, 32, 20), "技能", cjk(12, true), kPaleGold);
  plain(p, QRectF(335, 24, 34, 20), "等级", cjk(12, true), kPaleGold);
  const char* heads[8] = {"自智", "自体", "自精", "力量", "智力", "物攻", "魔攻", "独立"};
  for (int j = 0; j < 8; ++j)
    plain(p, QRectF(370 + 40 * j, 24, 50, 20), heads[j], cjk(12, true), j < 3 ? kDim : kPaleGold);
  p.setPen(QPen(QColor(200, 180, 120, 120), 1));
  p.drawLine(QPointF(300, 46), QPointF(774, 46));
  p.setPen(QPen(QColor(200, 180, 120, 50), 1));
  p.drawLine(QPointF(495, 30), QPointF(495, 540));  // own stats | party buffs
  for (int r = 1; r < 15; ++r) {
    p.setPen(QPen(QColor(255, 255, 255, r % 2 ? 14 : 7), 1));
    p.drawLine(QPointF(300, 50 + 30 * r), QPointF(774, 50 + 30 * r));
  }
  p.end();
  save(im, dir / "输出背景.png");
}

// The page-1 portrait of a support job (191 × 523): an emblem of its weapon over a column of
// light, its name running down, and the stats its buffs scale on.
void draw_support_portrait(const fs::path& dir, const QString& job, const QString& weapon,
                           const QString& stats, int hue) {
  QImage im = canvas(191, 523);
  QPainter p(&im);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient bg(0, 0, 0, 523);
  bg.setColorAt(0, QColor::fromHsv(hue, 150, 120, 230));
  bg.setColorAt(0.55, QColor::fromHsv(hue, 190, 55, 230));
  bg.setColorAt(1, QColor(12, 12, 18, 230));
  p.setPen(QPen(kGold, 1.5));
  p.setBrush(bg);
  p.drawRoundedRect(QRectF(0.75, 0.75, 189.5, 521.5), 10, 10);
  QRadialGradient halo(QPointF(95, 120), 90);
  halo.setColorAt(0, QColor(255, 245, 210, 170));
  halo.setColorAt(1, QColor(255, 245, 210, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(halo);
  p.drawEllipse(QPointF(95, 120), 90, 90);
  p.setPen(QPen(kPaleGold, 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(95, 120), 52, 52);
  outlined(p, QRectF(43, 68, 104, 104), weapon.left(1), cjk(56, true), Qt::white, 3);
  // The name, one character per line.
  const QFont name = cjk(30, true);
  const int n = static_cast<int>(job.size());
  const double step = std::min(38.0, 250.0 / std::max(1, n));
  for (int i = 0; i < n; ++i)
    outlined(p, QRectF(0, 200 + step * i, 191, step), job.mid(i, 1), name, kPaleGold, 3);
  p.setPen(QPen(QColor(200, 180, 120, 140), 1));
  p.drawLine(QPointF(24, 468), QPointF(167, 468));
  plain(p, QRectF(0, 474, 191, 20), weapon, cjk(13, true), Qt::white);
  plain(p, QRectF(0, 494, 191, 20), "BUFF：" + stats, cjk(12), kDim);
  p.end();
  save(im, dir / "职业.png");
}

}  // namespace

void draw_job_images(const fs::path& res) {
  for (const std::string& name : ostwyn::已定义职业()) {
    const ostwyn::职业定义* job = ostwyn::查找职业(name);
    if (job == nullptr) continue;
    const QString qname = QString::fromStdString(name);
    const int hue = hue_of(qname);
    const fs::path dir = res / name;
    draw_background(dir, qname, hue);
    draw_result_panel(dir, qname, hue);
    draw_awakening(dir, hue);
    if (!job->附加文件.empty() && job->附加文件.front().文件名 == "skill4.ini")
      draw_combo_board(dir, hue);
    save(round_icon("增", QColor(255, 214, 120), QColor(190, 80, 20)), dir / "技能" / "BUFF.png");
    std::vector<std::string> names;
    for (const auto& d : job->技能列表) names.push_back(d.名称);
    const auto glyphs = ostwyn::技能图标字(names);
    const auto hues = ostwyn::技能图标色(names);
    for (std::size_t i = 0; i < names.size(); ++i) {
      const auto& d = job->技能列表[i];
      save(tile_icon(QString::fromStdString(glyphs[i]), hues[i], !d.是否主动),
           dir / "技能" / (d.名称 + ".png"));
    }
  }
  for (const std::string& name : ostwyn::buff::已定义职业()) {
    const ostwyn::buff::职业定义& job = *ostwyn::buff::查找职业(name);
    const QString qname = QString::fromStdString(name);
    const int hue = hue_of(qname);
    const fs::path dir = res / name;
    QString stats;
    for (const auto& t : job.系数类型选择)
      stats += (stats.isEmpty() ? "" : "/") + QString::fromStdString(t);
    draw_background(dir, qname, hue);
    draw_support_panel(dir, qname, hue);
    draw_support_portrait(dir, qname, QString::fromStdString(job.武器选项.front()), stats, hue);
    if (job.三觉序号 >= 0) draw_awakening(dir, hue);
    std::vector<std::string> names;
    for (const auto& d : job.技能列表) names.push_back(d.名称);
    const auto glyphs = ostwyn::技能图标字(names);
    const auto hues = ostwyn::技能图标色(names);
    for (std::size_t i = 0; i < names.size(); ++i)
      save(tile_icon(QString::fromStdString(glyphs[i]), hues[i], !job.技能列表[i].是否主动),
           dir / "技能" / (names[i] + ".png"));
  }
  save(round_icon("忆", QColor(150, 220, 255), QColor(30, 60, 150)), res / "img" / "远古记忆.png");
  save(round_icon("刀", QColor(255, 150, 150), QColor(140, 20, 30)),
       res / "img" / "刀魂之卡赞.png");
}

}  // namespace resgen
