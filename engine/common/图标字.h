#pragma once
// The short glyphs drawn on a job's skill icons: at most two characters of each skill's name,
// chosen so that no two skills of one job share a glyph (鬼连斩 and 鬼连牙 read 连斩 and 连牙, not
// 鬼连 twice), and a hue per skill kept apart from the job's other skills.
#include <string>
#include <vector>

namespace ostwyn {

// One glyph (UTF-8) per name, same order; distinct whenever the names are.
std::vector<std::string> 技能图标字(const std::vector<std::string>& 名称);
// One hue (0-359) per name, same order: stable per name, moved where two would be closer than
// a few degrees.
std::vector<int> 技能图标色(const std::vector<std::string>& 名称);

}  // namespace ostwyn
