#pragma once
// What the two support versions of 神思者 share: the eight skills before the ninth, the base
// values of the job and 专属词条计算. The third-awakening version adds independent attack to
// 圣光十字 and puts 最后的审判 in the ninth place.
#include "buff/职业.h"

namespace ostwyn::buff::神思者 {

enum 位置 { 守护恩赐, 守护徽章, 圣光十字, 荣誉祝福, 信念光环, 天启之珠, 信仰之翼, 卓越之力, 第九 };

// A job named 名称 with the shared base values and the first eight skills (圣光十字 also giving
// independent attack when 独立攻击); the caller appends the ninth and sets its own operations.
职业定义 共同定义(const char* 名称, bool 独立攻击);
void 专属词条计算(角色属性& r);

}  // namespace ostwyn::buff::神思者
