/*
 * Turns object keys into public addresses and builds the requests that fetch them, with the time
 * limit, size limit and authorities file that these downloads share.
 */
#include "services/storage/ServerConfig.h"

#include "FrameWork/tools/PathManager.h"
#include "base/TypeOf.h"
#include "platform/Settings.h"

namespace qiluan {
namespace {

constexpr std::chrono::seconds DownloadTimeout{30};

}  // namespace

StorageSettings& StorageSettings::Current() { return Settings::Instance().Section<StorageSettings>("storage"); }

std::string ServerConfig::AddressOf(std::string_view key) {
  const std::string& base = StorageSettings::Current().baseAddress;
  // Adds a slash only if the base lacks one: the bases a/ and a both give a/b for the key b. Keys
  // therefore start without a slash.
  return fmt::format("{}{}{}", base, base.ends_with('/') ? "" : "/", key);
}

HttpRequest ServerConfig::DownloadRequest(std::string address, int64_t maxBytes) {
  return {.url = std::move(address),
          .timeout = DownloadTimeout,
          .maxReplyBytes = maxBytes,
          .caFile = StorageSettings::Current().caFile};
}

std::string PathManager::xmlVersionServerInfoPath() { return ServerConfig::serverTestServerinfoPath(); }

}  // namespace qiluan
