#include "计算窗口.h"
#include "jobs/职业库.h"

#include <QCloseEvent>
#include <QListView>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>
#include <exception>
#include <filesystem>

#include "catalogue/装备.h"
#include "common/logging.h"
#include "search/producer_consumer.h"
#include "settings/设置文件.h"
#include "消息框.h"
#include "计算窗口_控件.h"

MyQComboBox::MyQComboBox(QWidget* parent) : QComboBox(parent) {
  setView(new QListView(this));
  setStyleSheet(ostwyn::gui::下拉框样式);
  connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          [this](int) { 更新提示(); });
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
  for (int i = 0; i < count(); ++i)
    widest = std::max(widest, fm.horizontalAdvance(itemText(i)) + 28);
  view()->setMinimumWidth(widest);
  QComboBox::showPopup();
}

void MyQComboBox::paintEvent(QPaintEvent*) {
  // The current text elided with "…" instead of cut mid-character.
  QStylePainter painter(this);
  QStyleOptionComboBox opt;
  initStyleOption(&opt);
  painter.drawComplexControl(QStyle::CC_ComboBox, opt);
  const QRect text =
      style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
  opt.currentText = opt.fontMetrics.elidedText(opt.currentText, Qt::ElideRight, text.width());
  painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

namespace ostwyn::gui {

using 控件::q;

QString 控件::装备提示(const 装备& e, bool with_slot) {
  QString t = q(e.名称) + "\n" + q(e.类型);
  if (with_slot) t += "-" + QString(部位列表[e.部位]);
  return t;
}

void 安装截图钩子();

计算窗口::计算窗口() {
  安装截图钩子();
  // Both notifications come from the calculation's threads; queued, they run on this thread.
  通知 = new CalcNotifier(this);
  connect(
      通知, &CalcNotifier::calc_done_signal, this, [this] { calc_done(); }, Qt::QueuedConnection);
  connect(
      通知, &CalcNotifier::update_remaining_signal, this,
      [this](const QString& n) { update_remaining(n); }, Qt::QueuedConnection);
}

计算窗口::~计算窗口() {
  // A calculation still running would report to a window that no longer exists: stop it and
  // wait for its completion callback before the fields go away.
  if (auto h = 计算句柄_) {
    h->取消();
    h->等待();
  }
  输出窗口列表.clear();
  排行窗口列表.clear();
}

void 计算窗口::绑定职业(const char* name) {
  const 职业定义* found = 查找职业(name);
  if (found == nullptr) throw std::runtime_error(std::string("没有职业定义: ") + name);
  绑定职业(*found);
}

void 计算窗口::绑定职业(const 职业定义& definition) {
  job = &definition;
  初始属性 = job->新记录();
  cat = 初始属性.装备库 ? 初始属性.装备库 : &目录();
  角色属性A = job->新记录();
  角色属性B = job->新记录();
  一觉序号 = job->一觉序号;
  二觉序号 = job->二觉序号;
  三觉序号 = job->三觉序号;
  护石选项 = job->护石选项;
  std::vector<std::string> skills;
  for (const auto& d : job->技能列表) skills.push_back(d.名称);
  绑定名称(job->职业名称, std::move(skills), job->武器选项);
  职业已绑定();
}

void 计算窗口::绑定名称(std::string name, std::vector<std::string> skills,
                        std::vector<std::string> weapons) {
  职业名称 = std::move(name);
  技能名称 = std::move(skills);
  武器选项 = std::move(weapons);
}

std::string 计算窗口::职业目录() const { return 设置::职业目录(".", 职业名称).string(); }

void 计算窗口::构造() {
  窗口属性输入();
  if (职业名称.empty() || cat == nullptr) throw std::runtime_error("窗口未绑定职业");
  初始化模型();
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

void 计算窗口::载入资源() {
  const QString base = "./ResourceFiles/" + q(职业名称);
  icon = QIcon(base + "/技能/BUFF.png");
  主背景图片 = QPixmap(base + "/bg.jpg");
  输出背景图片 = QPixmap(base + "/输出背景.png");
  for (const auto& n : 技能名称) 技能图片.emplace_back(base + "/技能/" + q(n) + ".png");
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
}

void 计算窗口::构建框架(const QString& 标题, const QStringList& names, int 背景y) {
  const int H = 窗口高度;
  setWindowTitle(标题);
  setWindowIcon(icon);
  setFixedSize(1120, H);
  控件::标签(this, "", 0, 0, 1120, H, "QLabel{background-color:rgba(50,50,50,1)}");
  QLabel* bg = 控件::标签(this, "", 0, 背景y, 1120, 1230, nullptr);
  bg->setPixmap(主背景图片);
  bg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* fade = new QGraphicsOpacityEffect(bg);
  fade->setOpacity(0.15);
  bg->setGraphicsEffect(fade);

  frame_tool = new QFrame(this);
  frame_tool->setGeometry(0, 0, 1120, 24);
  btn_group = new QButtonGroup(this);
  页面名称 = names;
  页面数量 = 页面名称.size();
  const int w = 页面数量 > 0 ? 1120 / 页面数量 : 1120;
  for (int i = 0; i < 页面数量; ++i) {
    auto* b = new QToolButton(frame_tool);
    b->setText(页面名称[i]);
    b->setGeometry(w * i, 0, w, 24);
    b->setStyleSheet(标签页样式);
    btn_group->addButton(b, i);
    window_btn.push_back(b);
    connect(b, &QToolButton::clicked, this, [this, i] { click_window(i); });
  }

  main_frame = new QFrame(this);
  main_frame->setGeometry(0, 25, 1120, H - 24);
  for (int i = 0; i < 页面数量; ++i) {
    auto* page = new QWidget;
    page->setAttribute(Qt::WA_TranslucentBackground);
    页面.push_back(page);
  }
}

void 计算窗口::装入页面() {
  stacked_layout = new QStackedLayout(main_frame);
  stacked_layout->setContentsMargins(0, 0, 0, 0);
  for (QWidget* page : 页面) stacked_layout->addWidget(page);
  for (QMovie* m : 装备图片) m->start();
}

void 计算窗口::click_window(int page) {
  if (page < 0 || page >= 页面数量) return;
  if (stacked_layout->currentIndex() != page) stacked_layout->setCurrentIndex(page);
  for (QToolButton* b : window_btn) b->setStyleSheet(标签页样式);
  window_btn[page]->setStyleSheet(当前标签页样式);
  页面已切换(page);
}

void 计算窗口::布置神话页(const std::function<bool(int item)>& shown, int combo_dx) {
  const int H = 窗口高度;
  int v = 0;
  for (int n = 0; n < static_cast<int>(cat->神话位置.size()); ++n) {
    const int item = cat->神话位置[n];
    if (!shown(item)) {
      神话属性图片[n]->move(-1000, -1000);
      for (int a = 0; a < 4; ++a) 神话属性选项[4 * n + a]->move(-1000, -1000);
      continue;
    }
    const int col = v % 7, row = v / 7;
    const int top = static_cast<int>(H / 5.2 * (row + 0.05));
    神话属性图片[n]->move(static_cast<int>(1120.0 / 7 * (col + 0.42)), top);
    for (int a = 0; a < 4; ++a)
      神话属性选项[4 * n + a]->move(static_cast<int>(1120.0 / 7 * col + combo_dx),
                                    top + 22 * a + 32);
    ++v;
  }
  if (神话提示) 神话提示->setVisible(v == 0);
}

void 计算窗口::closeEvent(QCloseEvent* e) {
  保存配置();
  排行窗口列表.clear();
  e->accept();
}

void 计算窗口::显示消息(const std::vector<消息>& boxes) {
  for (const auto& [title, text] : boxes) 消息框::信息(this, q(title), q(text));
}

namespace {

int idx(const QComboBox* c) { return c ? c->currentIndex() : -1; }
// A per-skill control, nullptr where the list is shorter (a window kind may leave it empty).
template <class W>
W* at_skill(const std::vector<W*>& v, int k) {
  return k < static_cast<int>(v.size()) ? v[k] : nullptr;
}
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

void 计算窗口::控件写入模型() {
  设置::计算设置模型& m = 共同模型();
  for (int i = 0; i < 设置::打造选项数; ++i) m.装备打造选项[i] = idx(装备打造选项[i]);
  m.称号 = idx(称号);
  m.宠物 = idx(宠物);
  m.线程数选择 = idx(线程数选择);
  m.神话排名选项 = 神话排名选项 && 神话排名选项->isChecked();
  m.百变怪选项 = 百变怪选项 && 百变怪选项->isChecked();
  m.计算模式选择 = idx(计算模式选择);

  const int n = static_cast<int>(技能名称.size());
  m.等级调整.resize(n);
  m.次数输入.resize(n);
  for (int k = 0; k < n; ++k) {
    m.等级调整[k] = idx(at_skill(等级调整, k));
    m.次数输入[k] = idx(at_skill(次数输入, k));
  }
  m.护石第一栏 = idx(护石第一栏);
  m.护石第二栏 = idx(护石第二栏);
  for (int i = 0; i < 设置::辟邪玉行数; ++i) {
    m.辟邪玉选择[i] = idx(辟邪玉选择[i]);
    m.辟邪玉数值[i] = idx(辟邪玉数值[i]);
  }
  m.复选框列表.resize(复选框列表.size());
  for (std::size_t c = 0; c < 复选框列表.size(); ++c) m.复选框列表[c] = 复选框列表[c]->isChecked();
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
}

void 计算窗口::模型写入控件() {
  const 设置::计算设置模型& m = 共同模型();
  for (int i = 0; i < 设置::打造选项数; ++i) set_idx(装备打造选项[i], m.装备打造选项[i]);
  set_idx(称号, m.称号);
  set_idx(宠物, m.宠物);
  set_idx(线程数选择, m.线程数选择);
  set_check(神话排名选项, m.神话排名选项);
  set_check(百变怪选项, m.百变怪选项);
  set_idx(计算模式选择, m.计算模式选择);

  const int n = static_cast<int>(技能名称.size());
  auto at = [](const std::vector<int>& v, int k) {
    return k < static_cast<int>(v.size()) ? v[k] : -1;
  };
  for (int k = 0; k < n; ++k) {
    set_idx(at_skill(等级调整, k), at(m.等级调整, k));
    set_idx(at_skill(次数输入, k), at(m.次数输入, k));
  }
  set_idx(护石第一栏, m.护石第一栏);
  set_idx(护石第二栏, m.护石第二栏);
  for (int i = 0; i < 设置::辟邪玉行数; ++i) {
    set_idx(辟邪玉选择[i], m.辟邪玉选择[i]);
    if (!辟邪玉数值[i]) continue;
    const QSignalBlocker block(辟邪玉数值[i]);
    辟邪玉数值[i]->clear();
    if (m.辟邪玉选择[i] >= 0)
      for (const auto& t : 辟邪玉数值项(m.辟邪玉选择[i])) 辟邪玉数值[i]->addItem(q(t));
    set_idx(辟邪玉数值[i], m.辟邪玉数值[i]);
  }
  for (std::size_t c = 0; c < 复选框列表.size(); ++c)
    set_check(复选框列表[c], c < m.复选框列表.size() && m.复选框列表[c]);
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
  刷新遮罩();
  刷新模式文本();
}

void 计算窗口::保存配置() {
  控件写入模型();
  const std::filesystem::path set = std::filesystem::path(职业目录()) / "set";
  try {
    std::filesystem::create_directories(set);
  } catch (const std::exception& e) {
    OSTWYN_WARN("无法创建设置文件夹 {}: {}", set.string(), e.what());
    return;
  }
  写入设置文件(set);
}

void 计算窗口::载入配置(const std::string& folder) {
  const auto boxes = 读取设置文件(std::filesystem::path(职业目录()) / folder);
  模型写入控件();
  显示消息(boxes);
}

QMovie* 计算窗口::装备动画(int item) const {
  return item >= 0 && item < static_cast<int>(装备图片.size()) ? 装备图片[item] : nullptr;
}

}  // namespace ostwyn::gui
