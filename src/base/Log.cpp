/*
 * Sends each entry to the captures of its level or, when there are none, to the console on
 * standard error. One mutex guards the list of captures and what they hold, so threads may write
 * while captures come and go.
 */
#include "base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace qiluan {
namespace {

struct LogState {
  LogState() { console.set_pattern("%T.%e %^%L%$ %v"); }

  std::mutex mutex;
  std::vector<LogCapture*> captures;
  spdlog::logger console{"", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
};

// Never destroyed, so that static objects may log as they go.
LogState& State() {
  static auto* const state = new LogState;
  return *state;
}

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
  // In the order of `LogLevel`, whose value is the index.
  constexpr std::array Levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  return Levels.at(static_cast<size_t>(level));
}

}  // namespace

void WriteLog(LogLevel level, std::string_view text) {
  const std::scoped_lock lock(State().mutex);
  bool captured = false;
  for (LogCapture* capture : State().captures) {
    if (capture->level_ != level) continue;
    // Each capture of the level gets its own copy, whatever level the console is set to.
    capture->entries_.emplace_back(text);
    captured = true;
  }
  if (!captured) State().console.log(ConsoleLevel(level), text);
}

void SetConsoleLogLevel(LogLevel level) { State().console.set_level(ConsoleLevel(level)); }

LogCapture::LogCapture(LogLevel level) : level_(level) {
  const std::scoped_lock lock(State().mutex);
  State().captures.push_back(this);
}

LogCapture::~LogCapture() {
  // Waits for a write in progress, which may be appending to this capture.
  const std::scoped_lock lock(State().mutex);
  std::erase(State().captures, this);
}

std::vector<std::string> LogCapture::Take() {
  const std::scoped_lock lock(State().mutex);
  return std::exchange(entries_, {});
}

}  // namespace qiluan
