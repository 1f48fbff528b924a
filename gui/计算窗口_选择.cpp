// The shared parts of page 1 (selection grid, crafting grid, title and pet, presets, the run
// block) and of the mythic page, and what their controls do. The rules live in the engine
// (settings/控件联动.h) and act on the shared model; here they are wired to widgets and shown.
#include <QComboBox>
#include <QMessageBox>
#include <QSignalBlocker>
#include <algorithm>

#include "catalogue/装备.h"
#include "search/producer_consumer.h"
#include "settings/控件联动.h"
#include "消息框.h"
#include "计算窗口.h"
#include "计算窗口_控件.h"

namespace ostwyn::gui {

using 控件::q;

namespace {

// Slot order of a set row's pieces: 上衣 头肩 下装 鞋 腰带 项链 手镯 戒指 辅助装备 魔法石 耳环.
int piece_slot_rank(int slot) {
  static constexpr int order[] = {0, 1, 2, 4, 3, 6, 5, 7, 10, 8, 9};
  for (int r = 0; r < 11; ++r)
    if (order[r] == slot) return r;
  return 11;
}

}  // namespace

void 计算窗口::构建选择区(QWidget* p) {
  const auto& items = cat->装备列表;
  const int n_items = static_cast<int>(items.size());

  // An icon with its mask; the mask's click toggles the item.
  auto icon_with_mask = [&](int item, int x, int y, const QString& tip) {
    QLabel* icon_label = 控件::标签(p, "", x, y, 28, 28, nullptr);
    icon_label->setMovie(装备图片[item]);
    auto* mask = 控件::按钮(p, "", x, y, 28, 28, "background-color: rgb(0, 0, 0)");
    mask->setGraphicsEffect(遮罩透明度[item]);
    mask->setToolTip(tip);
    mask->setObjectName(QStringLiteral("遮罩_%1").arg(item));
    connect(mask, &QPushButton::clicked, this, [this, item] { 装备图标点击事件(item, 10); });
    装备图片按钮[item] = mask;
  };

  // 1. Set rows.
  const std::vector<std::pair<int, std::vector<const std::vector<std::string>*>>> columns = {
      {0, {&cat->防具套装}},
      {350, {&cat->上链左套装, &cat->镯下右套装, &cat->环鞋指套装}},
      {640, {&cat->首饰套装, &cat->特殊套装}}};
  for (const auto& [X, lists] : columns) {
    int r = 0;
    for (const auto* list : lists) {
      for (const std::string& name : *list) {
        const int y = 10 + 32 * r++;
        if (cat->套装位(name + "[2]") < 0) continue;
        auto* b = 控件::按钮(p, q(name), X + 10, y, 120, 28, 套装按钮样式);
        b->setObjectName("套装_" + q(name));
        connect(b, &QPushButton::clicked, this, [this, name] { 套装按钮点击事件(name); });
        套装按钮.push_back(b);
        std::vector<int> pieces;
        for (int i = 0; i < n_items; ++i) {
          const 装备& e = items[i];
          if (e.所属套装 == name && e.部位 != 11 && e.模式 == 0) pieces.push_back(i);
        }
        std::stable_sort(pieces.begin(), pieces.end(), [&](int a, int b2) {
          const bool ma = items[a].品质 == Quality::神话, mb = items[b2].品质 == Quality::神话;
          if (ma != mb) return ma;
          return piece_slot_rank(items[a].部位) < piece_slot_rank(items[b2].部位);
        });
        for (std::size_t k = 0; k < pieces.size(); ++k)
          icon_with_mask(pieces[k], X + 150 + 32 * static_cast<int>(k), y,
                         控件::装备提示(items[pieces[k]]));
      }
    }
  }

  // 2. Weapons of the job's types.
  武器列表按钮 = 控件::按钮(p, "武器列表", 650, 286, 265, 28, 套装按钮样式);
  武器列表按钮->setObjectName("武器列表");
  connect(武器列表按钮, &QPushButton::clicked, this, [this] { 套装按钮点击事件("无"); });
  套装按钮.push_back(武器列表按钮);
  int w = 0;
  for (int i = 0; i < n_items; ++i) {
    const 装备& e = items[i];
    if (e.部位 != 11 || e.模式 != 0) continue;
    if (std::find(武器选项.begin(), 武器选项.end(), e.类型) == 武器选项.end()) continue;
    icon_with_mask(i, 657 + 55 * (w % 5), 30 + 32 * (9 + w / 5), 控件::装备提示(e, false));
    ++w;
  }

  // 3. 智慧产物 pieces.
  const int R = 9 + (w + 4) / 5;
  智慧产物按钮 = 控件::按钮(p, "智慧产物", 650, 50 + 32 * R, 265, 28, 套装按钮样式);
  智慧产物按钮->setObjectName("智慧产物");
  connect(智慧产物按钮, &QPushButton::clicked, this, [this] { 套装按钮点击事件("智慧产物"); });
  套装按钮.push_back(智慧产物按钮);
  int n = 0;
  for (int i = 0; i < n_items; ++i) {
    const 装备& e = items[i];
    if (e.所属套装 != "智慧产物" || e.部位 == 11 || e.模式 != 0) continue;
    icon_with_mask(i, 657 + 55 * (n % 5), 50 + 32 * (R + 1 + n / 5), 控件::装备提示(e));
    ++n;
  }
}

void 计算窗口::构建打造区(QWidget* p, const std::function<std::vector<std::string>(int)>& 项) {
  for (int s = 0; s < 部位数; ++s) {
    int lx, ly, kx, ky, vx, vy, gx, gy, lw = 50, gw = 75;
    if (s < 5) {
      const int y = 504 + 30 * s;
      lx = 10, kx = 60, vx = 120, gx = 180, ly = ky = vy = gy = y;
    } else if (s < 11) {
      const int y = 500 + 25 * (s - 5);
      lx = 270, kx = 330, vx = 390, gx = 450, ly = ky = vy = gy = y;
    } else {
      lx = 550, ly = 500, kx = 540, ky = 530, vx = 600, vy = 530, gx = 540, gy = 560;
      lw = 95, gw = 110;
    }
    控件::标签(p, 部位列表[s], lx, ly, lw, 20);
    装备打造选项[s] = 控件::下拉框(p, 项(s), kx, ky, 55, 20);
    装备打造选项[12 + s] = 控件::下拉框(p, 项(12 + s), vx, vy, 50, 20);
    装备打造选项[24 + s] = 控件::下拉框(p, 项(24 + s), gx, gy, gw, 20);
  }
  装备打造选项[36] = 控件::下拉框(p, 项(36), 540, 594, 110, 20);
  装备打造选项[37] = 控件::下拉框(p, 项(37), 540, 624, 110, 20);
}

void 计算窗口::构建称号宠物(QWidget* p, const std::vector<std::string>& titles,
                            const std::vector<std::string>& pets) {
  控件::标签(p, "称号&宠物选择：", 360, 400, 130, 20);
  称号 = 控件::下拉框(p, titles, 350, 430, 160, 20);
  宠物 = 控件::下拉框(p, pets, 350, 460, 160, 20);
}

void 计算窗口::构建预设(QWidget* p, const QString& preset) {
  auto* all = 控件::按钮(p, "一键全选", 520, 400, 105, 24);
  connect(all, &QPushButton::clicked, this, [this] { 批量选择(1); });
  auto* none = 控件::按钮(p, "一键清空", 520, 430, 105, 24);
  connect(none, &QPushButton::clicked, this, [this] { 批量选择(0); });
  auto* craft = 控件::按钮(p, preset, 520, 460, 105, 24);
  for (QPushButton* b : {all, none, craft}) b->setObjectName(b->text());
  connect(craft, &QPushButton::clicked, this, [this] { 批量打造(); });
}

void 计算窗口::构建线程数(QWidget* p) {
  线程数选择 = 控件::下拉框(p, 设置::线程数项(工作线程数), 660, 580, 80, 24);
}

void 计算窗口::构建神话排名(QWidget* p, int x) {
  神话排名选项 = 控件::复选框(p, "神话排名模式", x, 580, 100, 24);
  神话排名选项->setToolTip("仅显示有神话的组合，且每件神话装备只会出现一次");
}

void 计算窗口::构建计算模式(QWidget* p, const char* style) {
  百变怪选项 = 控件::复选框(p, "百变怪   ", 660, 613, 80, 24);
  百变怪选项->setToolTip("仅在极速模式和套装模式下生效");
  计算模式选择 = 控件::下拉框(p, 设置::计算模式项(), 750, 613, 235, 24);
  计算模式选择->setStyleSheet(style);
  计算模式选择->setToolTip(
      "极速模式：533和3332(散搭) (不含智慧产物)\n\n套装模式：533、3332(散搭)和3233(双防具) "
      "(不含智慧产物)\n\n单件模式：所有组合 (不含百变怪)");
}

void 计算窗口::构建重置与计算(QWidget* p) {
  全局重置按钮 = 控件::按钮(p, "全局重置", 990, 540, 100, 30);
  connect(全局重置按钮, &QPushButton::clicked, this, [this] { 全局重置(); });
  计算按钮1 = 控件::按钮(p, "开始计算", 990, 610, 100, 30);
  connect(计算按钮1, &QPushButton::clicked, this, [this] { 计算(); });
}

void 计算窗口::构建神话页(QWidget* p, int combo_width,
                          const std::function<std::vector<std::string>(int)>& 项,
                          const QString& hint) {
  for (int n = 0; n < static_cast<int>(cat->神话位置.size()); ++n) {
    const int item = cat->神话位置[n];
    QLabel* l = 控件::标签(p, "", -1000, -1000, 28, 28, nullptr);
    l->setMovie(装备图片[item]);
    l->setToolTip(控件::装备提示(cat->装备列表[item]));
    神话属性图片.push_back(l);
  }
  // Shown while no mythic is, so that the empty page explains itself.
  if (!hint.isEmpty()) {
    神话提示 = 控件::标签(p, hint, 0, 260, 1120, 30, "QLabel{font-size:15px;color:white}");
    神话提示->setAlignment(Qt::AlignCenter);
    神话提示->setObjectName("神话提示");
  }
  for (int i = 0; i < 设置::神话选项数; ++i) {
    神话属性选项[i] = 控件::下拉框(p, 项(i), -1000, -1000, combo_width, 18);
    connect(神话属性选项[i], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this, i](int) { 神话属性选项颜色更新(i); });
  }
}

void 计算窗口::刷新遮罩() {
  const auto& marks = 共同模型().装备选择状态;
  for (std::size_t i = 0; i < 遮罩透明度.size(); ++i) {
    const bool owned = i < marks.size() && marks[i] == 1;
    遮罩透明度[i]->setOpacity(owned ? 0.0 : 0.5);
  }
}

void 计算窗口::刷新模式文本() {
  if (!计算模式选择) return;
  const auto texts = 设置::计算模式文本(共同模型(), *cat);
  for (int i = 0; i < 3 && i < 计算模式选择->count(); ++i)
    计算模式选择->setItemText(i, q(texts[i]));
}

void 计算窗口::装备图标点击事件(int item, int sign, int x) {
  if (item < 0 || item >= static_cast<int>(遮罩透明度.size())) return;
  设置::装备图标点击事件(共同模型(), *cat, item, sign);
  遮罩透明度[item]->setOpacity(共同模型().装备选择状态[item] == 1 ? 0.0 : 0.5);
  if (x == 1) 刷新模式文本();
}

void 计算窗口::套装按钮点击事件(const std::string& name) {
  设置::套装按钮点击事件(共同模型(), 武器选项, *cat, name);
  刷新遮罩();
  刷新模式文本();
}

void 计算窗口::批量选择(int value) {
  设置::批量选择(共同模型(), 武器选项, *cat, value);
  刷新遮罩();
  刷新模式文本();
}

void 计算窗口::神话属性选项颜色更新(int i) {
  MyQComboBox* c = 神话属性选项[i];
  if (!c) return;
  c->setStyleSheet(c->currentIndex() > 0 ? 红色下拉框样式 : 下拉框样式);
}

void 计算窗口::全局重置() {
  QMessageBox box(QMessageBox::Warning, "提示", "是否恢复默认设置？", QMessageBox::NoButton, this);
  box.setWindowIcon(icon);
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  box.button(QMessageBox::Yes)->setText("确定");
  box.button(QMessageBox::No)->setText("取消");
  if (消息框::运行(box) != QMessageBox::Yes) return;
  载入配置("reset");
}

void 计算窗口::辟邪玉数值选项更新(int row) {
  控件写入模型();
  设置::计算设置模型& m = 共同模型();
  设置::辟邪玉数值选项更新(m, row, m.辟邪玉选择[row]);
  QComboBox* values = 辟邪玉数值[row];
  const QSignalBlocker block(values);
  values->clear();
  if (m.辟邪玉选择[row] >= 0)
    for (const auto& t : 辟邪玉数值项(m.辟邪玉选择[row])) values->addItem(q(t));
  values->setCurrentIndex(m.辟邪玉数值[row]);
}

}  // namespace ostwyn::gui
