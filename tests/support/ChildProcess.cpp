/*
 * Starts a program with its output and error streams on one pipe and gives back what it writes
 * line by line. Bytes that were read but not given out yet wait in unread_, and lines given out
 * are kept for the error messages. id_ is the process until End has waited for it and 0
 * afterwards, which tells the destructor whether there is something left to kill.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <fstream>
#include <utility>

#include "base/Error.h"
#include "base/Strings.h"
#include "platform/Device.h"

namespace qiluan {
namespace {

constexpr int PatienceMs = 120'000;

}  // namespace

std::string BuiltProgram(std::string_view name) { return Device().PackageFolder().parent_path() / name; }

ChildProcess::ChildProcess(std::vector<std::string> words) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  // posix_spawnp finds the end of the list by this null. The other pointers lead into words, which
  // lives as long as the constructor runs.
  arguments.push_back(nullptr);

  std::array<int, 2> ends{};
  // O_CLOEXEC keeps the pipe's own two descriptors out of the new program; the copies made by dup2
  // lack the flag and stay open there.
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw Error("cannot make a pipe: {}", std::strerror(errno));
  output_ = ends[0];
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
  const int failure = posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The end of the output shows only when all write ends are closed, so this one may not stay
  // open.
  close(ends[1]);
  if (failure == 0) return;
  // The destructor doesn't run for a constructor that throws.
  close(output_);
  throw Error("cannot start {}: {}", words[0], std::strerror(failure));
}

ChildProcess::~ChildProcess() {
  if (id_ != 0) {
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
  }
  close(output_);
}

std::optional<std::string> ChildProcess::ReadLine() {
  while (unread_.find('\n') == std::string::npos) {
    pollfd wanted{.fd = output_, .events = POLLIN};
    // The two minutes start anew with each wait, so a slow program may take longer in all.
    if (poll(&wanted, 1, PatienceMs) == 0) throw Error("the program hangs after:\n{}", Join(lines_, "\n"));
    std::array<char, 4096> buffer;
    const ssize_t size = read(output_, buffer.data(), buffer.size());
    if (size <= 0) return std::nullopt;
    unread_.append(buffer.data(), size);
  }
  const size_t length = unread_.find('\n');
  lines_.push_back(unread_.substr(0, length));
  unread_.erase(0, length + 1);
  return lines_.back();
}

std::string ChildProcess::AwaitLine(std::string_view text) {
  while (const auto line = ReadLine()) {
    if (line->find(text) != std::string::npos) return *line;
  }
  throw Error("the program ended without \"{}\", after:\n{}", text, Join(lines_, "\n"));
}

int ChildProcess::End(int signal) {
  if (id_ == 0) throw Error("the program has ended already");
  // The output is read to its end before the wait, since a program that writes into a full pipe
  // would block and never exit.
  kill(id_, signal);
  while (ReadLine()) continue;
  int status = 0;
  // With id_ at 0 the destructor won't signal a process number that the system may have given to
  // another program.
  waitpid(std::exchange(id_, 0), &status, 0);
  // An exit with status 3 gives 3, an end by SIGKILL gives -9.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::chrono::duration<double> ChildProcess::ProcessorTime() const {
  clockid_t clock{};
  timespec time{};
  if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &time) != 0) throw Error("the program has ended");
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

int64_t ChildProcess::PeakResidentMemory() const {
  constexpr std::string_view Field = "VmHWM:";
  std::ifstream status(fmt::format("/proc/{}/status", id_));
  for (std::string line; std::getline(status, line);) {
    // std::stoll skips the blanks and stops at the unit: "VmHWM:  2048 kB" gives 2048 * 1024 =
    // 2'097'152.
    if (line.starts_with(Field)) return int64_t{1024} * std::stoll(line.substr(Field.size()));  // Given in kB.
  }
  throw Error("the program has ended");
}

}  // namespace qiluan
