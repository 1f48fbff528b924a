#pragma once
// The program-wide logger "Quillmarch": a file per process start at DEBUG and standard error at
// INFO, one record per line. Log through the macros so that records carry function and line.
#include <spdlog/spdlog.h>

#include <memory>
#include <string>

namespace ostwyn::logging {

// Creates logs/ and adds the two outputs. Returns false (after printing the permission message)
// when the folder cannot be created for lack of permission; the caller exits with status -1.
bool 初始化(const std::string& logs_dir = "logs");
// The logger; before 初始化 it is a logger without outputs, so engine code may log anywhere.
std::shared_ptr<spdlog::logger> 日志();
// Path of the current log file ("" before 初始化).
std::string 日志文件();

}  // namespace ostwyn::logging

#define OSTWYN_DEBUG(...) \
  SPDLOG_LOGGER_CALL(::ostwyn::logging::日志(), spdlog::level::debug, __VA_ARGS__)
#define OSTWYN_INFO(...) \
  SPDLOG_LOGGER_CALL(::ostwyn::logging::日志(), spdlog::level::info, __VA_ARGS__)
#define OSTWYN_WARN(...) \
  SPDLOG_LOGGER_CALL(::ostwyn::logging::日志(), spdlog::level::warn, __VA_ARGS__)
#define OSTWYN_ERROR(...) \
  SPDLOG_LOGGER_CALL(::ostwyn::logging::日志(), spdlog::level::err, __VA_ARGS__)
