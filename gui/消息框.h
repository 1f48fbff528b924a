#pragma once
// Every modal message box of the program goes through here, so that tests can script the answer
// of the next box instead of clicking it, and can read back what was asked.
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <vector>

namespace ostwyn::gui {

struct 已显示消息框 {
  QString 标题;
  QString 文本;
  QStringList 按钮;  // button texts, in the order the box lists them
};

class 消息框 {
 public:
  // Runs the box modally and returns the standard button clicked (the escape button when the box
  // is closed). With a scripted answer pending, the box is not shown and the answer is returned.
  static QMessageBox::StandardButton 运行(QMessageBox& box);

  // Information boxes ("错误", "提示", "警告", ...) with one OK button.
  static void 信息(QWidget* parent, const QString& 标题, const QString& 文本);

  // Test seam: the next boxes answer these buttons, in order, without being shown.
  static void 预设回答(QMessageBox::StandardButton answer);
  static void 清除预设();
  // Boxes run while answers were scripted, oldest first.
  static const std::vector<已显示消息框>& 记录();
};

}  // namespace ostwyn::gui
