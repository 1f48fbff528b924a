#pragma once
// From a registry class name to the calculator window it opens, and the rule that at most one
// calculator window is open at a time.
//
// Every defined job opens its declared window (职业窗口); a job with a window class of its own
// adds one line to 专用窗口 in 窗口工厂.cpp: {"黑暗武士", 构造<黑暗武士>}.
// A calculator window's 关闭窗口 is its close(): its close handler saves its settings.
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ostwyn::gui {

using 窗口构造 = std::function<std::unique_ptr<QWidget>()>;

template <class W>
std::unique_ptr<QWidget> 构造() {
  return std::make_unique<W>();
}

// A class name that names no window class.
struct 未知窗口类 : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The table, built once; tests may add entries of their own.
std::map<std::string, 窗口构造>& 窗口类表();

// Constructs a window of the class; throws 未知窗口类.
std::unique_ptr<QWidget> 创建窗口(const std::string& 类名);

// The calculator windows the selection window opened; never more than one. A window the user
// closed stays here (hidden) until the next 打开窗口.
const std::vector<std::unique_ptr<QWidget>>& 窗口列表();

// Constructs the named window (after the open calculator window saved its settings), then closes
// the open one, keeps the new one and shows it. Throws what resolution or construction throws;
// the open window then stays open and listed.
QWidget* 打开窗口(const std::string& 类名);

// Destroys the listed windows without closing them again; called before the application object
// goes away.
void 释放窗口列表();

}  // namespace ostwyn::gui
