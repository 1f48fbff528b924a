// "开始计算": save, collect, check, then the engine's calculation on the worker pool. The
// calculation works on what the click took (a copy of the prepared record, the marks and the
// run choices); its threads reach the window only through the two queued notifications.
#include <exception>

#include "common/logging.h"
#include "search/producer_consumer.h"
#include "settings/控件联动.h"
#include "settings/输入收集.h"
#include "消息框.h"
#include "角色窗口.h"
#include "角色窗口_控件.h"

namespace ostwyn::gui {

using 控件::q;

void 角色窗口::设置计算按钮(bool enabled) {
  for (QPushButton* b : {计算按钮1, 计算按钮2, 计算按钮3}) {
    if (!b) continue;
    b->setEnabled(enabled);
    b->setStyleSheet(enabled ? 按钮样式 : 不可点击按钮样式);
    if (enabled) b->setText("开始计算");
  }
}

void 角色窗口::计算() {
  if (计算句柄_) return;  // one calculation per window at a time
  保存配置();
  角色属性A = 初始属性;
  显示消息(输入属性(角色属性A, 0));

  计算输入 in;
  in.角色属性A = 角色属性A;
  in.应用的辟邪玉列表 = 设置::应用的辟邪玉列表(模型);
  in.装备选择状态 = 模型.装备选择状态;
  in.拥有百变怪 = 模型.百变怪选项;
  in.mode_index = 模型.计算模式选择 < 0 ? 0 : 模型.计算模式选择;
  最大使用线程数 = 设置::进程数(模型, 工作线程数);
  in.进程数 = 最大使用线程数;
  in.神话排名 = 模型.神话排名选项;
  in.是输出职业 = !job->是否辅助;
  if (const auto refusal = 计算检查(in)) {
    消息框::信息(this, q(refusal->first), q(refusal->second));
    return;
  }

  设置计算按钮(false);
  {
    std::lock_guard<std::mutex> lock(结果锁_);
    结果_.reset();
  }
  计算回调 cb;
  cb.update_remaining = [this](const std::string& n) {
    emit 通知->update_remaining_signal(QString::fromStdString(n));
  };
  cb.完成 = [this](计算结果&& r) {
    {
      std::lock_guard<std::mutex> lock(结果锁_);
      结果_ = std::move(r);
    }
    emit 通知->calc_done_signal();
  };
  try {
    计算句柄_ = 开始计算(std::move(in), std::move(cb));
  } catch (const std::exception& e) {
    OSTWYN_ERROR("计算未能开始: {}", e.what());
    设置计算按钮(true);
    消息框::信息(this, "计算错误", "计算未能开始");
  }
}

void 角色窗口::update_remaining(const QString& count) {
  if (!计算句柄_) return;  // a late report after the end
  const QString t = "完成:" + q(数量显示(count.toLongLong()));
  for (QPushButton* b : {计算按钮1, 计算按钮2, 计算按钮3})
    if (b) b->setText(t);
}

void 角色窗口::calc_done() {
  std::optional<计算结果> r;
  {
    std::lock_guard<std::mutex> lock(结果锁_);
    r.swap(结果_);
  }
  if (计算句柄_) 计算句柄_->等待();
  计算句柄_.reset();
  设置计算按钮(true);
  if (!r) return;
  伤害列表 = r->伤害列表;
  排行数据 = r->排行数据;
  for (const auto& e : r->错误) OSTWYN_ERROR("计算出错: {}", e);
  if (const auto none = 无结果消息(*r)) {
    消息框::信息(this, q(none->first), q(none->second));
  } else if (排行数据.size() == 1) {
    输出界面(0);
  } else {
    排行界面();
  }
  if (const auto failed = 失败任务消息(*r)) 消息框::信息(this, q(failed->first), q(failed->second));
}

}  // namespace ostwyn::gui
