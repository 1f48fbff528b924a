// "一键修正面板细节" (page 1): the engine computes the row "站街修正" from the typed town figures
// and the marked outfit; the window shows its boxes and, when the row was written, page 3 before
// the completion box.
#include <exception>
#include <optional>

#include "catalogue/装备.h"
#include "settings/一键修正.h"
#include "消息框.h"
#include "角色窗口.h"
#include "计算窗口_控件.h"

namespace ostwyn::gui {

using 控件::q;

void 角色窗口::一键修正() {
  控件写入模型();
  设置::修正结果 r;
  try {
    r = 设置::一键修正(模型, 初始属性, [this](角色属性& rec, int x) { return 输入属性(rec, x); });
  } catch (const std::exception& e) {
    消息框::信息(this, "计算错误", q(e.what()));
    return;
  }
  // The targets emptied on bad input and the new row reach the controls.
  模型写入控件();
  if (r.B) 角色属性B = *r.B;
  std::vector<设置::消息> boxes = r.提示;
  std::optional<设置::消息> done;
  if (r.已写入 && !boxes.empty()) {
    done = boxes.back();
    boxes.pop_back();
  }
  显示消息(boxes);
  if (done) {
    click_window(2);
    消息框::信息(this, q(done->first), q(done->second));
  }
}

}  // namespace ostwyn::gui
