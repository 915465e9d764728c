#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "base/Singleton.h"

namespace qiluan {

/// The machine the game runs on: its folders, clipboard, network and browser.
class Device : public Singleton<Device> {
 public:
  Device();

  /// Where the game keeps its own files: the folder given, else "qiluan" in the user's XDG data folder.
  std::filesystem::path DataFolder() const;
  void SetDataFolder(const std::filesystem::path& folder);

  /// The installed, read-only files: the folder given, else "package" beside the running program.
  std::filesystem::path PackageFolder() const;
  void SetPackageFolder(const std::filesystem::path& folder);
  /// A file of the package, such as "ConfigData/UserSettingData.xml"; throws for a name that leads out of it.
  std::string ReadPackagedFile(const std::filesystem::path& name) const;

  std::string Clipboard() const { return readClipboard(); }
  void SetClipboard(const std::string& text) const { writeClipboard(text); }

  /// Whether any network interface is up; loopback counts.
  bool IsNetworkReachable() const { return probeNetwork(); }

  /// Shows an http or https address in the user's browser; throws for any other, or when no browser can be started.
  void OpenUrl(const std::string& address) const;

  /// Asks the main loop to end after this frame.
  void RequestQuit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }

  // The display replaces the clipboard, which until then is private to this object. Tests replace any of them.
  std::function<std::string()> readClipboard;
  std::function<void(const std::string& text)> writeClipboard;
  std::function<bool()> probeNetwork;
  std::function<void(const std::string& address)> launchBrowser;

 private:
  std::filesystem::path dataFolder_;
  std::filesystem::path packageFolder_;
  std::string privateClipboard_;
  bool quitRequested_ = false;
};

}  // namespace qiluan
