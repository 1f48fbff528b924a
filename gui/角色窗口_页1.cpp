// Page 1 "装备/选择/打造": set rows with their pieces, weapons, 智慧产物 pieces, condition choices,
// the crafting grid, title and pet, presets and the run block.
#include <QComboBox>
#include <algorithm>
#include <numeric>

#include "catalogue/装备.h"
#include "search/producer_consumer.h"
#include "settings/控件联动.h"
#include "角色窗口.h"
#include "角色窗口_控件.h"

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

void 角色窗口::页1() {
  QWidget* p = main_frame1;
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
    if (std::find(job->武器选项.begin(), job->武器选项.end(), e.类型) == job->武器选项.end())
      continue;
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

  // 4. Condition choices.
  控件::标签(p, "装备条件设置", 940, 5, 170, 20);
  for (int i = 0; i < 设置::条件选择数; ++i)
    装备条件选择[i] = 控件::下拉框(p, 设置::装备条件项(i), 940, 30 + 28 * i, 170, 20);

  // 5. Crafting grid.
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
    装备打造选项[s] = 控件::下拉框(p, 设置::打造项(*job, s), kx, ky, 55, 20);
    装备打造选项[12 + s] = 控件::下拉框(p, 设置::打造项(*job, 12 + s), vx, vy, 50, 20);
    装备打造选项[24 + s] = 控件::下拉框(p, 设置::打造项(*job, 24 + s), gx, gy, gw, 20);
  }
  装备打造选项[36] = 控件::下拉框(p, 设置::打造项(*job, 36), 540, 594, 110, 20);
  装备打造选项[37] = 控件::下拉框(p, 设置::打造项(*job, 37), 540, 624, 110, 20);

  // 6. Title and pet.
  控件::标签(p, "称号&宠物选择：", 360, 400, 130, 20);
  称号 = 控件::下拉框(p, 设置::称号项(), 350, 430, 160, 20);
  宠物 = 控件::下拉框(p, 设置::宠物项(), 350, 460, 160, 20);

  // 7. Presets.
  auto* all = 控件::按钮(p, "一键全选", 520, 400, 105, 24);
  connect(all, &QPushButton::clicked, this, [this] { 批量选择(1); });
  auto* none = 控件::按钮(p, "一键清空", 520, 430, 105, 24);
  connect(none, &QPushButton::clicked, this, [this] { 批量选择(0); });
  auto* craft = 控件::按钮(p, "一键10/12/8/5", 520, 460, 105, 24);
  for (QPushButton* b : {all, none, craft}) b->setObjectName(b->text());
  connect(craft, &QPushButton::clicked, this, [this] { 批量打造(); });

  // 8. Run block.
  线程数选择 = 控件::下拉框(p, 设置::线程数项(工作线程数), 660, 580, 80, 24);
  攻击属性选项 = 控件::下拉框(p, 设置::攻击属性项(), 750, 580, 120, 24);
  神话排名选项 = 控件::复选框(p, "神话排名模式", 880, 580, 100, 24);
  神话排名选项->setToolTip("仅显示有神话的组合，且每件神话装备只会出现一次");
  显示选项 = 控件::复选框(p, "亿为单位显示", 990, 580, 100, 24);
  百变怪选项 = 控件::复选框(p, "百变怪   ", 660, 613, 80, 24);
  百变怪选项->setToolTip("仅在极速模式和套装模式下生效");
  计算模式选择 = 控件::下拉框(p, 设置::计算模式项(), 750, 613, 235, 24);
  计算模式选择->setStyleSheet(
      "QComboBox{font-size:12px;color:white;background-color:rgba(70,134,197,0.8);border:1px;"
      "border-radius:3px} QComboBox:hover{background-color:rgba(65,105,225,0.8)}");
  计算模式选择->setToolTip(
      "极速模式：533和3332(散搭) (不含智慧产物)\n\n套装模式：533、3332(散搭)和3233(双防具) "
      "(不含智慧产物)\n\n单件模式：所有组合 (不含百变怪)");
  const auto names = 设置::站街输入名称();
  for (int i = 0; i < 设置::站街输入数; ++i) {
    控件::标签(p, q(names[i]), 940 + 57 * i, 430, 52, 25, 方框标签样式);
    一键站街设置输入[i] = 控件::输入框(p, 940 + 57 * i, 460, 52, 22);
  }
  一键修正按钮 = 控件::按钮(p, "一键修正面板细节", 940, 490, 170, 25);
  connect(一键修正按钮, &QPushButton::clicked, this, [this] { 一键修正(); });
  全局重置按钮 = 控件::按钮(p, "全局重置", 990, 540, 100, 30);
  connect(全局重置按钮, &QPushButton::clicked, this, [this] { 全局重置(); });
  计算按钮1 = 控件::按钮(p, "开始计算", 990, 610, 100, 30);
  connect(计算按钮1, &QPushButton::clicked, this, [this] { 计算(); });
}

}  // namespace ostwyn::gui
