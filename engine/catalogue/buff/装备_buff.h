#pragma once
// The support-side equipment catalogue: 274 item records and 85 set-bonus records in support
// terms (own intelligence, vitality and spirit and the bonus fields the buff skills read), each
// with the hooks 城镇属性, 进图属性 and BUFF属性. The same items and sets as the damage catalogue;
// the search walks it through `索引`, a 装备目录 built from these records with no damage hooks.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/装备.h"
#include "model/装备函数.h"

namespace ostwyn::buff {

struct 角色属性;
struct 装备;
struct 套装效果;
using 装备钩子 = void (*)(角色属性& r, const 装备& self);
using 套装钩子 = void (*)(角色属性& r, const 套装效果& self);

struct 装备 {
  std::string 名称;
  std::string 所属套装 = "无";
  Quality 品质 = Quality::史诗;
  int 部位 = 0;
  std::string 类型;
  // Own stats of non-armour records; armour (slots 0-4) takes its stats from the model.
  int 智力 = 0, 体力 = 0, 精神 = 0;
  std::array<std::string, 4> 属性描述{"无", "无", "无", "无"};
  std::array<std::array<int, 3>, 4> 属性范围{};
  装备钩子 城镇属性 = nullptr;
  装备钩子 进图属性 = nullptr;
  装备钩子 BUFF属性 = nullptr;

  // Filled at load.
  int 位置 = -1;
  int 神话序号 = -1;
  int 套装号 = -1;    // index into 所有套装列表, -1 for "无" and "智慧产物"
  int 武器类型 = -1;  // index into 武器类型列表 for weapons
  bool 智慧产物 = false;

  int 选择(const 角色属性& r, int j) const;
  // The adjustable value of mythic option j as chosen on r: max − i × step.
  int 选项值(const 角色属性& r, int j) const;
};

struct 套装效果 {
  std::string 名称;
  int 件数 = 2;
  套装钩子 城镇属性 = nullptr;
  套装钩子 进图属性 = nullptr;
  套装钩子 BUFF属性 = nullptr;
  int 位置 = -1;
  int 套装号 = -1;  // index into 所有套装列表
};

// The group of a set: 0 防具, 1 首饰, 2 特殊, 3 上链左, 4 镯下右, 5 环鞋指.
struct 套装信息 {
  int 组 = -1;
  std::array<std::int16_t, 部位数> 史诗{};       // epic piece per slot, -1 where none
  std::array<std::int16_t, 3> 标签{-1, -1, -1};  // "[2]", "[3]", "[5]" in 套装列表
};

// What 装备基础 reads of an item, packed so that an evaluation touches one small array.
struct 基础项 {
  std::int16_t 智力 = 0, 体力 = 0, 精神 = 0;
  std::uint8_t 神话 = 0, 智慧产物 = 0, 可查表 = 0;  // 可查表: epic or mythic
};

struct 装备目录_buff {
  std::vector<装备> 装备列表;
  std::vector<基础项> 基础;  // by position
  std::vector<套装效果> 套装列表;
  std::vector<套装信息> 套装;  // by 套装号
  // The index the search and the views read: names, sets, qualities, slots, types, positions,
  // the maps (装备序号, 套装映射, 套装序号) and the six group lists.
  ostwyn::装备目录 索引;

  const 装备& operator[](int p) const { return 装备列表[p]; }
  int 装备位(std::string_view name) const { return 索引.装备位(name); }
  int 套装位(std::string_view key) const { return 索引.套装位(key); }
};

// The catalogue, built on first use (thread-safe).
const 装备目录_buff& 目录_buff();
// Faults of the catalogue's shape (counts, names, set coverage); empty when sound.
std::vector<std::string> 目录问题_buff(const 装备目录_buff& cat);

}  // namespace ostwyn::buff
