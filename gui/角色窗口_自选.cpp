// Page 5 "自选装备计算": the hand-picked outfit, its pickers and its result panel. Everything is
// computed by the engine on the window's model; here the widgets only show it.
#include <exception>

#include "catalogue/装备.h"
#include "common/logging.h"
#include "settings/控件联动.h"
#include "settings/自选计算.h"
#include "消息框.h"
#include "角色窗口.h"
#include "计算窗口_控件.h"

namespace ostwyn::gui {

using 控件::q;

namespace {

// Set while a slot change refreshes the page: its failures are only logged (while the window is
// being built the lists are incomplete).
bool 静默刷新 = false;

// Every slot's label shows the animation of the chosen item.
void 刷新图片(角色窗口& w) {
  for (int s = 0; s < 部位数; ++s) {
    if (w.自选装备[s] == nullptr || w.图片显示[s] == nullptr) continue;
    const auto items = 设置::自选装备位置(*w.job, *w.cat, s);
    const int i = w.自选装备[s]->currentIndex();
    QMovie* movie = i >= 0 && i < static_cast<int>(items.size()) ? w.装备动画(items[i]) : nullptr;
    w.图片显示[s]->setScaledContents(true);
    w.图片显示[s]->setMovie(movie);
    if (movie) movie->start();
  }
}

// The targets are taken first: each refresh reads every combo back into the model.
void 应用自选装备(角色窗口& w, const std::array<int, 部位数>& before) {
  const auto after = w.模型.自选装备;
  for (int s = 0; s < 部位数; ++s)
    if (after[s] != before[s] && w.自选装备[s]) w.自选装备[s]->setCurrentIndex(after[s]);
}

}  // namespace

void 角色窗口::自选装备更改(int /*slot*/) {
  静默刷新 = true;
  try {
    刷新图片(*this);
    自选计算(1);
  } catch (const std::exception& e) {
    OSTWYN_DEBUG("自选装备更改: {}", e.what());
  }
  静默刷新 = false;
}

// The pickers change the model; each changed slot goes through its combo, which refreshes.
void 角色窗口::自选套装更改(int kind) {
  控件写入模型();
  const auto before = 模型.自选装备;
  设置::自选套装更改(模型, *job, *cat, kind);
  应用自选装备(*this, before);
}

void 角色窗口::神话部位更改() {
  控件写入模型();
  const auto before = 模型.自选装备;
  设置::神话部位更改(模型, *job, *cat);
  应用自选装备(*this, before);
}

void 角色窗口::自选计算(int x) {
  if (总伤害 == nullptr) return;  // page 5 not built yet
  auto collect = [this](角色属性& r, int flag) { return 输入属性(r, flag); };
  if (x == 0) {
    保存配置();
    排行窗口列表.clear();
    排行数据.clear();
    设置::自选详情 d;
    try {
      d = 设置::自选详情准备(模型, 初始属性, collect);
    } catch (const std::exception& e) {
      消息框::信息(this, "计算错误", q(e.what()));
      return;
    }
    显示消息(d.提示);
    角色属性A = d.A;
    排行数据.push_back(d.行);
    输出界面(0);
    return;
  }

  控件写入模型();
  设置::自选页面 page;
  try {
    page = 设置::自选刷新(模型, 初始属性, collect);
  } catch (const std::exception& e) {
    if (静默刷新) throw;
    消息框::信息(this, "计算错误", q(e.what()));
    return;
  }
  显示消息(page.提示);
  角色属性A = page.A;
  刷新图片(*this);

  for (std::size_t c = 1; c < 辟邪玉提升率2.size() && c < page.提升率文本.size(); ++c) {
    if (辟邪玉提升率2[c] == nullptr) continue;
    辟邪玉提升率2[c]->setText(q(page.提升率文本[c]));
    辟邪玉提升率2[c]->setStyleSheet(q(page.提升率样式[c]));
    if (辟邪玉提升率1[c]) 辟邪玉提升率1[c]->setStyleSheet(q(page.提升率样式[c]));
  }
  总伤害->setText(q(page.总伤害));
  for (int i = 0; i < 17; ++i)
    if (面板显示[i]) 面板显示[i]->setText(q(page.面板.面板[i]));
  for (int k = 0; k < 12; ++k)
    if (词条显示[k]) 词条显示[k]->setText(q(page.面板.词条[k]));
  for (QLabel* l : 套装名称显示)
    if (l) l->clear();
  for (std::size_t k = 0; k < page.面板.套装名称.size() && k < 套装名称显示.size(); ++k) {
    if (套装名称显示[k] == nullptr) continue;
    套装名称显示[k]->setText(q(page.面板.套装名称[k].文本));
    套装名称显示[k]->setStyleSheet(q(page.面板.套装名称[k].样式));
  }
}

}  // namespace ostwyn::gui
