#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Describe.h"
#include "platform/Http.h"

namespace qiluan {

/// The settings section "storage": where everybody can read the object storage.
struct StorageSettings {
  static StorageSettings& Current();

  std::string baseAddress = "http://127.0.0.1:8687/";  ///< The default is the development server's.
  std::string caFile;                                  ///< Empty for the system's authorities.
  DESCRIBE(StorageSettings, (), baseAddress, caFile)
};

/// What lies where in the object storage: each platform has a folder with its update manifest and its bundles.
class ServerConfig {
 public:
  // Object keys.
  static constexpr const char* serverInfoXmlWindowPath = "GameServerMain/OSSFarmWorkAssetsForWindow/ServerInfo.xml";
  static constexpr const char* serverInfoXmlAndroidPath = "GameServerMain/OSSFarmWorkAssetsForAndroid/ServerInfo.xml";
  static constexpr const char* serverInfoXmlIOSPath = "GameServerMain/OSSFarmWorkAssetsForIOS/ServerInfo.xml";
  static constexpr const char* AndroidBundlesKey = "GameServerMain/OSSFarmWorkAssetsForAndroid/AssetBundle/";

  // Full addresses.
  static std::string serverIPAndroidPath() { return AddressOf(AndroidBundlesKey); }
  static std::string serverIPWindowsPath() {
    return AddressOf("GameServerMain/OSSFarmWorkAssetsForWindow/AssetBundle/");
  }
  static std::string serverIPIOSPath() { return AddressOf("GameServerMain/OSSFarmWorkAssetsForIOS/AssetBundle/"); }
  static std::string serverTestServerinfoPath() { return AddressOf("GameServerMain/ServerInfo.xml"); }

  // The most that a download may bring, by kind of file. A document is held whole in memory, so its bound is a few
  // times the largest that a real one reaches.
  static constexpr int64_t MaxManifestBytes = 4 << 20;
  static constexpr int64_t MaxBundleBytes = 512 << 20;

  static std::string AddressOf(std::string_view key);
  /// A public GET of a file in the storage, which fails as soon as the reply passes `maxBytes`.
  static HttpRequest DownloadRequest(std::string address, int64_t maxBytes);
};

}  // namespace qiluan
