#include "角色窗口.h"

#include <QSignalBlocker>
#include <algorithm>
#include <exception>
#include <filesystem>

#include "catalogue/装备.h"
#include "common/logging.h"
#include "settings/控件联动.h"
#include "settings/设置文件.h"
#include "settings/输入收集.h"
#include "角色窗口_视图.h"
#include "计算窗口_控件.h"

namespace ostwyn::gui {

using 控件::q;

void 角色窗口::初始化模型() { 模型 = 设置::初始模型(*job, *cat); }

void 角色窗口::界面() {
  int damaging = 0;
  for (const auto& d : job->技能列表) damaging += d.是否有伤害 ? 1 : 0;
  窗口高度 = std::max(55 + 30 * damaging, 680);
  载入资源();
  构建框架(q(job->职业名称) + "搭配计算器 （点击标签栏按钮切换界面）",
           {"装备/选择/打造", "技能/符文/其它", "基础/细节/修正", "神话属性修正", "自选装备计算"},
           (窗口高度 - 1230) / 6);
  main_frame1 = 页面[0];
  main_frame2 = 页面[1];
  main_frame3 = 页面[2];
  main_frame4 = 页面[3];
  main_frame5 = 页面[4];
  页1();
  页2();
  页3();
  页4();
  页5();
  职业输入界面();
  装入页面();
}

void 角色窗口::页面已切换(int page) {
  if (page == 3) {
    控件写入模型();
    // Page 4 shows the marked mythics and those picked on page 5.
    布置神话页(
        [this](int item) {
          bool shown =
              item < static_cast<int>(模型.装备选择状态.size()) && 模型.装备选择状态[item] == 1;
          for (MyQComboBox* c : 自选装备)
            shown = shown || (c && c->currentText() == q(cat->装备列表[item].名称));
          return shown;
        },
        12);
  }
  自选计算(1);
}

void 角色窗口::职业输入界面() {
  // Inputs without a place of their own go in the free column left of the talismans, below the
  // awakening and buff block (which sits under the skills without damage); what does not fit
  // there fills the free area under the jades, two columns top down.
  const int other = static_cast<int>(std::count_if(job->技能列表.begin(), job->技能列表.end(),
                                                   [](const 技能定义& d) { return !d.是否有伤害; }));
  const int column_end = 窗口高度 - 40;
  int col = -1, y = 80 + 30 * other + 85;
  for (const 窗口输入& in : job->窗口输入列表) {
    const int h = in.h > 0 ? in.h : 20;
    if (in.x < 0 && col < 0 && y + h > column_end) col = 0, y = 440;
    if (in.x < 0 && col >= 0 && y + h > 760) col = 1 - col, y = 440;
    const int w = in.w > 0 ? in.w : (col < 0 ? 130 : 150);
    const int x = in.x >= 0 ? in.x : col < 0 ? 315 : 480 + 170 * col;
    const int top = in.x >= 0 ? in.y : y;
    if (in.x < 0) y += h + 6;
    QWidget* widget = nullptr;
    switch (in.kind) {
      case 窗口输入::种类::列表: {
        auto* box = new MyQComboBox(main_frame2);
        for (const auto& item : in.选项) box->addItem(q(item));
        box->setCurrentIndex(in.初始);
        widget = box;
        break;
      }
      case 窗口输入::种类::复选框: {
        auto* box = new QCheckBox(q(in.名称), main_frame2);
        box->setStyleSheet(复选框样式);
        box->setChecked(in.初始 != 0);
        widget = box;
        break;
      }
      case 窗口输入::种类::行编辑: {
        // A label on the left half, the text on the right.
        控件::标签(main_frame2, q(in.名称), x, top, w / 2, h, 标签样式);
        auto* edit = new QLineEdit(q(in.初始文本), main_frame2);
        edit->setStyleSheet(输入框样式);
        edit->setAlignment(Qt::AlignCenter);
        widget = edit;
        break;
      }
    }
    widget->setObjectName(q(in.名称));
    if (in.kind == 窗口输入::种类::行编辑)
      widget->setGeometry(x + w / 2, top, w - w / 2, h);
    else
      widget->setGeometry(x, top, w, h);
    if (!in.提示.empty()) widget->setToolTip(q(in.提示));
    扩展控件.push_back(widget);
  }
}

std::vector<设置::消息> 角色窗口::输入属性(角色属性& r, int x) {
  控件写入模型();
  auto boxes = 设置::输入属性(模型, r, x);
  // The collection corrects some inputs (emptied numbers, lowered counts): show them.
  模型写入控件();
  return boxes;
}

namespace {

int idx(const QComboBox* c) { return c ? c->currentIndex() : -1; }
std::string text(const QLineEdit* e) { return e ? e->text().toStdString() : std::string(); }

void set_idx(QComboBox* c, int i) {
  if (!c) return;
  const QSignalBlocker block(c);
  c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1);
}
void set_text(QLineEdit* e, const std::string& s) {
  if (!e) return;
  const QSignalBlocker block(e);
  e->setText(q(s));
}
void set_check(QCheckBox* c, bool v) {
  if (!c) return;
  const QSignalBlocker block(c);
  c->setChecked(v);
}

}  // namespace

void 角色窗口::控件写入模型() {
  计算窗口::控件写入模型();
  设置::设置模型& m = 模型;
  for (int i = 0; i < 设置::条件选择数; ++i) m.装备条件选择[i] = idx(装备条件选择[i]);
  m.攻击属性选项 = idx(攻击属性选项);
  m.显示选项 = 显示选项->isChecked();
  for (int i = 0; i < 设置::站街输入数; ++i) m.一键站街设置输入[i] = text(一键站街设置输入[i]);

  const int n = static_cast<int>(job->技能列表.size());
  m.TP输入.resize(n);
  m.宠物次数.resize(n);
  for (int k = 0; k < n; ++k) {
    m.TP输入[k] = idx(TP输入[k]);
    m.宠物次数[k] = idx(宠物次数[k]);
  }
  m.BUFF输入 = text(BUFF输入);
  for (int i = 0; i < 设置::符文数; ++i) {
    m.符文[i] = idx(符文[i]);
    m.符文效果[i] = idx(符文效果[i]);
  }
  if (远古记忆) m.远古记忆 = idx(远古记忆);
  if (刀魂之卡赞) m.刀魂之卡赞 = idx(刀魂之卡赞);
  m.时间输入 = idx(时间输入);
  m.特色选项 = 特色选项->isChecked();

  for (int s = 0; s < 部位数; ++s) m.自选装备[s] = idx(自选装备[s]);
  for (int c = 0; c < 设置::自选套装数; ++c) m.自选套装[c] = idx(自选套装[c]);
  m.神话部位选项 = idx(神话部位选项);
}

void 角色窗口::模型写入控件() {
  计算窗口::模型写入控件();
  const 设置::设置模型& m = 模型;
  for (int i = 0; i < 设置::条件选择数; ++i) set_idx(装备条件选择[i], m.装备条件选择[i]);
  set_idx(攻击属性选项, m.攻击属性选项);
  set_check(显示选项, m.显示选项);
  for (int i = 0; i < 设置::站街输入数; ++i) set_text(一键站街设置输入[i], m.一键站街设置输入[i]);

  const int n = static_cast<int>(job->技能列表.size());
  auto at = [](const std::vector<int>& v, int k) {
    return k < static_cast<int>(v.size()) ? v[k] : -1;
  };
  for (int k = 0; k < n; ++k) {
    set_idx(TP输入[k], at(m.TP输入, k));
    set_idx(宠物次数[k], at(m.宠物次数, k));
  }
  set_text(BUFF输入, m.BUFF输入);
  for (int i = 0; i < 设置::符文数; ++i) {
    set_idx(符文[i], m.符文[i]);
    set_idx(符文效果[i], m.符文效果[i]);
  }
  set_idx(远古记忆, m.远古记忆);
  set_idx(刀魂之卡赞, m.刀魂之卡赞);
  set_idx(时间输入, m.时间输入);
  set_check(特色选项, m.特色选项);
  for (int s = 0; s < 部位数; ++s) set_idx(自选装备[s], m.自选装备[s]);
  for (int c = 0; c < 设置::自选套装数; ++c) set_idx(自选套装[c], m.自选套装[c]);
  set_idx(神话部位选项, m.神话部位选项);

  强化觉醒选择(m.觉醒选择状态 == 1 ? 1 : 2);
  for (int k = 0; k < n; ++k) 等级调整标注(k, false);
}

void 角色窗口::写入设置文件(const std::filesystem::path& folder) {
  设置::保存配置(模型, *job, *cat, folder);
}

std::vector<消息> 角色窗口::读取设置文件(const std::filesystem::path& folder) {
  return 设置::载入配置(模型, *job, *cat, folder).消息;
}

std::vector<std::string> 角色窗口::辟邪玉数值项(int jade) const { return 设置::辟邪玉数值项(jade); }

void 角色窗口::准备计算(计算输入& in) {
  角色属性A = 初始属性;
  显示消息(输入属性(角色属性A, 0));
  in.角色属性A = 角色属性A;
  in.应用的辟邪玉列表 = 设置::应用的辟邪玉列表(模型);
  in.是输出职业 = !job->是否辅助;
}

角色窗口::排行外观 角色窗口::排行窗口外观() const {
  return {"当前模板配装排行（点击伤害数字查看详情）", 1230, QRect(0, 0, 620, 1230), true};
}

QString 角色窗口::排行按钮文字(double value, double top) const { return 排行按钮文本(value, top); }

}  // namespace ostwyn::gui
