// The program: logging, the job registry, then the selection window and its event loop.
#include <QApplication>
#include <iostream>

#include "common/logging.h"
#include "jobs/registry.h"
#include "截图.h"
#include "窗口工厂.h"
#include "翻译.h"
#include "选择窗口.h"

int main() {
  if (!ostwyn::logging::初始化()) return -1;
  ostwyn::角色列表();
  ostwyn::载入职业定义();

  QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
  QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
  std::cout << "当前角色数：" << ostwyn::当前角色数() << std::endl;

  // The program's own arguments are not handed to the toolkit: only its name.
  static char name[] = "ostwyn";
  static char* argv[] = {name, nullptr};
  int argc = 1;
  QApplication app(argc, argv);
  ostwyn::gui::安装中文翻译(app);

  int status = 0;
  {
    ostwyn::gui::选择窗口 window;
    window.show();
    if (const auto shot = ostwyn::gui::读取截图请求()) ostwyn::gui::安排截图(window, *shot);
    status = app.exec();
    ostwyn::gui::释放窗口列表();
  }
  return status;
}
