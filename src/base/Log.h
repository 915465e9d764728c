#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qiluan {

enum class LogLevel { Info, Warning, Error };

/// Writes one entry to the log. Any thread may call it.
void WriteLog(LogLevel level, std::string_view text);

/// Entries below this level stay off the console; captures still get them.
void SetConsoleLogLevel(LogLevel level);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Collects the entries of one level for as long as it lives, and keeps them off the console.
class LogCapture {
 public:
  explicit LogCapture(LogLevel level);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// The entries since the last call.
  std::vector<std::string> Take();

 private:
  friend void WriteLog(LogLevel level, std::string_view text);

  LogLevel level_;
  std::vector<std::string> entries_;
};

}  // namespace qiluan
