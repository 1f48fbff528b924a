#pragma once
// Internal: the catalogue's data files. Each returns its records in catalogue order; 目录()
// places them at their persistent positions:
//   0–73     普通武器()        two ordinary epic weapons per weapon type
//   74–163   防具套装装备()    the 15 armour sets, 6 records each, as listed by set and slot
//   164–243  其它套装装备()    accessory, special, 上链左, 镯下右, 环鞋指 sets (80 records)
//   244–256  智慧产物()[0..6], 原初之梦()[0], 智慧产物()[7..11]
//   257–273  原初之梦()[1..17]
//   274–310  夜语黑瞳()        one per weapon type
//   311–370  界外装备()        超界, 黑暗, 维度崩坏, 暗之腐蚀, 堕落的暗黑之力 (60 records)
//   371–374  原初之梦()[18..21]
// Set records: 套装效果_防具() positions 0–44, 套装效果_其它() positions 45–100.
#include <vector>

#include "catalogue/装备.h"

namespace ostwyn::装备数据 {

std::vector<装备> 普通武器();
std::vector<装备> 防具套装装备();
std::vector<装备> 其它套装装备();
std::vector<装备> 智慧产物();
std::vector<装备> 原初之梦();
std::vector<装备> 夜语黑瞳();
std::vector<装备> 界外装备();
std::vector<套装效果> 套装效果_防具();
std::vector<套装效果> 套装效果_其它();

}  // namespace ostwyn::装备数据
