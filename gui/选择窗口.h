#pragma once
// The job-selection window: 75 portraits in 15 category rows of 5, the jobs provided, the version
// choice and three link buttons. The program's main window for the whole run.
#include <QIcon>
#include <QMainWindow>
#include <QPixmap>
#include <QScrollArea>
#include <QStringList>
#include <QVBoxLayout>
#include <map>
#include <string>
#include <vector>

#include "jobs/registry.h"
#include "search/producer_consumer.h"

namespace ostwyn::gui {

class 选择窗口 : public QMainWindow {
 public:
  explicit 选择窗口(QWidget* parent = nullptr);

  void 界面();
  void 职业版本判断(const 职业信息& 职业);
  void 打开链接(const QStringList& 地址);

  // Where the link addresses are read from (relative to the working directory).
  static constexpr const char* 链接配置文件 = "ResourceFiles/links.txt";

  QIcon icon;
  std::vector<QPixmap> 头像图片;
  std::vector<QPixmap> 分类图片;
  QWidget* topFiller = nullptr;
  QScrollArea* scroll = nullptr;
  QVBoxLayout* vbox = nullptr;
  WorkerPool* worker = nullptr;

 private:
  std::map<std::string, std::vector<std::string>> 链接_;
};

// The tooltip of a job button.
QString 职业提示(const 职业信息& 职业);

}  // namespace ostwyn::gui
