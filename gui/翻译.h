#pragma once
// Qt's own texts (the standard buttons 确定/取消/是/否, the context menus of inputs) in Chinese,
// from the Qt translations of the system.
class QCoreApplication;

namespace ostwyn::gui {

// Installs the zh_CN translation of Qt's base texts; false (logged) when it is not installed.
bool 安装中文翻译(QCoreApplication& app);

}  // namespace ostwyn::gui
