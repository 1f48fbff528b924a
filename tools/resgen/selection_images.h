#pragma once
// The images of the selection window: window icon, 75 portraits, 15 row captions, the
// complete-row badge and the frame of a provided job.
#include <filesystem>

namespace resgen {

void draw_selection_images(const std::filesystem::path& img_dir);

// The category name of each grid row, as its caption image shows it.
extern const char* const 分类名称[15];

}  // namespace resgen
