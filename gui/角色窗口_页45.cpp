// Page 4 "神话属性修正" (built once off the page; switching to it only moves controls) and page 5
// "自选装备计算" (the hand-picked outfit and its result panel).
#include <QComboBox>

#include "catalogue/装备.h"
#include "catalogue/辟邪玉.h"
#include "settings/控件联动.h"
#include "settings/自选计算.h"
#include "角色窗口.h"
#include "计算窗口_控件.h"

namespace ostwyn::gui {

using 控件::q;

namespace {
// Icon offsets of the result panel by slot.
constexpr int dx[部位数] = {32, 0, 0, 32, 0, 187, 219, 219, 187, 187, 219, 32};
constexpr int dy[部位数] = {0, 0, 32, 32, 64, 0, 0, 32, 64, 32, 64, 64};
}  // namespace

void 角色窗口::页4() {
  构建神话页(
      main_frame4, 140, [this](int i) { return 设置::神话属性项(*cat, i); },
      "在「装备/选择/打造」页勾选的神话装备（或自选装备中的神话）会显示在这里，可在此修正其属性");
}

void 角色窗口::页5() {
  QWidget* p = main_frame5;
  控件::标签(p, "单件选择", 70, 20, 240, 25);
  for (int s = 0; s < 部位数; ++s) {
    控件::标签(p, 部位列表[s], 10, 50 + 30 * s, 60, 25);
    自选装备[s] = 控件::下拉框(p, 设置::自选装备项(*job, *cat, s), 70, 50 + 30 * s, 240, 22);
    connect(自选装备[s], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this, s](int) { 自选装备更改(s); });
  }
  控件::标签(p, "批量选择", 330, 20, 160, 25);
  for (int c = 0; c < 设置::自选套装数; ++c) {
    自选套装[c] = 控件::下拉框(p, 设置::自选套装项(*cat, c), 330, 50 + 30 * c, 160, 22);
    // "activated": a pick of the current item counts too.
    connect(自选套装[c], QOverload<int>::of(&QComboBox::activated), this,
            [this, c](int) { 自选套装更改(c); });
  }
  神话部位选项 = 控件::下拉框(p, 设置::神话部位项(), 330, 230, 160, 22);
  connect(神话部位选项, QOverload<int>::of(&QComboBox::activated), this,
          [this](int) { 神话部位更改(); });

  控件::标签(p, "辟邪玉提升率(理论值仅供参考)", 525, 20, 200, 25);
  const auto& jades = 辟邪玉列表();
  辟邪玉提升率1.assign(jades.size(), nullptr);
  辟邪玉提升率2.assign(jades.size(), nullptr);
  for (int c = 1; c < static_cast<int>(jades.size()); ++c) {
    辟邪玉提升率1[c] = 控件::标签(p, q(设置::提升率名称(c)), 500, 50 + 30 * c, 180, 25);
    辟邪玉提升率2[c] = 控件::标签(p, "0.00%", 690, 50 + 30 * c, 50, 25, 标签样式,
                                  Qt::AlignLeft | Qt::AlignVCenter);
  }

  // Result panel.
  const int X = 805, Y = 20;
  QLabel* bg = 控件::标签(p, "", X, Y, 268, 564, nullptr, Qt::AlignTop);
  bg->setPixmap(输出背景图片);
  for (int s = 0; s < 部位数; ++s)
    图片显示[s] = 控件::标签(p, "", X + 10 + dx[s], Y + 31 + dy[s], 26, 26, nullptr);
  const char* white = "QLabel{font-size:12px;color:rgb(255,255,255)}";
  const char* green = "QLabel{font-size:12px;color:rgb(150,255,30)}";
  auto panel = [&](int label, int x, int k) {
    面板显示[label] = 控件::标签(p, "", x, Y + 139 + 18 * k, 100, 18, label >= 9 ? white : green,
                                 Qt::AlignRight | Qt::AlignVCenter);
  };
  const int left[] = {9, 10, 0, 1}, left2[] = {13, 14, 15, 16};
  const int right[] = {11, 12, 2, 3}, right2[] = {5, 6, 7, 8};
  for (int k = 0; k < 4; ++k) {
    panel(left[k], X + 20, k);
    panel(left2[k], X + 20, k + 5);
    panel(right[k], X + 150, k);
    panel(right2[k], X + 150, k + 5);
  }
  panel(4, X + 150, 4);
  for (int k = 0; k < 12; ++k)
    词条显示[k] = 控件::标签(p, "", X + 20, Y + 312 + 17 * k, 180, 17,
                             "QLabel{font-size:12px;color:rgb(104,213,237)}",
                             Qt::AlignLeft | Qt::AlignVCenter);
  总伤害 =
      控件::标签(p, "", X + 10, Y + 517, 250, 36, "QLabel{color:rgb(255,255,255);font-size:25px}");
  for (int k = 0; k < 8; ++k)
    套装名称显示[k] = 控件::标签(p, "", X + 132, Y + 318 + 20 * k, 132, 18, white);

  自选计算按钮 = 控件::按钮(p, "查看详情", 990, 610, 100, 30);
  connect(自选计算按钮, &QPushButton::clicked, this, [this] { 自选计算(0); });
}

}  // namespace ostwyn::gui
