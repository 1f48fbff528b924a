#include "jobs/黑暗武士.h"

#include <QMessageBox>
#include <QSignalBlocker>
#include <map>

#include "消息框.h"
#include "计算窗口_控件.h"

namespace ostwyn::gui {

using 控件::q;

黑暗武士::黑暗武士() { 构造(); }

void 黑暗武士::窗口属性输入() {
  绑定职业("黑暗武士");
  // The job has no awakening choice: both positions are the second awakening.
  一觉序号 = 二觉序号;
}

void 黑暗武士::界面() {
  角色窗口::界面();
  QWidget* p = main_frame2;
  // No awakening to choose.
  for (QWidget* w :
       std::initializer_list<QWidget*>{觉醒选择, 一觉图片, 二觉图片, 一觉遮罩, 二觉遮罩})
    if (w) w->move(-1000, -1000);

  排列图片 = 控件::标签(p, "", 310, 640, 242, 293, nullptr);
  排列图片->setPixmap(QPixmap("./ResourceFiles/" + q(job->职业名称) + "/技能/skill.png"));

  std::vector<std::string> items{"无"};
  for (const auto& d : job->技能列表)
    if (d.是否主动) items.push_back(d.名称);
  for (int row = 0; row < 行数; ++row) {
    for (int c = 0; c < 列数; ++c) {
      const int i = row * 列数 + c;
      const int y = row == 0 ? 440 : 450 + 28 * row;
      技能排列[i] = 控件::下拉框(p, items, 310 + 110 * c, y, 100, 22);
      技能排列[i]->setObjectName(QString("技能排列%1_%2").arg(row).arg(c));
      const int iy = row == 0 ? 664 : 679 + 44 * row;
      排列图标[i] = 控件::标签(p, "", 320 + 39 * c, iy, 26, 26, nullptr);
      connect(技能排列[i], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
              [this](int) { 刷新排列(); });
    }
  }
  清空排列按钮 = 控件::按钮(p, "清空排列", 850, 660, 100, 30);
  connect(清空排列按钮, &QPushButton::clicked, this, [this] { 清空排列(); });
  刷新排列();
}

void 黑暗武士::清空排列() {
  QMessageBox box(QMessageBox::Question, "提示", "是否清空排列？", QMessageBox::NoButton, this);
  box.setWindowIcon(icon);
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  box.button(QMessageBox::Yes)->setText("确定");
  box.button(QMessageBox::No)->setText("取消");
  if (消息框::运行(box) != QMessageBox::Yes) return;
  for (MyQComboBox* c : 技能排列) {
    const QSignalBlocker block(c);
    c->setCurrentIndex(0);
  }
  刷新排列();
}

void 黑暗武士::刷新排列() {
  std::map<int, int> uses;
  for (MyQComboBox* c : 技能排列)
    if (c && c->currentIndex() > 0) ++uses[c->currentIndex()];
  // The choices' skills in list order: choice k is the k-th active skill.
  std::vector<int> skill{-1};
  for (int p = 0; p < static_cast<int>(job->技能列表.size()); ++p)
    if (job->技能列表[p].是否主动) skill.push_back(p);
  for (std::size_t i = 0; i < 技能排列.size(); ++i) {
    MyQComboBox* c = 技能排列[i];
    if (!c) continue;
    const int k = c->currentIndex();
    c->setStyleSheet(k > 0 && uses[k] > 1 ? 红色下拉框样式 : 下拉框样式);
    QLabel* icon_label = 排列图标[i];
    if (k > 0 && k < static_cast<int>(skill.size()) && skill[k] < static_cast<int>(技能图片.size()))
      icon_label->setPixmap(
          技能图片[skill[k]].scaled(26, 26, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
      icon_label->clear();
  }
}

void 黑暗武士::控件写入模型() {
  角色窗口::控件写入模型();
  模型.职业数值.resize(技能排列.size(), 0);
  for (std::size_t i = 0; i < 技能排列.size(); ++i)
    if (技能排列[i]) 模型.职业数值[i] = std::max(0, 技能排列[i]->currentIndex());
}

void 黑暗武士::模型写入控件() {
  角色窗口::模型写入控件();
  for (std::size_t i = 0; i < 技能排列.size(); ++i) {
    MyQComboBox* c = 技能排列[i];
    if (!c) continue;
    const QSignalBlocker block(c);
    const int v = i < 模型.职业数值.size() ? 模型.职业数值[i] : 0;
    c->setCurrentIndex(v >= 0 && v < c->count() ? v : 0);
  }
  刷新排列();
}

}  // namespace ostwyn::gui
