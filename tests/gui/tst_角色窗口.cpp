// 极诣剑影's calculator window on the offscreen platform, in a scratch folder that holds the
// shipped defaults: layout rules, the settings round trip, page switching, calculations to their
// end, the checks, the ranking and detail views against the engine, and the number formats.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

#ifndef Q_MOC_RUN
#include "catalogue/装备.h"
#include "jobs/职业库.h"
#include "职业窗口.h"
#include "settings/设置文件.h"
#include "settings/详细计算.h"
#include "settings/输入收集.h"
#include "消息框.h"
#include "窗口工厂.h"
#include "角色窗口_视图.h"
#endif

using namespace ostwyn;
using namespace ostwyn::gui;
namespace fs = std::filesystem;

namespace {

// The boxes the window showed since the last call, as "title|text".
QStringList boxes_seen() {
  QStringList out;
  for (const auto& b : 消息框::记录()) out << b.标题 + "|" + b.文本;
  消息框::清除预设();
  return out;
}

// Every box answered without showing it; the record keeps what was asked.
void script_boxes() {
  消息框::清除预设();
  for (int i = 0; i < 50; ++i) 消息框::预设回答(QMessageBox::Ok);
}

QLabel* label(QWidget* w, const QString& name) { return w->findChild<QLabel*>(name); }

// A window over a variant of 极诣剑影's definition, for the layout rules that depend on the job.
struct 变体 {
  int extra_damaging = 0;
  std::vector<std::string> weapons;
  bool memory = false, kazan = false;
};
std::unique_ptr<职业定义> make_job(const 变体& v) {
  auto job = std::make_unique<职业定义>(*查找职业("极诣剑影"));
  job->职业名称 = "测试职业";
  int base = -1;
  for (int k = 0; k < static_cast<int>(job->技能列表.size()); ++k)
    if (job->技能列表[k].是否有伤害 && job->技能列表[k].所在等级 < 50) base = k;
  for (int i = 0; i < v.extra_damaging; ++i) {
    技能定义 d = job->技能列表[base];
    d.名称 = "测试技能" + std::to_string(i);
    job->技能列表.push_back(d);
  }
  job->武器选项 = v.weapons;
  job->武器选项序号.clear();
  for (const auto& w : v.weapons) job->武器选项序号.push_back(武器类型序号(w));
  // Weapons outside the job's own factor table: the variant counts cooldowns the shared way.
  for (auto& d : job->技能列表) d.等效CD = nullptr, d.武器因子 = nullptr;
  job->远古记忆 = v.memory ? 0 : -1;
  job->刀魂之卡赞 = v.kazan ? 0 : -1;
  职业定义::完成选项 opt;
  opt.一觉 = job->一觉序号, opt.二觉 = job->二觉序号, opt.三觉 = job->三觉序号;
  job->完成(opt);
  return job;
}
// 极诣剑影's form list, the one input its declaration adds.
QComboBox* 形态(角色窗口* w) {
  return w->main_frame2->findChild<QComboBox*>("无式极影剑形态选择");
}

class 变体窗口 : public 角色窗口 {
 public:
  explicit 变体窗口(const 职业定义& j) : def(j) { 构造(); }
  void 窗口属性输入() override { 绑定职业(def); }
  const 职业定义& def;
};

}  // namespace

class JobWindowTest : public QObject {
  Q_OBJECT

  QTemporaryDir scratch;
  fs::path job_dir;

  std::unique_ptr<职业窗口> open() {
    script_boxes();
    auto w = std::make_unique<职业窗口>("极诣剑影");
    boxes_seen();
    return w;
  }

  // Only the first selectable item of every slot (epic for coat, bracelet and earring).
  void mark_one_outfit(角色窗口& w) {
    w.批量选择(0);
    for (int s = 0; s < 部位数; ++s) {
      for (int i = 0; i < static_cast<int>(w.cat->装备列表.size()); ++i) {
        const 装备& e = w.cat->装备列表[i];
        if (e.部位 != s || !设置::可选择(*w.job, *w.cat, i) || e.品质 == Quality::神话) continue;
        if (e.所属套装 == "智慧产物") continue;
        w.装备图标点击事件(i, 1);
        break;
      }
    }
  }

 private slots:
  void initTestCase() {
    QApplication::setFont(QFont("WenQuanYi Micro Hei", 10));
    QVERIFY(scratch.isValid());
    const fs::path runtime = OSTWYN_RUNTIME_DIR;
    const fs::path root = fs::path(scratch.path().toStdString()) / "ResourceFiles";
    fs::create_directories(root);
    fs::create_directory_symlink(runtime / "ResourceFiles" / "img", root / "img");
    job_dir = root / "极诣剑影";
    fs::create_directories(job_dir);
    fs::copy(runtime / "ResourceFiles" / "极诣剑影" / "reset", job_dir / "reset",
             fs::copy_options::recursive);
    for (const char* f : {"bg.jpg", "输出背景.png", "技能"}) {
      const fs::path src = runtime / "ResourceFiles" / "极诣剑影" / f;
      if (fs::exists(src)) fs::copy(src, job_dir / f, fs::copy_options::recursive);
    }
    QDir::setCurrent(scratch.path());
  }

  void cleanup() {
    消息框::清除预设();
    std::error_code ec;
    fs::remove_all(job_dir / "set", ec);
  }

  void construction() {
    QVERIFY(!fs::exists(job_dir / "set"));
    auto w = open();
    // First opening: the set folder exists and the shipped defaults were read.
    QVERIFY(fs::is_directory(job_dir / "set"));
    设置::设置模型 reset = 设置::初始模型(*w->job, *w->cat);
    设置::载入配置(reset, *w->job, *w->cat, job_dir / "reset");
    QCOMPARE(w->模型.装备选择状态, reset.装备选择状态);

    int damaging = 0;
    for (const auto& d : w->job->技能列表) damaging += d.是否有伤害;
    QCOMPARE(w->窗口高度, std::max(55 + 30 * damaging, 680));
    QCOMPARE(w->size(), QSize(1120, w->窗口高度));
    QCOMPARE(w->windowTitle(), QString("极诣剑影搭配计算器 （点击标签栏按钮切换界面）"));
    QCOMPARE(w->main_frame->geometry(), QRect(0, 25, 1120, w->窗口高度 - 24));
    QCOMPARE(static_cast<int>(w->window_btn.size()), 5);
    QCOMPARE(w->window_btn[4]->geometry(), QRect(896, 0, 224, 24));

    // 智慧产物 sits below the weapon rows: R = 9 + ceil(weapons / 5).
    int weapons = 0;
    for (int i = 0; i < static_cast<int>(w->cat->装备列表.size()); ++i) {
      const 装备& e = w->cat->装备列表[i];
      weapons += e.部位 == 11 && e.模式 == 0 &&
                 std::count(w->job->武器选项.begin(), w->job->武器选项.end(), e.类型) > 0;
    }
    const int R = 9 + (weapons + 4) / 5;
    QCOMPARE(w->智慧产物按钮->geometry(), QRect(650, 50 + 32 * R, 265, 28));
    QCOMPARE(w->武器列表按钮->geometry(), QRect(650, 286, 265, 28));

    // Control counts: one mask per selectable item, every per-skill list by skill position.
    const int skills = static_cast<int>(w->job->技能列表.size());
    int masks = 0, selectable = 0;
    for (int i = 0; i < static_cast<int>(w->cat->装备列表.size()); ++i) {
      masks += w->装备图片按钮[i] != nullptr;
      selectable += 设置::可选择(*w->job, *w->cat, i);
    }
    QCOMPARE(masks, selectable);
    QCOMPARE(static_cast<int>(w->等级调整.size()), skills);
    int tp = 0, casts = 0;
    for (int k = 0; k < skills; ++k) {
      const auto& d = w->job->技能列表[k];
      QVERIFY(w->等级调整[k]);
      QCOMPARE(w->次数输入[k] != nullptr, d.是否有伤害);
      QCOMPARE(w->TP输入[k] != nullptr, d.是否有伤害 && d.TP上限 != 0);
      tp += w->TP输入[k] != nullptr;
      casts += w->次数输入[k] != nullptr;
    }
    QCOMPARE(casts, damaging);
    QVERIFY(tp > 0);
    QCOMPARE(static_cast<int>(w->复选框列表.size()), 16);
    QCOMPARE(w->复选框列表[0]->geometry(), QRect(970, 10, 125, 20));
    QCOMPARE(static_cast<int>(w->属性设置输入.size()), 17);
    QCOMPARE(static_cast<int>(w->属性设置输入[16].size()), 8);
    QCOMPARE(static_cast<int>(w->属性设置输入[3].size()), 17);
    QCOMPARE(w->属性设置输入[7][0]->geometry(), QRect(526, 40, 43, 22));
    QCOMPARE(w->计算按钮2->geometry(), QRect(990, w->窗口高度 - 70, 100, 30));
    QCOMPARE(w->装备打造选项[37]->geometry(), QRect(540, 624, 110, 20));
    QCOMPARE(w->神话属性图片.size(), std::size_t(35));
    // The job's own control: on page 2, after the shared ones.
    QVERIFY(形态(w.get()));
    QCOMPARE(形态(w.get())->parentWidget(), w->main_frame2);
    QCOMPARE(形态(w.get())->geometry(), QRect(315, 300, 130, 20));
    QCOMPARE(形态(w.get())->count(), 2);
    QCOMPARE(形态(w.get())->itemText(1), QString("无式极影剑(幻鬼)"));
    // The first page is shown, its tab red.
    QCOMPARE(w->stacked_layout->currentIndex(), 0);
    QCOMPARE(w->window_btn[0]->styleSheet(), QString(当前标签页样式));
    // The mode texts carry their counts.
    QVERIFY(w->计算模式选择->itemText(0).startsWith("计算模式：极速模式  组合："));
  }

  // What the window saves is what the engine reads back, and a second window shows it again.
  void save_load_round_trip() {
    auto w = open();
    w->装备条件选择[3]->setCurrentIndex(2);
    w->称号->setCurrentIndex(1);
    w->属性设置输入[0][2]->setText("17");
    w->属性设置输入[16][5]->setText("3.5");
    w->一键站街设置输入[1]->setText("3000");
    w->符文[4]->setCurrentIndex(2);
    w->复选框列表[10]->setChecked(true);
    形态(w.get())->setCurrentIndex(1);
    w->强化觉醒选择(1);
    const int item = w->cat->神话位置[0];
    const int before = w->模型.装备选择状态[item];
    QTest::mouseClick(w->装备图片按钮[item], Qt::LeftButton);
    QCOMPARE(int(w->模型.装备选择状态[item]), 1 - before);
    QCOMPARE(w->遮罩透明度[item]->opacity(), before ? 0.5 : 0.0);
    w->close();
    QVERIFY(fs::exists(job_dir / "set" / "attr.ini"));

    设置::设置模型 m = 设置::初始模型(*w->job, *w->cat);
    const auto rep = 设置::载入配置(m, *w->job, *w->cat, job_dir / "set");
    QVERIFY(rep.失败.empty());
    QCOMPARE(m.装备选择状态, w->模型.装备选择状态);
    QCOMPARE(m.装备条件选择[3], 2);
    QCOMPARE(m.称号, 1);
    QCOMPARE(m.属性设置输入[0][2], std::string("17"));
    QCOMPARE(m.属性设置输入[16][5], std::string("3.5"));
    QCOMPARE(m.符文[4], 2);
    // The form choice is a job input: job.ini keeps it.
    QCOMPARE(m.扩展, std::vector<int>{1});
    QCOMPARE(m.觉醒选择状态, 1);

    // The window collects what the engine collects from the same folder.
    角色属性 from_engine = w->job->新记录();
    设置::输入属性(m, from_engine, 0);
    auto again = open();
    QCOMPARE(again->属性设置输入[0][2]->text(), QString("17"));
    QCOMPARE(形态(again.get())->currentIndex(), 1);
    QCOMPARE(again->一觉遮罩透明度->opacity(), 0.0);
    角色属性 from_window = again->初始属性;
    again->输入属性(from_window, 0);
    const auto outfit = 设置::自选装备组合(m, *w->job, *w->cat);
    const auto sets = 设置::自选套装列表(*w->cat, outfit);
    const auto a = 设置::详细计算(m, from_engine, outfit, sets);
    const auto b = 设置::详细计算(again->模型, from_window, outfit, sets);
    QVERIFY(a.总伤害 > 0);
    QCOMPARE(b.总伤害, a.总伤害);
    // The job's input reaches the record after the shared collection and decides its damage.
    QCOMPARE(from_window.职业字段[0], 1.0);
    形态(again.get())->setCurrentIndex(0);
    角色属性 other_form = again->初始属性;
    again->输入属性(other_form, 0);
    QCOMPARE(other_form.职业字段[0], 0.0);
    QVERIFY(设置::详细计算(again->模型, other_form, outfit, sets).总伤害 != a.总伤害);
  }

  void page3_inputs_refuse_commas() {
    auto w = open();
    QLineEdit* e = w->属性设置输入[4][6];
    e->clear();
    QTest::keyClicks(e, "1,2.5");
    QCOMPARE(e->text(), QString("12.5"));
  }

  void job_dependent_layout_data() {
    QTest::addColumn<int>("extra");
    QTest::addColumn<QStringList>("weapons");
    QTest::addColumn<bool>("memory");
    QTest::addColumn<bool>("kazan");
    QTest::addColumn<int>("smart_y");
    QTest::addColumn<int>("height");
    // 极诣剑影 has 18 damaging skills: 680 px; with 7 more, 25: 805 px.
    QTest::newRow("no weapon, both options") << 0 << QStringList{} << true << true << 338 << 680;
    QTest::newRow("six weapons, memory only")
        << 7 << QStringList{"光剑", "太刀"} << true << false << 402 << 805;
    QTest::newRow("three weapons, kazan only")
        << 2 << QStringList{"太刀"} << false << true << 370 << 680;
  }
  void job_dependent_layout() {
    QFETCH(int, extra);
    QFETCH(QStringList, weapons);
    QFETCH(bool, memory);
    QFETCH(bool, kazan);
    QFETCH(int, smart_y);
    QFETCH(int, height);
    变体 v;
    v.extra_damaging = extra;
    for (const QString& w : weapons) v.weapons.push_back(w.toStdString());
    v.memory = memory;
    v.kazan = kazan;
    const auto job = make_job(v);
    int damaging = 0;
    for (const auto& d : job->技能列表) damaging += d.是否有伤害;
    script_boxes();
    {
      变体窗口 w(*job);
      boxes_seen();
      QCOMPARE(w.窗口高度, std::max(55 + 30 * damaging, 680));
      QCOMPARE(w.窗口高度, height);
      QCOMPARE(w.height(), height);
      QCOMPARE(w.智慧产物按钮->pos(), QPoint(650, smart_y));
      QCOMPARE(w.远古记忆 != nullptr, memory);
      QCOMPARE(w.刀魂之卡赞 != nullptr, kazan);
      const int N = static_cast<int>(w.复选框列表.size());
      if (memory) QCOMPARE(w.远古记忆->pos(), QPoint(1025, 19 + 28 * N));
      if (kazan) QCOMPARE(w.刀魂之卡赞->pos(), QPoint(1025, 19 + 28 * N + (memory ? 30 : 0)));
      QCOMPARE(w.计算按钮2->pos(), QPoint(990, w.窗口高度 - 70));
    }
    std::error_code ec;
    fs::remove_all(fs::path(scratch.path().toStdString()) / "ResourceFiles" / "测试职业", ec);
  }

  void selection_controls() {
    auto w = open();
    QTest::mouseClick(w->findChild<QPushButton*>("一键清空"), Qt::LeftButton);
    for (int i = 0; i < 3; ++i) QVERIFY(w->计算模式选择->itemText(i).endsWith("组合：0"));
    // A set button marks every piece of its set, the mythic included, and a second press clears.
    QPushButton* set = w->套装按钮[0];
    const std::string name = set->text().toStdString();
    QTest::mouseClick(set, Qt::LeftButton);
    int pieces = 0;
    for (int i = 0; i < static_cast<int>(w->cat->装备列表.size()); ++i) {
      const 装备& e = w->cat->装备列表[i];
      if (e.所属套装 != name || e.部位 == 11 || e.模式 != 0) continue;
      ++pieces;
      QCOMPARE(int(w->模型.装备选择状态[i]), 1);
      QCOMPARE(w->遮罩透明度[i]->opacity(), 0.0);
    }
    QVERIFY(pieces >= 5);
    QTest::mouseClick(set, Qt::LeftButton);
    for (int i = 0; i < static_cast<int>(w->cat->装备列表.size()); ++i)
      QCOMPARE(int(w->模型.装备选择状态[i]), 0);
    // "武器列表" marks the job's weapons only.
    QTest::mouseClick(w->武器列表按钮, Qt::LeftButton);
    for (int i = 0; i < static_cast<int>(w->cat->装备列表.size()); ++i) {
      const 装备& e = w->cat->装备列表[i];
      const bool own_weapon = e.部位 == 11 && e.模式 == 0 &&
                              std::count(w->job->武器选项.begin(), w->job->武器选项.end(), e.类型);
      QCOMPARE(int(w->模型.装备选择状态[i]), own_weapon ? 1 : 0);
    }
    // The crafting preset.
    QTest::mouseClick(w->findChild<QPushButton*>("一键10/12/8/5"), Qt::LeftButton);
    QCOMPARE(w->装备打造选项[0]->currentText(), QString("增幅"));
    QCOMPARE(w->装备打造选项[12]->currentText(), QString("10"));
    QCOMPARE(w->装备打造选项[8]->currentText(), QString("强化"));
    QCOMPARE(w->装备打造选项[20]->currentText(), QString("12"));
    QCOMPARE(w->装备打造选项[30]->currentIndex(), 5);
    QCOMPARE(w->装备打造选项[36]->currentIndex(), 8);
    // The awakening masks follow the choice.
    QTest::mouseClick(w->一觉遮罩, Qt::LeftButton);
    QCOMPARE(w->模型.觉醒选择状态, 1);
    QCOMPARE(w->一觉遮罩透明度->opacity(), 0.0);
    QCOMPARE(w->二觉遮罩透明度->opacity(), 0.5);
  }

  void global_reset_asks_first() {
    auto w = open();
    w->称号->setCurrentIndex(2);
    消息框::清除预设();
    消息框::预设回答(QMessageBox::No);
    w->全局重置();
    QCOMPARE(w->称号->currentIndex(), 2);
    QCOMPARE(消息框::记录().at(0).标题, QString("提示"));
    QCOMPARE(消息框::记录().at(0).文本, QString("是否恢复默认设置？"));
    QCOMPARE(消息框::记录().at(0).按钮, (QStringList{"确定", "取消"}));
    script_boxes();
    消息框::清除预设();
    消息框::预设回答(QMessageBox::Yes);
    for (int i = 0; i < 20; ++i) 消息框::预设回答(QMessageBox::Ok);
    w->全局重置();
    设置::设置模型 reset = 设置::初始模型(*w->job, *w->cat);
    设置::载入配置(reset, *w->job, *w->cat, job_dir / "reset");
    QCOMPARE(w->称号->currentIndex(), reset.称号);
  }

  void page_switching_and_mythic_layout() {
    auto w = open();
    w->批量选择(0);
    const auto& mythics = w->cat->神话位置;
    // Page 4 with nothing marked and no mythic picked on page 5 is empty.
    for (auto* c : w->自选装备) c->setCurrentIndex(0);
    QTest::mouseClick(w->window_btn[3], Qt::LeftButton);
    QCOMPARE(w->stacked_layout->currentIndex(), 3);
    QCOMPARE(w->window_btn[3]->styleSheet(), QString(当前标签页样式));
    QCOMPARE(w->window_btn[0]->styleSheet(), QString(标签页样式));
    bool any_mythic_in_custom = false;
    for (auto* c : w->自选装备)
      for (int p : mythics)
        any_mythic_in_custom |=
            c->currentText() == QString::fromStdString(w->cat->装备列表[p].名称);
    if (!any_mythic_in_custom) {
      for (auto* l : w->神话属性图片) QCOMPARE(l->pos(), QPoint(-1000, -1000));
      // The empty page says where its mythics come from.
      QVERIFY(!w->神话提示->isHidden());
    }

    // Mark mythics 2, 5 and 9 (catalogue order): they take places 0, 1, 2 of the grid.
    for (int n : {9, 2, 5}) w->装备图标点击事件(mythics[n], 1);
    w->click_window(3);
    const int H = w->窗口高度;
    int v = 0;
    for (int n : {2, 5, 9}) {
      if (any_mythic_in_custom) break;
      const int top = static_cast<int>(H / 5.2 * 0.05);
      QCOMPARE(w->神话属性图片[n]->pos(), QPoint(static_cast<int>(1120.0 / 7 * (v + 0.42)), top));
      for (int a = 0; a < 4; ++a)
        QCOMPARE(w->神话属性选项[4 * n + a]->pos(),
                 QPoint(static_cast<int>(1120.0 / 7 * v + 12), top + 22 * a + 32));
      ++v;
    }
    QCOMPARE(w->神话属性图片[3]->pos(), QPoint(-1000, -1000));
    QVERIFY(w->神话提示->isHidden());
    // Clicking the shown tab again keeps the page and restyles.
    w->click_window(3);
    QCOMPARE(w->stacked_layout->currentIndex(), 3);
    // A value below the highest paints the option red.
    w->神话属性选项[4 * 2]->setCurrentIndex(1);
    QCOMPARE(w->神话属性选项[8]->styleSheet(), QString(红色下拉框样式));
    w->神话属性选项[4 * 2]->setCurrentIndex(0);
    QCOMPARE(w->神话属性选项[8]->styleSheet(), QString(下拉框样式));
  }

  void checks_refuse_with_their_boxes() {
    auto w = open();
    w->批量选择(0);
    script_boxes();
    w->神话排名选项->setChecked(true);
    w->计算();
    QCOMPARE(boxes_seen(), QStringList{"错误|请勾选神话装备或取消勾选神话排名模式选项"});
    QVERIFY(!w->计算中());
    script_boxes();
    w->神话排名选项->setChecked(false);
    w->计算();
    QCOMPARE(boxes_seen(), QStringList{"错误|无有效组合，请更换模式或重新选择装备"});
    QCOMPARE(w->计算按钮1->styleSheet(), QString(按钮样式));
    // "0" counts are refused by the mode texts too.
    QVERIFY(w->计算模式选择->itemText(2).endsWith("组合：0"));
  }

  void calculation_opens_the_ranking() {
    auto w = open();
    w->计算模式选择->setCurrentIndex(0);
    w->百变怪选项->setChecked(true);
    script_boxes();
    w->计算();
    QVERIFY(w->计算中());
    for (QPushButton* b : {w->计算按钮1, w->计算按钮2, w->计算按钮3}) {
      QVERIFY(!b->isEnabled());
      QCOMPARE(b->styleSheet(), QString(不可点击按钮样式));
    }
    // What the run computes was taken at the click: inputs changed during the run, and the page
    // switch that replaces the working record, do not reach it.
    const 设置::设置模型 at_click = w->模型;
    for (auto* c : w->次数输入)
      if (c) c->setCurrentIndex(1);
    w->click_window(4);
    QTRY_VERIFY_WITH_TIMEOUT(!w->计算中(), 120000);
    for (QPushButton* b : {w->计算按钮1, w->计算按钮2, w->计算按钮3}) {
      QVERIFY(b->isEnabled());
      QCOMPARE(b->text(), QString("开始计算"));
      QCOMPARE(b->styleSheet(), QString(按钮样式));
    }
    QVERIFY(boxes_seen().isEmpty());
    QVERIFY(w->排行数据.size() > 1);
    QCOMPARE(w->排行窗口列表.size(), std::size_t(1));
    QWidget* ranking = w->排行窗口列表[0].get();
    QCOMPARE(ranking->windowTitle(), QString("当前模板配装排行（点击伤害数字查看详情）"));
    for (std::size_t i = 1; i < w->排行数据.size(); ++i)
      QVERIFY(w->排行数据[i - 1].值 >= w->排行数据[i].值);

    // What the command-line tool computes from the folder the click saved ranks the same rows.
    计算输入 in;
    设置::设置模型 m = 设置::初始模型(*w->job, *w->cat);
    设置::载入配置(m, *w->job, *w->cat, job_dir / "set");
    QCOMPARE(m.装备选择状态, at_click.装备选择状态);
    in.角色属性A = w->初始属性;
    设置::输入属性(m, in.角色属性A, 0);
    in.应用的辟邪玉列表 = 设置::应用的辟邪玉列表(m);
    in.装备选择状态 = m.装备选择状态;
    in.拥有百变怪 = m.百变怪选项;
    in.mode_index = 0;
    const 计算结果 direct = 同步计算(in);
    QCOMPARE(direct.排行数据.size(), w->排行数据.size());
    for (std::size_t i = 0; i < direct.排行数据.size(); ++i) {
      QCOMPARE(direct.排行数据[i].值, w->排行数据[i].值);
      QVERIFY(direct.排行数据[i].装备 == w->排行数据[i].装备);
    }

    // Percentage texts of the buttons.
    const double top = w->排行数据[0].值;
    for (int i = 0; i < std::min<int>(3, w->排行数据.size()); ++i) {
      auto* b = ranking->findChild<QPushButton*>(QStringLiteral("排行按钮_%1").arg(i));
      QVERIFY(b);
      QCOMPARE(b->text(), 排行按钮文本(w->排行数据[i].值, top));
      QCOMPARE(b->geometry().topLeft(), QPoint(w->排行数据.size() > 10 ? 440 : 450, 15 + 50 * i));
    }
    QVERIFY(ranking->findChild<QPushButton*>("排行按钮_0")->text().endsWith(" |100.0%"));
    // The item a wildcard replaces is shaded, in no other row.
    for (int i = 0; i < static_cast<int>(w->排行数据.size()); ++i)
      QCOMPARE(ranking->findChild<QLabel*>(QStringLiteral("百变怪_%1").arg(i)) != nullptr,
               w->排行数据[i].百变怪 >= 0);

    // A click on a damage figure opens its detail; the eleventh detail closes the oldest.
    QTest::mouseClick(ranking->findChild<QPushButton*>("排行按钮_1"), Qt::LeftButton);
    QCOMPARE(w->输出窗口列表.size(), std::size_t(1));
    for (int i = 0; i < 11; ++i) w->输出界面(0);
    QCOMPARE(w->输出窗口列表.size(), std::size_t(10));

    // Closing saves and closes the ranking.
    for (auto* c : w->次数输入)
      if (c) c->setCurrentIndex(0);
    w->close();
    QVERIFY(w->排行窗口列表.empty());
  }

  // A window released while its calculation runs stops the run before it goes away.
  void released_while_running() {
    auto w = open();
    w->批量选择(1);
    w->计算模式选择->setCurrentIndex(2);
    script_boxes();
    w->计算();
    QVERIFY(w->计算中());
    QTest::qWait(200);
    w.reset();
    QTest::qWait(600);  // a late queued report finds no window
  }

  // Two armour sets each short of their shoes, one accessory and one special set, the weapons:
  // only the wildcard completes an outfit, and the piece it stands in for is shaded.
  void wildcard_rows_are_shaded() {
    auto w = open();
    w->批量选择(0);
    const auto& c = *w->cat;
    auto press = [&](const std::string& set) {
      for (QPushButton* b : w->套装按钮)
        if (b->text() == QString::fromStdString(set)) QTest::mouseClick(b, Qt::LeftButton);
    };
    std::vector<int> missing;
    for (int a = 0; a < 2; ++a) {
      press(c.防具套装[a]);
      for (int i = 0; i < static_cast<int>(c.装备列表.size()); ++i)
        if (c.装备列表[i].所属套装 == c.防具套装[a] && c.装备列表[i].部位 == 4) {
          w->装备图标点击事件(i, 0);
          missing.push_back(i);
        }
    }
    press(c.首饰套装[0]);
    press(c.特殊套装[0]);
    QTest::mouseClick(w->武器列表按钮, Qt::LeftButton);
    w->百变怪选项->setChecked(true);
    w->计算模式选择->setCurrentIndex(0);
    script_boxes();
    w->计算();
    QTRY_VERIFY_WITH_TIMEOUT(!w->计算中(), 60000);
    QVERIFY(boxes_seen().isEmpty());
    QVERIFY(w->排行数据.size() > 1);
    QWidget* ranking = w->排行窗口列表.at(0).get();
    for (int i = 0; i < static_cast<int>(w->排行数据.size()); ++i) {
      const 结果行& row = w->排行数据[i];
      QVERIFY(std::count(missing.begin(), missing.end(), row.百变怪) == 1);
      QVERIFY(ranking->findChild<QLabel*>(QStringLiteral("百变怪_%1").arg(i)));
    }
    w->输出界面(0);
    QVERIFY(w->输出窗口列表.back()->findChild<QLabel*>("百变怪遮罩_4"));
    QVERIFY(!w->输出窗口列表.back()->findChild<QLabel*>("百变怪遮罩_0"));
  }

  void one_row_opens_its_detail() {
    auto w = open();
    mark_one_outfit(*w);
    w->百变怪选项->setChecked(false);
    w->计算模式选择->setCurrentIndex(2);
    script_boxes();
    w->计算();
    QTRY_VERIFY_WITH_TIMEOUT(!w->计算中(), 60000);
    QCOMPARE(w->排行数据.size(), std::size_t(1));
    QVERIFY(w->排行窗口列表.empty());
    QCOMPARE(w->输出窗口列表.size(), std::size_t(1));
    QWidget* detail = w->输出窗口列表[0].get();
    QCOMPARE(detail->size(), QSize(788, 564));

    // Against the engine's evaluation of the same outfit.
    const 结果行& row = w->排行数据[0];
    const std::vector<std::int16_t> sets(row.套装.begin(), row.套装.begin() + row.套装数);
    const auto d = 设置::详细计算(w->模型, w->角色属性A, row.装备, sets);
    QCOMPARE(d.总伤害, row.值);
    QCOMPARE(label(detail, "总伤害")->text(),
             w->格式化输出(QString::number(static_cast<long long>(d.总伤害))));
    const int N = std::min<int>(18, d.技能.size());
    QVERIFY(N > 0);
    const int L = std::min(440 / N, 30);
    for (int r = 0; r < N; ++r) {
      const auto& k = d.技能[r];
      QCOMPARE(label(detail, QStringLiteral("技能_%1_0").arg(r))->text(),
               "Lv." + QString::number(d.B.技能栏[k.位置].等级));
      QCOMPARE(label(detail, QStringLiteral("技能_%1_3").arg(r))->text(),
               w->格式化输出(QString::number(static_cast<long long>(k.总伤害))));
      QCOMPARE(label(detail, QStringLiteral("技能_%1_5").arg(r))->text(),
               小数文本(k.占比, 1) + "%");
      QCOMPARE(label(detail, QStringLiteral("技能_%1_3").arg(r))->y(), 50 + r * L);
    }
    QVERIFY(!label(detail, QStringLiteral("技能_%1_0").arg(N)));

    // And against the damage formula's per-skill rows themselves.
    角色属性 B = w->角色属性A;
    B.穿戴装备(row.装备, sets.data(), static_cast<int>(sets.size()));
    B.装备属性计算();
    B.其它属性计算();
    设置::辟邪玉属性计算(w->模型, B);
    std::vector<double> rows;
    B.伤害计算(1, &rows);
    std::vector<int> ranked;
    double sum = 0;
    for (int k = 0; k < B.技能数; ++k) {
      sum += rows[4 * k + 1];
      if (rows[4 * k + 1] != 0) ranked.push_back(k);
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](int a, int b) { return rows[4 * a + 1] > rows[4 * b + 1]; });
    QCOMPARE(static_cast<int>(ranked.size()), static_cast<int>(d.技能.size()));
    auto whole = [](double v) { return QString::number(static_cast<long long>(v)); };
    QCOMPARE(label(detail, "总伤害")->text(), w->格式化输出(whole(sum)));
    for (int r = 0; r < N; ++r) {
      const int k = ranked[r];
      QCOMPARE(label(detail, QStringLiteral("技能_%1_2").arg(r))->text(), whole(rows[4 * k]));
      QCOMPARE(label(detail, QStringLiteral("技能_%1_3").arg(r))->text(),
               w->格式化输出(whole(rows[4 * k + 1])));
      QCOMPARE(label(detail, QStringLiteral("技能_%1_4").arg(r))->text(),
               w->格式化输出(whole(rows[4 * k + 2])));
      QCOMPARE(label(detail, QStringLiteral("技能_%1_5").arg(r))->text(),
               小数文本(rows[4 * k + 3], 1) + "%");
    }
    QCOMPARE(label(detail, "面板_0")->text(),
             QString::number(static_cast<long long>(d.B.面板力量())));
    QCOMPARE(label(detail, "面板_9")->text(),
             QString::number(static_cast<long long>(d.C.站街力量())));
    QCOMPARE(label(detail, "套装名称_0")->text(),
             QString::fromStdString(w->cat->装备列表[row.装备[11]].名称));
  }

  // With every cast count at 0 no skill has damage: panels, an empty skill area, no division.
  void detail_without_damage() {
    auto w = open();
    for (auto* c : w->次数输入)
      if (c) c->setCurrentIndex(1);
    script_boxes();
    w->自选计算(0);
    QCOMPARE(w->输出窗口列表.size(), std::size_t(1));
    QWidget* detail = w->输出窗口列表[0].get();
    QVERIFY(!label(detail, "技能_0_0"));
    QCOMPARE(label(detail, "总伤害")->text(), QString("0"));
    QVERIFY(!label(detail, "面板_0")->text().isEmpty());
  }

  void number_formats_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("yi");
    QTest::addColumn<QString>("shown");
    QTest::newRow("short") << "123" << false << "123";
    QTest::newRow("four") << "1234" << false << "1,234";
    QTest::newRow("seven") << "1234567" << false << "1,234,567";
    QTest::newRow("eight") << "12345678" << false << "12,345,678";
    QTest::newRow("yi-small") << "1234567" << true << "0.01亿";
    QTest::newRow("yi") << "12345678901" << true << "123.46亿";
  }
  void number_formats() {
    QFETCH(QString, text);
    QFETCH(bool, yi);
    QFETCH(QString, shown);
    auto w = open();
    w->显示选项->setChecked(yi);
    QCOMPARE(w->格式化输出(text), shown);
  }

  void ranking_button_texts_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("top");
    QTest::addColumn<QString>("shown");
    QTest::newRow("top row") << 123456789012.0 << 123456789012.0 << "1235 |100.0%";
    QTest::newRow("97.34%") << 97340000000.0 << 100000000000.0 << "973 | 97.3%";
    QTest::newRow("top zero") << 0.0 << 0.0 << "0 |  0.0%";
  }
  void ranking_button_texts() {
    QFETCH(double, value);
    QFETCH(double, top);
    QFETCH(QString, shown);
    QCOMPARE(排行按钮文本(value, top), shown);
  }

  void decimal_texts() {
    QCOMPARE(小数文本(7.0, 1), QString("7.0"));
    QCOMPARE(小数文本(7.25, 2), QString("7.25"));
    QCOMPARE(小数文本(7.5, 2), QString("7.5"));
    QCOMPARE(小数文本(7.0, 2), QString("7.0"));
    QCOMPARE(小数文本(7.25, 1), QString("7.2"));
  }

  // The selection window's factory opens this window; a second open closes (and saves) the first.
  void factory_opens_the_window() {
    script_boxes();
    QWidget* first = 打开窗口("极诣剑影");
    QVERIFY(dynamic_cast<职业窗口*>(first));
    QWidget* second = 打开窗口("极诣剑影");
    QVERIFY(second != first);
    QCOMPARE(窗口列表().size(), std::size_t(1));
    QVERIFY(fs::exists(job_dir / "set" / "attr.ini"));
    释放窗口列表();
  }
};

QTEST_MAIN(JobWindowTest)
#include "tst_角色窗口.moc"
