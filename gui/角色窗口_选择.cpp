// What the damage-only controls do while the user edits (the shared ones are 计算窗口's): the
// rules live in the engine (settings/控件联动.h) and act on the model; here they are wired to
// widgets and shown.
#include <QPushButton>
#include <QSignalBlocker>

#include "catalogue/装备.h"
#include "settings/控件联动.h"
#include "消息框.h"
#include "角色窗口.h"
#include "计算窗口_控件.h"

namespace ostwyn::gui {

using 控件::q;

namespace {
constexpr const char* kGreenCombo =
    "QComboBox{font-size:12px;color:white;background-color:rgba(34,157,70,0.8);border:1px;"
    "border-radius:5px;} QComboBox:hover{background-color:rgba(5,185,65,0.8)} QComboBox "
    "QAbstractItemView::item {height: 18px;}";
}  // namespace

void 角色窗口::批量打造() {
  控件写入模型();
  设置::批量打造(模型, *job);
  for (int i = 0; i < 设置::打造选项数; ++i) {
    QComboBox* c = 装备打造选项[i];
    const QSignalBlocker block(c);
    c->setCurrentIndex(模型.装备打造选项[i]);
  }
}

void 角色窗口::强化觉醒选择(int c) {
  设置::强化觉醒选择(模型, c);
  if (!一觉遮罩透明度) return;
  一觉遮罩透明度->setOpacity(c == 1 ? 0.0 : 0.5);
  二觉遮罩透明度->setOpacity(c == 1 ? 0.5 : 0.0);
}

void 角色窗口::等级调整标注(int k, bool show_warning) {
  MyQComboBox* c = 等级调整[k];
  if (!c) return;
  if (k >= static_cast<int>(模型.等级调整.size())) 模型.等级调整.resize(job->技能列表.size(), -1);
  模型.等级调整[k] = c->currentIndex();
  const auto r = 设置::等级调整标注(*job, 模型, k);
  switch (r.颜色) {
    case 设置::等级标注::红:
      c->setStyleSheet(红色下拉框样式);
      break;
    case 设置::等级标注::绿:
      c->setStyleSheet(kGreenCombo);
      break;
    default:
      c->setStyleSheet(下拉框样式);
      break;
  }
  if (show_warning && r.警告) 消息框::信息(this, q(r.警告->first), q(r.警告->second));
}

void 角色窗口::特色选项提醒() {
  if (const auto box = 设置::特色选项提醒(特色选项->isChecked()))
    消息框::信息(this, q(box->first), q(box->second));
}

void 角色窗口::时装选项更新(int c) {
  控件写入模型();
  设置::时装选项更新(模型, c);
  模型写入控件();
}

}  // namespace ostwyn::gui
