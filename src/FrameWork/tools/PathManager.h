#pragma once

#include <string>

namespace qiluan {

/// The folders and files of the client and of the tools that build its content. Those on disk follow the `Device`.
class PathManager {
 public:
  // Asset paths.
  static std::string abConfigPath() { return "Assets/Editor/ABConfig.asset"; }
  static std::string allUIPrefabCommonPath() { return "Assets/FrameWork/Res/UIPrefabs"; }
  static std::string allEffectPrefabCommonPath() { return "Assets/FrameWork/Res/EffectPrefabs"; }

  // In the package.
  static std::string abStreamingAssetPath() { return InPackage("/GameData"); }
  static std::string abPathAssetBundleConfigStrBinaryPath() { return InPackage("/GameData/assetbundleconfig"); }

  // In the player's data folder.
  static std::string mServerinfoPerXmlFilePath() { return InPersistent("/ServerInfo.xml"); }
  static std::string downLoadPatchPerPath() { return InPersistent("/Download"); }
  static std::string mLocalInfoXmlPath() { return InPersistent("/LocalInfo.xml"); }
  static std::string mInPackagePerPath() { return InPersistent("/Origin"); }
  static std::string mApplicationPerConfigPath() { return InPersistent("/ConfigData"); }

  /// An address in the object storage, and so defined beside `ServerConfig`.
  static std::string xmlVersionServerInfoPath();

  // Of the build tools: in the application's "Assets" folder, and beside it.
  static std::string assetbundleConfigXmlPath() { return InAssets("/FrameWork/Res/Data/Xml"); }
  static std::string assetbundleConfigBinaryPath() { return InAssets("/FrameWork/Res/Data/Binary"); }
  static std::string mXmlConfigTableComPath() { return InAssets("/FrameWork/Res/Data/Xml/ConfigTable"); }
  static std::string mGameBinaryConfigPath() { return InAssets("/FrameWork/Res/Data/GameDataBinaryConfig"); }
  static std::string mBinaryConfigTableComPath() { return InAssets("/FrameWork/Res/Data/Binary/ConfigTable"); }
  static std::string abmd5SavePathBinaryPath() { return InAssets("/Resources/ABMD5.bytes"); }
  static std::string abBudildTargetPath() { return InsteadOfAssets("AssetBundle/"); }
  static std::string mBuildTargetAndroidPath() { return InsteadOfAssets("BuildTarget/Android/"); }
  static std::string mBuildTargetIOSPath() { return InsteadOfAssets("BuildTarget/IOS/"); }
  static std::string mBuildTargetWindowsPath() { return InsteadOfAssets("BuildTarget/Windows/"); }
  static std::string versionMd5Path() { return InsteadOfAssets("Version/"); }
  static std::string hotAssetsPath() { return InsteadOfAssets("Hot/"); }

 private:
  static std::string InPackage(const char* rest);
  static std::string InPersistent(const char* rest);
  static std::string InAssets(const char* rest);
  static std::string InsteadOfAssets(const char* replacement);
};

}  // namespace qiluan
