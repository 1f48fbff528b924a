#include "common/logging.h"

#include <spdlog/details/os.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <system_error>

namespace ostwyn::logging {
namespace {

// The level field is exactly five characters wide: DEBUG, "INFO ", WARNI, ERROR.
class level_field final : public spdlog::custom_flag_formatter {
 public:
  void format(const spdlog::details::log_msg& msg, const std::tm&,
              spdlog::memory_buf_t& dest) override {
    const char* text = "DEBUG";
    switch (msg.level) {
      case spdlog::level::trace:
        text = "TRACE";
        break;
      case spdlog::level::debug:
        text = "DEBUG";
        break;
      case spdlog::level::info:
        text = "INFO ";
        break;
      case spdlog::level::warn:
        text = "WARNI";
        break;
      case spdlog::level::err:
        text = "ERROR";
        break;
      case spdlog::level::critical:
        text = "CRITI";
        break;
      default:
        text = "     ";
        break;
    }
    dest.append(text, text + 5);
  }
  std::unique_ptr<custom_flag_formatter> clone() const override {
    return std::make_unique<level_field>();
  }
};

std::unique_ptr<spdlog::formatter> record_layout() {
  auto f = std::make_unique<spdlog::pattern_formatter>();
  f->add_flag<level_field>('*').set_pattern("%Y-%m-%d %H:%M:%S,%e %* [%n] %!:%#: %v");
  return f;
}

std::mutex state_mutex;
std::string current_file;

std::shared_ptr<spdlog::logger>& logger_slot() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto l = std::make_shared<spdlog::logger>("Quillmarch");
    l->set_level(spdlog::level::debug);
    l->flush_on(spdlog::level::debug);
    return l;
  }();
  return logger;
}

std::string file_name_for(std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  char buf[64];
  std::strftime(buf, sizeof buf, "Quillmarch_%Y_%m_%d_%H_%M_%S.log", &local);
  return buf;
}

constexpr const char* kPermissionMessage = "创建日志目录logs失败，请确认是否限制了基础的运行权限";

}  // namespace

bool 初始化(const std::string& logs_dir) {
  std::lock_guard lock(state_mutex);
  auto& logger = logger_slot();
  std::error_code ec;
  std::filesystem::create_directories(logs_dir, ec);
  const bool is_dir = std::filesystem::is_directory(logs_dir);
  // EACCES for an ordinary folder; EPERM where even root may not create one.
  if (ec && (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted)) {
    std::cout << kPermissionMessage << std::endl;
    return false;
  }

  auto err_sink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
  err_sink->set_level(spdlog::level::info);
  err_sink->set_formatter(record_layout());

  std::vector<spdlog::sink_ptr> sinks;
  if (is_dir) {
    const std::string path =
        (std::filesystem::path(logs_dir) / file_name_for(std::time(nullptr))).string();
    try {
      auto file_sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, false);
      file_sink->set_level(spdlog::level::debug);
      file_sink->set_formatter(record_layout());
      sinks.push_back(file_sink);
      current_file = path;
    } catch (const spdlog::spdlog_ex& e) {
      // The folder exists but refuses the file: the same lack of permission as above.
      const std::string what = e.what();
      if (what.find("Permission denied") != std::string::npos ||
          what.find("Operation not permitted") != std::string::npos) {
        std::cout << kPermissionMessage << std::endl;
        return false;
      }
      std::cerr << "无法打开日志文件 " << path << ": " << e.what() << std::endl;
    }
  } else {
    // Not a permission problem (a file named logs, a read-only medium, ...): the program still
    // works, it only keeps no log file.
    std::cerr << "无法创建日志目录 " << logs_dir << ": " << ec.message() << std::endl;
  }
  sinks.push_back(err_sink);
  logger->sinks() = std::move(sinks);
  return true;
}

std::shared_ptr<spdlog::logger> 日志() { return logger_slot(); }

std::string 日志文件() {
  std::lock_guard lock(state_mutex);
  return current_file;
}

}  // namespace ostwyn::logging
