// The shared calculator window on its own, through a window kind of four pages with a model of
// its own (as the support window will be): the tab strip follows the derived page list, page
// switches reach the derived refresh, the shared selection acts on the derived model, a
// calculation asks the derived window for its record before checking the shared marks, and the
// ranking and detail frames take the derived look and keep at most ten details.
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#ifndef Q_MOC_RUN
#include "catalogue/装备.h"
#include "settings/设置模型.h"
#include "消息框.h"
#include "计算窗口.h"
#endif

using namespace ostwyn;
using namespace ostwyn::gui;

namespace {

class 四页窗口 : public 计算窗口 {
 public:
  四页窗口() { 构造(); }

  设置::计算设置模型 模型;
  std::vector<int> 切换记录;
  int 准备次数 = 0;
  std::vector<std::string> 读取目录;

  void 窗口属性输入() override { 绑定职业("极诣剑影"); }
  void 界面() override {
    载入资源();
    构建框架("四页", {"一", "二", "三", "四"}, 0);
    构建选择区(页面[0]);
    构建打造区(页面[0], [](int) { return std::vector<std::string>{"甲", "乙"}; });
    构建称号宠物(页面[0], {"称号一"}, {"宠物一"});
    构建预设(页面[0], "一键增幅10");
    构建线程数(页面[0]);
    构建神话排名(页面[0], 990);
    构建计算模式(页面[0], 下拉框样式);
    构建重置与计算(页面[0]);
    构建神话页(
        页面[3], 150, [](int) { return std::vector<std::string>{"无"}; }, QString());
    装入页面();
  }
  设置::计算设置模型& 共同模型() override { return 模型; }
  void 批量打造() override {}
  void 输出界面(int) override { 新详细窗口("详细"); }

 protected:
  void 初始化模型() override { 设置::初始共同字段(模型, *job, *cat); }
  void 写入设置文件(const std::filesystem::path&) override {}
  std::vector<消息> 读取设置文件(const std::filesystem::path& folder) override {
    读取目录.push_back(folder.filename().string());
    return {};
  }
  std::vector<std::string> 辟邪玉数值项(int) const override { return {}; }
  void 页面已切换(int page) override { 切换记录.push_back(page); }
  void 准备计算(计算输入& in) override {
    ++准备次数;
    in.角色属性A = 初始属性;
  }
  排行外观 排行窗口外观() const override {
    return {"配装排行 （点击数字可查看详情）", 1030, QRect(-600, 0, 1600, 1080), false};
  }
  QString 排行按钮文字(double value, double) const override {
    return QString::number(value, 'f', 1) + "%";
  }
};

}  // namespace

class BaseWindowTest : public QObject {
  Q_OBJECT
  QTemporaryDir scratch;

 private slots:
  void initTestCase() {
    QApplication::setFont(QFont("WenQuanYi Micro Hei", 10));
    QVERIFY(scratch.isValid());
    QDir::setCurrent(scratch.path());
  }

  void tab_strip_follows_the_page_list() {
    四页窗口 w;
    QCOMPARE(w.size(), QSize(1120, 680));
    QCOMPARE(w.页面数量, 4);
    QCOMPARE(static_cast<int>(w.window_btn.size()), 4);
    QCOMPARE(w.stacked_layout->count(), 4);
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(w.window_btn[i]->geometry(), QRect(280 * i, 0, 280, 24));
      QCOMPARE(w.window_btn[i]->text(), w.页面名称[i]);
    }
    QCOMPARE(w.window_btn[3]->text(), QString("四"));
    // Construction reads the shipped defaults' folder (no set/attr.ini yet) and shows page 0.
    QCOMPARE(w.读取目录, std::vector<std::string>{"reset"});
    QCOMPARE(w.切换记录, std::vector<int>{0});
    QCOMPARE(w.stacked_layout->currentIndex(), 0);

    QTest::mouseClick(w.window_btn[3], Qt::LeftButton);
    QCOMPARE(w.stacked_layout->currentIndex(), 3);
    QCOMPARE(w.window_btn[3]->styleSheet(), QString(当前标签页样式));
    QCOMPARE(w.window_btn[0]->styleSheet(), QString(标签页样式));
    QCOMPARE(w.切换记录.back(), 3);
    // A page the window does not have is ignored.
    w.click_window(4);
    QCOMPARE(w.stacked_layout->currentIndex(), 3);
    QCOMPARE(w.切换记录.size(), std::size_t(2));
  }

  void selection_acts_on_the_derived_model() {
    四页窗口 w;
    w.批量选择(1);
    int marked = 0;
    for (std::size_t i = 0; i < w.模型.装备选择状态.size(); ++i) {
      marked += w.模型.装备选择状态[i];
      if (w.装备图片按钮[i])
        QCOMPARE(w.遮罩透明度[i]->opacity(), w.模型.装备选择状态[i] ? 0.0 : 0.5);
    }
    QVERIFY(marked > 0);
    QVERIFY(!w.计算模式选择->itemText(0).endsWith("组合：0"));
    QTest::mouseClick(w.findChild<QPushButton*>("一键清空"), Qt::LeftButton);
    for (auto f : w.模型.装备选择状态) QCOMPARE(int(f), 0);
    QVERIFY(w.计算模式选择->itemText(0).endsWith("组合：0"));
    // The controls' values reach the shared fields.
    w.百变怪选项->setChecked(true);
    w.装备打造选项[5]->setCurrentIndex(1);
    w.控件写入模型();
    QVERIFY(w.模型.百变怪选项);
    QCOMPARE(w.模型.装备打造选项[5], 1);
  }

  void calculation_asks_the_derived_window_first() {
    四页窗口 w;
    w.批量选择(0);
    消息框::清除预设();
    for (int i = 0; i < 5; ++i) 消息框::预设回答(QMessageBox::Ok);
    w.计算();
    QCOMPARE(w.准备次数, 1);
    QVERIFY(!w.计算中());
    QCOMPARE(消息框::记录().size(), 1);
    QCOMPARE(消息框::记录().at(0).文本, QString("无有效组合，请更换模式或重新选择装备"));
    消息框::清除预设();
  }

  void ranking_and_detail_frames() {
    四页窗口 w;
    结果行 row{};
    row.值 = 103.46;
    for (auto& s : row.装备) s = -1;
    row.百变怪 = -1;
    w.排行数据 = {row, row};
    w.排行界面();
    QCOMPARE(w.排行窗口列表.size(), std::size_t(1));
    QWidget* ranking = w.排行窗口列表[0].get();
    QCOMPARE(ranking->windowTitle(), QString("配装排行 （点击数字可查看详情）"));
    QCOMPARE(ranking->maximumHeight(), 1030);
    QCOMPARE(ranking->findChild<QPushButton*>("排行按钮_1")->text(), QString("103.5%"));
    // A second ranking replaces the first.
    w.排行界面();
    QCOMPARE(w.排行窗口列表.size(), std::size_t(1));
    // The button opens the derived detail; the eleventh closes the oldest.
    QTest::mouseClick(w.排行窗口列表[0]->findChild<QPushButton*>("排行按钮_0"), Qt::LeftButton);
    QCOMPARE(w.输出窗口列表.size(), std::size_t(1));
    QPointer<QWidget> first = w.输出窗口列表[0].get();
    QCOMPARE(first->size(), QSize(788, 564));
    QPointer<QWidget> second;
    for (int i = 0; i < 10; ++i) {
      w.输出界面(0);
      if (i == 0) second = w.输出窗口列表.back().get();
    }
    QCOMPARE(w.输出窗口列表.size(), std::size_t(10));
    QVERIFY(first.isNull());
    QVERIFY(!second.isNull());
  }
};

QTEST_MAIN(BaseWindowTest)
#include "tst_计算窗口.moc"
