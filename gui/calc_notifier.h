#pragma once
// The two notifications a calculation sends to its window. They are emitted from the
// calculation's threads and delivered queued on the window's thread.
#include <QObject>
#include <QString>

namespace ostwyn::gui {

class CalcNotifier : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

 signals:
  void calc_done_signal();
  void update_remaining_signal(const QString& count);
};

}  // namespace ostwyn::gui
