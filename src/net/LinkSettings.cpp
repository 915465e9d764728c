/*
 * Fetches the link's section of the settings and builds the text of the server list from it.
 */
#include "net/LinkSettings.h"

#include <fmt/format.h>

#include "platform/Settings.h"

namespace qiluan {

LinkSettings& LinkSettings::Current() { return Settings::Instance().Section<LinkSettings>("link"); }

std::string LinkSettings::ServerList() const {
  // A configured list is returned as it stands, and port plays no part in it; otherwise both
  // built-in addresses share that port.
  return servers.value_or(fmt::format("{0};{2}/{1};{2}", BuiltInServers[0], BuiltInServers[1], port));
}

}  // namespace qiluan
