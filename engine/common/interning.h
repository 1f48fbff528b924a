#pragma once
// Process-wide interning of skill names and job names.
//
// Item and set effects name skills ("狮子吼") and jobs ("缔造者"). The hot path must not compare
// strings, so an effect resolves such a name once to a small integer id (a function-local static)
// and asks the job for the position of that id. Interning is thread-safe.
#include <string>
#include <string_view>

namespace ostwyn {

// Id of a skill name; a new name gets the next id. Never fails.
int 技能名号(std::string_view name);
// Id of a job identifier (职业名称); a new name gets the next id.
int 职业名号(std::string_view name);
// The name of an interned skill id (for messages).
std::string 技能名(int id);

}  // namespace ostwyn
