#pragma once
// The shared passive step (共享::被动倍率计算) worked out per skill. A skill's passive multiplier
// ends as its starting value times the factors of the lists that reach it, in position order, so
// which lists reach which skill is settled once per job, and an evaluation runs one chain of
// products per group of skills the same lists reach (skills of a group that start equal share
// it). Same factors, same products in the same order; the hooks are called once per list as
// there, before any product, so a job uses it only where no hook reads a passive multiplier.
// A record or job outside what it settles (a link on a skill other than the awakening, an
// unresolved list, a missing hook) takes the shared step, which also reports the faults.
#include "model/角色属性.h"

namespace ostwyn::jobs {

void 连乘被动倍率计算(角色属性& r);

}  // namespace ostwyn::jobs
