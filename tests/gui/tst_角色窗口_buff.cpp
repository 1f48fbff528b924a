// 奶妈's support window on the offscreen platform, in a scratch folder holding the shipped
// defaults: the layout facts of pages 2 and 3, the ranking options, the corrections per
// coefficient stat, the settings round trip, and a calculation and a detail view equal to what
// ostwyn-cli computes from the folder the click saved.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#ifndef Q_MOC_RUN
#include "buff/职业.h"
#include "catalogue/buff/装备_buff.h"
#include "settings/设置_buff.h"
#include "消息框.h"
#include "窗口工厂.h"
#include "角色窗口_buff.h"
#endif

using namespace ostwyn;
using namespace ostwyn::gui;
namespace fs = std::filesystem;

namespace {

std::string run_cli(const std::string& args) {
  const std::string cmd =
      "cd '" + fs::path(OSTWYN_RUNTIME_DIR).string() + "' && ./ostwyn-cli " + args + " 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return {};
  std::string out;
  char buf[4096];
  while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  pclose(p);
  return out;
}

QStringList texts(QComboBox* c) {
  QStringList v;
  for (int i = 0; i < c->count(); ++i) v << c->itemText(i);
  return v;
}

}  // namespace

class SupportWindowTest : public QObject {
  Q_OBJECT
  QTemporaryDir scratch;
  fs::path job_dir;

  std::unique_ptr<辅助职业窗口> open() {
    消息框::清除预设();
    for (int i = 0; i < 20; ++i) 消息框::预设回答(QMessageBox::Ok);
    return std::make_unique<辅助职业窗口>("奶妈");
  }

 private slots:
  void initTestCase() {
    QApplication::setFont(QFont("WenQuanYi Micro Hei", 10));
    QVERIFY(scratch.isValid());
    const fs::path runtime = OSTWYN_RUNTIME_DIR;
    const fs::path root = fs::path(scratch.path().toStdString()) / "ResourceFiles";
    job_dir = root / "奶妈";
    fs::create_directories(job_dir);
    fs::copy(runtime / "ResourceFiles" / "奶妈" / "reset", job_dir / "reset",
             fs::copy_options::recursive);
    QDir::setCurrent(scratch.path());
  }

  void frame_and_page_layout() {
    auto w = open();
    QCOMPARE(w->size(), QSize(1120, 680));
    QCOMPARE(w->windowTitle(), QString("奶妈搭配计算器"));
    QCOMPARE(w->页面数量, 4);
    for (int i = 0; i < 4; ++i) QCOMPARE(w->window_btn[i]->geometry(), QRect(280 * i, 0, 280, 24));
    QCOMPARE(w->职业图片->geometry(), QRect(922, 15, 191, 523));
    QCOMPARE(w->切装模式选项->geometry(), QRect(870, 580, 110, 24));
    QCOMPARE(w->切装模式选项->toolTip(),
             QString("仅对极速/套装模式中的3332散搭组合生效\n\n默认相同打造"));
    QCOMPARE(w->神话排名选项->geometry(), QRect(990, 580, 100, 24));
    QVERIFY(w->findChild<QPushButton*>("一键增幅10"));

    // Page 2: every skill has both choices, in rows of 30 px.
    const int n = static_cast<int>(w->辅助职业->技能列表.size());
    QCOMPARE(n, 8);
    for (int k = 0; k < n; ++k) {
      QCOMPARE(w->等级调整[k]->geometry(), QRect(110, 30 + 30 * k, 48, 20));
      QCOMPARE(w->次数输入[k]->geometry(), QRect(160, 30 + 30 * k, 48, 20));
      QCOMPARE(texts(w->次数输入[k]), QStringList({"0", "1"}));
    }
    QCOMPARE(texts(w->护石第一栏),
             QStringList({"无", "buff力智增加量+2%", "buff力智增加量+4%", "buff力智增加量+6%"}));
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(w->辟邪玉选择[i]->geometry(), QRect(430, 80 + 25 * i, 200, 20));
      QCOMPARE(w->辟邪玉数值[i]->geometry(), QRect(650, 80 + 25 * i, 80, 20));
    }
    QCOMPARE(w->复选框列表[1]->geometry(), QRect(950, 38, 125, 20));
    QCOMPARE(w->计算按钮2->geometry(), QRect(990, 610, 100, 30));
    QVERIFY(!w->一觉遮罩);  // 奶妈 has no third awakening

    // Page 3: 3 + 6 grid columns of 17, 7 corrections; the skill-bonus choices.
    QCOMPARE(w->属性设置输入.size(), std::size_t(10));
    for (int c = 0; c < 9; ++c) QCOMPARE(w->属性设置输入[c].size(), std::size_t(17));
    QCOMPARE(w->属性设置输入[9].size(), std::size_t(7));
    QCOMPARE(w->属性设置输入[2][16]->geometry(), QRect(191, 515, 43, 22));
    QCOMPARE(w->属性设置输入[8][0]->geometry(), QRect(631, 35, 43, 22));
    QCOMPARE(w->技能设置输入[16]->geometry(), QRect(679, 515, 150, 22));
    QCOMPARE(w->属性设置输入[9][6]->geometry(), QRect(1003, 215, 60, 25));
    QCOMPARE(w->时装选项[8]->geometry(), QRect(903, 500, 160, 22));
    QCOMPARE(w->技能设置输入[12]->count(), 5);
    QCOMPARE(w->技能设置输入[8]->count(), 1 + n);
    QCOMPARE(w->行名称.size(), std::size_t(34));
    QCOMPARE(w->列名称.size(), std::size_t(10));
  }

  void ranking_options_and_corrections() {
    auto w = open();
    QCOMPARE(w->排行选项[0]->count(), 13);
    QCOMPARE(w->排行选项[0]->currentText(), QString("C力智:5000"));
    QCOMPARE(w->排行选项[1]->count(), 26);
    QCOMPARE(w->排行选项[1]->currentText(), QString("C三攻:2800"));
    QCOMPARE(w->排行选项[1]->itemText(25), QString("C三攻:5000"));
    QCOMPARE(texts(w->排行选项[2]),
             QStringList({"物理百分比", "魔法百分比", "物理固伤", "魔法固伤"}));
    for (int c = 0; c < 3; ++c)
      QCOMPARE(w->排行选项[c]->geometry(), QRect(990, 520 + 28 * c, 100, 20));
    // Not stored: a changed choice is back at its default after the next opening.
    w->排行选项[0]->setCurrentIndex(0);
    w->close();
    w = open();
    QCOMPARE(w->排行选项[0]->currentText(), QString("C力智:5000"));

    // The correction names follow the coefficient stat.
    auto label = [&](int i) {
      return w->main_frame3->findChild<QLabel*>(QStringLiteral("修正名称_%1").arg(i))->text();
    };
    QCOMPARE(label(0), QString("转职被动智力"));
    QCOMPARE(label(3), QString("转职被动等级"));
    QCOMPARE(label(4), QString("一觉被动力智"));
    buff::职业定义 vit = *buff::查找职业("奶妈");
    vit.系数类型选择 = {"体力", "精神"};
    const auto names = 设置::修正列表名称_buff(vit);
    QCOMPARE(names[0], std::string("守护恩赐体精"));
    QCOMPARE(names[3], std::string("守护恩赐等级"));
    QCOMPARE(names[4], std::string("信念光环体精"));
  }

  void costume_totals_and_preset() {
    auto w = open();
    // Three 神器 and five 高级: 50 + 10 on every stat before the pieces.
    for (int c = 0; c < 8; ++c) w->时装选项[c]->setCurrentIndex(c < 3 ? 3 : 0);
    // 头部, 帽子 神器 (65 each to 智力 and 精神), 脸部 神器, the rest 高级: 腰带 0, 鞋 45, 下装 0.
    QCOMPARE(w->属性设置输入[3][16]->text(), QString::number(60 + 130));
    QCOMPARE(w->属性设置输入[4][16]->text(), QString::number(60 + 45));
    QCOMPARE(w->属性设置输入[5][16]->text(), QString::number(60 + 130));
    w->时装选项[8]->setCurrentIndex(0);
    w->时装选项[8]->setCurrentIndex(3);
    for (int c = 0; c < 8; ++c) QCOMPARE(w->时装选项[c]->currentIndex(), 3);
    QTest::mouseClick(w->findChild<QPushButton*>("一键增幅10"), Qt::LeftButton);
    for (int s = 0; s < 12; ++s) {
      QCOMPARE(w->装备打造选项[s]->currentText(), QString("增幅"));
      QCOMPARE(w->装备打造选项[12 + s]->currentText(), QString("10"));
      QCOMPARE(w->装备打造选项[24 + s]->currentIndex(), 5);
    }
    QCOMPARE(w->装备打造选项[36]->currentIndex(), 8);
  }

  void settings_round_trip_equals_the_engine() {
    auto w = open();
    w->批量选择(0);
    // An item with a mask on page 1 (weapons of other types have none).
    int item = 0;
    while (!w->装备图片按钮[item]) ++item;
    w->装备图标点击事件(item, 1);
    w->次数输入[2]->setCurrentIndex(0);
    w->护石第二栏->setCurrentIndex(2);
    w->切装模式选项->setChecked(true);
    w->属性设置输入[0][0]->setText("123");
    w->神话属性选项[1]->setCurrentIndex(1);
    w->保存配置();
    设置::设置模型_buff m = 设置::初始模型_buff(*w->辅助职业, buff::目录_buff());
    设置::载入配置(m, *w->辅助职业, buff::目录_buff(), job_dir / "set");
    QCOMPARE(m.装备选择状态, w->模型.装备选择状态);
    QCOMPARE(m.装备选择状态[item], std::uint8_t(1));
    QCOMPARE(m.次数输入, w->模型.次数输入);
    QCOMPARE(m.护石第二栏, 2);
    QVERIFY(m.切装模式选项);
    QCOMPARE(m.属性设置输入, w->模型.属性设置输入);
    QCOMPARE(m.神话属性选项, w->模型.神话属性选项);
    w->close();
    auto again = open();
    QCOMPARE(again->模型.装备选择状态, m.装备选择状态);
    QVERIFY(again->切装模式选项->isChecked());
    QCOMPARE(again->属性设置输入[0][0]->text(), QString("123"));
    QCOMPARE(again->次数输入[2]->currentText(), QString("0"));
  }

  void calculation_and_detail_equal_the_command_line() {
    fs::remove_all(job_dir / "set");
    auto w = open();
    w->计算模式选择->setCurrentIndex(0);
    w->计算();
    QVERIFY(w->计算中());
    QTRY_VERIFY_WITH_TIMEOUT(!w->计算中(), 120000);
    QVERIFY(w->排行数据.size() > 1);
    QCOMPARE(w->排行窗口列表.size(), std::size_t(1));
    QWidget* ranking = w->排行窗口列表[0].get();
    QCOMPARE(ranking->windowTitle(), QString("配装排行 （点击数字可查看详情）"));
    QCOMPARE(ranking->maximumHeight(), 1030);

    const std::string set = (job_dir / "set").string();
    const auto calc = nlohmann::json::parse(run_cli("calc 奶妈 --json --settings '" + set + "'"));
    const auto& rows = calc.at("rows");
    QCOMPARE(rows.size(), w->排行数据.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      QCOMPARE(rows[i].at("value").get<double>(), w->排行数据[i].值);
      for (int s = 0; s < 12; ++s)
        QCOMPARE(rows[i].at("装备")[s].get<std::string>(),
                 w->cat->装备列表[w->排行数据[i].装备[s]].名称);
      QCOMPARE(ranking->findChild<QPushButton*>(QStringLiteral("排行按钮_%1").arg(i))->text(),
               角色窗口_buff::排行文本(w->排行数据[i].值));
    }

    // The detail of the first row: the command line's detail is of its best outfit.
    QTest::mouseClick(ranking->findChild<QPushButton*>("排行按钮_0"), Qt::LeftButton);
    QCOMPARE(w->输出窗口列表.size(), std::size_t(1));
    QWidget* d = w->输出窗口列表[0].get();
    QCOMPARE(d->windowTitle(), QString("详细数据"));
    const auto det = nlohmann::json::parse(run_cli("detail 奶妈 --json --settings '" + set + "'"));
    int j = 0;
    for (const auto& r : det.at("BUFF")) {
      double sum = 0;
      for (double v : r.at("行")) sum += v;
      if (sum == 0) continue;
      for (int c = 0; c < 8; ++c) {
        const double v = r.at("行")[c].get<double>();
        const QString shown =
            d->findChild<QLabel*>(QStringLiteral("技能_%1_%2").arg(j).arg(c))->text();
        if (v == 0)
          QCOMPARE(shown, QString());
        else
          QCOMPARE(shown.toDouble(), v);
      }
      ++j;
    }
    QVERIFY(j > 0);
    QCOMPARE(w->行高, std::min(440 / j, 30));
    const auto& panel = det.at("面板");
    QCOMPARE(d->findChild<QLabel*>("面板_3")->text(),
             "力量：" + QString::number(panel.at("BUFF面板").at("力量").get<int>()));
    QVERIFY(d->findChild<QLabel*>("合计")->text().startsWith("力智+"));
  }

  void opened_through_the_registry() {
    QVERIFY(窗口类表().count("奶妈"));
    // Every support job of the registry opens in the support window.
    for (const std::string& name : buff::已定义职业()) QVERIFY(窗口类表().count(name));
    消息框::清除预设();
    for (int i = 0; i < 20; ++i) 消息框::预设回答(QMessageBox::Ok);
    auto w = 创建窗口("奶妈");
    QVERIFY(dynamic_cast<角色窗口_buff*>(w.get()));
  }
};

QTEST_MAIN(SupportWindowTest)
#include "tst_角色窗口_buff.moc"
