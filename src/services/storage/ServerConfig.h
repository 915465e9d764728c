#pragma once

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

  static std::string AddressOf(std::string_view key);
  /// A public GET of a file in the storage.
  static HttpRequest DownloadRequest(std::string address);
};

}  // namespace qiluan
