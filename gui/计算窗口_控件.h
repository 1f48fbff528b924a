#pragma once
// Small builders the calculator windows' pages share: every control is placed at a fixed
// position with a fixed size and one style sheet.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <string>
#include <vector>

#include "catalogue/装备.h"
#include "计算窗口.h"

namespace ostwyn::gui::控件 {

inline QString q(const std::string& s) { return QString::fromStdString(s); }

inline QLabel* 标签(QWidget* parent, const QString& text, int x, int y, int w, int h,
                    const char* style = 标签样式, Qt::Alignment align = Qt::AlignCenter) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(x, y, w, h);
  if (style) l->setStyleSheet(style);
  l->setAlignment(align);
  return l;
}

inline QPushButton* 按钮(QWidget* parent, const QString& text, int x, int y, int w, int h,
                         const char* style = 按钮样式) {
  auto* b = new QPushButton(text, parent);
  b->setGeometry(x, y, w, h);
  b->setStyleSheet(style);
  return b;
}

inline MyQComboBox* 下拉框(QWidget* parent, const std::vector<std::string>& items, int x, int y,
                           int w, int h) {
  auto* c = new MyQComboBox(parent);
  for (const auto& s : items) c->addItem(q(s));
  c->setGeometry(x, y, w, h);
  return c;
}

inline QCheckBox* 复选框(QWidget* parent, const QString& text, int x, int y, int w, int h) {
  auto* c = new QCheckBox(text, parent);
  c->setGeometry(x, y, w, h);
  c->setStyleSheet(复选框样式);
  return c;
}

inline QLineEdit* 输入框(QWidget* parent, int x, int y, int w, int h,
                         const char* style = 输入框样式) {
  auto* e = new QLineEdit(parent);
  e->setGeometry(x, y, w, h);
  e->setAlignment(Qt::AlignCenter);
  e->setStyleSheet(style);
  return e;
}

// The item tooltip of page 1 and page 4: 名称 \n 类型 - 部位 (weapons: 名称 \n 类型).
QString 装备提示(const 装备& e, bool with_slot = true);

}  // namespace ostwyn::gui::控件
