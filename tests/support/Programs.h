#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/ChildProcess.h"

namespace qiluan {

/// What the client logs as it opens its login window.
inline constexpr std::string_view LoginWindowLine = "开始进入游戏";

/// The program `devserver` on free ports. It listens once this is made.
class ServerProgram : public ChildProcess {
 public:
  explicit ServerProgram(const std::filesystem::path& data);

  int Port() const { return port_; }
  /// The command that starts the program `qiluan` against this server, with one of SDL's video drivers. It is silent
  /// unless `isHeard`, which lets SDL look for the machine's own sound device.
  std::vector<std::string> ClientCommand(const std::filesystem::path& data, std::string_view videoDriver,
                                         bool isHeard = false) const;

 private:
  std::filesystem::path settingsFile_;
  int port_ = 0;
};

}  // namespace qiluan
