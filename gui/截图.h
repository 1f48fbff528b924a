#pragma once
// Hidden seam for scripts/screenshot.sh: when OSTWYN_SCREENSHOT names a PNG path, the program
// grabs a window into it once the event loop runs and quits. Not a user option.
//   OSTWYN_SCREENSHOT=out.png          the selection window
//   OSTWYN_SCREENSHOT_JOB=<职业名称>    open that job's calculator window and grab it instead
//   OSTWYN_SCREENSHOT_PAGE=<n>         with a job: show page n (0-based) of its tab widget first
//   OSTWYN_SCREENSHOT_VIEW=ranking|detail  a view of the job window (handled by 截图视图 below)
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace ostwyn::gui {

class 选择窗口;

struct 截图请求 {
  QString 输出;
  QString 职业;
  int 页 = -1;
  QString 视图;
};

std::optional<截图请求> 读取截图请求();

// Finds the widget of a view ("ranking", "detail") of an open job window; later windows install
// their own. Returning nullptr fails the screenshot.
std::function<QWidget*(QWidget* 职业窗口, const QString& 视图)>& 截图视图();

// Shows page n of an open job window; the default handles a QTabWidget or a QStackedWidget inside
// it. Windows with their own page strip install theirs. Returning false fails the screenshot.
std::function<bool(QWidget* 职业窗口, int 页)>& 截图翻页();

// Arranges the grab; the process exits with 0 when the PNG is written, 1 otherwise.
void 安排截图(选择窗口& 主窗口, const 截图请求& 请求);

}  // namespace ostwyn::gui
