#pragma once
// The shipped job and catalogue with the shipped defaults, and a worn outfit of page-1 pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "catalogue/装备.h"
#include "jobs/职业库.h"
#include "model/职业.h"
#include "settings/一键修正.h"
#include "settings/设置文件.h"
#include "settings/设置模型.h"
#include "settings/输入收集.h"

namespace support {
using namespace ostwyn;
using namespace ostwyn::设置;

inline const std::filesystem::path kRuntime = OSTWYN_RUNTIME_DIR;
inline const std::filesystem::path kReset = kRuntime / "ResourceFiles" / "极诣剑影" / "reset";

inline const 职业定义& shipped_job() {
  const 职业定义* j = 查找职业("极诣剑影");
  if (j == nullptr) throw std::runtime_error("极诣剑影 missing");
  return *j;
}

inline 设置模型 shipped_model(const 职业定义& job) {
  设置模型 m = 初始模型(job, 目录());
  载入配置(m, job, 目录(), kReset);
  return m;
}

// Position of the first markable item of the slot whose set is `set` ("" any), or -1.
inline int first_item(const 职业定义& job, int slot, const std::string& set = "",
                      Quality q = Quality::史诗) {
  const 装备目录& cat = 目录();
  for (int p : 自选装备位置(job, cat, slot)) {
    const 装备& e = cat[p];
    if (e.模式 != 0 || e.品质 != q) continue;
    if (!set.empty() && e.所属套装 != set) continue;
    return p;
  }
  return -1;
}

// Five pieces of the first armour set, then the first epic accessory, special piece and weapon.
inline std::array<std::int16_t, 部位数> page1_outfit(const 职业定义& job) {
  const std::string set = 目录().防具套装.front();
  std::array<std::int16_t, 部位数> o{};
  for (int s = 0; s < 部位数; ++s) {
    int p = s < 5 ? first_item(job, s, set) : first_item(job, s);
    if (p < 0) p = first_item(job, s, "", Quality::神话);
    o[s] = static_cast<std::int16_t>(p);
  }
  return o;
}

inline void wear(设置模型& m, const std::array<std::int16_t, 部位数>& o) {
  std::fill(m.装备选择状态.begin(), m.装备选择状态.end(), 0);
  for (auto p : o) m.装备选择状态[p] = 1;
}

inline std::string& cell(设置模型& m, int column) { return m.属性设置输入[column][站街修正行]; }
inline const std::string& cell(const 设置模型& m, int column) {
  return m.属性设置输入[column][站街修正行];
}

// The town figures the window shows for the marked outfit, computed afresh from the model.
struct 站街面板 {
  double 力量, 智力, 物攻, 魔攻, 独立, 属强;
};
inline 站街面板 town(设置模型 m, const 角色属性& tmpl) {
  const auto worn = 修正套装计算(m, *tmpl.装备库);
  EXPECT_FALSE(worn.错误.has_value());
  角色属性 A = tmpl;
  输入属性(m, A, 0);
  const 角色属性 C = 站街计算(A, worn.装备, worn.套装);
  const 职业操作& op = C.job->操作;
  const double e = std::max({C.火属性强化 + (op.火属性强化加成 ? op.火属性强化加成(C) : 0),
                             C.冰属性强化 + (op.冰属性强化加成 ? op.冰属性强化加成(C) : 0),
                             C.光属性强化 + (op.光属性强化加成 ? op.光属性强化加成(C) : 0),
                             C.暗属性强化 + (op.暗属性强化加成 ? op.暗属性强化加成(C) : 0)});
  return {std::trunc(C.站街力量()),       std::trunc(C.站街智力()),
          std::trunc(C.站街物理攻击力()), std::trunc(C.站街魔法攻击力()),
          std::trunc(C.站街独立攻击力()), std::trunc(e)};
}

// What a refused correction must leave alone.
struct 输入快照 {
  std::vector<std::vector<std::string>> 属性;
  std::array<std::string, 站街输入数> 站街;
  std::vector<std::uint8_t> 选择;
  explicit 输入快照(const 设置模型& m)
      : 属性(m.属性设置输入), 站街(m.一键站街设置输入), 选择(m.装备选择状态) {}
  bool operator==(const 输入快照&) const = default;
};

}  // namespace support
