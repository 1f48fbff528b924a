#include "item_icons.h"

#include <gif_lib.h>

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSet>
#include <QString>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/装备.h"

namespace {

constexpr int kSize = 28;  // the window shows item icons in 28×28 labels
constexpr int kFrames = 4;
constexpr int kDelayCs = 15;  // per frame, hundredths of a second

struct Style {
  QColor frame, frame_alt, glint, bg_top, bg_bottom;
};

// Quality decides the frame; the background tells the weapon families apart from ordinary epics.
Style style_of(const ostwyn::装备& e) {
  Style s;
  switch (e.品质) {
    case ostwyn::Quality::神话:
      s = {QColor(176, 96, 255), QColor(255, 196, 120), QColor(255, 235, 250), QColor(64, 26, 86),
           QColor(24, 8, 36)};
      break;
    case ostwyn::Quality::传说:
      s = {QColor(196, 112, 48), QColor(226, 150, 80), QColor(255, 222, 180), QColor(70, 40, 20),
           QColor(30, 16, 8)};
      break;
    default:
      s = {QColor(255, 166, 24), QColor(255, 214, 90), QColor(255, 250, 210), QColor(72, 42, 12),
           QColor(28, 16, 4)};
      break;
  }
  if (e.智慧产物) {
    s.bg_top = QColor(18, 66, 66);
    s.bg_bottom = QColor(6, 26, 28);
  } else if (e.部位 == 11 && e.模式 == 1) {
    s.bg_top = QColor(34, 30, 80);
    s.bg_bottom = QColor(10, 8, 30);
  }
  return s;
}

// --- slot glyphs, drawn in a 14×12 box ---

QPainterPath polygon(std::initializer_list<QPointF> pts) {
  QPainterPath p;
  bool first = true;
  for (const QPointF& q : pts) {
    if (first)
      p.moveTo(q);
    else
      p.lineTo(q);
    first = false;
  }
  p.closeSubpath();
  return p;
}

// Filled shapes (drawn with an outline) and strokes (drawn as thick lines) of one glyph.
struct Glyph {
  QPainterPath fill, stroke;
};

Glyph slot_glyph(int slot) {
  Glyph g;
  switch (slot) {
    case 0:  // 上衣: a tunic
      g.fill = polygon(
          {{0, 3}, {4, 0}, {10, 0}, {14, 3}, {12, 6}, {10, 5}, {10, 12}, {4, 12}, {4, 5}, {2, 6}});
      break;
    case 1:  // 头肩: two pauldrons joined at the neck
      g.fill = polygon({{0, 11}, {0.5, 6}, {2, 3.5}, {4.5, 2.5}, {6.5, 4}, {7, 7}, {6.5, 11}});
      g.fill.addPath(
          polygon({{14, 11}, {13.5, 6}, {12, 3.5}, {9.5, 2.5}, {7.5, 4}, {7, 7}, {7.5, 11}}));
      break;
    case 2:  // 下装: trousers
      g.fill = polygon({{2, 0}, {12, 0}, {13, 12}, {8.5, 12}, {7, 4}, {5.5, 12}, {1, 12}});
      break;
    case 3:  // 腰带: a belt with its buckle
      g.fill.addRect(QRectF(0, 4, 14, 4));
      g.stroke.addRect(QRectF(5, 2.5, 4, 7));
      break;
    case 4:  // 鞋: a boot
      g.fill = polygon({{3, 0}, {8, 0}, {8, 7}, {13, 9}, {13, 12}, {3, 12}});
      break;
    case 5:  // 手镯: a bangle
      g.stroke.addEllipse(QRectF(1.5, 2.5, 11, 8));
      break;
    case 6:  // 项链: a chain with a pendant
      g.stroke.moveTo(1, 0);
      g.stroke.quadTo(7, 12, 13, 0);
      g.fill = polygon({{7, 6}, {9.5, 9}, {7, 12}, {4.5, 9}});
      break;
    case 7:  // 戒指: a ring with a stone
      g.stroke.addEllipse(QRectF(3, 4.5, 8, 7));
      g.fill = polygon({{7, 0}, {10, 2.5}, {7, 5}, {4, 2.5}});
      break;
    case 8:  // 耳环: a stud with a hanging drop
      g.stroke.addEllipse(QRectF(5.5, 0, 3, 3));
      g.stroke.moveTo(7, 3);
      g.stroke.lineTo(7, 5.5);
      g.fill = polygon({{7, 5.5}, {10, 9}, {7, 12}, {4, 9}});
      break;
    case 9:  // 辅助装备: a small shield
      g.fill = polygon({{1, 0}, {13, 0}, {13, 5}, {7, 12}, {1, 5}});
      break;
    case 10:  // 魔法石: a cut gem
      g.fill = polygon({{3, 0}, {11, 0}, {14, 4}, {7, 12}, {0, 4}});
      g.stroke.moveTo(0, 4);
      g.stroke.lineTo(14, 4);
      break;
    default:  // 武器: a sword
      g.fill = polygon({{13, 0}, {13.5, 1.5}, {5.5, 9}, {4, 7.5}});
      g.stroke.moveTo(2.5, 6);
      g.stroke.lineTo(7, 10.5);
      g.stroke.moveTo(4.5, 8.5);
      g.stroke.lineTo(1, 12);
      break;
  }
  return g;
}

void draw_glyph(QPainter& p, int slot, const QColor& colour) {
  const Glyph g = slot_glyph(slot);
  p.save();
  p.translate(7, 2);
  const QColor dark(0, 0, 0, 220);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(dark, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(g.stroke);
  p.setPen(QPen(dark, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(g.fill);
  p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(g.stroke);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(g.fill);
  p.restore();
}

// --- the two characters of the name ---

QString weapon_short(const QString& type) {
  static const std::map<QString, QString> three = {{"左轮枪", "左轮"}, {"自动手枪", "自动"},
                                                   {"东方棍", "东棍"}, {"十字架", "十字"},
                                                   {"小太刀", "小太"}, {"源力剑", "源力"}};
  auto it = three.find(type);
  return it == three.end() ? type.left(2) : it->second;
}

QString cleaned(QString n) {
  for (const char* prefix : {"轮回·", "超界·", "界·"})
    if (n.startsWith(QString::fromUtf8(prefix))) n = n.mid(QString::fromUtf8(prefix).size());
  n.remove(QString::fromUtf8("[???]"));
  n.remove(QString::fromUtf8("(庭院)"));
  n.remove(' ');
  return n;
}

std::vector<QString> candidates(const QString& name) {
  const QString c = cleaned(name);
  std::vector<QString> out;
  const int colon = c.indexOf(QString::fromUtf8("："));
  if (colon > 0) {
    const QString b = c.left(colon), a = c.mid(colon + 1);
    // "暗黑之云：被吞噬的太阳": the word before the colon and the last one tell them apart.
    if (b.startsWith(QString::fromUtf8("暗黑之"))) out.push_back(b.right(1) + a.right(1));
    out.push_back(a.left(2));
    out.push_back(b.left(1) + a.left(1));
    out.push_back(b.left(2));
    out.push_back(a.right(2));
  }
  out.push_back(c.left(2));
  out.push_back(c.right(2));
  out.push_back(c.left(1) + c.right(1));
  for (int k = 1; k + 2 < c.size(); ++k) out.push_back(c.mid(k, 2));
  return out;
}

bool particle_edge(const QString& c) {
  static const QString particles = QString::fromUtf8("之的·-");
  return c.isEmpty() || particles.contains(c.front()) || particles.contains(c.back());
}

// Short forms in catalogue order, each the first candidate no earlier item took. The weapon
// families show their weapon type instead; their background marks the family.
std::vector<QString> short_names(const ostwyn::装备目录& cat) {
  std::vector<QString> out;
  QSet<QString> used;
  for (const auto& e : cat.装备列表) {
    const QString name = QString::fromStdString(e.名称);
    const QString type = QString::fromStdString(e.类型);
    if (e.部位 == 11 && (name.startsWith(QString::fromUtf8("原初之梦")) ||
                         name.startsWith(QString::fromUtf8("界·夜语黑瞳")))) {
      out.push_back(weapon_short(type));
      continue;
    }
    const auto cs = candidates(name);
    QString pick = cs.front();
    bool found = false;
    // Two passes: first without forms that start or end on a particle ("之针", "抉择的").
    for (int pass = 0; pass < 2 && !found; ++pass)
      for (const QString& c : cs)
        if (!used.contains(c) && (pass == 1 || !particle_edge(c))) {
          pick = c;
          found = true;
          break;
        }
    used.insert(pick);
    out.push_back(pick);
  }
  return out;
}

QFont label_font() {
  QFont f("WenQuanYi Micro Hei");
  f.setPixelSize(12);
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

// A point on the frame's centre line, t in [0, 1) going round clockwise from the top left.
QPointF around(double t) {
  const double lo = 1.5, hi = kSize - 1.5, len = hi - lo;
  double d = std::fmod(t, 1.0) * 4 * len;
  if (d < len) return {lo + d, lo};
  d -= len;
  if (d < len) return {hi, lo + d};
  d -= len;
  if (d < len) return {hi - d, hi};
  d -= len;
  return {lo, hi - d};
}

QColor mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                          a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t);
}

QImage draw_frame(const ostwyn::装备& e, const QString& text, int frame) {
  const Style s = style_of(e);
  const double phase = static_cast<double>(frame) / kFrames;
  QImage img(kSize, kSize, QImage::Format_RGB32);
  img.fill(Qt::black);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);

  QLinearGradient bg(0, 0, 0, kSize);
  bg.setColorAt(0, s.bg_top);
  bg.setColorAt(1, s.bg_bottom);
  p.fillRect(QRect(1, 1, kSize - 2, kSize - 2), bg);

  // Mythic frames shimmer between their two colours; the others pulse gently.
  const double wave = 0.5 - 0.5 * std::cos(2 * M_PI * phase);
  const QColor frame_colour =
      mix(s.frame, s.frame_alt, e.品质 == ostwyn::Quality::神话 ? wave : 0.35 * wave);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(frame_colour, 2));
  p.drawRect(QRectF(1.5, 1.5, kSize - 3, kSize - 3));

  // A glint runs round the frame.
  for (double offset : {0.0, 0.5}) {
    if (offset > 0 && e.品质 != ostwyn::Quality::神话) continue;
    const QPointF c = around(phase + offset);
    QRadialGradient g(c, 4.5);
    QColor glint = s.glint;
    g.setColorAt(0, glint);
    glint.setAlpha(0);
    g.setColorAt(1, glint);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, 4.5, 4.5);
  }

  draw_glyph(p, e.部位, mix(s.frame_alt, QColor(255, 255, 255), 0.55));

  // Hinted, unsmoothed glyphs with a one-pixel dark halo stay sharp at this size.
  const QFont font = label_font();
  const QFontMetricsF fm(font);
  const double w = fm.horizontalAdvance(text);
  const QPointF at(std::round((kSize - w) / 2), 25);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.setFont(font);
  p.setPen(QColor(0, 0, 0));
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (dx || dy) p.drawText(at + QPointF(dx, dy), text);
  p.setPen(QColor(255, 250, 236));
  p.drawText(at, text);
  p.end();
  return img;
}

// --- GIF encoding ---

struct GifCloser {
  void operator()(GifFileType* g) const {
    int err = 0;
    if (g) EGifCloseFile(g, &err);
  }
};

void check(int rc, const std::filesystem::path& path) {
  if (rc != GIF_OK) throw std::runtime_error("giflib failed writing " + path.string());
}

// One palette for all frames so that nothing flickers. An icon rarely needs more than 256
// colours; when it does, colour precision is dropped a bit at a time until it fits.
std::vector<QRgb> shared_palette(std::vector<QImage>& frames) {
  for (int drop = 0; drop < 8; ++drop) {
    const QRgb mask = qRgb(0xFF << drop & 0xFF, 0xFF << drop & 0xFF, 0xFF << drop & 0xFF);
    std::map<QRgb, int> colours;
    for (const QImage& f : frames)
      for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x) colours.emplace(f.pixel(x, y) & mask, 0);
    if (colours.size() > 256) continue;
    std::vector<QRgb> palette;
    for (auto& [c, i] : colours) palette.push_back(c);
    if (drop > 0)
      for (QImage& f : frames)
        for (int y = 0; y < f.height(); ++y)
          for (int x = 0; x < f.width(); ++x) f.setPixel(x, y, f.pixel(x, y) & mask);
    return palette;
  }
  throw std::logic_error("no palette");
}

void write_gif(const std::filesystem::path& path, std::vector<QImage> frames) {
  const std::vector<QRgb> palette = shared_palette(frames);
  std::map<QRgb, GifByteType> index;
  int bits = 1;
  while ((1 << bits) < static_cast<int>(palette.size())) ++bits;
  std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> map(
      GifMakeMapObject(1 << bits, nullptr), GifFreeMapObject);
  if (!map) throw std::runtime_error("giflib: no colour map");
  for (int i = 0; i < (1 << bits); ++i) {
    const QRgb c = i < static_cast<int>(palette.size()) ? palette[i] : 0;
    map->Colors[i] = {static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                      static_cast<GifByteType>(qBlue(c))};
    if (i < static_cast<int>(palette.size())) index[c] = static_cast<GifByteType>(i);
  }

  int err = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(EGifOpenFileName(path.c_str(), false, &err));
  if (!gif) throw std::runtime_error("cannot write " + path.string());
  EGifSetGifVersion(gif.get(), true);
  check(EGifPutScreenDesc(gif.get(), kSize, kSize, bits, 0, map.get()), path);
  // Loop forever.
  check(EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE), path);
  check(EGifPutExtensionBlock(gif.get(), 11, "NETSCAPE2.0"), path);
  const GifByteType loop[3] = {1, 0, 0};
  check(EGifPutExtensionBlock(gif.get(), 3, loop), path);
  check(EGifPutExtensionTrailer(gif.get()), path);

  std::vector<GifByteType> row(kSize);
  for (const QImage& f : frames) {
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = DISPOSE_DO_NOT;
    gcb.UserInputFlag = false;
    gcb.DelayTime = kDelayCs;
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType ext[4];
    const size_t n = EGifGCBToExtension(&gcb, ext);
    check(EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(n), ext), path);
    check(EGifPutImageDesc(gif.get(), 0, 0, kSize, kSize, false, nullptr), path);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) row[x] = index.at(f.pixel(x, y));
      check(EGifPutLine(gif.get(), row.data(), kSize), path);
    }
  }
  GifFileType* g = gif.release();
  if (EGifCloseFile(g, &err) != GIF_OK) throw std::runtime_error("cannot finish " + path.string());
}

}  // namespace

void draw_item_icons(const std::filesystem::path& img_dir) {
  if (!QGuiApplication::instance())
    throw std::logic_error("draw_item_icons needs a QGuiApplication");
  const ostwyn::装备目录& cat = ostwyn::目录();
  const std::filesystem::path dir = img_dir / "装备";
  std::filesystem::create_directories(dir);
  const std::vector<QString> shorts = short_names(cat);
  for (std::size_t p = 0; p < cat.装备列表.size(); ++p) {
    std::vector<QImage> frames;
    for (int f = 0; f < kFrames; ++f) frames.push_back(draw_frame(cat.装备列表[p], shorts[p], f));
    write_gif(dir / (std::to_string(p) + ".gif"), std::move(frames));
  }
}
