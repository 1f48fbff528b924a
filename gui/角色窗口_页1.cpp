// Page 1 "装备/选择/打造": the shared selection grid, the damage job's condition choices, the
// crafting grid, title and pet, presets and the run block with the damage-only inputs between
// the shared pieces.
#include "settings/设置模型.h"
#include "角色窗口.h"
#include "计算窗口_控件.h"

namespace ostwyn::gui {

using 控件::q;

void 角色窗口::页1() {
  QWidget* p = main_frame1;
  构建选择区(p);

  // Condition choices.
  控件::标签(p, "装备条件设置", 940, 5, 170, 20);
  for (int i = 0; i < 设置::条件选择数; ++i)
    装备条件选择[i] = 控件::下拉框(p, 设置::装备条件项(i), 940, 30 + 28 * i, 170, 20);

  构建打造区(p, [this](int i) { return 设置::打造项(*job, i); });
  构建称号宠物(p, 设置::称号项(), 设置::宠物项());
  构建预设(p, "一键10/12/8/5");

  // Run block.
  构建线程数(p);
  攻击属性选项 = 控件::下拉框(p, 设置::攻击属性项(), 750, 580, 120, 24);
  构建神话排名(p, 880);
  显示选项 = 控件::复选框(p, "亿为单位显示", 990, 580, 100, 24);
  构建计算模式(
      p,
      "QComboBox{font-size:12px;color:white;background-color:rgba(70,134,197,0.8);border:1px;"
      "border-radius:3px} QComboBox:hover{background-color:rgba(65,105,225,0.8)}");
  const auto names = 设置::站街输入名称();
  for (int i = 0; i < 设置::站街输入数; ++i) {
    控件::标签(p, q(names[i]), 940 + 57 * i, 430, 52, 25, 方框标签样式);
    一键站街设置输入[i] = 控件::输入框(p, 940 + 57 * i, 460, 52, 22);
  }
  一键修正按钮 = 控件::按钮(p, "一键修正面板细节", 940, 490, 170, 25);
  connect(一键修正按钮, &QPushButton::clicked, this, [this] { 一键修正(); });
  构建重置与计算(p);
}

}  // namespace ostwyn::gui
