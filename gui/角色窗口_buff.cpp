#include "角色窗口_buff.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <stdexcept>
#include <utility>

#include "buff/评估.h"
#include "catalogue/buff/装备_buff.h"
#include "settings/设置文件.h"
#include "角色窗口_视图.h"
#include "计算窗口_控件.h"

namespace ostwyn::gui {

using 控件::q;

namespace {

constexpr const char* kModeStyle =
    "MyQComboBox{font-size:12px;color:white;background-color:rgba(70,134,197,0.8);border:1px;"
    "border-radius:3px} MyQComboBox:hover{background-color:rgba(65,105,225,0.8)}";
constexpr const char* kSkillBonusStyle =
    "MyQComboBox{font-size:12px;color:white;background-color:rgba(70,134,197,0.8);border:1px;"
    "border-radius:3px}";
constexpr const char* kMythicRed =
    "MyQComboBox{font-size:12px;color:white;background-color:rgba(197,34,70,0.8);border:1px;"
    "border-radius:5px;} MyQComboBox:hover{background-color:rgba(225,5,65,0.8)} MyQComboBox "
    "QAbstractItemView::item {height: 18px;}";
constexpr const char* kMythicNormal =
    "MyQComboBox{font-size:12px;color:white;background-color:rgba(70,134,197,0.8);border:1px;"
    "border-radius:5px;} MyQComboBox:hover{background-color:rgba(65,105,225,0.8)} MyQComboBox "
    "QAbstractItemView::item {height: 18px;}";

int idx(const QComboBox* c) { return c ? c->currentIndex() : -1; }
void set_idx(QComboBox* c, int i) {
  if (!c) return;
  const QSignalBlocker block(c);
  c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1);
}

}  // namespace

辅助职业窗口::辅助职业窗口(std::string 职业名称) : 职业名称_(std::move(职业名称)) { 构造(); }

void 辅助职业窗口::窗口属性输入() { 绑定辅助职业(职业名称_); }

void 角色窗口_buff::绑定辅助职业(const std::string& name) {
  辅助职业 = buff::查找职业(name);
  if (辅助职业 == nullptr) throw std::runtime_error("没有辅助职业定义: " + name);
  辅助目录 = &buff::目录_buff();
  cat = &辅助目录->索引;
  初始属性 = 辅助职业->新记录();
  角色属性A = 辅助职业->新记录();
  角色属性B = 辅助职业->新记录();
  std::vector<std::string> skills;
  一觉序号 = 辅助职业->一觉序号;
  三觉序号 = 辅助职业->三觉序号;
  二觉序号 = -1;
  for (std::size_t k = 0; k < 辅助职业->技能列表.size(); ++k) {
    skills.push_back(辅助职业->技能列表[k].名称);
    if (辅助职业->技能列表[k].所在等级 == 85) 二觉序号 = static_cast<int>(k);
  }
  绑定名称(辅助职业->职业名称, std::move(skills), 辅助职业->武器选项);
}

void 角色窗口_buff::初始化模型() {
  模型 = 设置::初始模型_buff(*辅助职业, *辅助目录);
  行名称.clear();
  列名称.clear();
  for (const char* n : 设置::行名称1_buff()) 行名称.emplace_back(n);
  for (const char* n : 设置::行名称2_buff()) 行名称.emplace_back(n);
  for (const char* n : 设置::列名称1_buff()) 列名称.emplace_back(n);
  for (const char* n : 设置::列名称2_buff()) 列名称.emplace_back(n);
  修正列表名称 = 设置::修正列表名称_buff(*辅助职业);
}

void 角色窗口_buff::界面() {
  窗口高度 = 680;  // every support job, whatever its number of skills
  载入资源();
  构建框架(q(职业名称) + "搭配计算器",
           {"装备/选择/打造", "技能/符文/其它", "基础/细节/修正", "神话属性修正"}, 0);
  main_frame1 = 页面[0];
  main_frame2 = 页面[1];
  main_frame3 = 页面[2];
  main_frame4 = 页面[3];
  页1();
  页2();
  页3();
  页4();
  装入页面();
}

void 角色窗口_buff::页1() {
  QWidget* p = main_frame1;
  构建选择区(p);
  职业图片 = 控件::标签(p, "", 922, 15, 191, 523, nullptr);
  职业图片->setObjectName("职业图片");
  职业图片->setPixmap(QPixmap("./ResourceFiles/" + q(职业名称) + "/职业.png"));
  构建打造区(p, [this](int i) { return 设置::打造项_buff(*辅助职业, i); });
  构建称号宠物(p, 设置::称号项_buff(), 设置::宠物项_buff());
  构建预设(p, "一键增幅10");
  构建线程数(p);
  构建计算模式(p, kModeStyle);
  切装模式选项 = 控件::复选框(p, "一觉切1件装备", 870, 580, 110, 24);
  切装模式选项->setToolTip("仅对极速/套装模式中的3332散搭组合生效\n\n默认相同打造");
  构建神话排名(p, 990);
  构建重置与计算(p);
}

void 角色窗口_buff::页2() {
  QWidget* p = main_frame2;
  const auto& skills = 辅助职业->技能列表;
  const int n = static_cast<int>(skills.size());
  等级调整.assign(n, nullptr);
  次数输入.assign(n, nullptr);

  const auto header = [&](const char* t, int x) {
    控件::标签(p, t, x, 0, 50, 20, 标签样式, Qt::AlignLeft | Qt::AlignVCenter);
  };
  header("契约满级", 60);
  header("等级调整", 110);
  header("是否适用", 160);
  for (int k = 0; k < n; ++k) {
    const buff::技能定义& d = skills[k];
    const int y = 20 + 30 * k;
    QLabel* icon_label = 控件::标签(p, "", 30, y + 7, 28, 28, nullptr);
    icon_label->setPixmap(技能图片[k]);
    icon_label->setScaledContents(true);
    icon_label->setToolTip("<font color=\"#FF0000\"><b>" + q(d.名称 + d.备注) +
                           "</b></font><br>所在等级：<b>" + QString::number(d.所在等级) +
                           "</b><br>等级上限：<b>" + QString::number(d.等级上限) + "</b>");
    控件::标签(p, "Lv" + QString::number(d.基础等级), 70, y + 7, 40, 28, 标签样式,
               Qt::AlignLeft | Qt::AlignVCenter);
    等级调整[k] = 控件::下拉框(p, 设置::等级调整项_buff(*辅助职业, k), 110, y + 10, 48, 20);
    次数输入[k] = 控件::下拉框(p, 设置::次数项_buff(), 160, y + 10, 48, 20);
  }
  if (三觉序号 >= 0 && 三觉序号 < n) 觉醒选择器(p, 250, 60);

  const auto talismans = 设置::护石项_buff();
  控件::标签(p, "护石(第一栏/上)：", 430, 15, 130, 20, 标签样式, Qt::AlignLeft | Qt::AlignVCenter);
  // 160 wide (not 130): "buff力智增加量+6%" is read whole.
  护石第一栏 = 控件::下拉框(p, talismans, 430, 41, 160, 18);
  控件::标签(p, "护石(第二栏/下)：", 600, 15, 130, 20, 标签样式, Qt::AlignLeft | Qt::AlignVCenter);
  护石第二栏 = 控件::下拉框(p, talismans, 600, 41, 160, 18);

  for (int i = 0; i < 设置::辟邪玉行数; ++i) {
    辟邪玉选择[i] = 控件::下拉框(p, 设置::辟邪玉项_buff(), 430, 80 + 25 * i, 200, 20);
    辟邪玉数值[i] = 控件::下拉框(p, 设置::辟邪玉数值项_buff(0), 650, 80 + 25 * i, 80, 20);
    connect(辟邪玉选择[i], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this, i](int) { 辟邪玉数值选项更新(i); });
  }

  const auto boxes = 设置::复选框项_buff();
  for (std::size_t c = 0; c < boxes.size(); ++c) {
    auto* b = 控件::复选框(p, q(boxes[c]), 950, 10 + 28 * static_cast<int>(c), 125, 20);
    b->setChecked(c == 0);
    复选框列表.push_back(b);
  }

  for (int c = 0; c < 3; ++c) {
    排行选项[c] = 控件::下拉框(p, 设置::排行项(c), 990, 520 + 28 * c, 100, 20);
    排行选项[c]->setObjectName(QStringLiteral("排行选项_%1").arg(c));
  }
  排行选项[0]->setCurrentIndex(4);
  排行选项[1]->setCurrentIndex(8);

  计算按钮2 = 控件::按钮(p, "开始计算", 990, 610, 100, 30);
  connect(计算按钮2, &QPushButton::clicked, this, [this] { 计算(); });
}

void 角色窗口_buff::觉醒选择器(QWidget* p, int x0, int y0) {
  const QString base = "./ResourceFiles/" + q(职业名称) + "/技能/";
  觉醒选择 = 控件::标签(p, "", x0, y0 - 20, 120, 100, nullptr);
  觉醒选择->setPixmap(QPixmap(base + "觉醒选择.png"));
  const int n = static_cast<int>(技能图片.size());
  一觉图片 = 控件::标签(p, "", x0 + 7, y0 + 8, 28, 28, nullptr);
  二觉图片 = 控件::标签(p, "", x0 + 52, y0 + 8, 28, 28, nullptr);
  for (auto [label, k] : {std::pair{一觉图片, 一觉序号}, std::pair{二觉图片, 二觉序号}})
    if (k >= 0 && k < n) {
      label->setPixmap(技能图片[k]);
      label->setScaledContents(true);
      label->setToolTip(q(辅助职业->技能列表[k].名称));
    }
  const char* mask_style = "QPushButton{background-color:rgb(0,0,0);border:1px;border-radius:3px;}";
  一觉遮罩 = 控件::按钮(p, "", x0 + 2, y0 + 5, 38, 50, mask_style);
  二觉遮罩 = 控件::按钮(p, "", x0 + 47, y0 + 5, 38, 50, mask_style);
  一觉遮罩->setObjectName("一觉遮罩");
  二觉遮罩->setObjectName("二觉遮罩");
  一觉遮罩透明度 = new QGraphicsOpacityEffect(this);
  一觉遮罩透明度->setOpacity(0.5);
  二觉遮罩透明度 = new QGraphicsOpacityEffect(this);
  二觉遮罩透明度->setOpacity(0.0);
  一觉遮罩->setGraphicsEffect(一觉遮罩透明度);
  二觉遮罩->setGraphicsEffect(二觉遮罩透明度);
  connect(一觉遮罩, &QPushButton::clicked, this, [this] { 强化觉醒选择(1); });
  connect(二觉遮罩, &QPushButton::clicked, this, [this] { 强化觉醒选择(2); });
}

void 角色窗口_buff::强化觉醒选择(int c) {
  模型.觉醒选择状态 = c == 1 ? 1 : 2;
  if (!一觉遮罩透明度) return;
  一觉遮罩透明度->setOpacity(c == 1 ? 0.0 : 0.5);
  二觉遮罩透明度->setOpacity(c == 1 ? 0.5 : 0.0);
}

void 角色窗口_buff::页3() {
  QWidget* p = main_frame3;
  属性设置输入.assign(设置::属性列数_buff, {});

  控件::标签(p, "基础细节", 10, 5, 80, 25, 方框标签样式);
  for (int i = 0; i < 3; ++i)
    控件::标签(p, 设置::列名称1_buff()[i], 95 + 48 * i, 5, 43, 25, 方框标签样式);
  for (int j = 0; j < 设置::属性行数; ++j) {
    const int y = 35 + 30 * j;
    控件::标签(p, 设置::行名称1_buff()[j], 10, y, 80, 25, 方框标签样式);
    for (int i = 0; i < 3; ++i) 属性设置输入[i].push_back(控件::输入框(p, 95 + 48 * i, y, 43, 22));
  }

  控件::标签(p, " 附魔&徽章 ", 301, 5, 80, 25, 方框标签样式);
  for (int i = 0; i < 7; ++i)
    控件::标签(p, 设置::列名称2_buff()[i], 391 + 48 * i, 5, i == 6 ? 150 : 43, 25, 方框标签样式);
  for (int j = 0; j < 设置::属性行数; ++j) {
    const int y = 35 + 30 * j;
    控件::标签(p, 设置::行名称2_buff()[j], 301, y, 80, 25, 方框标签样式);
    for (int i = 0; i < 6; ++i)
      属性设置输入[3 + i].push_back(控件::输入框(p, 391 + 48 * i, y, 43, 22));
    auto* c = 控件::下拉框(p, 设置::技能设置项_buff(*辅助职业, j), 679, y, 150, 22);
    c->setStyleSheet(kSkillBonusStyle);
    技能设置输入[j] = c;
  }

  for (int i = 0; i < 设置::修正输入数_buff; ++i) {
    QLabel* l = 控件::标签(p, q(修正列表名称[i]), 903, 35 + 30 * i, 90, 25, 方框标签样式);
    l->setObjectName(QStringLiteral("修正名称_%1").arg(i));
    属性设置输入[9].push_back(控件::输入框(p, 1003, 35 + 30 * i, 60, 25));
  }

  for (int c = 0; c < 8; ++c) {
    控件::标签(p, 设置::时装部位名称()[c], 903, 255 + 30 * c, 90, 25, 方框标签样式);
    时装选项[c] = 控件::下拉框(p, 设置::时装项(c), 1003, 255 + 30 * c, 60, 22);
  }
  时装选项[8] = 控件::下拉框(p, 设置::时装项(8), 903, 500, 160, 22);
  for (int c = 0; c < 设置::时装选项数; ++c)
    connect(时装选项[c], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this, c](int) { 时装选项更新(c); });

  // attr.ini separates its values by commas: a typed comma would shift every later value.
  auto* no_comma = new QRegularExpressionValidator(QRegularExpression("[^,\\n]*"), this);
  for (auto& column : 属性设置输入)
    for (QLineEdit* e : column) e->setValidator(no_comma);

  计算按钮3 = 控件::按钮(p, "开始计算", 990, 610, 100, 30);
  connect(计算按钮3, &QPushButton::clicked, this, [this] { 计算(); });
}

void 角色窗口_buff::页4() {
  构建神话页(
      main_frame4, 150, [this](int i) { return 设置::神话属性项_buff(*辅助目录, i); },
      "在「装备/选择/打造」页勾选的神话装备会显示在这里，可在此修正其属性");
}

void 角色窗口_buff::页面已切换(int page) {
  if (page != 3) return;
  控件写入模型();
  布置神话页(
      [this](int item) {
        return item < static_cast<int>(模型.装备选择状态.size()) && 模型.装备选择状态[item] == 1;
      },
      5);
}

void 角色窗口_buff::神话属性选项颜色更新(int i) {
  MyQComboBox* c = 神话属性选项[i];
  if (!c) return;
  c->setStyleSheet(c->currentIndex() > 0 ? kMythicRed : kMythicNormal);
}

void 角色窗口_buff::批量打造() {
  控件写入模型();
  设置::批量打造_buff(模型);
  for (int i = 0; i < 36; ++i) set_idx(装备打造选项[i], 模型.装备打造选项[i]);
  set_idx(装备打造选项[36], 模型.装备打造选项[36]);
}

void 角色窗口_buff::时装选项更新(int c) {
  控件写入模型();
  设置::时装选项更新_buff(模型, c);
  for (int k = 0; k < 8; ++k) set_idx(时装选项[k], 模型.时装选项[k]);
  for (int col = 3; col < 6; ++col) {
    QLineEdit* e = 属性设置输入[col][16];
    const QSignalBlocker block(e);
    e->setText(q(模型.属性设置输入[col][16]));
  }
}

void 角色窗口_buff::控件写入模型() {
  计算窗口::控件写入模型();
  模型.切装模式选项 = 切装模式选项 && 切装模式选项->isChecked();
  for (int c = 0; c < 3; ++c) 模型.排行选项[c] = idx(排行选项[c]);
}

void 角色窗口_buff::模型写入控件() {
  计算窗口::模型写入控件();
  if (切装模式选项) {
    const QSignalBlocker block(切装模式选项);
    切装模式选项->setChecked(模型.切装模式选项);
  }
  for (int c = 0; c < 3; ++c) set_idx(排行选项[c], 模型.排行选项[c]);
  强化觉醒选择(模型.觉醒选择状态);
}

void 角色窗口_buff::写入设置文件(const std::filesystem::path& folder) {
  设置::保存配置(模型, *辅助职业, *辅助目录, folder);
}

std::vector<消息> 角色窗口_buff::读取设置文件(const std::filesystem::path& folder) {
  return 设置::载入配置(模型, *辅助职业, *辅助目录, folder).消息;
}

std::vector<std::string> 角色窗口_buff::辟邪玉数值项(int jade) const {
  return 设置::辟邪玉数值项_buff(jade);
}

std::vector<消息> 角色窗口_buff::输入属性(buff::角色属性& r, int) {
  控件写入模型();
  auto boxes = 设置::输入属性(模型, r);
  // The collection empties inputs it rejects: show that.
  模型写入控件();
  return boxes;
}

void 角色窗口_buff::准备计算(计算输入& in) {
  角色属性A = 辅助职业->新记录();
  显示消息(输入属性(角色属性A));
  in.是输出职业 = false;
  in.评估 = buff::BUFF评估器(角色属性A, 设置::应用的辟邪玉列表(模型));
}

角色窗口_buff::排行外观 角色窗口_buff::排行窗口外观() const {
  return {"配装排行 （点击数字可查看详情）", 1030, QRect(-600, 0, 1600, 1080), false};
}

QString 角色窗口_buff::排行文本(double value) { return 小数文本(value, 1) + "%"; }

QString 角色窗口_buff::排行按钮文字(double value, double) const { return 排行文本(value); }

}  // namespace ostwyn::gui
