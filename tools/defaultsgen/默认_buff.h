#pragma once
// The shipped defaults of a support job.
#include "buff/职业.h"
#include "catalogue/buff/装备_buff.h"
#include "settings/设置_buff.h"

namespace ostwyn::设置 {
设置模型_buff 默认模型_buff(const buff::职业定义& job, const buff::装备目录_buff& cat);
}
