// What the controls do to each other while the user edits: the rules live in the engine
// (settings/控件联动.h) and act on the model; here they are wired to widgets and shown.
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>

#include "catalogue/装备.h"
#include "settings/控件联动.h"
#include "消息框.h"
#include "角色窗口.h"
#include "角色窗口_控件.h"

namespace ostwyn::gui {

using 控件::q;

namespace {
constexpr const char* kRedCombo = 红色下拉框样式;
constexpr const char* kGreenCombo =
    "QComboBox{font-size:12px;color:white;background-color:rgba(34,157,70,0.8);border:1px;"
    "border-radius:5px;} QComboBox:hover{background-color:rgba(5,185,65,0.8)} QComboBox "
    "QAbstractItemView::item {height: 18px;}";
}  // namespace

void 角色窗口::刷新遮罩() {
  for (std::size_t i = 0; i < 遮罩透明度.size(); ++i) {
    const bool owned = i < 模型.装备选择状态.size() && 模型.装备选择状态[i] == 1;
    遮罩透明度[i]->setOpacity(owned ? 0.0 : 0.5);
  }
}

void 角色窗口::刷新模式文本() {
  if (!计算模式选择) return;
  const auto texts = 设置::计算模式文本(模型, *cat);
  for (int i = 0; i < 3 && i < 计算模式选择->count(); ++i)
    计算模式选择->setItemText(i, q(texts[i]));
}

void 角色窗口::装备图标点击事件(int item, int sign, int x) {
  if (item < 0 || item >= static_cast<int>(遮罩透明度.size())) return;
  设置::装备图标点击事件(模型, *cat, item, sign);
  遮罩透明度[item]->setOpacity(模型.装备选择状态[item] == 1 ? 0.0 : 0.5);
  if (x == 1) 刷新模式文本();
}

void 角色窗口::套装按钮点击事件(const std::string& name) {
  设置::套装按钮点击事件(模型, *job, *cat, name);
  刷新遮罩();
  刷新模式文本();
}

void 角色窗口::批量选择(int value) {
  设置::批量选择(模型, *job, *cat, value);
  刷新遮罩();
  刷新模式文本();
}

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

void 角色窗口::神话属性选项颜色更新(int i) {
  MyQComboBox* c = 神话属性选项[i];
  if (!c) return;
  c->setStyleSheet(c->currentIndex() > 0 ? kRedCombo : 下拉框样式);
}

void 角色窗口::全局重置() {
  QMessageBox box(QMessageBox::Warning, "提示", "是否恢复默认设置？", QMessageBox::NoButton, this);
  box.setWindowIcon(icon);
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  box.button(QMessageBox::Yes)->setText("确定");
  box.button(QMessageBox::No)->setText("取消");
  if (消息框::运行(box) != QMessageBox::Yes) return;
  const auto rep = 设置::全局重置(模型, *job, *cat, 职业目录());
  模型写入控件();
  显示消息(rep.消息);
}

void 角色窗口::辟邪玉数值选项更新(int row) {
  控件写入模型();
  设置::辟邪玉数值选项更新(模型, row, 模型.辟邪玉选择[row]);
  QComboBox* values = 辟邪玉数值[row];
  const QSignalBlocker block(values);
  values->clear();
  if (模型.辟邪玉选择[row] >= 0)
    for (const auto& t : 设置::辟邪玉数值项(模型.辟邪玉选择[row])) values->addItem(q(t));
  values->setCurrentIndex(模型.辟邪玉数值[row]);
}

void 角色窗口::等级调整标注(int k, bool show_warning) {
  MyQComboBox* c = 等级调整[k];
  if (!c) return;
  if (k >= static_cast<int>(模型.等级调整.size())) 模型.等级调整.resize(job->技能列表.size(), -1);
  模型.等级调整[k] = c->currentIndex();
  const auto r = 设置::等级调整标注(*job, 模型, k);
  switch (r.颜色) {
    case 设置::等级标注::红:
      c->setStyleSheet(kRedCombo);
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
