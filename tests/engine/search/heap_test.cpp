#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "fixture.h"
#include "search/minheap.h"
#include "search/producer_consumer.h"
#include "search/计算.h"

using namespace ostwyn;
using namespace ostwyn::testing_fixture;

namespace {

结果行 行(const 小目录& m, double v, std::vector<std::string> items, std::vector<int> labels = {},
          std::int16_t marker = 标记无) {
  结果行 r;
  r.值 = v;
  r.装备.fill(-1);
  for (size_t i = 0; i < items.size(); ++i) r.装备[i] = static_cast<std::int16_t>(m.位(items[i]));
  r.套装数 = static_cast<std::uint8_t>(labels.size());
  for (size_t i = 0; i < labels.size(); ++i) r.套装[i] = static_cast<std::int16_t>(labels[i]);
  r.百变怪 = marker;
  return r;
}

}  // namespace

TEST(RowOrder, ValueThenNamesByCharacterCodeThenLabelsThenMarker) {
  auto m = 建目录(2);
  行排序 o(m->cat);
  const int a2 = m->cat.套装序号.at("古代祭祀的神圣仪式[2]");
  const int a3 = m->cat.套装序号.at("古代祭祀的神圣仪式[3]");
  // Name order by code point: 上 (U+4E0A) < 古 (U+53E4) < 大 (U+5927).
  struct Case {
    const char* what;
    结果行 small, big;
  } cases[] = {
      {"value decides", 行(*m, 1.0, {"大自然的呼吸·上衣"}), 行(*m, 2.0, {"上古尘封术士·手镯"})},
      {"first differing name", 行(*m, 5.0, {"上古尘封术士·手镯"}),
       行(*m, 5.0, {"古代祭祀的神圣仪式·上衣"})},
      {"later slot", 行(*m, 5.0, {"古代祭祀的神圣仪式·上衣", "太刀0"}),
       行(*m, 5.0, {"古代祭祀的神圣仪式·上衣", "太刀1"})},
      {"labels", 行(*m, 5.0, {"太刀0"}, {a2}), 行(*m, 5.0, {"太刀0"}, {a3})},
      {"marker 无 < 空", 行(*m, 5.0, {"太刀0"}, {a2}, 标记无),
       行(*m, 5.0, {"太刀0"}, {a2}, 标记空)},
      {"label text against marker text", 行(*m, 5.0, {"太刀0"}, {a2}, 标记空),
       行(*m, 5.0, {"太刀0"}, {a2, a3}, 标记空)},  // "古代…[3]" < "空"? no: 古 U+53E4 < 空 U+7A7A
  };
  for (auto& c : cases) {
    if (std::string(c.what) == "label text against marker text") std::swap(c.small, c.big);
    EXPECT_TRUE(o.小于(c.small, c.big)) << c.what;
    EXPECT_FALSE(o.小于(c.big, c.small)) << c.what;
    EXPECT_FALSE(o.小于(c.small, c.small)) << c.what;
  }
}

TEST(MinHeap, KeepsTheGreatestRowsAndDiscardsTiesWithTheSmallest) {
  auto m = 建目录(1);
  行排序 o(m->cat);
  MinHeap h(3, &o);
  for (double v : {5.0, 1.0, 9.0, 3.0, 7.0, 2.0}) h.add(行(*m, v, {"太刀0"}));
  auto top = h.getTop();
  ASSERT_EQ(top.size(), 3u);
  EXPECT_EQ(top[0].值, 9.0);
  EXPECT_EQ(top[1].值, 7.0);
  EXPECT_EQ(top[2].值, 5.0);
  // A row equal to the smallest kept one is not greater: it does not enter.
  auto same = 行(*m, 5.0, {"太刀0"});
  same.百变怪 = 标记无;
  h.add(same);
  EXPECT_EQ(h.size(), 3u);
  // getTop leaves the heap as it was.
  EXPECT_EQ(h.getTop().size(), 3u);
  h.add(行(*m, 6.0, {"太刀0"}));
  EXPECT_EQ(h.getTop()[2].值, 6.0);
}

TEST(MinHeap, MoreThanAHundredRowsKeepExactlyTheHundredGreatest) {
  auto m = 建目录(1);
  行排序 o(m->cat);
  MinHeap h(堆大小上限, &o);
  std::vector<double> vals;
  std::mt19937 rng(7);
  for (int i = 0; i < 1000; ++i) vals.push_back(std::uniform_real_distribution<>(0, 1e6)(rng));
  for (double v : vals) h.add(行(*m, v, {"太刀0"}));
  std::sort(vals.rbegin(), vals.rend());
  auto top = h.getTop();
  ASSERT_EQ(top.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(top[i].值, vals[i]);
}

TEST(MythicRanking, BestRowPerMythicEqualsTheUnboundedExtraction) {
  auto m = 建目录(3);
  行排序 o(m->cat);
  std::vector<int> mythics = m->cat.神话位置;
  std::vector<int> plain;
  for (const auto& e : m->cat.装备列表)
    if (e.品质 != Quality::神话 && e.部位 <= 8) plain.push_back(e.位置);
  std::mt19937 rng(11);
  MinHeap all(std::size_t(1) << 40, &o);
  神话最佳 best(m->cat, &o);
  for (int i = 0; i < 5000; ++i) {
    结果行 r;
    r.值 = std::uniform_int_distribution<>(0, 300)(rng);  // many ties on the value
    for (int s = 0; s < 部位数; ++s)
      r.装备[s] = static_cast<std::int16_t>(plain[rng() % plain.size()]);
    if (rng() % 3) {
      const int p = mythics[rng() % mythics.size()];
      r.装备[m->cat.装备列表[p].部位] = static_cast<std::int16_t>(p);
    }
    r.百变怪 = rng() % 2 ? 标记空 : 标记无;
    all.add(r);
    best.add(r);
  }
  const auto a = 排行提取(all.getTop(), true, m->cat);
  const auto b = 排行提取(best.getTop(), true, m->cat);
  ASSERT_EQ(a.size(), b.size());
  ASSERT_FALSE(a.empty());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_FALSE(o.小于(a[i], b[i]) || o.小于(b[i], a[i])) << i;
  }
  for (size_t i = 1; i < b.size(); ++i) EXPECT_FALSE(o.小于(b[i - 1], b[i]));
}

TEST(MythicRanking, ThreeMythicsGiveThreeRowsBestFirstAndPlainRowsAreLeftOut) {
  auto m = 建目录(1);
  行排序 o(m->cat);
  神话最佳 best(m->cat, &o);
  best.add(行(*m, 50, {"古代祭祀的神圣仪式·神话"}));
  best.add(行(*m, 70, {"古代祭祀的神圣仪式·神话"}));
  best.add(行(*m, 90, {"古代祭祀的神圣仪式·上衣"}));
  结果行 r = 行(*m, 60, {"古代祭祀的神圣仪式·上衣"});
  r.装备[5] = static_cast<std::int16_t>(m->位("上古尘封术士·神话"));
  best.add(r);
  r.值 = 40;
  r.装备[5] = static_cast<std::int16_t>(m->位("上古尘封术士·手镯"));
  r.装备[8] = static_cast<std::int16_t>(m->位("军神的隐秘遗产·神话"));
  best.add(r);
  const auto ranking = 排行提取(best.getTop(), true, m->cat);
  ASSERT_EQ(ranking.size(), 3u);
  EXPECT_EQ(ranking[0].值, 70);
  EXPECT_EQ(ranking[1].值, 60);
  EXPECT_EQ(ranking[2].值, 40);
}

TEST(CountText, ButtonCounts) {
  const std::vector<std::pair<std::int64_t, std::string>> cases = {{0, "0"},
                                                                   {9900, "9900"},
                                                                   {9999, "9999"},
                                                                   {10000, "1.00万"},
                                                                   {12345, "1.23万"},
                                                                   {99994999, "9999.50万"},
                                                                   {99995000, "1.00亿"},
                                                                   {123456789, "1.23亿"},
                                                                   {1119756600, "11.20亿"}};
  for (const auto& [n, t] : cases) EXPECT_EQ(数量显示(n), t) << n;
}

TEST(ResultQueue, BacklogNoticeFiresOnceWhenTheThresholdIsReached) {
  结果队列 q;
  int notices = 0;
  q.set_backlog_notify(3, [&] { ++notices; });
  for (int i = 0; i < 5; ++i) q.put(std::vector<结果行>(1));
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(q.qsize(), 5u);
  std::deque<std::vector<结果行>> out;
  EXPECT_TRUE(q.take_all(out));
  EXPECT_EQ(out.size(), 5u);
  EXPECT_FALSE(q.take_all(out));
  for (int i = 0; i < 3; ++i) q.put(std::vector<结果行>(1));
  EXPECT_EQ(notices, 2);
}

TEST(ResultQueue, RowsLeftOutBelowTheFloorArriveAsACountWithTheirBatch) {
  结果队列 q;
  EXPECT_EQ(q.floor(), -std::numeric_limits<double>::infinity());
  q.raise_floor(50);
  q.raise_floor(20);  // the floor only rises
  EXPECT_EQ(q.floor(), 50);
  std::vector<结果行> three(3);
  three.reserve(批量传回的结果数);
  auto next = q.put_and_renew(std::move(three), 97);
  EXPECT_TRUE(next.empty());
  EXPECT_GE(next.capacity(), static_cast<std::size_t>(批量传回的结果数));
  q.put_and_renew(std::vector<结果行>{}, 100);  // a batch whose rows were all below the floor
  std::deque<std::vector<结果行>> out;
  std::int64_t skipped = 0;
  ASSERT_TRUE(q.take_all(out, &skipped));
  EXPECT_EQ(out.size(), 2u);
  EXPECT_EQ(skipped, 197);
  // A read batch comes back, emptied, as the next one to fill.
  out.pop_back();
  const 结果行* reused = out[0].data();
  q.recycle(out);
  EXPECT_TRUE(out.empty());
  auto again = q.put_and_renew(std::vector<结果行>(1));
  EXPECT_TRUE(again.empty());
  EXPECT_EQ(again.data(), reused);
}

TEST(Heap, FloorIsTheSmallestKeptValueOnceFull) {
  const auto m = 建目录(2);
  行排序 order(m->cat);
  MinHeap h(3, &order);
  for (double v : {30.0, 10.0}) {
    结果行 r;
    r.值 = v;
    h.add(r);
  }
  EXPECT_FALSE(h.floor().has_value());
  for (double v : {20.0, 40.0}) {
    结果行 r;
    r.值 = v;
    h.add(r);
  }
  ASSERT_TRUE(h.floor().has_value());
  EXPECT_EQ(*h.floor(), 20.0);
}
