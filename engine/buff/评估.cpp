#include "buff/评估.h"

#include <algorithm>

#include "catalogue/buff/装备_buff.h"
#include "search/calc_core.h"

namespace ostwyn::buff {

namespace {

struct BUFF工作区 final : 评估工作区 {
  角色属性 work{};
};

class BUFF评估 final : public 评估器 {
 public:
  BUFF评估(角色属性 A, 应用的辟邪玉 jades) : A_(A), jades_(std::move(jades)) {
    if (A_.装备库 == nullptr) A_.装备库 = &目录_buff();
  }
  const 装备目录& 索引() const override { return A_.装备库->索引; }
  std::unique_ptr<评估工作区> 新工作区() const override { return std::make_unique<BUFF工作区>(); }
  void 评估(评估工作区& w, const 候选& c, 结果行& r) const override {
    角色属性& work = static_cast<BUFF工作区&>(w).work;
    work = A_;
    work.穿戴装备(c.outfit, c.labels.data(), c.n);
    应用辟邪玉_buff(work, jades_);
    r.值 = work.BUFF计算();
    r.装备 = work.装备栏;
    r.套装数 = static_cast<std::uint8_t>(std::min<int>(work.套装数, 标签上限));
    for (int i = 0; i < r.套装数; ++i) r.套装[i] = work.套装栏[i];
    r.百变怪 = c.marker;
  }

 private:
  角色属性 A_;
  应用的辟邪玉 jades_;
};

}  // namespace

std::shared_ptr<const 评估器> BUFF评估器(角色属性 A, 应用的辟邪玉 jades) {
  return std::make_shared<BUFF评估>(A, std::move(jades));
}

角色属性 穿戴副本(const 角色属性& A, const 结果行& row, const 应用的辟邪玉& jades) {
  角色属性 r = A;
  if (r.装备库 == nullptr) r.装备库 = &目录_buff();
  r.穿戴装备(row.装备, row.套装.data(), row.套装数);
  应用辟邪玉_buff(r, jades);
  return r;
}

}  // namespace ostwyn::buff
