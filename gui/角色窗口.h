#pragma once
// The calculator window of a damage job: a tab strip over five pages (equipment selection and
// crafting, skills and runes, base attributes and corrections, mythic options, a hand-picked
// outfit). Every control mirrors a field of the engine's settings model; saving, loading,
// collecting inputs and computing all go through the engine on that model, so the window
// computes exactly what the command-line tool computes from the same folder.
//
// A job's window derives from this class, binds its job in 窗口属性输入 and may add controls in
// 界面 and apply them in 输入属性, each after the shared version. The derived constructor ends
// with 构造(), which runs the construction sequence (virtual calls reach the job class there).
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPixmap>
#include <QPushButton>
#include <QStackedLayout>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "calc_notifier.h"
#include "model/角色属性.h"
#include "search/结果行.h"
#include "search/计算.h"
#include "settings/设置模型.h"
#include "settings/输入收集.h"

namespace ostwyn::gui {

// Style sheets shared by the calculator windows.
inline constexpr const char* 复选框样式 =
    "QCheckBox{font-size:12px;color:white;background-color:rgba(70,134,197,0.8);border:1px;"
    "border-radius:3px} QCheckBox:hover{background-color:rgba(65,105,225,0.8)}";
inline constexpr const char* 按钮样式 =
    "QPushButton{font-size:12px;color:white;background-color:rgba(70,134,197,0.8);border:1px;"
    "border-radius:10px} QPushButton:hover{background-color:rgba(65,105,225,0.8)}";
inline constexpr const char* 不可点击按钮样式 =
    "QPushButton{font-size:12px;color:white;background-color:grey;border:1px;border-radius:10px} "
    "QPushButton:hover{background-color:rgba(65,105,225,0.8)}";
inline constexpr const char* 标签样式 = "QLabel{font-size:12px;color:white}";
inline constexpr const char* 下拉框样式 =
    "QComboBox{font-size:12px;color:white;background-color:rgba(70,134,197,0.8);border:1px;"
    "border-radius:5px;} QComboBox:hover{background-color:rgba(65,105,225,0.8)} QComboBox "
    "QAbstractItemView::item {height: 18px;}";
inline constexpr const char* 红色下拉框样式 =
    "QComboBox{font-size:12px;color:white;background-color:rgba(197,34,70,0.8);border:1px;"
    "border-radius:5px;} QComboBox:hover{background-color:rgba(225,5,65,0.8)} QComboBox "
    "QAbstractItemView::item {height: 18px;}";
// Set buttons, boxed labels and inputs of pages 1 and 3, and their yellow variants.
inline constexpr const char* 套装按钮样式 =
    "QPushButton{font-size:12px;color:white;background-color:rgba(70,134,197,0.8);border:1px;"
    "border-radius:5px;} QPushButton:hover{background-color:rgba(65,105,225,0.8)}";
inline constexpr const char* 方框标签样式 =
    "QLabel{font-size:12px;color:white;background-color:rgba(70,134,197,0.8);border:1px;"
    "border-radius:5px}";
inline constexpr const char* 黄色方框标签样式 =
    "QLabel{font-size:12px;color:yellow;background-color:rgba(70,134,197,0.8);border:1px;"
    "border-radius:5px}";
inline constexpr const char* 输入框样式 =
    "QLineEdit{font-size:12px;color:white;background-color:rgba(70,134,197,0.8);border:1px;"
    "border-radius:3px}";
inline constexpr const char* 黄色输入框样式 =
    "QLineEdit{font-size:12px;color:yellow;background-color:rgba(70,134,197,0.8);border:1px;"
    "border-radius:3px}";
inline constexpr const char* 标签页样式 =
    "QToolButton{font-size:13px;color:white;background-color:rgba(70,130,200,0.8)} "
    "QToolButton:hover{background-color:rgba(40,100,235,0.8)}";
inline constexpr const char* 当前标签页样式 =
    "QToolButton{font-size:13px;color:white;background-color:rgba(200,30,30,0.8)} "
    "QToolButton:hover{background-color:rgba(235,0,0,0.8)}";

// The drop-down list of the calculator windows.
// Texts wider than the box are elided with "…" and shown whole in its tooltip and its list.
class MyQComboBox : public QComboBox {
 public:
  explicit MyQComboBox(QWidget* parent = nullptr);
  void showPopup() override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void 更新提示();
};

class 角色窗口 : public QWidget {
 public:
  ~角色窗口() override;

  // --- construction (see the class comment) ---
  virtual void 窗口属性输入() {}
  virtual void 界面();
  // Collects the controls into `r` (a fresh copy of 初始属性): the shared collection of the
  // engine, then the job's inputs in overrides. Returns the boxes to show.
  virtual std::vector<设置::消息> 输入属性(角色属性& r, int x = 0);

  void click_window(int page);
  void 关闭窗口() { close(); }

  // --- settings ---
  // Every control's value into 模型, and every control from 模型 (signals held back). A job
  // window with controls of its own extends both, after the shared version.
  virtual void 控件写入模型();
  virtual void 模型写入控件();
  void 保存配置();
  // Loads `folder` ("set" or "reset" of the job) and shows the boxes the load causes.
  void 载入配置(const std::string& folder);

  // --- selection and crafting ---
  void 装备图标点击事件(int item, int sign, int x = 1);
  void 套装按钮点击事件(const std::string& name);
  void 批量选择(int value);
  void 批量打造();
  void 刷新遮罩();
  void 刷新模式文本();
  void 强化觉醒选择(int c);
  void 神话属性选项颜色更新(int i);
  void 全局重置();
  void 辟邪玉数值选项更新(int row);
  void 等级调整标注(int k, bool show_warning = true);
  void 特色选项提醒();
  void 时装选项更新(int c);

  // --- calculation and views ---
  void 计算();
  void calc_done();
  void update_remaining(const QString& count);
  void 排行界面();
  void 输出界面(int index);
  QString 格式化输出(const QString& whole_number) const;
  bool 计算中() const { return 计算句柄_ != nullptr; }

  // --- corrections and the custom-outfit page (角色窗口_修正.cpp, 角色窗口_自选.cpp) ---
  void 一键修正();
  void 自选计算(int x = 0);
  void 自选装备更改(int slot);
  void 自选套装更改(int kind);
  void 神话部位更改();

  // --- job data (窗口属性输入) ---
  const 职业定义* job = nullptr;
  const 装备目录* cat = nullptr;
  角色属性 初始属性, 角色属性A, 角色属性B;
  int 一觉序号 = 0, 二觉序号 = 0, 三觉序号 = 0;
  std::vector<std::string> 护石选项, 符文选项;

  设置::设置模型 模型;

  // --- built fields ---
  QIcon icon;
  int 窗口高度 = 680;
  QPixmap 主背景图片, 输出背景图片;
  std::vector<QPixmap> 技能图片;
  std::vector<QMovie*> 装备图片;
  std::vector<QGraphicsOpacityEffect*> 遮罩透明度;
  std::vector<QPushButton*> 装备图片按钮;
  std::vector<std::unique_ptr<QWidget>> 输出窗口列表;
  std::vector<std::unique_ptr<QWidget>> 排行窗口列表;
  std::vector<结果行> 排行数据, 伤害列表;
  int 最大使用线程数 = 1;
  QStringList 页面名称;
  int 页面数量 = 5;
  QFrame* frame_tool = nullptr;
  QButtonGroup* btn_group = nullptr;
  std::vector<QToolButton*> window_btn;
  QFrame* main_frame = nullptr;
  QStackedLayout* stacked_layout = nullptr;
  QWidget *main_frame1 = nullptr, *main_frame2 = nullptr, *main_frame3 = nullptr,
          *main_frame4 = nullptr, *main_frame5 = nullptr;

  // Page 1.
  std::vector<QPushButton*> 套装按钮;  // set rows, then "武器列表" and "智慧产物"
  QPushButton* 武器列表按钮 = nullptr;
  QPushButton* 智慧产物按钮 = nullptr;
  std::array<MyQComboBox*, 设置::条件选择数> 装备条件选择{};
  std::array<MyQComboBox*, 设置::打造选项数> 装备打造选项{};
  MyQComboBox *称号 = nullptr, *宠物 = nullptr, *线程数选择 = nullptr, *攻击属性选项 = nullptr,
              *计算模式选择 = nullptr;
  QCheckBox *神话排名选项 = nullptr, *显示选项 = nullptr, *百变怪选项 = nullptr;
  std::array<QLineEdit*, 设置::站街输入数> 一键站街设置输入{};
  QPushButton *一键修正按钮 = nullptr, *全局重置按钮 = nullptr, *计算按钮1 = nullptr;

  // Page 2 (per-skill lists hold nullptr where a skill has no such control).
  std::vector<MyQComboBox*> 等级调整, TP输入, 次数输入, 宠物次数;
  QLabel *觉醒选择 = nullptr, *BUFF = nullptr, *一觉图片 = nullptr, *二觉图片 = nullptr;
  QLineEdit* BUFF输入 = nullptr;
  QPushButton *一觉遮罩 = nullptr, *二觉遮罩 = nullptr;
  QGraphicsOpacityEffect *一觉遮罩透明度 = nullptr, *二觉遮罩透明度 = nullptr;
  MyQComboBox *护石第一栏 = nullptr, *护石第二栏 = nullptr;
  std::array<MyQComboBox*, 设置::符文数> 符文{}, 符文效果{};
  std::array<MyQComboBox*, 设置::辟邪玉行数> 辟邪玉选择{}, 辟邪玉数值{};
  std::vector<QCheckBox*> 复选框列表;
  MyQComboBox *远古记忆 = nullptr, *刀魂之卡赞 = nullptr, *时间输入 = nullptr;
  QCheckBox* 特色选项 = nullptr;
  QPushButton* 计算按钮2 = nullptr;
  // The job's own inputs (职业定义::窗口输入列表, same order): a MyQComboBox, QCheckBox or
  // QLineEdit each, built by 职业输入界面.
  std::vector<QWidget*> 扩展控件;

  // Page 3.
  std::vector<std::vector<QLineEdit*>> 属性设置输入;  // by column, each by row
  std::array<QComboBox*, 设置::技能设置行数> 技能设置输入{};
  std::array<MyQComboBox*, 设置::时装选项数> 时装选项{};
  QPushButton* 计算按钮3 = nullptr;

  // Page 4.
  std::vector<QLabel*> 神话属性图片;
  QLabel* 神话提示 = nullptr;  // shown while no mythic is marked
  std::array<MyQComboBox*, 设置::神话选项数> 神话属性选项{};

  // Page 5.
  std::array<MyQComboBox*, 部位数> 自选装备{};
  std::array<MyQComboBox*, 设置::自选套装数> 自选套装{};
  MyQComboBox* 神话部位选项 = nullptr;
  std::vector<QLabel*> 辟邪玉提升率1, 辟邪玉提升率2;  // by 辟邪玉列表 position; [0] nullptr
  std::array<QLabel*, 部位数> 图片显示{};
  std::array<QLabel*, 17> 面板显示{};
  std::array<QLabel*, 12> 词条显示{};
  QLabel* 总伤害 = nullptr;
  std::array<QLabel*, 8> 套装名称显示{};
  QPushButton* 自选计算按钮 = nullptr;

  // The one animation of a catalogue item, shared by every label showing it (nullptr: none).
  QMovie* 装备动画(int item) const;

  // calc_done_signal and update_remaining_signal, connected to calc_done and update_remaining.
  CalcNotifier* 通知 = nullptr;

 protected:
  角色窗口();
  // Binds a defined job: the three records, awakening positions, talisman and rune choices.
  void 绑定职业(const char* 职业名称);
  void 绑定职业(const 职业定义& job);
  // Runs the construction sequence; the job class's constructor ends with it.
  void 构造();
  void closeEvent(QCloseEvent* e) override;
  // Builds the job's declared inputs on the skill page (the end of 界面).
  void 职业输入界面();
  // Shows the engine's boxes in order.
  void 显示消息(const std::vector<设置::消息>& boxes);

  std::string 职业目录() const;

 private:
  void 页1();
  void 页2();
  void 页3();
  void 页4();
  void 页5();
  void 布置页4();
  void 设置计算按钮(bool enabled);
  std::shared_ptr<计算句柄> 计算句柄_;
  std::mutex 结果锁_;
  std::optional<计算结果> 结果_;
};

}  // namespace ostwyn::gui
