#include "窗口工厂.h"

#include "buff/职业.h"
#include "jobs/黑暗武士.h"
#include "model/职业.h"
#include "jobs/职业库.h"
#include "职业窗口.h"
#include "角色窗口.h"
#include "角色窗口_buff.h"
#include "计算窗口.h"

namespace ostwyn::gui {
namespace {

// Jobs whose window has behaviour beyond its declaration's inputs: {"黑暗武士", 构造<黑暗武士>}.
std::map<std::string, 窗口构造> 专用窗口() { return {{"黑暗武士", 构造<黑暗武士>}}; }

std::vector<std::unique_ptr<QWidget>>& windows() {
  static std::vector<std::unique_ptr<QWidget>> w;
  return w;
}

}  // namespace

std::map<std::string, 窗口构造>& 窗口类表() {
  // One entry per calculator-window class, keyed by the class name of the registry: every
  // defined job opens the window its declaration describes (support jobs the support window); a job
  // with a window class of its own (gui/jobs/) is listed in 专用窗口 and replaces that entry.
  static std::map<std::string, 窗口构造> table = [] {
    std::map<std::string, 窗口构造> t;
    for (const std::string& name : 已定义职业())
      t[name] = [name]() -> std::unique_ptr<QWidget> { return std::make_unique<职业窗口>(name); };
    // Support jobs open the support window.
    for (const std::string& name : buff::已定义职业())
      t[name] = [name]() -> std::unique_ptr<QWidget> {
        return std::make_unique<辅助职业窗口>(name);
      };
    for (auto& [name, make] : 专用窗口()) t[name] = make;
    return t;
  }();
  return table;
}

std::unique_ptr<QWidget> 创建窗口(const std::string& 类名) {
  const auto& table = 窗口类表();
  const auto it = table.find(类名);
  if (it == table.end()) throw 未知窗口类("没有名为 " + 类名 + " 的窗口类");
  std::unique_ptr<QWidget> w = it->second();
  if (!w) throw 未知窗口类("窗口类 " + 类名 + " 未能创建窗口");
  return w;
}

const std::vector<std::unique_ptr<QWidget>>& 窗口列表() { return windows(); }

QWidget* 打开窗口(const std::string& 类名) {
  auto& list = windows();
  // The open window saves first, so that a new window of the same job loads what it shows; it
  // is closed only once the new one exists, so a job whose window cannot be built leaves the
  // open one as it was.
  if (!list.empty())
    if (auto* open = dynamic_cast<计算窗口*>(list.back().get())) open->保存配置();
  std::unique_ptr<QWidget> w = 创建窗口(类名);
  if (!list.empty()) {
    std::unique_ptr<QWidget> old = std::move(list.back());
    list.clear();
    old->close();
    // Deleted from the event loop: the close handler may still have events in flight.
    old.release()->deleteLater();
  }
  QWidget* raw = w.get();
  list.push_back(std::move(w));
  raw->show();
  return raw;
}

void 释放窗口列表() { windows().clear(); }

}  // namespace ostwyn::gui
