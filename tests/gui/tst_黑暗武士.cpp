// 黑暗武士's calculator window on the offscreen platform, in a scratch folder that holds the
// shipped defaults: the combo grid and its icons, a skill chosen twice shown in red, clearing the
// grid behind its confirmation, the grid through skill4.ini, the hidden awakening selector, the
// armour list and the combo board image.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>

#ifndef Q_MOC_RUN
#include "jobs/黑暗武士.h"
#include "model/职业.h"
#include "消息框.h"
#include "窗口工厂.h"
#endif

using namespace ostwyn;
using namespace ostwyn::gui;
namespace fs = std::filesystem;

namespace {

bool red(QComboBox* c) { return c->styleSheet().contains("197,34,70"); }

std::vector<std::string> lines(const fs::path& p) {
  std::ifstream in(p);
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

}  // namespace

class DarkKnightWindowTest : public QObject {
  Q_OBJECT
  QTemporaryDir scratch;
  fs::path job_dir;

  std::unique_ptr<黑暗武士> open() {
    auto w = std::unique_ptr<黑暗武士>(dynamic_cast<黑暗武士*>(创建窗口("黑暗武士").release()));
    if (w) w->click_window(1);
    return w;
  }

 private slots:
  void initTestCase() {
    QApplication::setFont(QFont("WenQuanYi Micro Hei", 10));
    QVERIFY(scratch.isValid());
    const fs::path runtime = OSTWYN_RUNTIME_DIR;
    const fs::path root = fs::path(scratch.path().toStdString()) / "ResourceFiles";
    fs::create_directories(root);
    fs::create_directory_symlink(runtime / "ResourceFiles" / "img", root / "img");
    job_dir = root / "黑暗武士";
    fs::create_directories(job_dir);
    fs::copy(runtime / "ResourceFiles" / "黑暗武士" / "reset", job_dir / "reset",
             fs::copy_options::recursive);
    for (const char* f : {"bg.jpg", "输出背景.png", "技能"}) {
      const fs::path src = runtime / "ResourceFiles" / "黑暗武士" / f;
      if (fs::exists(src)) fs::copy(src, job_dir / f, fs::copy_options::recursive);
    }
    QDir::setCurrent(scratch.path());
  }

  void init() {
    fs::remove_all(job_dir / "set");
    消息框::清除预设();
  }

  void opensItsOwnWindowClass() {
    auto w = open();
    QVERIFY(w != nullptr);
  }

  void gridLayoutAndChoices() {
    auto w = open();
    const 职业定义& job = *w->job;
    int active = 0;
    for (const auto& d : job.技能列表) active += d.是否主动 ? 1 : 0;
    for (int row = 0; row < 6; ++row) {
      for (int c = 0; c < 6; ++c) {
        QComboBox* box = w->技能排列[row * 6 + c];
        QCOMPARE(box->parentWidget(), w->main_frame2);
        QCOMPARE(box->geometry(), QRect(310 + 110 * c, row == 0 ? 440 : 450 + 28 * row, 100, 22));
        QCOMPARE(box->count(), active + 1);
        QCOMPARE(box->itemText(0), QString("无"));
        QLabel* icon = w->排列图标[row * 6 + c];
        QCOMPARE(icon->geometry(), QRect(320 + 39 * c, row == 0 ? 664 : 679 + 44 * row, 26, 26));
      }
    }
    QCOMPARE(w->技能排列[0]->itemText(1), QString("挑击"));
    QCOMPARE(w->技能排列[0]->itemText(active), QString("超时空碎裂"));
    QCOMPARE(w->排列图片->geometry(), QRect(310, 640, 242, 293));
    QVERIFY(!w->排列图片->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(w->清空排列按钮->geometry(), QRect(850, 660, 100, 30));
    QCOMPARE(w->清空排列按钮->text(), QString("清空排列"));
    auto* armour = w->main_frame2->findChild<QComboBox*>("护甲精通选择");
    QVERIFY(armour);
    QCOMPARE(armour->geometry(), QRect(720, 665, 120, 20));
    QStringList items;
    for (int i = 0; i < armour->count(); ++i) items << armour->itemText(i);
    QCOMPARE(items, (QStringList{"轻甲", "布甲", "重甲", "板甲"}));
    // No awakening to choose: the selector is off the page.
    QVERIFY(w->觉醒选择->x() < 0 && w->一觉遮罩->x() < 0 && w->二觉遮罩->x() < 0);
    QCOMPARE(w->一觉序号, w->二觉序号);
    // The level-50 skill's adjustment starts at −基础等级.
    const int p = job.查找("幽魂剑");
    QCOMPARE(w->等级调整[p]->itemText(0), QString("-19"));
  }

  void duplicatesTurnRedAndIconsFollow() {
    auto w = open();
    for (QComboBox* c : w->技能排列) c->setCurrentIndex(0);
    for (QComboBox* c : w->技能排列) QVERIFY(!red(c));
    w->技能排列[2]->setCurrentIndex(5);
    QVERIFY(!red(w->技能排列[2]));
    QVERIFY(!w->排列图标[2]->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(w->排列图标[3]->pixmap(Qt::ReturnByValue).isNull());
    w->技能排列[20]->setCurrentIndex(5);
    QVERIFY(red(w->技能排列[2]) && red(w->技能排列[20]));
    w->技能排列[33]->setCurrentIndex(7);
    QVERIFY(!red(w->技能排列[33]));
    w->技能排列[20]->setCurrentIndex(0);
    QVERIFY(!red(w->技能排列[2]) && !red(w->技能排列[20]));
    QVERIFY(w->排列图标[20]->pixmap(Qt::ReturnByValue).isNull());
  }

  void clearingAsksFirst() {
    auto w = open();
    w->技能排列[7]->setCurrentIndex(3);
    消息框::预设回答(QMessageBox::No);
    w->清空排列按钮->click();
    QCOMPARE(w->技能排列[7]->currentIndex(), 3);
    QCOMPARE(消息框::记录().back().标题, QString("提示"));
    QCOMPARE(消息框::记录().back().文本, QString("是否清空排列？"));
    QCOMPARE(消息框::记录().back().按钮, (QStringList{"确定", "取消"}));
    消息框::预设回答(QMessageBox::Yes);
    w->清空排列按钮->click();
    for (QComboBox* c : w->技能排列) QCOMPARE(c->currentIndex(), 0);
    for (QLabel* l : w->排列图标) QVERIFY(l->pixmap(Qt::ReturnByValue).isNull());
  }

  // The shipped grid comes from reset; a change is saved to set/skill4.ini row by row and comes
  // back at the next opening; the armour choice does not.
  void gridThroughSkill4() {
    const auto shipped = lines(job_dir / "reset" / "skill4.ini");
    QCOMPARE(shipped.size(), std::size_t{36});
    {
      auto w = open();
      for (int i = 0; i < 36; ++i) QCOMPARE(w->技能排列[i]->currentIndex(), std::stoi(shipped[i]));
      w->技能排列[0]->setCurrentIndex(9);
      w->技能排列[35]->setCurrentIndex(32);
      w->main_frame2->findChild<QComboBox*>("护甲精通选择")->setCurrentIndex(3);
      w->close();
    }
    const auto saved = lines(job_dir / "set" / "skill4.ini");
    QCOMPARE(saved.size(), std::size_t{36});
    QCOMPARE(saved[0], std::string("9"));
    QCOMPARE(saved[35], std::string("32"));
    for (int i = 1; i < 35; ++i) QCOMPARE(saved[i], shipped[i]);
    auto again = open();
    QCOMPARE(again->技能排列[0]->currentIndex(), 9);
    QCOMPARE(again->技能排列[35]->currentIndex(), 32);
    QCOMPARE(again->main_frame2->findChild<QComboBox*>("护甲精通选择")->currentIndex(), 0);
    // The calculation sees the grid: choice 9 (瞬影斩, position 8) sits in row 0 and wherever the
    // shipped grid has it; each cell multiplies it by its row's factor.
    const double m[6] = {2.0, 1.0, 1.3, 1.5, 1.8, 2.0};
    double factor = 1;
    for (int i = 0; i < 36; ++i)
      if (saved[i] == "9") factor *= m[i / 6];
    QVERIFY(factor >= 2.0);
    角色属性 r = again->初始属性;
    again->输入属性(r);
    QCOMPARE(r.技能栏[8].倍率, factor);
  }
};

QTEST_MAIN(DarkKnightWindowTest)
#include "tst_黑暗武士.moc"
