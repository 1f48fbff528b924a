// The worker's hot path allocates per batch, never per outfit.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "fixture.h"
#include "search/calc_core.h"
#include "search/minheap.h"

namespace {
std::atomic<long> g_allocs{0};
}

// Counting replacement of the global allocation functions, malloc-backed on both sides.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace ostwyn;
using namespace ostwyn::testing_fixture;

namespace {

long 分配次数(const 小目录& m, const std::vector<std::uint8_t>& f, int mode, std::int64_t end,
              std::int64_t& outfits) {
  CalcData d;
  d.角色属性A = 记录(m);
  d.装备选择状态 = f;
  d.mode_index = mode;
  d.start_index = 0;
  d.end_index = end;
  d.minheap_queue = std::make_shared<结果队列>();
  const long before = g_allocs.load();
  calc_core(d);
  const long used = g_allocs.load() - before;
  outfits = d.evaluated;
  return used;
}

}  // namespace

TEST(HotPath, AllocationsGrowWithBatchesNotOutfits) {
  auto m = 建目录(40);
  std::vector<std::uint8_t> f(m->cat.装备列表.size(), 0);
  for (auto s :
       {"古代祭祀的神圣仪式", "天堂舞姬", "大自然的呼吸", "上古尘封术士", "军神的隐秘遗产"})
    标记套装(*m, f, s, true);
  标记武器(*m, f);
  for (int mode : {1, 2}) {
    std::int64_t few = 0, many = 0;
    const long a = 分配次数(*m, f, mode, mode == 2 ? 0 : 299, few);
    const long b = 分配次数(*m, f, mode, mode == 2 ? 5 : 2999, many);
    ASSERT_GT(many, few + 1000) << mode;
    // One new batch per 100 rows, plus the deque's blocks on the result queue.
    EXPECT_LE(b - a, (many - few) / 100 * 2 + 8) << "mode " << mode;
  }
}
