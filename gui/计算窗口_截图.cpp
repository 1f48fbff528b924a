// The screenshot seam's view of a calculator window: its own page strip, and the views that
// exist only after a calculation (run in 极速模式 from the loaded settings).
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "截图.h"
#include "计算窗口.h"

namespace ostwyn::gui {
namespace {

// Runs the event loop until `done` holds or `ms` pass.
bool wait_for(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) {
    QEventLoop loop;
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return done();
}

QWidget* view_of(QWidget* w, const QString& view) {
  auto* win = dynamic_cast<计算窗口*>(w);
  if (!win) return nullptr;
  if (view != "ranking" && view != "detail" && view != "running") return nullptr;
  if (view == "running" && !win->计算中()) {
    // Every piece marked: long enough a run to be seen while it goes.
    win->批量选择(1);
    win->计算模式选择->setCurrentIndex(2);
    win->计算();
  }
  if (!win->计算中() && win->排行数据.empty()) {
    win->计算模式选择->setCurrentIndex(0);
    win->计算();
  }
  if (view == "running") {
    // The buttons show the count once the first drain has reported.
    wait_for([win] { return !win->计算中() || win->计算按钮1->text().startsWith("完成:"); }, 20000);
    return win;
  }
  if (!wait_for([win] { return !win->计算中(); }, 600000)) return nullptr;
  if (view == "ranking")
    return win->排行窗口列表.empty() ? nullptr : win->排行窗口列表.back().get();
  if (win->输出窗口列表.empty() && !win->排行数据.empty()) win->输出界面(0);
  return win->输出窗口列表.empty() ? nullptr : win->输出窗口列表.back().get();
}

}  // namespace

void 安装截图钩子() {
  static bool done = false;
  if (done) return;
  done = true;
  auto previous_view = 截图视图();
  截图视图() = [previous_view](QWidget* w, const QString& view) -> QWidget* {
    if (dynamic_cast<计算窗口*>(w)) return view_of(w, view);
    return previous_view ? previous_view(w, view) : nullptr;
  };
  auto previous_page = 截图翻页();
  截图翻页() = [previous_page](QWidget* w, int page) {
    if (auto* win = dynamic_cast<计算窗口*>(w)) {
      if (page < 0 || page >= win->页面数量) return false;
      win->click_window(page);
      return true;
    }
    return previous_page ? previous_page(w, page) : false;
  };
}

}  // namespace ostwyn::gui
