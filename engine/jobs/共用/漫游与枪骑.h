#pragma once
// What the jobs of this group without a third awakening share (绯红玫瑰, 掠天之翼, 圣武枪魂,
// 不灭战神, 炎狱裁决者, 大地女神): the two level-95 passives every one of them learns, on every
// damage skill, with the same numbers in each job.
#include "jobs/职业基础.h"

namespace ostwyn::jobs::漫游与枪骑 {

// 卓越之力: 1.08 + 0.02 × 等级 (cap 40, base level 4).
技能构造 卓越之力();
// 超卓之心: 1.03 + 0.02 × 等级 (cap 11, base level 1: its mastery stops the learning rule there).
技能构造 超卓之心();

}  // namespace ostwyn::jobs::漫游与枪骑
