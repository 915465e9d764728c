/*
 * Finds the folders the game uses and reaches clipboard, network and browser through replaceable
 * hooks. The constructor fills the hooks with defaults, of which the clipboard pair works on a
 * member of the object itself. A folder that was set wins over the default, which is worked out
 * anew at each call. File names and web addresses are checked before they are used.
 */
#include "platform/Device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <thread>

#include "base/Containers.h"
#include "base/Error.h"
#include "base/Strings.h"
#include "platform/Files.h"

namespace qiluan {
namespace {

namespace fs = std::filesystem;

/// Empty unless the variable holds an absolute path, as the XDG rules ask.
fs::path FolderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value && value[0] == '/' ? value : "";
}

fs::path UserDataFolder() {
  if (const fs::path folder = FolderFromEnvironment("XDG_DATA_HOME"); !folder.empty()) return folder;
  // A relative XDG_DATA_HOME counts as unset and ends up here.
  if (const fs::path home = FolderFromEnvironment("HOME"); !home.empty()) return home / ".local/share";
  throw Error("neither XDG_DATA_HOME nor HOME is set: name a data folder with --data");
}

bool AnyInterfaceIsUp() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return true;  // A sandbox may forbid the question; the connection will tell.
  bool isUp = false;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) isUp |= (entry->ifa_flags & IFF_UP) != 0;
  freeifaddrs(interfaces);
  return isUp;
}

// Taken by value because the argument list needs writable characters. No shell is involved, so the
// address stays one argument.
void StartBrowser(std::string address) {
  std::string program = "xdg-open";
  const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The browser must not keep the game's connection open.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t child = 0;
  // A failure comes back as the result, not in `errno`.
  const int failure = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failure != 0) throw Error("cannot start xdg-open to show {}: install xdg-utils", address);
  // It may run for as long as the browser does, and must not be left a zombie.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

Device::Device()
    : readClipboard([this] { return privateClipboard_; }),
      writeClipboard([this](const std::string& text) { privateClipboard_ = text; }),
      probeNetwork(AnyInterfaceIsUp),
      launchBrowser(StartBrowser) {}

fs::path Device::DataFolder() const { return dataFolder_.empty() ? UserDataFolder() / "qiluan" : dataFolder_; }

// Made absolute now, so that a later change of the working directory does not move it. An empty
// path brings the default back.
void Device::SetDataFolder(const fs::path& folder) { dataFolder_ = folder.empty() ? folder : fs::absolute(folder); }

fs::path Device::PackageFolder() const {
  // A program at /opt/game/run gets /opt/game/package.
  return packageFolder_.empty() ? fs::read_symlink("/proc/self/exe").parent_path() / "package" : packageFolder_;
}

void Device::SetPackageFolder(const fs::path& folder) {
  packageFolder_ = folder.empty() ? folder : fs::absolute(folder);
}

std::string Device::ReadPackagedFile(const fs::path& name) const {
  // Joining an absolute path would discard the package folder altogether.
  if (name.is_absolute() || Contains(name, "..")) throw Error("{} lies outside the package", name.string());
  return ReadFile(PackageFolder() / name);
}

void Device::OpenUrl(const std::string& address) const {
  const bool isWeb = address.starts_with("https://") || address.starts_with("http://");
  // Refuses spaces and control characters. As `unsigned char`, the bytes of UTF-8 text from 128 up
  // are not negative and pass.
  if (!isWeb || std::ranges::any_of(address, [](unsigned char c) { return c <= ' '; })) {
    throw Error("{} is no http or https address", Quoted(address));
  }
  launchBrowser(address);
}

}  // namespace qiluan
