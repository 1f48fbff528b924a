#pragma once
// Internal to input collection: the steps that apply the option boxes, the title and the pet.
#include <cstdint>
#include <vector>

namespace ostwyn {
struct 角色属性;
}

namespace ostwyn::设置::内部 {

// Every ticked box's effect, in box order.
void 应用选项(const std::vector<std::uint8_t>& boxes, 角色属性& r);
// The title's town effect, then its triggered effect when the record's 称号触发 is set.
void 应用称号(int index, 角色属性& r);
// The pet's town effect.
void 应用宠物(int index, 角色属性& r);

}  // namespace ostwyn::设置::内部
