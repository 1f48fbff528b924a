#include "消息框.h"

#include <QAbstractButton>
#include <deque>

namespace ostwyn::gui {
namespace {

std::deque<QMessageBox::StandardButton>& answers() {
  static std::deque<QMessageBox::StandardButton> a;
  return a;
}

std::vector<已显示消息框>& shown() {
  static std::vector<已显示消息框> s;
  return s;
}

}  // namespace

QMessageBox::StandardButton 消息框::运行(QMessageBox& box) {
  if (!answers().empty()) {
    已显示消息框 record{box.windowTitle(), box.text(), {}};
    for (QAbstractButton* b : box.buttons()) record.按钮 << b->text();
    shown().push_back(record);
    const QMessageBox::StandardButton a = answers().front();
    answers().pop_front();
    return a;
  }
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

void 消息框::信息(QWidget* parent, const QString& 标题, const QString& 文本) {
  QMessageBox box(QMessageBox::Information, 标题, 文本, QMessageBox::Ok, parent);
  运行(box);
}

void 消息框::预设回答(QMessageBox::StandardButton answer) { answers().push_back(answer); }

void 消息框::清除预设() {
  answers().clear();
  shown().clear();
}

const std::vector<已显示消息框>& 消息框::记录() { return shown(); }

}  // namespace ostwyn::gui
