#pragma once
// Building the catalogue's indexes from its records, and the checks run when it is built. Kept
// apart from 目录() so that tests can index a small fixture catalogue the same way.
#include <string>
#include <vector>

#include "catalogue/装备.h"

namespace ostwyn {

// The six set groups, each in the order the selection grid shows them.
extern const std::vector<std::string> 防具套装名, 首饰套装名, 特殊套装名, 上链左套装名,
    镯下右套装名, 环鞋指套装名;

// Fills 位置, 神话序号, 武器类型 and 智慧产物 of every record and builds 装备序号, 套装映射 (a
// later record wins a key), 套装序号, the group lists, 总套装列表, 所有套装列表 and 神话位置. The
// lists 总套装列表 points into `cat` itself, so the catalogue must not be copied afterwards.
void 建立索引(装备目录& cat);

// Faults of the shipped catalogue's shape: wrong counts, duplicate names or set keys, an item of
// a set without a set record, a grouped set lacking a piece. Empty when sound.
std::vector<std::string> 目录问题(const 装备目录& cat);

// "<所属套装>-<品质>-<部位>", the key of 套装映射.
std::string 套装映射键(const 装备& e);

}  // namespace ostwyn
