#pragma once
// The images of every defined job's calculator window under <ResourceFiles>/<职业名称>/: the
// page background, the result-panel background, one icon per skill, the buff icon and the
// awakening selector; and the two shared option icons under <ResourceFiles>/img/.
#include <filesystem>

namespace resgen {

void draw_job_images(const std::filesystem::path& resource_dir);

}  // namespace resgen
