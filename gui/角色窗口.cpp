#include "角色窗口.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <QCloseEvent>
#include <QListView>
#include <QSignalBlocker>
#include <algorithm>
#include <exception>
#include <filesystem>

#include "catalogue/装备.h"
#include "common/logging.h"
#include "search/producer_consumer.h"
#include "settings/控件联动.h"
#include "settings/设置文件.h"
#include "settings/输入收集.h"
#include "消息框.h"
#include "角色窗口_控件.h"

namespace ostwyn::gui {

using 控件::q;

MyQComboBox::MyQComboBox(QWidget* parent) : QComboBox(parent) {
  setView(new QListView(this));
  setStyleSheet(下拉框样式);
  connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int) { 更新提示(); });
}

void MyQComboBox::更新提示() {
  // The full text as a tooltip when the box is too narrow for it.
  const QString t = currentText();
  const int room = width() - 24;  // the drop-down arrow and the frame
  setToolTip(fontMetrics().horizontalAdvance(t) > room ? t : QString());
}

void MyQComboBox::resizeEvent(QResizeEvent* e) {
  QComboBox::resizeEvent(e);
  更新提示();
}

void MyQComboBox::showPopup() {
  // The list opens as wide as its longest item, never narrower than the box.
  int widest = width();
  const QFontMetrics fm(view()->font());
  for (int i = 0; i < count(); ++i) widest = std::max(widest, fm.horizontalAdvance(itemText(i)) + 28);
  view()->setMinimumWidth(widest);
  QComboBox::showPopup();
}

void MyQComboBox::paintEvent(QPaintEvent*) {
  // The current text elided with "…" instead of cut mid-character.
  QStylePainter painter(this);
  QStyleOptionComboBox opt;
  initStyleOption(&opt);
  painter.drawComplexControl(QStyle::CC_ComboBox, opt);
  const QRect text = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
  opt.currentText = opt.fontMetrics.elidedText(opt.currentText, Qt::ElideRight, text.width());
  painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

QString 控件::装备提示(const 装备& e, bool with_slot) {
  QString t = q(e.名称) + "\n" + q(e.类型);
  if (with_slot) t += "-" + QString(部位列表[e.部位]);
  return t;
}

void 安装截图钩子();

角色窗口::角色窗口() {
  安装截图钩子();
  // Both notifications come from the calculation's threads; queued, they run on this thread.
  通知 = new CalcNotifier(this);
  connect(
      通知, &CalcNotifier::calc_done_signal, this, [this] { calc_done(); }, Qt::QueuedConnection);
  connect(
      通知, &CalcNotifier::update_remaining_signal, this,
      [this](const QString& n) { update_remaining(n); }, Qt::QueuedConnection);
}

角色窗口::~角色窗口() {
  // A calculation still running would report to a window that no longer exists: stop it and
  // wait for its completion callback before the fields go away.
  if (auto h = 计算句柄_) {
    h->取消();
    h->等待();
  }
  输出窗口列表.clear();
  排行窗口列表.clear();
}

void 角色窗口::绑定职业(const char* 职业名称) {
  const 职业定义* found = 查找职业(职业名称);
  if (found == nullptr) throw std::runtime_error(std::string("没有职业定义: ") + 职业名称);
  绑定职业(*found);
}

void 角色窗口::绑定职业(const 职业定义& definition) {
  job = &definition;
  初始属性 = job->新记录();
  cat = 初始属性.装备库 ? 初始属性.装备库 : &目录();
  角色属性A = job->新记录();
  角色属性B = job->新记录();
  一觉序号 = job->一觉序号;
  二觉序号 = job->二觉序号;
  三觉序号 = job->三觉序号;
  护石选项 = job->护石选项;
  符文选项 = job->符文选项;
}

std::string 角色窗口::职业目录() const { return 设置::职业目录(".", job->职业名称).string(); }

void 角色窗口::构造() {
  窗口属性输入();
  if (job == nullptr) throw std::runtime_error("窗口未绑定职业");
  模型 = 设置::初始模型(*job, *cat);
  界面();
  const std::filesystem::path dir = 职业目录();
  try {
    std::filesystem::create_directories(dir / "set");
  } catch (const std::exception& e) {
    OSTWYN_WARN("无法创建设置文件夹 {}: {}", (dir / "set").string(), e.what());
  }
  载入配置(设置::载入来源(dir).filename().string());
  click_window(0);
}

void 角色窗口::界面() {
  int damaging = 0;
  for (const auto& d : job->技能列表) damaging += d.是否有伤害 ? 1 : 0;
  窗口高度 = std::max(55 + 30 * damaging, 680);
  const int H = 窗口高度;
  const QString base = "./ResourceFiles/" + q(job->职业名称);
  icon = QIcon(base + "/技能/BUFF.png");
  主背景图片 = QPixmap(base + "/bg.jpg");
  输出背景图片 = QPixmap(base + "/输出背景.png");
  for (const auto& d : job->技能列表) 技能图片.emplace_back(base + "/技能/" + q(d.名称) + ".png");
  const int n_items = static_cast<int>(cat->装备列表.size());
  for (int i = 0; i < n_items; ++i) {
    装备图片.push_back(
        new QMovie(QStringLiteral("./ResourceFiles/img/装备/%1.gif").arg(i), {}, this));
    auto* effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(0.5);
    遮罩透明度.push_back(effect);
  }
  装备图片按钮.assign(n_items, nullptr);
  最大使用线程数 = 工作线程数;

  setWindowTitle(q(job->职业名称) + "搭配计算器 （点击标签栏按钮切换界面）");
  setWindowIcon(icon);
  setFixedSize(1120, H);
  控件::标签(this, "", 0, 0, 1120, H, "QLabel{background-color:rgba(50,50,50,1)}");
  QLabel* bg = 控件::标签(this, "", 0, (H - 1230) / 6, 1120, 1230, nullptr);
  bg->setPixmap(主背景图片);
  bg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* fade = new QGraphicsOpacityEffect(bg);
  fade->setOpacity(0.15);
  bg->setGraphicsEffect(fade);

  frame_tool = new QFrame(this);
  frame_tool->setGeometry(0, 0, 1120, 24);
  btn_group = new QButtonGroup(this);
  页面名称 = QStringList{"装备/选择/打造", "技能/符文/其它", "基础/细节/修正", "神话属性修正",
                         "自选装备计算"};
  页面数量 = 页面名称.size();
  for (int i = 0; i < 页面数量; ++i) {
    auto* b = new QToolButton(frame_tool);
    b->setText(页面名称[i]);
    b->setGeometry(224 * i, 0, 1120 / 5, 24);
    b->setStyleSheet(标签页样式);
    btn_group->addButton(b, i);
    window_btn.push_back(b);
    connect(b, &QToolButton::clicked, this, [this, i] { click_window(i); });
  }

  main_frame = new QFrame(this);
  main_frame->setGeometry(0, 25, 1120, H - 24);
  for (QWidget** page : {&main_frame1, &main_frame2, &main_frame3, &main_frame4, &main_frame5}) {
    *page = new QWidget;
    (*page)->setAttribute(Qt::WA_TranslucentBackground);
  }
  页1();
  页2();
  页3();
  页4();
  页5();
  职业输入界面();
  stacked_layout = new QStackedLayout(main_frame);
  stacked_layout->setContentsMargins(0, 0, 0, 0);
  for (QWidget* page : {main_frame1, main_frame2, main_frame3, main_frame4, main_frame5})
    stacked_layout->addWidget(page);
  for (QMovie* m : 装备图片) m->start();
}

void 角色窗口::click_window(int page) {
  if (page < 0 || page >= 页面数量) return;
  if (stacked_layout->currentIndex() != page) stacked_layout->setCurrentIndex(page);
  for (QToolButton* b : window_btn) b->setStyleSheet(标签页样式);
  window_btn[page]->setStyleSheet(当前标签页样式);
  if (page == 3) 布置页4();
  自选计算(1);
}

void 角色窗口::布置页4() {
  控件写入模型();
  const int H = 窗口高度;
  int v = 0;
  for (int n = 0; n < static_cast<int>(cat->神话位置.size()); ++n) {
    const int item = cat->神话位置[n];
    bool shown = item < static_cast<int>(模型.装备选择状态.size()) && 模型.装备选择状态[item] == 1;
    for (MyQComboBox* c : 自选装备)
      shown = shown || (c && c->currentText() == q(cat->装备列表[item].名称));
    if (!shown) {
      神话属性图片[n]->move(-1000, -1000);
      for (int a = 0; a < 4; ++a) 神话属性选项[4 * n + a]->move(-1000, -1000);
      continue;
    }
    const int col = v % 7, row = v / 7;
    const int top = static_cast<int>(H / 5.2 * (row + 0.05));
    神话属性图片[n]->move(static_cast<int>(1120.0 / 7 * (col + 0.42)), top);
    for (int a = 0; a < 4; ++a)
      神话属性选项[4 * n + a]->move(static_cast<int>(1120.0 / 7 * col + 12), top + 22 * a + 32);
    ++v;
  }
  if (神话提示) 神话提示->setVisible(v == 0);
}

void 角色窗口::closeEvent(QCloseEvent* e) {
  保存配置();
  排行窗口列表.clear();
  e->accept();
}

void 角色窗口::职业输入界面() {
  // Inputs without a place of their own fill the free area under the jades, top down in two
  // columns: the column left of the talismans grows with the job's passives.
  int col = 0, y = 440;
  for (const 窗口输入& in : job->窗口输入列表) {
    const int w = in.w > 0 ? in.w : 150, h = in.h > 0 ? in.h : 20;
    if (in.x < 0 && y + h > 760) col = 1 - col, y = 440;
    const int x = in.x >= 0 ? in.x : 480 + 170 * col;
    const int top = in.x >= 0 ? in.y : y;
    if (in.x < 0) y += h + 6;
    QWidget* widget = nullptr;
    switch (in.kind) {
      case 窗口输入::种类::列表: {
        auto* box = new MyQComboBox(main_frame2);
        for (const auto& item : in.选项) box->addItem(q(item));
        box->setCurrentIndex(in.初始);
        widget = box;
        break;
      }
      case 窗口输入::种类::复选框: {
        auto* box = new QCheckBox(q(in.名称), main_frame2);
        box->setStyleSheet(复选框样式);
        box->setChecked(in.初始 != 0);
        widget = box;
        break;
      }
      case 窗口输入::种类::行编辑: {
        // A label on the left half, the text on the right.
        控件::标签(main_frame2, q(in.名称), x, top, w / 2, h, 标签样式);
        auto* edit = new QLineEdit(q(in.初始文本), main_frame2);
        edit->setStyleSheet(输入框样式);
        edit->setAlignment(Qt::AlignCenter);
        widget = edit;
        break;
      }
    }
    widget->setObjectName(q(in.名称));
    if (in.kind == 窗口输入::种类::行编辑)
      widget->setGeometry(x + w / 2, top, w - w / 2, h);
    else
      widget->setGeometry(x, top, w, h);
    if (!in.提示.empty()) widget->setToolTip(q(in.提示));
    扩展控件.push_back(widget);
  }
}

void 角色窗口::显示消息(const std::vector<设置::消息>& boxes) {
  for (const auto& [title, text] : boxes) 消息框::信息(this, q(title), q(text));
}

std::vector<设置::消息> 角色窗口::输入属性(角色属性& r, int x) {
  控件写入模型();
  auto boxes = 设置::输入属性(模型, r, x);
  // The collection corrects some inputs (emptied numbers, lowered counts): show them.
  模型写入控件();
  return boxes;
}

namespace {

int idx(const QComboBox* c) { return c ? c->currentIndex() : -1; }
std::string text(const QLineEdit* e) { return e ? e->text().toStdString() : std::string(); }

void set_idx(QComboBox* c, int i) {
  if (!c) return;
  const QSignalBlocker block(c);
  c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1);
}
void set_text(QLineEdit* e, const std::string& s) {
  if (!e) return;
  const QSignalBlocker block(e);
  e->setText(q(s));
}
void set_check(QCheckBox* c, bool v) {
  if (!c) return;
  const QSignalBlocker block(c);
  c->setChecked(v);
}

}  // namespace

void 角色窗口::控件写入模型() {
  设置::设置模型& m = 模型;
  for (int i = 0; i < 设置::条件选择数; ++i) m.装备条件选择[i] = idx(装备条件选择[i]);
  for (int i = 0; i < 设置::打造选项数; ++i) m.装备打造选项[i] = idx(装备打造选项[i]);
  m.称号 = idx(称号);
  m.宠物 = idx(宠物);
  m.线程数选择 = idx(线程数选择);
  m.攻击属性选项 = idx(攻击属性选项);
  m.神话排名选项 = 神话排名选项->isChecked();
  m.显示选项 = 显示选项->isChecked();
  m.百变怪选项 = 百变怪选项->isChecked();
  m.计算模式选择 = idx(计算模式选择);
  for (int i = 0; i < 设置::站街输入数; ++i) m.一键站街设置输入[i] = text(一键站街设置输入[i]);

  const int n = static_cast<int>(job->技能列表.size());
  m.等级调整.resize(n);
  m.TP输入.resize(n);
  m.次数输入.resize(n);
  m.宠物次数.resize(n);
  for (int k = 0; k < n; ++k) {
    m.等级调整[k] = idx(等级调整[k]);
    m.TP输入[k] = idx(TP输入[k]);
    m.次数输入[k] = idx(次数输入[k]);
    m.宠物次数[k] = idx(宠物次数[k]);
  }
  m.BUFF输入 = text(BUFF输入);
  m.护石第一栏 = idx(护石第一栏);
  m.护石第二栏 = idx(护石第二栏);
  for (int i = 0; i < 设置::符文数; ++i) {
    m.符文[i] = idx(符文[i]);
    m.符文效果[i] = idx(符文效果[i]);
  }
  for (int i = 0; i < 设置::辟邪玉行数; ++i) {
    m.辟邪玉选择[i] = idx(辟邪玉选择[i]);
    m.辟邪玉数值[i] = idx(辟邪玉数值[i]);
  }
  m.复选框列表.resize(复选框列表.size());
  for (std::size_t c = 0; c < 复选框列表.size(); ++c) m.复选框列表[c] = 复选框列表[c]->isChecked();
  if (远古记忆) m.远古记忆 = idx(远古记忆);
  if (刀魂之卡赞) m.刀魂之卡赞 = idx(刀魂之卡赞);
  m.时间输入 = idx(时间输入);
  m.特色选项 = 特色选项->isChecked();
  m.扩展.resize(扩展控件.size());
  m.扩展文本.resize(扩展控件.size());
  for (std::size_t i = 0; i < 扩展控件.size(); ++i) {
    QWidget* c = 扩展控件[i];
    if (auto* box = qobject_cast<QComboBox*>(c))
      m.扩展[i] = idx(box);
    else if (auto* check = qobject_cast<QCheckBox*>(c))
      m.扩展[i] = check->isChecked() ? 1 : 0;
    else if (auto* edit = qobject_cast<QLineEdit*>(c))
      m.扩展文本[i] = text(edit);
  }

  m.属性设置输入.resize(属性设置输入.size());
  for (std::size_t c = 0; c < 属性设置输入.size(); ++c) {
    m.属性设置输入[c].resize(属性设置输入[c].size());
    for (std::size_t r = 0; r < 属性设置输入[c].size(); ++r)
      m.属性设置输入[c][r] = text(属性设置输入[c][r]);
  }
  for (int j = 0; j < 设置::技能设置行数; ++j) m.技能设置输入[j] = idx(技能设置输入[j]);
  for (int c = 0; c < 设置::时装选项数; ++c) m.时装选项[c] = idx(时装选项[c]);
  for (int i = 0; i < 设置::神话选项数; ++i) m.神话属性选项[i] = idx(神话属性选项[i]);
  for (int s = 0; s < 部位数; ++s) m.自选装备[s] = idx(自选装备[s]);
  for (int c = 0; c < 设置::自选套装数; ++c) m.自选套装[c] = idx(自选套装[c]);
  m.神话部位选项 = idx(神话部位选项);
}

void 角色窗口::模型写入控件() {
  const 设置::设置模型& m = 模型;
  for (int i = 0; i < 设置::条件选择数; ++i) set_idx(装备条件选择[i], m.装备条件选择[i]);
  for (int i = 0; i < 设置::打造选项数; ++i) set_idx(装备打造选项[i], m.装备打造选项[i]);
  set_idx(称号, m.称号);
  set_idx(宠物, m.宠物);
  set_idx(线程数选择, m.线程数选择);
  set_idx(攻击属性选项, m.攻击属性选项);
  set_check(神话排名选项, m.神话排名选项);
  set_check(显示选项, m.显示选项);
  set_check(百变怪选项, m.百变怪选项);
  set_idx(计算模式选择, m.计算模式选择);
  for (int i = 0; i < 设置::站街输入数; ++i) set_text(一键站街设置输入[i], m.一键站街设置输入[i]);

  const int n = static_cast<int>(job->技能列表.size());
  auto at = [](const std::vector<int>& v, int k) {
    return k < static_cast<int>(v.size()) ? v[k] : -1;
  };
  for (int k = 0; k < n; ++k) {
    set_idx(等级调整[k], at(m.等级调整, k));
    set_idx(TP输入[k], at(m.TP输入, k));
    set_idx(次数输入[k], at(m.次数输入, k));
    set_idx(宠物次数[k], at(m.宠物次数, k));
  }
  set_text(BUFF输入, m.BUFF输入);
  set_idx(护石第一栏, m.护石第一栏);
  set_idx(护石第二栏, m.护石第二栏);
  for (int i = 0; i < 设置::符文数; ++i) {
    set_idx(符文[i], m.符文[i]);
    set_idx(符文效果[i], m.符文效果[i]);
  }
  for (int i = 0; i < 设置::辟邪玉行数; ++i) {
    set_idx(辟邪玉选择[i], m.辟邪玉选择[i]);
    const QSignalBlocker block(辟邪玉数值[i]);
    辟邪玉数值[i]->clear();
    if (m.辟邪玉选择[i] >= 0)
      for (const auto& t : 设置::辟邪玉数值项(m.辟邪玉选择[i])) 辟邪玉数值[i]->addItem(q(t));
    set_idx(辟邪玉数值[i], m.辟邪玉数值[i]);
  }
  for (std::size_t c = 0; c < 复选框列表.size(); ++c)
    set_check(复选框列表[c], c < m.复选框列表.size() && m.复选框列表[c]);
  set_idx(远古记忆, m.远古记忆);
  set_idx(刀魂之卡赞, m.刀魂之卡赞);
  set_idx(时间输入, m.时间输入);
  set_check(特色选项, m.特色选项);
  for (std::size_t i = 0; i < 扩展控件.size(); ++i) {
    QWidget* c = 扩展控件[i];
    const int v = i < m.扩展.size() ? m.扩展[i] : 0;
    if (auto* box = qobject_cast<QComboBox*>(c))
      set_idx(box, v);
    else if (auto* check = qobject_cast<QCheckBox*>(c))
      set_check(check, v != 0);
    else if (auto* edit = qobject_cast<QLineEdit*>(c))
      set_text(edit, i < m.扩展文本.size() ? m.扩展文本[i] : std::string());
  }

  for (std::size_t c = 0; c < 属性设置输入.size() && c < m.属性设置输入.size(); ++c)
    for (std::size_t r = 0; r < 属性设置输入[c].size() && r < m.属性设置输入[c].size(); ++r)
      set_text(属性设置输入[c][r], m.属性设置输入[c][r]);
  for (int j = 0; j < 设置::技能设置行数; ++j) set_idx(技能设置输入[j], m.技能设置输入[j]);
  for (int c = 0; c < 设置::时装选项数; ++c) set_idx(时装选项[c], m.时装选项[c]);
  for (int i = 0; i < 设置::神话选项数; ++i) {
    set_idx(神话属性选项[i], m.神话属性选项[i]);
    神话属性选项颜色更新(i);
  }
  for (int s = 0; s < 部位数; ++s) set_idx(自选装备[s], m.自选装备[s]);
  for (int c = 0; c < 设置::自选套装数; ++c) set_idx(自选套装[c], m.自选套装[c]);
  set_idx(神话部位选项, m.神话部位选项);

  刷新遮罩();
  强化觉醒选择(m.觉醒选择状态 == 1 ? 1 : 2);
  for (int k = 0; k < n; ++k) 等级调整标注(k, false);
  刷新模式文本();
}

void 角色窗口::保存配置() {
  控件写入模型();
  const std::filesystem::path set = std::filesystem::path(职业目录()) / "set";
  try {
    std::filesystem::create_directories(set);
  } catch (const std::exception& e) {
    OSTWYN_WARN("无法创建设置文件夹 {}: {}", set.string(), e.what());
    return;
  }
  设置::保存配置(模型, *job, *cat, set);
}

void 角色窗口::载入配置(const std::string& folder) {
  const auto rep = 设置::载入配置(模型, *job, *cat, std::filesystem::path(职业目录()) / folder);
  模型写入控件();
  显示消息(rep.消息);
}

QMovie* 角色窗口::装备动画(int item) const {
  return item >= 0 && item < static_cast<int>(装备图片.size()) ? 装备图片[item] : nullptr;
}

}  // namespace ostwyn::gui
