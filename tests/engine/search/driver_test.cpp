#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <thread>

#include "fixture.h"
#include "search/calc_core.h"
#include "search/minheap.h"
#include "search/producer_consumer.h"
#include "search/组合计数.h"
#include "search/计算.h"

using namespace ostwyn;
using namespace ostwyn::testing_fixture;

namespace {

struct 钩子复位 {
  ~钩子复位() { 评估钩子() = nullptr; }
};

计算输入 请求(const 小目录& m, std::vector<std::uint8_t> sel, int mode, int processes) {
  计算输入 in;
  in.角色属性A = 记录(m);
  in.装备选择状态 = std::move(sel);
  in.mode_index = mode;
  in.进程数 = processes;
  return in;
}

std::vector<std::uint8_t> 多套(const 小目录& m, bool mythic) {
  std::vector<std::uint8_t> f(m.cat.装备列表.size(), 0);
  for (auto s : {"古代祭祀的神圣仪式", "天堂舞姬", "上古尘封术士", "军神的隐秘遗产", "深渊窥视者",
                 "黑魔法探求者", "地狱求道者"})
    标记套装(m, f, s, mythic);
  标记武器(m, f);
  return f;
}

bool 同行(const 结果行& a, const 结果行& b) {
  return a.值 == b.值 && a.装备 == b.装备 && a.套装数 == b.套装数 && a.百变怪 == b.百变怪 &&
         std::equal(a.套装.begin(), a.套装.begin() + a.套装数, b.套装.begin());
}

}  // namespace

TEST(Partition, RangesOfTheExamples) {
  struct Case {
    std::int64_t total;
    int processes;
    std::vector<任务范围> want;
  } cases[] = {
      {10, 4, {{0, 2}, {3, 5}, {6, 7}, {8, 9}}},
      {3, 8, {{0, 0}, {1, 1}, {2, 2}}},
      {17, 1, {{0, 16}}},
      {0, 4, {}},
  };
  for (const auto& c : cases) {
    const int n = 任务数(c.total, c.processes);
    if (c.processes <= 每个工作线程应处理的任务数 * 工作线程数) {
      const auto got = 任务划分(c.total, n);
      ASSERT_EQ(got.size(), c.want.size()) << c.total << "/" << c.processes;
      for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].start, c.want[i].start);
        EXPECT_EQ(got[i].end, c.want[i].end);
      }
    }
  }
}

TEST(Checks, RefusalsAndTheirMessages) {
  auto m = 建目录(2);
  auto in = 请求(*m, 多套(*m, false), 0, 1);
  EXPECT_FALSE(计算检查(in).has_value());
  in.神话排名 = true;
  auto msg = 计算检查(in);
  ASSERT_TRUE(msg.has_value());
  EXPECT_EQ(msg->first, "错误");
  EXPECT_EQ(msg->second, "请勾选神话装备或取消勾选神话排名模式选项");
  in.神话排名 = false;
  std::fill(in.装备选择状态.begin(), in.装备选择状态.end(), 0);
  msg = 计算检查(in);
  ASSERT_TRUE(msg.has_value());
  EXPECT_EQ(msg->second, "无有效组合，请更换模式或重新选择装备");
}

TEST(Driver, RankingDoesNotDependOnTheProcessCount) {
  auto m = 建目录(6);
  const auto sel = 多套(*m, true);
  std::vector<std::string> counts;
  计算回调 cb;
  cb.update_remaining = [&](const std::string& s) { counts.push_back(s); };
  auto one = 同步计算(请求(*m, sel, 1, 1), cb);
  auto many = 同步计算(请求(*m, sel, 1, 7), {});
  EXPECT_EQ(one.failed_tasks, 0);
  EXPECT_EQ(one.tasks, 1);
  EXPECT_EQ(many.tasks, std::min(7, 每个工作线程应处理的任务数 * 工作线程数));
  EXPECT_EQ(one.candidates, 组合计算(m->cat, sel, 1));
  EXPECT_EQ(one.evaluated, many.evaluated);
  EXPECT_GT(one.evaluated, 100);
  ASSERT_EQ(one.排行数据.size(), 100u);
  ASSERT_EQ(many.排行数据.size(), 100u);
  for (size_t i = 0; i < 100; ++i) EXPECT_TRUE(同行(one.排行数据[i], many.排行数据[i])) << i;
  EXPECT_FALSE(one.partial);
  // The last report carries every received row.
  ASSERT_FALSE(counts.empty());
  EXPECT_EQ(counts.back(), std::to_string(one.evaluated));
}

TEST(Driver, MythicRankingListsEachMythicOnce) {
  auto m = 建目录(2);
  auto in = 请求(*m, 多套(*m, true), 0, 3);
  in.神话排名 = true;
  auto r = 同步计算(std::move(in));
  // Marked mythics: 7 sets, one mythic each.
  ASSERT_EQ(r.排行数据.size(), 7u);
  for (size_t i = 1; i < r.排行数据.size(); ++i) EXPECT_GE(r.排行数据[i - 1].值, r.排行数据[i].值);
}

TEST(Driver, AFailingTaskIsCountedAndTheCalculationStillCompletes) {
  钩子复位 reset;
  auto m = 建目录(6);
  std::atomic<bool> failed{false};
  评估钩子() = [&](const 角色属性&) {
    if (!failed.exchange(true)) throw std::runtime_error("evaluation fault for the test");
  };
  int completions = 0;
  计算回调 cb;
  cb.完成 = [&](计算结果&&) { ++completions; };
  auto r = 同步计算(请求(*m, 多套(*m, true), 1, 4), cb);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(r.failed_tasks, 1);
  EXPECT_EQ(r.tasks, 4);
  EXPECT_FALSE(r.排行数据.empty());  // the other tasks' rows arrived
  EXPECT_FALSE(r.partial);
  const auto warn = 失败任务消息(r);
  ASSERT_TRUE(warn.has_value());
  EXPECT_EQ(warn->first, "警告");
  EXPECT_NE(warn->second.find("1个"), std::string::npos);
}

TEST(Driver, AFailureBeforeAnyTaskStillRunsTheCompletion) {
  auto m = 建目录(2);
  auto in = 请求(*m, 多套(*m, false), 0, 2);
  in.是输出职业 = false;
  int completions = 0;
  计算回调 cb;
  cb.完成 = [&](计算结果&& r) {
    ++completions;
    EXPECT_FALSE(r.错误.empty());
  };
  auto h = 开始计算(std::move(in), cb);
  h->等待();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(h->已完成());
}

TEST(Driver, CancelStopsTheWorkersAndReturnsPartialRows) {
  钩子复位 reset;
  auto m = 建目录(40);
  评估钩子() = [](const 角色属性&) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
  std::atomic<bool> cancel{false};
  计算回调 cb;
  cb.进度 = [&](const 计算进度& p) {
    EXPECT_LE(p.完成, p.总数);
    if (p.已接收 > 0) cancel = true;
  };
  auto in = 请求(*m, 多套(*m, true), 1, 2);
  const auto total = 组合计算(m->cat, in.装备选择状态, 1);
  auto r = 同步计算(std::move(in), cb, &cancel);
  EXPECT_TRUE(r.partial);
  EXPECT_EQ(r.failed_tasks, 0);
  EXPECT_FALSE(r.排行数据.empty());
  EXPECT_LT(r.evaluated, total / 2);
}

TEST(Driver, TwoCalculationsInARowKeepTheirRowsApart) {
  auto m = 建目录(3);
  std::vector<std::uint8_t> a(m->cat.装备列表.size(), 0), b = a;
  for (auto s : {"古代祭祀的神圣仪式", "上古尘封术士", "军神的隐秘遗产"}) 标记套装(*m, a, s, true);
  for (auto s : {"天堂舞姬", "上古尘封术士", "军神的隐秘遗产"}) 标记套装(*m, b, s, true);
  标记武器(*m, a);
  标记武器(*m, b);
  auto h1 = 开始计算(请求(*m, a, 0, 4), {});
  h1->等待();
  计算结果 second;
  计算回调 cb;
  cb.完成 = [&](计算结果&& r) { second = std::move(r); };
  auto h2 = 开始计算(请求(*m, b, 0, 4), cb);
  h2->等待();
  EXPECT_EQ(h2->calc_index(), h1->calc_index() + 1);
  ASSERT_FALSE(second.排行数据.empty());
  for (const auto& r : second.排行数据)
    for (int s : {1, 2, 3, 4}) EXPECT_EQ(m->cat.装备列表[r.装备[s]].所属套装, "天堂舞姬");
}

TEST(Driver, AFailingProgressReceiverDoesNotKeepTheCalculationFromEnding) {
  auto m = 建目录(2);
  计算回调 cb;
  cb.update_remaining = [](const std::string&) { throw std::runtime_error("display gone"); };
  int completions = 0;
  std::vector<std::string> errors;
  size_t rows = 0;
  cb.完成 = [&](计算结果&& r) {
    ++completions;
    errors = r.错误;
    rows = r.排行数据.size();
  };
  auto h = 开始计算(请求(*m, 多套(*m, false), 0, 2), cb);
  h->等待();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_GT(rows, 0u);
}

TEST(Driver, SingleModeWithOnlyMythicsInTwoOfTheMythicSlotsQueuesNothing) {
  auto m = 建目录(2);
  std::vector<std::uint8_t> f(m->cat.装备列表.size(), 0);
  for (const auto& e : m->cat.装备列表) {
    const bool mythic_slot = e.部位 == 0 || e.部位 == 5 || e.部位 == 8;
    const bool ours = e.所属套装 == "古代祭祀的神圣仪式" || e.所属套装 == "上古尘封术士" ||
                      e.所属套装 == "军神的隐秘遗产";
    if (ours && (mythic_slot ? e.品质 == Quality::神话 : true)) f[e.位置] = 1;
  }
  标记武器(*m, f);
  auto in = 请求(*m, f, 2, 4);
  EXPECT_FALSE(计算检查(in).has_value());
  auto r = 同步计算(std::move(in));
  EXPECT_EQ(r.tasks, 0);
  EXPECT_TRUE(r.排行数据.empty());
  EXPECT_EQ(无结果消息(r), (消息{"计算错误", "无有效组合"}));
  EXPECT_FALSE(失败任务消息(r).has_value());
  EXPECT_TRUE(r.错误.empty());
}

TEST(Driver, SingleModeRunsOverPrefixRanges) {
  auto m = 建目录(2);
  std::vector<std::uint8_t> f(m->cat.装备列表.size(), 0);
  for (auto s : {"古代祭祀的神圣仪式", "天堂舞姬", "上古尘封术士", "军神的隐秘遗产"})
    标记套装(*m, f, s, true);
  标记武器(*m, f);
  auto r = 同步计算(请求(*m, f, 2, 3));
  EXPECT_EQ(r.candidates, 单件模式前四层组合(m->cat, f));
  EXPECT_EQ(r.tasks, 3);
  EXPECT_EQ(r.failed_tasks, 0);
  ASSERT_EQ(r.排行数据.size(), 100u);
  for (const auto& row : r.排行数据) EXPECT_EQ(row.百变怪, 标记空);
}

TEST(Driver, TasksDroppedByAClosingPoolCountAsFailed) {
  auto m = 建目录(2);
  // A private pool whose queue is closed before any worker takes a task.
  auto queue = std::make_shared<WorkQueue>();
  auto saved = producer_data.work_queue;
  producer_data.work_queue = queue;
  queue->close();
  auto r = 同步计算(请求(*m, 多套(*m, false), 0, 3));
  producer_data.work_queue = saved;
  EXPECT_EQ(r.tasks, 3);
  EXPECT_EQ(r.failed_tasks, 3);
  EXPECT_TRUE(r.排行数据.empty());
}

TEST(Driver, PeriodicReportIsIssuedAtMostOncePerDrainPass) {
  auto m = 建目录(40);
  int reports = 0;
  计算回调 cb;
  cb.update_remaining = [&](const std::string&) { ++reports; };
  auto r = 同步计算(请求(*m, 多套(*m, true), 1, 2), cb);
  ASSERT_GT(r.evaluated, 2000);
  // Per regular pass (every 0.5 s) at most a background and a periodic report, plus the two
  // final ones; a report per 100 rows would be more than 20 for a short run.
  const int passes = 1 + static_cast<int>(r.seconds / 0.5);
  EXPECT_LE(reports, 2 * passes + 3);
  EXPECT_LT(2 * passes + 3, r.evaluated / 100) << "the run was too slow to tell";
}

// A worker that slows down does not hold the calculation up: the other worker, done with its own
// task, takes over the slow task's blocks, and the ranking is that of a single task.
TEST(Driver, AnIdleWorkerTakesOverTheBlocksOfASlowOne) {
  钩子复位 reset;
  auto m = 建目录(40);
  const auto sel = 多套(*m, true);
  const auto one = 同步计算(请求(*m, sel, 1, 1));
  ASSERT_GT(one.evaluated, 1000);

  // A private pool of two workers; whichever evaluates first becomes slow.
  auto queue = std::make_shared<WorkQueue>();
  auto saved = producer_data.work_queue;
  std::atomic<std::thread::id> slow{};
  std::atomic<int> by_slow{0};
  评估钩子() = [&](const 角色属性&) {
    const auto me = std::this_thread::get_id();
    std::thread::id none{};
    slow.compare_exchange_strong(none, me);
    if (slow.load() == me) {
      ++by_slow;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  计算结果 two;
  {
    WorkerPool pool(queue, 2);
    producer_data.work_queue = queue;
    two = 同步计算(请求(*m, sel, 1, 2));
    producer_data.work_queue = saved;
  }
  EXPECT_EQ(two.tasks, 2);
  EXPECT_EQ(two.failed_tasks, 0);
  EXPECT_EQ(two.evaluated, one.evaluated);
  // Without help the slow worker would evaluate its whole task, half of the outfits.
  EXPECT_LT(by_slow.load(), one.evaluated / 4);
  ASSERT_EQ(two.排行数据.size(), one.排行数据.size());
  for (size_t i = 0; i < one.排行数据.size(); ++i)
    EXPECT_TRUE(同行(one.排行数据[i], two.排行数据[i])) << i;
}

// A worker sends only the rows at or above the floor it reads; the others travel as a count.
TEST(CalcCore, RowsBelowTheFloorTravelAsACount) {
  auto m = 建目录(40);
  CalcData d;
  d.角色属性A = 记录(*m);
  d.装备选择状态 = 多套(*m, true);
  d.mode_index = 1;
  d.start_index = 0;
  d.end_index = 组合计算(m->cat, d.装备选择状态, 1) - 1;
  d.minheap_queue = std::make_shared<结果队列>();
  // A floor in the middle of the values.
  CalcData probe = d;
  probe.minheap_queue = std::make_shared<结果队列>();
  calc_core(probe);
  std::deque<std::vector<结果行>> all;
  ASSERT_TRUE(probe.minheap_queue->take_all(all));
  std::vector<double> values;
  for (const auto& b : all)
    for (const auto& r : b) values.push_back(r.值);
  std::sort(values.begin(), values.end());
  const double floor = values[values.size() / 2];
  const auto at_or_above = values.end() - std::lower_bound(values.begin(), values.end(), floor);

  d.minheap_queue->raise_floor(floor);
  calc_core(d);
  std::deque<std::vector<结果行>> got;
  std::int64_t skipped = 0;
  ASSERT_TRUE(d.minheap_queue->take_all(got, &skipped));
  std::int64_t sent = 0;
  for (const auto& b : got)
    for (const auto& r : b) {
      EXPECT_GE(r.值, floor);
      ++sent;
    }
  EXPECT_EQ(sent, at_or_above);
  EXPECT_EQ(sent + skipped, d.evaluated);
  EXPECT_EQ(d.evaluated, static_cast<std::int64_t>(values.size()));
}

// End to end, with the floor raised by the draining thread while the workers run: the ranking is
// the 100 greatest of all evaluated rows, and every row counts as received.
TEST(Driver, RowsLeftOutBelowTheFloorChangeNothing) {
  钩子复位 reset;
  auto m = 建目录(40);
  const auto sel = 多套(*m, true);
  const std::int64_t total = 组合计算(m->cat, sel, 1);

  // The reference: every row of a lone walk of the whole range, offered to a heap.
  CalcData all;
  all.角色属性A = 记录(*m);
  all.装备选择状态 = sel;
  all.mode_index = 1;
  all.start_index = 0;
  all.end_index = total - 1;
  all.minheap_queue = std::make_shared<结果队列>();
  calc_core(all);
  行排序 order(m->cat);
  MinHeap ref(堆大小上限, &order);
  std::deque<std::vector<结果行>> batches;
  ASSERT_TRUE(all.minheap_queue->take_all(batches));
  for (const auto& b : batches)
    for (const auto& r : b) ref.add(r);

  // Slow enough to span a regular drain pass (0.5 s), which raises the floor mid-run.
  评估钩子() = [](const 角色属性&) { std::this_thread::sleep_for(std::chrono::microseconds(400)); };
  std::string received;
  计算回调 cb;
  cb.update_remaining = [&](const std::string& s) { received = s; };
  const auto r = 同步计算(请求(*m, sel, 1, 3), cb);
  ASSERT_GT(r.seconds, 0.5) << "the run was too quick to raise the floor while it ran";
  EXPECT_EQ(r.evaluated, all.evaluated);
  EXPECT_EQ(received, std::to_string(r.evaluated));
  const auto want = ref.getTop();
  ASSERT_EQ(r.排行数据.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_TRUE(同行(r.排行数据[i], want[i])) << i;
}
