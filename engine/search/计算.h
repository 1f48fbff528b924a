#pragma once
// The calculation driver: checks a request, splits the running-index range into tasks on the
// worker pool, drains result batches into the heap every 0.5 s while reporting progress, and
// hands back the ranking. The window and the command line both drive a calculation through this.
//
// Guarantees: the completion callback runs exactly once per calculation, also when the driver,
// the draining or a task fails (logged at ERROR); failed tasks are counted; a calculation can be
// cancelled (workers stop at their next outfit, the rows found so far are returned as partial);
// each calculation has its own result queue, so rows of one never reach another's heap.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/辟邪玉.h"
#include "model/角色属性.h"
#include "search/minheap.h"
#include "search/结果行.h"
#include "search/评估器.h"

namespace ostwyn {

// A message the window shows as a box and the command line prints: (title, text).
using 消息 = std::pair<std::string, std::string>;

struct 计算输入 {
  // The prepared record (after input collection). It carries its catalogue (装备库) and the 140
  // mythic option choices (神话选择).
  角色属性 角色属性A;
  应用的辟邪玉 应用的辟邪玉列表;
  // One flag per catalogue position (1: marked as owned); shorter lists count as unmarked.
  std::vector<std::uint8_t> 装备选择状态;
  bool 拥有百变怪 = false;
  int mode_index = 0;     // 0 极速模式, 1 套装模式, 2 单件模式
  int 进程数 = 0;         // chosen process count; 0 or more than the pool: every worker
  bool 神话排名 = false;  // one row per mythic item, best first
  bool 是输出职业 = true;
  // The record kind's evaluation. Empty: damage records, from 角色属性A and 应用的辟邪玉列表
  // (the support side sets its own evaluator, and 是输出职业 false).
  std::shared_ptr<const 评估器> 评估;
};

struct 计算进度 {
  std::int64_t 完成 = 0;      // candidates (running-index positions) covered so far
  std::int64_t 总数 = 0;      // candidates of the calculation
  std::int64_t 已接收 = 0;    // rows taken from the result queue (the buttons' "完成:" figure)
  std::int64_t 已评估 = 0;    // outfits evaluated by the workers so far (published per batch)
  double 速率 = 0.0;          // evaluated outfits per second
  double 剩余秒 = 0.0;        // estimated time left (candidates left at the rate so far)
  double 用时 = 0.0;          // seconds since the start
};

struct 计算结果 {
  int calc_index = 0;
  std::vector<结果行> 伤害列表;  // the kept rows, greatest first
  std::vector<结果行> 排行数据;  // the ranking: 伤害列表, or one best row per mythic item
  std::int64_t candidates = 0;  // the count the partition used
  std::int64_t evaluated = 0;   // outfits evaluated
  double seconds = 0.0;
  int tasks = 0;
  int failed_tasks = 0;
  bool partial = false;          // cancelled before every task finished its range
  std::vector<std::string> 错误;  // driver or draining failures (each also logged at ERROR)
};

// Callbacks run on the calculation's own threads (the draining thread, then the calculation
// thread once it has joined it: never two at a time), so a window posts them to its GUI thread.
struct 计算回调 {
  // The received-row count as decimal text, every drain report (the window shows
  // "完成:" + 数量显示 of it).
  std::function<void(const std::string&)> update_remaining;
  std::function<void(const 计算进度&)> 进度;
  // Always called once, from the calculation thread.
  std::function<void(计算结果&&)> 完成;
};

// The two refusals before anything starts; nullopt when the calculation may start.
//  - mythic ranking without any marked mythic: ("错误", "请勾选神话装备或取消勾选神话排名模式选项")
//  - no combination in the mode:             ("错误", "无有效组合，请更换模式或重新选择装备")
std::optional<消息> 计算检查(const 计算输入& in);

// After a calculation: ("计算错误", "无有效组合") when the ranking is empty.
std::optional<消息> 无结果消息(const 计算结果& r);
// After the result has opened: ("警告", "有N个计算任务失败，排行可能不完整") when tasks failed, so
// that a failure is never shown as a complete result.
std::optional<消息> 失败任务消息(const 计算结果& r);

// Task i's inclusive running-index range when total candidates go to `tasks` tasks.
struct 任务范围 {
  std::int64_t start, end;
};
std::vector<任务范围> 任务划分(std::int64_t total, int tasks);
// min(4 × worker count, total, process count).
int 任务数(std::int64_t total, int 进程数);

class 计算句柄 {
 public:
  // Workers stop at their next outfit; the completion callback still runs, with partial rows.
  void 取消();
  // Blocks until the completion callback has returned.
  void 等待();
  bool 已完成() const;
  int calc_index() const;
  // The shared state (the driver's business).
  struct 状态;
  状态* 状态指针() const { return s_.get(); }

  explicit 计算句柄(std::shared_ptr<状态> s) : s_(std::move(s)) {}

 private:
  std::shared_ptr<状态> s_;
};

// Starts a calculation on the worker pool (the checks are the caller's: run 计算检查 first).
// Returns at once; the calculation thread and the draining thread run in the background.
std::shared_ptr<计算句柄> 开始计算(计算输入 in, 计算回调 cb);

// Runs a calculation to its end on the calling thread's behalf (tools, tests, benchmarks).
// `cancel`, when given, is polled: setting it cancels the calculation.
计算结果 同步计算(计算输入 in, 计算回调 cb = {}, const std::atomic<bool>* cancel = nullptr);

// The count text of the buttons: up to 9999 the number, from 10000 on count/10000 with two
// decimals and "万".
std::string 数量显示(std::int64_t n);

}  // namespace ostwyn
