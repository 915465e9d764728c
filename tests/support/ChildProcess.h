#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qiluan {

/// The path of a program that was built along with this one.
std::string BuiltProgram(std::string_view name);

/// A running program, and what it writes to its output and its error stream. It is killed along with this object.
class ChildProcess {
 public:
  /// The first word is the program, which is looked for in PATH unless it holds a "/".
  explicit ChildProcess(std::vector<std::string> words);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  /// None once the program has ended and all is read. Throws when it stays silent for minutes.
  std::optional<std::string> ReadLine();
  /// Reads up to a line with that text in it, and gives that line. Throws, with all it has written, if none comes.
  std::string AwaitLine(std::string_view text);
  /// All the lines that have been read.
  const std::vector<std::string>& Lines() const { return lines_; }

  /// Sends the signal, reads the rest, and gives the exit status, or the negated signal that ended the program.
  int End(int signal);
  /// Of all its threads so far.
  std::chrono::duration<double> ProcessorTime() const;
  /// The most memory that it has held at once, in bytes.
  int64_t PeakResidentMemory() const;

 private:
  pid_t id_ = 0;
  int output_ = -1;
  std::string unread_;
  std::vector<std::string> lines_;
};

}  // namespace qiluan
