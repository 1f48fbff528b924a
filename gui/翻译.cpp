#include "翻译.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "common/logging.h"

namespace ostwyn::gui {

bool 安装中文翻译(QCoreApplication& app) {
  // Owned by the application, which outlives every window.
  auto* t = new QTranslator(&app);
  const QString dir = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
  if (!t->load("qtbase_zh_CN", dir)) {
    OSTWYN_WARN("未找到 Qt 中文翻译 qtbase_zh_CN（{}），标准按钮将显示英文", dir.toStdString());
    delete t;
    return false;
  }
  app.installTranslator(t);
  return true;
}

}  // namespace ostwyn::gui
