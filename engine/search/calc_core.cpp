// The worker side of a task: evaluate every outfit of the walk on a copy of the prepared record
// and send the rows in batches.
#include "search/calc_core.h"

#include "catalogue/装备.h"
#include "search/minheap.h"
#include "search/producer_consumer.h"

namespace ostwyn {

namespace {

void 发送(CalcData& d) {
  if (d.已评估) d.已评估->store(d.evaluated, std::memory_order_relaxed);
  if (d.results.empty()) return;
  if (d.minheap_queue) d.minheap_queue->put(std::move(d.results));
  d.results = {};
  d.results.reserve(批量传回的结果数);
}

// The walks' sink: the cancel check, then one evaluation.
struct 评估 {
  CalcData& d;
  角色属性 work;

  bool operator()(const 装备组& outfit, const std::int16_t* labels, int n, std::int16_t marker,
                  std::int64_t idx) {
    if (d.取消 && d.取消->load(std::memory_order_relaxed)) {
      d.已取消 = true;
      return false;
    }
    if (calc_damage(outfit, labels, n, marker, d, work) && d.进度序号)
      d.进度序号->store(idx, std::memory_order_relaxed);
    return true;
  }
};

}  // namespace

bool calc_damage(const 装备组& outfit, const std::int16_t* labels, int n, std::int16_t marker,
                 CalcData& d, 角色属性& work) {
  work = d.角色属性A;
  work.穿戴装备(outfit, labels, n);
  work.装备属性计算();
  应用辟邪玉(work, d.应用的辟邪玉列表);
  const double v = work.伤害计算();
  结果行& r = d.results.emplace_back();
  r.值 = v;
  r.装备 = work.装备栏;
  r.套装数 = static_cast<std::uint8_t>(std::min<int>(work.套装数, 标签上限));
  for (int i = 0; i < r.套装数; ++i) r.套装[i] = work.套装栏[i];
  r.百变怪 = marker;
  ++d.evaluated;
  if (d.results.size() < static_cast<size_t>(批量传回的结果数)) return false;
  发送(d);
  return true;
}

void calc_core(CalcData& d) {
  d.results.clear();
  d.results.reserve(批量传回的结果数);
  pre_calc_needed_data(d);
  评估 eval{d, d.角色属性A};
  if (d.mode_index == 2)
    calc_single_mode(d, eval);
  else
    calc_speed_and_set_mode(d, eval);
  发送(d);
}

}  // namespace ostwyn
