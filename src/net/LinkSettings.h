#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/Describe.h"

namespace qiluan {

/// The addresses of the built-in server list. The development server listens on both.
inline constexpr std::array<std::string_view, 2> BuiltInServers{"127.0.0.2", "127.0.0.1"};

/// The section "link" of the settings: where the game servers are.
struct LinkSettings {
  static LinkSettings& Current();

  /// `servers`, or else the built-in addresses with `port`.
  std::string ServerList() const;

  std::string address{BuiltInServers[1]};  ///< The server that the link starts on, in dotted form.
  int port = 8686;
  std::optional<std::string> servers;  ///< Those that the player chooses from: "address;port/address;port".
  DESCRIBE(LinkSettings, (), address, port, servers)
};

}  // namespace qiluan
