#pragma once
// The calculator window of a damage job: a tab strip over five pages (equipment selection and
// crafting, skills and runes, base attributes and corrections, mythic options, a hand-picked
// outfit). Every control mirrors a field of the engine's settings model; saving, loading,
// collecting inputs and computing all go through the engine on that model, so the window
// computes exactly what the command-line tool computes from the same folder. What it shares
// with the support window (frame, selection and crafting, run block, ranking) is 计算窗口's.
//
// A job's window derives from this class, binds its job in 窗口属性输入 and may add controls in
// 界面 and apply them in 输入属性, each after the shared version. The derived constructor ends
// with 构造(), which runs the construction sequence (virtual calls reach the job class there).
#include <array>
#include <string>
#include <vector>

#include "settings/设置模型.h"
#include "settings/输入收集.h"
#include "计算窗口.h"

namespace ostwyn::gui {

class 角色窗口 : public 计算窗口 {
 public:
  // --- construction (see the class comment) ---
  void 界面() override;
  // Collects the controls into `r` (a fresh copy of 初始属性): the shared collection of the
  // engine, then the job's inputs in overrides. Returns the boxes to show.
  virtual std::vector<设置::消息> 输入属性(角色属性& r, int x = 0);

  // --- settings ---
  设置::计算设置模型& 共同模型() override { return 模型; }
  void 控件写入模型() override;
  void 模型写入控件() override;

  // --- damage-only reactions ---
  void 批量打造() override;
  void 强化觉醒选择(int c);
  void 等级调整标注(int k, bool show_warning = true);
  void 特色选项提醒();
  void 时装选项更新(int c);

  // --- views ---
  void 输出界面(int index) override;
  QString 格式化输出(const QString& whole_number) const;

  // --- corrections and the custom-outfit page (角色窗口_修正.cpp, 角色窗口_自选.cpp) ---
  void 一键修正();
  void 自选计算(int x = 0);
  void 自选装备更改(int slot);
  void 自选套装更改(int kind);
  void 神话部位更改();

  // --- job data (窗口属性输入) ---
  std::vector<std::string> 符文选项;

  设置::设置模型 模型;

  // --- built fields ---
  QWidget *main_frame1 = nullptr, *main_frame2 = nullptr, *main_frame3 = nullptr,
          *main_frame4 = nullptr, *main_frame5 = nullptr;

  // Page 1.
  std::array<MyQComboBox*, 设置::条件选择数> 装备条件选择{};
  MyQComboBox* 攻击属性选项 = nullptr;
  QCheckBox* 显示选项 = nullptr;
  std::array<QLineEdit*, 设置::站街输入数> 一键站街设置输入{};
  QPushButton* 一键修正按钮 = nullptr;

  // Page 2 (per-skill lists hold nullptr where a skill has no such control).
  std::vector<MyQComboBox*> TP输入, 宠物次数;
  QLabel *觉醒选择 = nullptr, *BUFF = nullptr, *一觉图片 = nullptr, *二觉图片 = nullptr;
  QLineEdit* BUFF输入 = nullptr;
  QPushButton *一觉遮罩 = nullptr, *二觉遮罩 = nullptr;
  QGraphicsOpacityEffect *一觉遮罩透明度 = nullptr, *二觉遮罩透明度 = nullptr;
  std::array<MyQComboBox*, 设置::符文数> 符文{}, 符文效果{};
  MyQComboBox *远古记忆 = nullptr, *刀魂之卡赞 = nullptr, *时间输入 = nullptr;
  QCheckBox* 特色选项 = nullptr;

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

 protected:
  角色窗口() = default;
  void 职业已绑定() override { 符文选项 = job->符文选项; }
  // Builds the job's declared inputs on the skill page (the end of 界面).
  void 职业输入界面();

  void 初始化模型() override;
  void 写入设置文件(const std::filesystem::path& folder) override;
  std::vector<消息> 读取设置文件(const std::filesystem::path& folder) override;
  std::vector<std::string> 辟邪玉数值项(int jade) const override;
  void 页面已切换(int page) override;
  void 准备计算(计算输入& in) override;
  排行外观 排行窗口外观() const override;
  QString 排行按钮文字(double value, double top) const override;

 private:
  void 页1();
  void 页2();
  void 页3();
  void 页4();
  void 页5();
};

}  // namespace ostwyn::gui
