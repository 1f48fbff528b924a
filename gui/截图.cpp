#include "截图.h"

#include <QApplication>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <exception>

#include "窗口工厂.h"
#include "选择窗口.h"

namespace ostwyn::gui {

std::optional<截图请求> 读取截图请求() {
  const QString out = qEnvironmentVariable("OSTWYN_SCREENSHOT");
  if (out.isEmpty()) return std::nullopt;
  截图请求 r;
  r.输出 = out;
  r.职业 = qEnvironmentVariable("OSTWYN_SCREENSHOT_JOB");
  bool ok = false;
  const int page = qEnvironmentVariableIntValue("OSTWYN_SCREENSHOT_PAGE", &ok);
  if (ok) r.页 = page;
  r.视图 = qEnvironmentVariable("OSTWYN_SCREENSHOT_VIEW");
  return r;
}

std::function<QWidget*(QWidget*, const QString&)>& 截图视图() {
  static std::function<QWidget*(QWidget*, const QString&)> find =
      [](QWidget*, const QString&) -> QWidget* { return nullptr; };
  return find;
}

std::function<bool(QWidget*, int)>& 截图翻页() {
  static std::function<bool(QWidget*, int)> turn = [](QWidget* w, int page) {
    if (auto* tabs = w->findChild<QTabWidget*>(); tabs && page < tabs->count()) {
      tabs->setCurrentIndex(page);
      return true;
    }
    if (auto* stack = w->findChild<QStackedWidget*>(); stack && page < stack->count()) {
      stack->setCurrentIndex(page);
      return true;
    }
    return false;
  };
  return turn;
}

namespace {

void fail(const QString& why) {
  std::fprintf(stderr, "screenshot: %s\n", why.toLocal8Bit().constData());
  QApplication::exit(1);
}

void grab_and_quit(QWidget* w, const QString& out) {
  w->raise();
  QApplication::processEvents();
  if (!w->grab().save(out, "PNG")) return fail("无法写入 " + out);
  QApplication::exit(0);
}

}  // namespace

void 安排截图(选择窗口& 主窗口, const 截图请求& 请求) {
  // Give the window manager (under Xvfb) a moment to map and lay out the window.
  QTimer::singleShot(800, &主窗口, [&主窗口, 请求] {
    if (请求.职业.isEmpty()) return grab_and_quit(&主窗口, 请求.输出);
    QWidget* job = nullptr;
    try {
      job = 打开窗口(请求.职业.toStdString());
    } catch (const std::exception& e) {
      return fail(QString::fromStdString(e.what()));
    }
    if (请求.页 >= 0 && !截图翻页()(job, 请求.页)) return fail("没有这一页");
    QWidget* target = job;
    if (!请求.视图.isEmpty()) {
      target = 截图视图()(job, 请求.视图);
      if (!target) return fail("没有视图 " + 请求.视图);
    }
    QTimer::singleShot(800, target, [target, out = 请求.输出] { grab_and_quit(target, out); });
  });
}

}  // namespace ostwyn::gui
