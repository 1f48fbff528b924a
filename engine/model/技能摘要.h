#pragma once
// Internal: the per-skill summary a record carries (flags, learned level, level cap), read as
// three byte arrays. A record built by hand without the summary gets one derived on the spot
// from the definitions, so every loop reads the same arrays.
#include <array>
#include <cstdint>

#include "model/角色属性.h"

namespace ostwyn::摘要 {

// Writes the summary of r's skills (r.job's definitions) into the three arrays.
void 填写(const 角色属性& r, std::uint8_t* 标志, std::uint8_t* 所在等级, std::uint8_t* 等级上限);

class 视图 {
 public:
  explicit 视图(const 角色属性& r) {
    if (r.摘要有效) {
      标志_ = r.技能标志.data();
      等级_ = r.技能所在等级.data();
      上限_ = r.技能等级上限.data();
    } else {
      填写(r, 本地标志_.data(), 本地等级_.data(), 本地上限_.data());
      标志_ = 本地标志_.data();
      等级_ = 本地等级_.data();
      上限_ = 本地上限_.data();
    }
  }
  视图(const 视图&) = delete;
  视图& operator=(const 视图&) = delete;

  bool 有伤害(int p) const { return (标志_[p] & 技能标志_有伤害) != 0; }
  bool 主动(int p) const { return (标志_[p] & 技能标志_主动) != 0; }
  bool 有加成(int p) const { return (标志_[p] & 技能标志_加成) != 0; }  // some 关联技能 list
  bool 有冷却(int p) const { return (标志_[p] & 技能标志_冷却) != 0; }  // some 冷却关联技能 list
  int 所在等级(int p) const { return 等级_[p]; }
  int 等级上限(int p) const { return 上限_[p]; }

 private:
  const std::uint8_t* 标志_;
  const std::uint8_t* 等级_;
  const std::uint8_t* 上限_;
  // Only filled for records without a summary; left uninitialised otherwise.
  std::array<std::uint8_t, 最大技能数> 本地标志_, 本地等级_, 本地上限_;
};

}  // namespace ostwyn::摘要
