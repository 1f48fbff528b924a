// Page 3 "基础/细节/修正": the base-attribute grids, the skill-bonus choices, the correction row
// and the costume choices.
#include <QComboBox>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "settings/控件联动.h"
#include "角色窗口.h"
#include "计算窗口_控件.h"

namespace ostwyn::gui {

using 控件::q;

void 角色窗口::页3() {
  QWidget* p = main_frame3;
  属性设置输入.assign(设置::属性列数, {});

  // Grid 1. Rows 训练官BUFF, 晶体契约, 快捷栏纹章 and 进图修正 are yellow.
  auto yellow = [](int j) { return j == 1 || j == 5 || j == 10 || j == 16; };
  控件::标签(p, "基础细节", 10, 10, 80, 25, 方框标签样式);
  for (int i = 0; i < 7; ++i)
    控件::标签(p, 设置::列名称1()[i], 95 + 48 * i, 10, 43, 25, 方框标签样式);
  for (int j = 0; j < 设置::属性行数; ++j) {
    const int y = 40 + 30 * j;
    控件::标签(p, 设置::行名称1()[j], 10, y, 80, 25, yellow(j) ? 黄色方框标签样式 : 方框标签样式);
    for (int i = 0; i < 7; ++i)
      属性设置输入[i].push_back(
          控件::输入框(p, 95 + 48 * i, y, 43, 22, yellow(j) ? 黄色输入框样式 : 输入框样式));
  }

  // Grid 2.
  控件::标签(p, " 附魔&徽章 ", 441, 10, 80, 25, 方框标签样式);
  for (int i = 0; i < 10; ++i)
    控件::标签(p, 设置::列名称2()[i], 526 + 48 * i, 10, i == 9 ? 150 : 43, 25, 方框标签样式);
  for (int j = 0; j < 设置::属性行数; ++j) {
    const int y = 40 + 30 * j;
    控件::标签(p, 设置::行名称2()[j], 441, y, 80, 25, 方框标签样式);
    for (int i = 0; i < 9; ++i)
      属性设置输入[7 + i].push_back(控件::输入框(p, 526 + 48 * i, y, 43, 22));
    auto* c = 控件::下拉框(p, 设置::技能设置项(*job, j), 958, y, 150, 22);
    c->setStyleSheet(
        "QComboBox{font-size:12px;color:white;background-color:rgba(70,134,197,0.8);border:1px;"
        "border-radius:3px}");
    技能设置输入[j] = c;
  }

  // Correction row.
  for (int i = 0; i < 设置::修正输入数; ++i) {
    控件::标签(p, 设置::修正列表名称()[i], 20 + 50 * i, 570, 45, 25, 方框标签样式);
    属性设置输入[16].push_back(控件::输入框(p, 20 + 50 * i, 610, 45, 22));
  }

  // Costume.
  for (int c = 0; c < 8; ++c) {
    控件::标签(p, 设置::时装部位名称()[c], 450 + 65 * c, 570, 60, 25, 方框标签样式);
    时装选项[c] = 控件::下拉框(p, 设置::时装项(c), 450 + 65 * c, 610, 60, 22);
  }
  时装选项[8] = 控件::下拉框(p, 设置::时装项(8), 990, 570, 100, 22);
  for (int c = 0; c < 设置::时装选项数; ++c)
    connect(时装选项[c], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this, c](int) { 时装选项更新(c); });

  // attr.ini separates its values by commas: a typed comma would shift every later value.
  auto* no_comma = new QRegularExpressionValidator(QRegularExpression("[^,\\n]*"), this);
  for (auto& column : 属性设置输入)
    for (QLineEdit* e : column) e->setValidator(no_comma);

  计算按钮3 = 控件::按钮(p, "开始计算", 990, 610, 100, 30);
  connect(计算按钮3, &QPushButton::clicked, this, [this] { 计算(); });
}

}  // namespace ostwyn::gui
