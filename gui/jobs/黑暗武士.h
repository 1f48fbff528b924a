#pragma once
// 黑暗武士's calculator window: the shared window plus the combo grid on the skill page (6 rows
// × 6 columns of skill choices with their icons, a skill chosen twice shown in red), the button
// that clears it, the combo board image and no awakening selector (the job always means its
// second awakening). The grid is kept in skill4.ini; the engine applies it to every calculation.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "角色窗口.h"

namespace ostwyn::gui {

class 黑暗武士 : public 角色窗口 {
 public:
  static constexpr int 行数 = 6, 列数 = 6;

  黑暗武士();
  void 窗口属性输入() override;
  void 界面() override;
  void 控件写入模型() override;
  void 模型写入控件() override;

  // Asks "是否清空排列？" and on 确定 sets every cell to "无".
  void 清空排列();
  // Icons and colours of the cells after a change.
  void 刷新排列();

  // Cell (row, column) at [row * 列数 + column]: "无" then the job's active skills.
  std::array<MyQComboBox*, 行数 * 列数> 技能排列{};
  std::array<QLabel*, 行数 * 列数> 排列图标{};
  QLabel* 排列图片 = nullptr;  // skill.png
  QPushButton* 清空排列按钮 = nullptr;
};

}  // namespace ostwyn::gui
