#pragma once
// The drop-down list of the calculator windows, in a header of its own: its meta-object (moc)
// needs no engine header.
#include <QComboBox>

// Outside any namespace: style sheets select a class by its meta-object name, which would
// otherwise carry the namespace.
// The drop-down list of the calculator windows.
// Texts wider than the box are elided with "…" and shown whole in its tooltip and its list.
// With its own meta-object, so that style sheets may select it by its own name ("MyQComboBox{…}")
// while "QComboBox{…}" still applies.
class MyQComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit MyQComboBox(QWidget* parent = nullptr);
  void showPopup() override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void 更新提示();
};

namespace ostwyn::gui {
using ::MyQComboBox;
}  // namespace ostwyn::gui
