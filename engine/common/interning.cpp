#include "common/interning.h"

#include <deque>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

namespace ostwyn {
namespace {

// One table per kind of name. Lookups are made at load (function-local statics), so a plain
// reader/writer lock is plenty; ids are never reused.
class InternTable {
 public:
  int id(std::string_view name) {
    {
      std::shared_lock lock(mutex_);
      auto it = ids_.find(name);
      if (it != ids_.end()) return it->second;
    }
    std::unique_lock lock(mutex_);
    auto it = ids_.find(name);
    if (it != ids_.end()) return it->second;
    names_.emplace_back(name);
    const int id = static_cast<int>(names_.size()) - 1;
    // The deque never moves its strings, so the map can key on views of them.
    ids_.emplace(std::string_view(names_.back()), id);
    return id;
  }

  std::string name(int id) {
    std::shared_lock lock(mutex_);
    if (id < 0 || id >= static_cast<int>(names_.size())) return {};
    return names_[id];
  }

 private:
  std::shared_mutex mutex_;
  std::deque<std::string> names_;
  std::unordered_map<std::string_view, int> ids_;
};

InternTable& skills() {
  static InternTable t;
  return t;
}
InternTable& jobs() {
  static InternTable t;
  return t;
}

}  // namespace

int 技能名号(std::string_view name) { return skills().id(name); }
int 职业名号(std::string_view name) { return jobs().id(name); }
std::string 技能名(int id) { return skills().name(id); }

}  // namespace ostwyn
