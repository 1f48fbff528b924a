// Every job of the registry opens its window from its shipped defaults, offscreen, in a scratch
// folder: the right window kind, its title, and for damage jobs the buff input at the job's
// reference buff.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QtTest>
#include <filesystem>
#include <random>

#ifndef Q_MOC_RUN  // moc need not read the windows' engine headers
#include "buff/职业.h"
#include "jobs/registry.h"
#include "jobs/职业库.h"
#include "settings/设置模型.h"
#include "消息框.h"
#include "窗口工厂.h"
#include "角色窗口.h"
#include "角色窗口_buff.h"
#endif

namespace fs = std::filesystem;

class EveryJobWindowTest : public QObject {
  Q_OBJECT

  fs::path scratch;
  QString old_dir;

 private slots:
  void initTestCase() {
    QApplication::setFont(QFont("WenQuanYi Micro Hei", 10));
    std::random_device rd;
    scratch = fs::temp_directory_path() / ("ostwyn_every_job_" + std::to_string(rd()));
    const fs::path runtime = OSTWYN_RUNTIME_DIR;
    for (const auto& entry : ostwyn::角色列表()) {
      if (entry.占位()) continue;
      for (const auto& name : entry.版本()) {
        const fs::path reset = runtime / "ResourceFiles" / name / "reset";
        QVERIFY2(fs::exists(reset), name.c_str());
        fs::create_directories(scratch / "ResourceFiles" / name);
        fs::copy(reset, scratch / "ResourceFiles" / name / "reset", fs::copy_options::recursive);
      }
    }
    old_dir = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(scratch.string()));
  }
  void cleanupTestCase() {
    QDir::setCurrent(old_dir);
    std::error_code ec;
    fs::remove_all(scratch, ec);
  }

  void everyVersionOfEveryEntryOpens() {
    using namespace ostwyn;
    int opened = 0;
    for (const auto& entry : 角色列表()) {
      if (entry.占位()) continue;
      for (const auto& name : entry.版本()) {
        // Loading may warn about stored level adjustments: answer every box.
        for (int i = 0; i < 60; ++i) gui::消息框::预设回答(QMessageBox::Ok);
        std::unique_ptr<QWidget> w;
        try {
          w = gui::创建窗口(name);
        } catch (const std::exception& e) {
          QFAIL(qPrintable(QString::fromStdString(name + ": " + e.what())));
        }
        gui::消息框::清除预设();
        QVERIFY2(w->windowTitle().startsWith(QString::fromStdString(name)), name.c_str());
        if (const 职业定义* job = 查找职业(name)) {
          auto* damage = dynamic_cast<gui::角色窗口*>(w.get());
          QVERIFY2(damage, name.c_str());
          QCOMPARE(damage->BUFF输入->text(), QString::fromStdString(设置::默认BUFF文本(*job)));
        } else {
          QVERIFY2(buff::查找职业(name), name.c_str());
          QVERIFY2(dynamic_cast<gui::角色窗口_buff*>(w.get()), name.c_str());
        }
        ++opened;
      }
    }
    QCOMPARE(opened, 69);
  }
};

QTEST_MAIN(EveryJobWindowTest)
#include "tst_每个职业窗口.moc"
