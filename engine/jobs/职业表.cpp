// The job table: every module of engine/jobs/职业/, listed by the build, so that each job file is
// kept in the static library and a new job needs no edit elsewhere.
#include "jobs/职业表.h"
#include "jobs/职业库.h"

#include <memory>

#include "common/logging.h"

namespace ostwyn {
namespace {

struct 表项 {
  const char* 职业名称;
  职业定义 (*建立)();
};
constexpr 表项 kJobs[] = {
#define 职业项(名) {#名, &jobs::建立_##名},
#include "jobs/职业清单.inc"
#undef 职业项
};

struct 职业库 {
  std::vector<std::unique_ptr<职业定义>> 定义;  // table order; nullptr for a job that failed
};

const 职业库& 库() {
  // Built once, on first use; C++ makes the initialisation thread-safe.
  static const 职业库 lib = [] {
    职业库 l;
    for (const auto& e : kJobs) {
      try {
        auto d = std::make_unique<职业定义>(e.建立());
        if (d->职业名称 != e.职业名称)
          throw 定义错误(std::string("职业表项 ") + e.职业名称 + " 建立了 " + d->职业名称);
        l.定义.push_back(std::move(d));
      } catch (const std::exception& ex) {
        OSTWYN_ERROR("职业 {} 载入失败: {}", e.职业名称, ex.what());
        l.定义.push_back(nullptr);
      }
    }
    return l;
  }();
  return lib;
}

}  // namespace

const 职业定义* 查找职业(std::string_view 职业名称) {
  const auto& lib = 库();
  for (std::size_t i = 0; i < std::size(kJobs); ++i)
    if (职业名称 == kJobs[i].职业名称) return lib.定义[i].get();
  return nullptr;
}

std::vector<std::string> 已定义职业() {
  std::vector<std::string> out;
  for (const auto& e : kJobs) out.emplace_back(e.职业名称);
  return out;
}

}  // namespace ostwyn
