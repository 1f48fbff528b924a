// The one-click correction and the custom-outfit page driven through 极诣剑影's window on the
// offscreen platform, against the engine's own computation on the same model.
#include <QApplication>
#include <QDir>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <random>

// moc only needs the test class; the engine headers are beyond its parser.
#ifndef Q_MOC_RUN

#include "catalogue/装备.h"
#include "职业窗口.h"
#include "settings/一键修正.h"
#include "settings/自选计算.h"
#include "settings/设置文件.h"
#include "settings/输入收集.h"
#include "消息框.h"

using namespace ostwyn;
using namespace ostwyn::gui;
namespace fs = std::filesystem;

namespace {

const fs::path kRuntime = OSTWYN_RUNTIME_DIR;

std::string 整数文本(double v) { return std::to_string(static_cast<long long>(v)); }
double 数值(const QString& t) { return t.isEmpty() ? 0 : t.toDouble(); }

// First markable epic item of the slot in the set ("" any).
int 首件(const 职业定义& job, int slot, const std::string& set, Quality q = Quality::史诗) {
  const 装备目录& cat = 目录();
  for (int p : 设置::自选装备位置(job, cat, slot)) {
    const 装备& e = cat[p];
    if (e.模式 == 0 && e.品质 == q && (set.empty() || e.所属套装 == set)) return p;
  }
  return -1;
}

// Answers every box that comes (the seam records them) and returns what was shown.
std::vector<已显示消息框> 记录框(const std::function<void()>& act) {
  消息框::清除预设();
  for (int i = 0; i < 30; ++i) 消息框::预设回答(QMessageBox::Ok);
  act();
  const auto seen = 消息框::记录();
  消息框::清除预设();
  return seen;
}

struct 状态 {
  fs::path scratch;
  QString old_dir;
  std::unique_ptr<职业窗口> w;
  std::array<std::int16_t, 部位数> outfit{};
};

}  // namespace
#endif

class FixCustomPageTest : public QObject {
  Q_OBJECT

  std::shared_ptr<void> st_;

 private slots:
  void initTestCase() {
    auto S = std::make_shared<状态>();
    st_ = S;
    fs::path& scratch = S->scratch;
    QString& old_dir = S->old_dir;
    std::random_device rd;
    scratch = fs::temp_directory_path() / ("ostwyn_gui_fix_" + std::to_string(rd()));
    const fs::path reset = kRuntime / "ResourceFiles" / "极诣剑影" / "reset";
    QVERIFY2(fs::exists(reset / "attr.ini"), "build the shipped defaults first");
    fs::create_directories(scratch / "ResourceFiles" / "极诣剑影");
    fs::copy(reset, scratch / "ResourceFiles" / "极诣剑影" / "reset", fs::copy_options::recursive);
    old_dir = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(scratch.string()));
  }
  void cleanupTestCase() {
    auto& S = *static_cast<状态*>(st_.get());
    fs::path& scratch = S.scratch;
    QString& old_dir = S.old_dir;
    QDir::setCurrent(old_dir);
    std::error_code ec;
    fs::remove_all(scratch, ec);
  }
  void init() {
    auto& S = *static_cast<状态*>(st_.get());
    auto& w = S.w;
    auto& outfit = S.outfit;
    auto 穿戴 = [&](const std::array<std::int16_t, 部位数>& o) {
      w->批量选择(0);
      for (auto p : o) w->装备图标点击事件(p, 1);
    };
    auto 格 = [&](int column) { return w->属性设置输入[column][设置::站街修正行]->text(); };
    (void)outfit;
    (void)穿戴;
    (void)格;
    消息框::清除预设();
    for (int i = 0; i < 30; ++i) 消息框::预设回答(QMessageBox::Ok);
    w = std::make_unique<职业窗口>("极诣剑影");
    消息框::清除预设();
    const 职业定义& job = *w->job;
    const std::string set = 目录().防具套装.front();
    for (int s = 0; s < 部位数; ++s) {
      int p = s < 5 ? 首件(job, s, set) : 首件(job, s, "");
      if (p < 0) p = 首件(job, s, "", Quality::神话);
      outfit[s] = static_cast<std::int16_t>(p);
    }
    穿戴(outfit);
  }
  void cleanup() { static_cast<状态*>(st_.get())->w.reset(); }

  // The typed figures are those of the same outfit with the strength, attack and element cells
  // moved; the button writes exactly those cells, shows page 3 and then the completion box.
  void correctionWritesTheRowAndShowsPageThree() {
    auto& S = *static_cast<状态*>(st_.get());
    auto& w = S.w;
    auto& outfit = S.outfit;
    auto 穿戴 = [&](const std::array<std::int16_t, 部位数>& o) {
      w->批量选择(0);
      for (auto p : o) w->装备图标点击事件(p, 1);
    };
    auto 格 = [&](int column) { return w->属性设置输入[column][设置::站街修正行]->text(); };
    (void)outfit;
    (void)穿戴;
    (void)格;
    w->控件写入模型();
    设置::设置模型 truth = w->模型;
    auto& cols = truth.属性设置输入;
    cols[0][设置::站街修正行] = 整数文本(数值(格(0)) + 150);
    cols[2][设置::站街修正行] = 整数文本(数值(格(2)) + 420);
    cols[5][设置::站街修正行] = 整数文本(数值(格(5)) + 33);
    const auto worn = 设置::修正套装计算(truth, 目录());
    QVERIFY(!worn.错误);
    角色属性 A = w->初始属性;
    设置::输入属性(truth, A, 0);
    const 角色属性 C = 设置::站街计算(A, worn.装备, worn.套装);
    const double e = std::max({C.火属性强化, C.冰属性强化, C.光属性强化, C.暗属性强化});
    w->一键站街设置输入[0]->setText(QString::fromStdString(整数文本(C.站街力量())));
    w->一键站街设置输入[1]->setText(QString::fromStdString(整数文本(C.站街物理攻击力())));
    w->一键站街设置输入[2]->setText(QString::fromStdString(整数文本(e)));
    const QString others[3] = {格(1), 格(3), 格(4)};

    int page_at_box = -1;
    const auto boxes = 记录框([&] { w->一键修正按钮->click(); });
    QCOMPARE(int(boxes.size()), 1);
    QCOMPARE(boxes[0].标题, QString("自动修正计算完毕"));
    QCOMPARE(boxes[0].文本, QString(设置::修正完毕文本));
    page_at_box = w->stacked_layout->currentIndex();
    QCOMPARE(page_at_box, 2);
    QCOMPARE(格(0).toStdString(), cols[0][设置::站街修正行]);
    QCOMPARE(格(2).toStdString(), cols[2][设置::站街修正行]);
    QCOMPARE(格(5).toStdString(), cols[5][设置::站街修正行]);
    QCOMPARE(格(1), others[0]);
    QCOMPARE(格(3), others[1]);
    QCOMPARE(格(4), others[2]);
    QCOMPARE(w->角色属性B.装备栏, worn.装备);
  }

  void correctionRefusalsLeaveTheWindowAlone() {
    auto& S = *static_cast<状态*>(st_.get());
    auto& w = S.w;
    auto& outfit = S.outfit;
    auto 穿戴 = [&](const std::array<std::int16_t, 部位数>& o) {
      w->批量选择(0);
      for (auto p : o) w->装备图标点击事件(p, 1);
    };
    auto 格 = [&](int column) { return w->属性设置输入[column][设置::站街修正行]->text(); };
    (void)outfit;
    (void)穿戴;
    (void)格;
    w->click_window(0);
    const QString before[6] = {格(0), 格(1), 格(2), 格(3), 格(4), 格(5)};
    struct Case {
      const char* what;
      std::function<void()> setup;
      QString title, fragment;
      QString targets[3];
    };
    const int second_coat = 首件(*w->job, 0, "", Quality::神话);
    const Case cases[] = {
        {"two coats",
         [&] { w->装备图标点击事件(second_coat, 1); },
         "错误",
         "请勿勾选身上未穿戴的装备",
         {"3000", "40000", ""}},
        {"-250", [] {}, "错误", "-250", {"-250", "40000", ""}},
        {"decimals in a cell",
         [&] { w->属性设置输入[2][设置::站街修正行]->setText("3.5"); },
         "错误",
         "含小数",
         {"", "40000", ""}},
    };
    for (const auto& c : cases) {
      穿戴(outfit);
      w->属性设置输入[2][设置::站街修正行]->setText(before[2]);
      c.setup();
      for (int i = 0; i < 3; ++i) w->一键站街设置输入[i]->setText(c.targets[i]);
      const QString cell2 = 格(2);
      const auto boxes = 记录框([&] { w->一键修正(); });
      QVERIFY2(boxes.size() == 1, c.what);
      QCOMPARE(boxes[0].标题, c.title);
      QVERIFY2(boxes[0].文本.contains(c.fragment), qPrintable(boxes[0].文本));
      QCOMPARE(w->stacked_layout->currentIndex(), 0);
      for (int col : {0, 1, 3, 4, 5}) QCOMPARE(格(col), before[col]);
      QCOMPARE(格(2), cell2);
      for (int i = 0; i < 3; ++i) QCOMPARE(w->一键站街设置输入[i]->text(), c.targets[i]);
    }
  }

  // A slot change refreshes the page with the engine's figures for the window's model.
  void slotChangeRefreshesThePanel() {
    auto& S = *static_cast<状态*>(st_.get());
    auto& w = S.w;
    auto& outfit = S.outfit;
    auto 穿戴 = [&](const std::array<std::int16_t, 部位数>& o) {
      w->批量选择(0);
      for (auto p : o) w->装备图标点击事件(p, 1);
    };
    auto 格 = [&](int column) { return w->属性设置输入[column][设置::站街修正行]->text(); };
    (void)outfit;
    (void)穿戴;
    (void)格;
    w->click_window(4);
    MyQComboBox* coat = w->自选装备[0];
    const int next = (coat->currentIndex() + 1) % coat->count();
    coat->setCurrentIndex(next);
    w->控件写入模型();
    设置::设置模型 m = w->模型;
    const 设置::自选页面 page = 设置::自选刷新(m, w->初始属性);
    QCOMPARE(w->总伤害->text().toStdString(), page.总伤害);
    for (int i = 0; i < 17; ++i) QCOMPARE(w->面板显示[i]->text().toStdString(), page.面板.面板[i]);
    for (int k = 0; k < 12; ++k) QCOMPARE(w->词条显示[k]->text().toStdString(), page.面板.词条[k]);
    for (std::size_t c = 1; c < page.提升率文本.size(); ++c) {
      QCOMPARE(w->辟邪玉提升率2[c]->text().toStdString(), page.提升率文本[c]);
      QCOMPARE(w->辟邪玉提升率1[c]->styleSheet().toStdString(), page.提升率样式[c]);
    }
    const int item = 设置::自选装备位置(*w->job, 目录(), 0)[next];
    QCOMPARE(w->图片显示[0]->movie(), w->装备动画(item));
    for (std::size_t k = 0; k < 8; ++k) {
      const std::string expect = k < page.面板.套装名称.size() ? page.面板.套装名称[k].文本 : "";
      QCOMPARE(w->套装名称显示[k]->text().toStdString(), expect);
    }
  }

  void mythicSlotPickerMovesTheMythic() {
    auto& S = *static_cast<状态*>(st_.get());
    auto& w = S.w;
    auto& outfit = S.outfit;
    auto 穿戴 = [&](const std::array<std::int16_t, 部位数>& o) {
      w->批量选择(0);
      for (auto p : o) w->装备图标点击事件(p, 1);
    };
    auto 格 = [&](int column) { return w->属性设置输入[column][设置::站街修正行]->text(); };
    (void)outfit;
    (void)穿戴;
    (void)格;
    const 装备目录& cat = 目录();
    const 职业定义& job = *w->job;
    auto 映射 = [&](const std::string& set, const char* q, int slot) {
      const auto it = cat.套装映射.find(set + "-" + q + "-" + 部位列表[slot]);
      return it == cat.套装映射.end() ? -1 : it->second;
    };
    std::string coat_set, bracelet_set;
    for (int p : cat.神话位置) {
      if (cat[p].部位 == 0 && coat_set.empty() && 映射(cat[p].所属套装, "史诗", 0) >= 0)
        coat_set = cat[p].所属套装;
      if (cat[p].部位 == 5 && bracelet_set.empty() && 映射(cat[p].所属套装, "史诗", 5) >= 0)
        bracelet_set = cat[p].所属套装;
    }
    QVERIFY(!coat_set.empty() && !bracelet_set.empty());
    auto 选 = [&](int slot, int pos) {
      const auto items = 设置::自选装备位置(job, cat, slot);
      w->自选装备[slot]->setCurrentIndex(
          int(std::find(items.begin(), items.end(), pos) - items.begin()));
    };
    auto 当前 = [&](int slot) {
      return 设置::自选装备位置(job, cat, slot)[w->自选装备[slot]->currentIndex()];
    };
    选(0, 映射(coat_set, "神话", 0));
    选(5, 映射(bracelet_set, "史诗", 5));
    w->神话部位选项->setCurrentIndex(2);
    emit w->神话部位选项->activated(2);
    QCOMPARE(当前(5), 映射(bracelet_set, "神话", 5));
    QCOMPARE(当前(0), 映射(coat_set, "史诗", 0));
    QCOMPARE(w->图片显示[5]->movie(), w->装备动画(映射(bracelet_set, "神话", 5)));
  }

  void setPickerNeverPicksAMythic() {
    auto& S = *static_cast<状态*>(st_.get());
    auto& w = S.w;
    auto& outfit = S.outfit;
    auto 穿戴 = [&](const std::array<std::int16_t, 部位数>& o) {
      w->批量选择(0);
      for (auto p : o) w->装备图标点击事件(p, 1);
    };
    auto 格 = [&](int column) { return w->属性设置输入[column][设置::站街修正行]->text(); };
    (void)outfit;
    (void)穿戴;
    (void)格;
    const 装备目录& cat = 目录();
    for (int kind = 0; kind < 设置::自选套装数; ++kind) {
      MyQComboBox* box = w->自选套装[kind];
      for (int i = 0; i < box->count(); ++i) {
        box->setCurrentIndex(i);
        emit box->activated(i);
        for (int s = 0; s < 11; ++s) {
          const int p = 设置::自选装备位置(*w->job, cat, s)[w->自选装备[s]->currentIndex()];
          if (cat[p].所属套装 == box->itemText(i).toStdString())
            QVERIFY(cat[p].品质 != Quality::神话);
        }
      }
    }
    // Every slot of the set follows, the 轮回 bracelet first in catalogue order.
    MyQComboBox* acc = w->自选套装[1];
    const int i = acc->findText("维度崩坏");
    QVERIFY(i >= 0);
    acc->setCurrentIndex(i);
    emit acc->activated(i);
    QCOMPARE(w->自选装备[5]->currentText(), QString("轮回·维度冲击臂环"));
    QCOMPARE(w->自选装备[6]->currentText(), QString("维度定位项链"));
    QCOMPARE(w->自选装备[7]->currentText(), QString("维度粉碎戒指"));
    QVERIFY(w->总伤害->text().size() > 0);
    bool shown = false;
    for (QLabel* l : w->套装名称显示) shown = shown || l->text() == "维度崩坏[3]";
    QVERIFY(shown);
  }

  void detailButtonOpensOneDetailWindow() {
    auto& S = *static_cast<状态*>(st_.get());
    auto& w = S.w;
    auto& outfit = S.outfit;
    auto 穿戴 = [&](const std::array<std::int16_t, 部位数>& o) {
      w->批量选择(0);
      for (auto p : o) w->装备图标点击事件(p, 1);
    };
    auto 格 = [&](int column) { return w->属性设置输入[column][设置::站街修正行]->text(); };
    (void)outfit;
    (void)穿戴;
    (void)格;
    // An open ranking window closes.
    w->排行窗口列表.push_back(std::make_unique<QWidget>());
    w->自选计算按钮->click();
    QCOMPARE(int(w->排行数据.size()), 1);
    QVERIFY(w->排行窗口列表.empty());
    QCOMPARE(int(w->输出窗口列表.size()), 1);
    w->控件写入模型();
    QCOMPARE(w->排行数据[0].装备, 设置::自选装备组合(w->模型, *w->job, 目录()));
    QCOMPARE(w->排行数据[0].值, 0.0);
    // A second press replaces the row and adds a second detail window.
    w->自选计算按钮->click();
    QCOMPARE(int(w->排行数据.size()), 1);
    QCOMPARE(int(w->输出窗口列表.size()), 2);
  }
};

QTEST_MAIN(FixCustomPageTest)
#include "tst_修正自选.moc"
