#pragma once
// What the damage and the support calculator windows share: the frame with its tab strip over
// the pages the derived window names, the equipment selection grid (set rows, weapons, 智慧产物
// pieces, their masks), the crafting grid, title and pet, the presets, the run block and the
// calculation through the engine driver with its progress and completion, the mythic page, the
// ranking window and the detail-window limit, and the binding of the shared controls to the
// shared fields of the settings model (计算设置模型).
//
// A window kind derives from this class: it owns the model (模型) and hands its shared part out
// through 共同模型, builds its pages in 界面 from the builders below, and supplies the steps
// that differ (input collection, the settings files, the detail view). The job class's
// constructor ends with 构造(), which runs the construction sequence.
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
#include <QRect>
#include <QStackedLayout>
#include <QStringList>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "calc_notifier.h"
#include "model/装备函数.h"
#include "model/角色属性.h"
#include "search/结果行.h"
#include "search/计算.h"
#include "settings/计算设置模型.h"
#include "下拉框.h"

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

class 计算窗口 : public QWidget {
 public:
  ~计算窗口() override;

  // --- construction ---
  virtual void 窗口属性输入() {}
  // Builds the window: 载入资源, 构建框架, the pages, 装入页面.
  virtual void 界面() = 0;
  void click_window(int page);
  void 关闭窗口() { close(); }

  // --- settings ---
  virtual 设置::计算设置模型& 共同模型() = 0;
  const 设置::计算设置模型& 共同模型() const { return const_cast<计算窗口*>(this)->共同模型(); }
  // Every control's value into the model, and back (signals held back). The base binds the
  // shared controls; a window kind adds its own after calling it.
  virtual void 控件写入模型();
  virtual void 模型写入控件();
  void 保存配置();
  // Loads `folder` ("set" or "reset" of the job) and shows the boxes the load causes.
  void 载入配置(const std::string& folder);

  // --- selection and crafting ---
  void 装备图标点击事件(int item, int sign, int x = 1);
  void 套装按钮点击事件(const std::string& name);
  void 批量选择(int value);
  virtual void 批量打造() = 0;
  void 刷新遮罩();
  void 刷新模式文本();
  virtual void 神话属性选项颜色更新(int i);
  void 全局重置();
  void 辟邪玉数值选项更新(int row);

  // --- calculation and views ---
  void 计算();
  void calc_done();
  void update_remaining(const QString& count);
  void 排行界面();
  virtual void 输出界面(int index) = 0;
  bool 计算中() const { return 计算句柄_ != nullptr; }

  // --- job data (窗口属性输入) ---
  // What the shared parts read of any job, damage or support: its name, skill names (list
  // order) and weapon types.
  std::string 职业名称;
  std::vector<std::string> 技能名称, 武器选项;
  // The damage job (nullptr in a support window) and the catalogue index the grids walk.
  const 职业定义* job = nullptr;
  const 装备目录* cat = nullptr;
  角色属性 初始属性, 角色属性A, 角色属性B;
  int 一觉序号 = 0, 二觉序号 = 0, 三觉序号 = 0;
  std::vector<std::string> 护石选项;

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
  int 页面数量 = 0;
  QFrame* frame_tool = nullptr;
  QButtonGroup* btn_group = nullptr;
  std::vector<QToolButton*> window_btn;
  QFrame* main_frame = nullptr;
  QStackedLayout* stacked_layout = nullptr;
  std::vector<QWidget*> 页面;  // by tab position

  // Page 1.
  std::vector<QPushButton*> 套装按钮;  // set rows, then "武器列表" and "智慧产物"
  QPushButton* 武器列表按钮 = nullptr;
  QPushButton* 智慧产物按钮 = nullptr;
  std::array<MyQComboBox*, 设置::打造选项数> 装备打造选项{};
  MyQComboBox *称号 = nullptr, *宠物 = nullptr, *线程数选择 = nullptr, *计算模式选择 = nullptr;
  QCheckBox *神话排名选项 = nullptr, *百变怪选项 = nullptr;
  QPushButton *全局重置按钮 = nullptr, *计算按钮1 = nullptr;

  // Page 2 (per-skill lists hold nullptr where a skill has no such control).
  std::vector<MyQComboBox*> 等级调整, 次数输入;
  MyQComboBox *护石第一栏 = nullptr, *护石第二栏 = nullptr;
  std::array<MyQComboBox*, 设置::辟邪玉行数> 辟邪玉选择{}, 辟邪玉数值{};
  std::vector<QCheckBox*> 复选框列表;
  QPushButton* 计算按钮2 = nullptr;
  // The job's own inputs (职业定义::窗口输入列表, same order): a MyQComboBox, QCheckBox or
  // QLineEdit each.
  std::vector<QWidget*> 扩展控件;

  // Page 3.
  std::vector<std::vector<QLineEdit*>> 属性设置输入;  // by column, each by row
  std::array<QComboBox*, 设置::技能设置行数> 技能设置输入{};
  std::array<MyQComboBox*, 设置::时装选项数> 时装选项{};
  QPushButton* 计算按钮3 = nullptr;

  // Page 4.
  std::vector<QLabel*> 神话属性图片;
  QLabel* 神话提示 = nullptr;  // shown while no mythic is shown
  std::array<MyQComboBox*, 设置::神话选项数> 神话属性选项{};

  // The one animation of a catalogue item, shared by every label showing it (nullptr: none).
  QMovie* 装备动画(int item) const;

  // calc_done_signal and update_remaining_signal, connected to calc_done and update_remaining.
  CalcNotifier* 通知 = nullptr;

 protected:
  计算窗口();
  // Binds a defined job: the three records, awakening positions, talisman choices, then
  // 职业已绑定 for the window kind's own job data.
  void 绑定职业(const char* 职业名称);
  void 绑定职业(const 职业定义& job);
  // The names any window kind binds (a support window calls it with its own job's).
  void 绑定名称(std::string 职业名称, std::vector<std::string> 技能名称,
                std::vector<std::string> 武器选项);
  virtual void 职业已绑定() {}
  // Runs the construction sequence; the job class's constructor ends with it.
  void 构造();
  void closeEvent(QCloseEvent* e) override;
  void 显示消息(const std::vector<消息>& boxes);
  std::string 职业目录() const;

  // --- steps the window kinds fill in ---
  // The fresh model before anything is built.
  virtual void 初始化模型() = 0;
  // The settings files of the window kind: write every file into `folder`, read them all.
  virtual void 写入设置文件(const std::filesystem::path& folder) = 0;
  virtual std::vector<消息> 读取设置文件(const std::filesystem::path& folder) = 0;
  // The value texts of jade `jade`, maximum first.
  virtual std::vector<std::string> 辟邪玉数值项(int jade) const = 0;
  // After a page switch (restyled tabs): the page's own refresh.
  virtual void 页面已切换(int /*page*/) {}
  // The record, jades and evaluator of a calculation (after the settings were saved); may
  // show the collection's boxes. The base adds the marks and the run choices.
  virtual void 准备计算(计算输入& in) = 0;
  // The ranking window's look and its buttons' texts.
  struct 排行外观 {
    QString 标题;
    int 最大高度 = 1230;
    QRect 背景;            // the background picture's label
    bool 背景居中 = true;  // the picture centred in its label, otherwise at its top left
  };
  virtual 排行外观 排行窗口外观() const = 0;
  virtual QString 排行按钮文字(double value, double top) const = 0;

  // --- builders of the shared parts, in the order a window calls them ---
  // Icons, backgrounds, skill pictures, item animations and their masks (before 构建框架).
  void 载入资源();
  // Title, size (1120 × 窗口高度), background (its picture at y = 背景y), the tab strip of
  // `names` (equal widths over 1120 px) and an empty page per name.
  void 构建框架(const QString& 标题, const QStringList& names, int 背景y);
  // The pages into the stack; the item animations start.
  void 装入页面();
  // Page 1: the set rows, the weapons of the job's types and the 智慧产物 pieces, each piece an
  // icon under its mask.
  void 构建选择区(QWidget* p);
  // Page 1: the crafting grid of 38 choices; 项(i) gives choice i's items.
  void 构建打造区(QWidget* p, const std::function<std::vector<std::string>(int)>& 项);
  void 构建称号宠物(QWidget* p, const std::vector<std::string>& titles,
                    const std::vector<std::string>& pets);
  // "一键全选", "一键清空" and the crafting preset (批量打造) reading `preset`.
  void 构建预设(QWidget* p, const QString& preset);
  // The run block, piece by piece: thread count; mythic-ranking box at x (y 580); wildcard box
  // and mode choice (with its style sheet); "全局重置" and the first calculate button.
  void 构建线程数(QWidget* p);
  void 构建神话排名(QWidget* p, int x);
  void 构建计算模式(QWidget* p, const char* style);
  void 构建重置与计算(QWidget* p);
  // Page 4: the mythic icons and their 140 choices, all off the page; `hint` (if not empty)
  // shows while none is shown.
  void 构建神话页(QWidget* p, int combo_width,
                  const std::function<std::vector<std::string>(int)>& 项, const QString& hint);
  // Moves the mythics for which shown(item) holds into the grid (seven columns, rows of
  // 窗口高度 / 5.2; combos combo_dx right of the column), the others off the page.
  void 布置神话页(const std::function<bool(int item)>& shown, int combo_dx);
  // A new detail window (fixed 788 × 564, its background), listed as the newest; at most ten
  // are kept, the oldest dropped. The caller fills and shows it.
  QWidget* 新详细窗口(const QString& 标题);
  // One slot of a detail window's item panel: the item and what its crafting reads.
  struct 打造信息 {
    int item = -1;  // catalogue position, -1: empty slot
    QString 名称;
    bool 智慧产物套装 = false;  // 所属套装 "智慧产物": orange 改造 label, no crafting lines
    bool 无打造说明 = false;
    int 等级 = 100;
    Quality 品质 = Quality::史诗;
    int 武器类型 = -1;
    int 强化 = 0, 改造 = 0;
    bool 增幅 = false;
  };
  // The item panel of a detail window: icons with their crafting tooltips (the amplification
  // line names `增幅属性`, e.g. "异次元智力 + "), the wildcard shaded, the crafting figures and the
  // forge level on top.
  void 构建装备面板(QWidget* win, const std::array<打造信息, 部位数>& 格, int 百变怪, int 锻造,
                    const QString& 增幅属性);

 private:
  void 设置计算按钮(bool enabled);
  std::shared_ptr<计算句柄> 计算句柄_;
  std::mutex 结果锁_;
  std::optional<计算结果> 结果_;
};

}  // namespace ostwyn::gui
