#pragma once
// The calculator window of a support job: four pages (equipment selection and crafting, skills
// with talismans, jades, option boxes and the reference dealer's ranking options, base attributes
// with corrections and costume, mythic options). It binds the support settings model as the
// damage window binds its own: saving, loading, collecting and computing go through the engine,
// so the window computes what the command-line tool computes from the same folder. Outfits rank
// by the percentage their buffs give the reference dealer; the detail view shows buff figures.
//
// Any job of the support registry (buff::查找职业) opens in 辅助职业窗口 below; a job with a
// third awakening gets the awakening selector on the skill page.
#include <array>
#include <string>
#include <vector>

#include "buff/角色属性.h"
#include "settings/设置_buff.h"
#include "计算窗口.h"

namespace ostwyn::gui {

class 角色窗口_buff : public 计算窗口 {
 public:
  void 界面() override;
  // Collects the controls into `r` (a fresh record of the job); returns the boxes to show.
  std::vector<消息> 输入属性(buff::角色属性& r, int x = 0);

  设置::计算设置模型& 共同模型() override { return 模型; }
  void 控件写入模型() override;
  void 模型写入控件() override;

  void 批量打造() override;
  void 神话属性选项颜色更新(int i) override;
  void 时装选项更新(int c);
  void 强化觉醒选择(int c);
  void 输出界面(int index) override;
  // The ranking button's text: the value as a percentage with one decimal ("103.5%").
  static QString 排行文本(double value);

  // --- job data ---
  const buff::职业定义* 辅助职业 = nullptr;
  const buff::装备目录_buff* 辅助目录 = nullptr;
  // The support records (the base's damage records stay unused here).
  buff::角色属性 初始属性, 角色属性A, 角色属性B;
  设置::设置模型_buff 模型;
  int 行高 = 30;
  std::vector<std::string> 行名称, 列名称, 修正列表名称;

  // --- built fields ---
  QWidget *main_frame1 = nullptr, *main_frame2 = nullptr, *main_frame3 = nullptr,
          *main_frame4 = nullptr;
  QLabel* 职业图片 = nullptr;
  QCheckBox* 切装模式选项 = nullptr;
  std::array<MyQComboBox*, 3> 排行选项{};
  // The awakening selector (jobs with a third awakening only).
  QLabel *觉醒选择 = nullptr, *一觉图片 = nullptr, *二觉图片 = nullptr;
  QPushButton *一觉遮罩 = nullptr, *二觉遮罩 = nullptr;
  QGraphicsOpacityEffect *一觉遮罩透明度 = nullptr, *二觉遮罩透明度 = nullptr;

 protected:
  // The talisman texts buff::护石计算 knows, set before the job hook runs.
  角色窗口_buff() : 计算窗口() { 护石选项 = 设置::护石项_buff(); }
  // Binds a job of the support registry; throws std::runtime_error for an unknown name.
  void 绑定辅助职业(const std::string& 职业名称);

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
  void 觉醒选择器(QWidget* p, int x0, int y0);
};

// The window of any support job, from its definition alone.
class 辅助职业窗口 : public 角色窗口_buff {
 public:
  explicit 辅助职业窗口(std::string 职业名称);
  void 窗口属性输入() override;

 private:
  std::string 职业名称_;
};

}  // namespace ostwyn::gui
