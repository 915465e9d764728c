#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Hot/ABMD5.h"
#include "Hot/DownLoadItem.h"
#include "Hot/ServerInfo.h"
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Ref.h"
#include "base/Singleton.h"
#include "engine/scene/Component.h"

namespace qiluan {

/// The hot update: finds out which bundles of the current patch set the device lacks, downloads and verifies them, and
/// then tells the bundle manager where they lie. Sizes are in kilobytes.
class HotPatchManager : public Singleton<HotPatchManager> {
 public:
  using Callback = std::function<void()>;

  void Init(Handle<Component> host);

  /// Fetches the manifest and tells whether there is anything to download, unless it raises `ServerInfoError` or
  /// `BigVersionError`.
  void CheckVersion(std::function<void(bool hot)> hotCallBack);

  /// One pass over the bundles, by default those the check found. It repeats for those that fail verification, and
  /// ends in `callBack` and `LoadOver`, or in `DownLoadError`.
  Routine StartDownLoadAB(Callback callBack, std::optional<std::vector<Patch>> allPatches = std::nullopt);
  float GetLoadSize() const;
  float GetProgress() const;

  /// The path of a bundle that the current patch set replaces. Empty for any other, and while it awaits verification.
  std::string ComputeABPath(std::string_view name) const;
  /// The bundle manager's hook: as `ComputeABPath`, but until the enciphered bundles are copied out and verified, the
  /// start-up reads them from the package.
  std::string LocateBundle(std::string_view name) const;

  /// With the bundle cipher on: whether any packaged bundle is still to be copied out.
  bool ComputeUnPackFile();
  /// Copies them out, and ends in `callback` or in `DownLoadError`.
  void StarUnpackFile(Callback callback);
  float GetUnPackProgress() const;
  /// Where the enciphered bundles are copied out to.
  static std::string mInPackPath();

  std::string mCurrentVersion;
  std::string mCurrentPackageName;
  Patches CurrentPatches;
  int LoadFileCount = 0;
  float LoadSumSize = 0;
  bool mStarDownLoad = false;  ///< From the start of the first pass to the end of the last.
  float UnPackSumSize = 0;
  float AlreadyUnPackSize = 0;

  Event<> ServerInfoError;           ///< The manifest is missing or unreadable.
  Event<> BigVersionError;           ///< Only a new package brings the client up to date.
  Event<std::string> DownLoadError;  ///< The bundles that failed for good, each followed by ";".
  Event<> LoadOver;
  Event<float, float> DowningOne;  ///< After each bundle: the progress, and megabytes per second.
  Event<float> UnpackHandler;

 private:
  static constexpr int mMaxDownLoadCount = 5;  ///< Repeats after the first pass.

  void CheckLocalVersion();
  Routine RequestManifest(std::function<void(bool)> hotCallBack);
  void OnManifest(const std::function<void(bool)>& hotCallBack);
  /// The entry of this package's official version, or null.
  const VersionInfo* FindOwnVersion(const ServerInfo& manifest) const;
  void GetHotAB();
  bool CheckLocalAndServerPatch();
  void ComputeDownLoad();
  void PlatformLoadAdd(const Patch& patch);

  void ReportProgress(const Patch& finished);
  void VerifyMD5(const std::vector<Patch>& downLoadAssets, const Callback& callBack);

  void ReadLocalMD5();
  Routine UnPackPerData(Callback callback);
  bool CopyOut(const ABMD5Base& bundle) const;

  Handle<Component> mMono;
  Ref<ServerInfo> serverInfo;
  Ref<ServerInfo> localServerinfo;
  std::optional<VersionInfo> mGameVersion;
  std::map<std::string, Patch, std::less<>> mHotfixDic;  ///< The current patch set, of all platforms.

  std::vector<Patch> mDownLoadList;
  std::map<std::string, Patch> mDownLoadDic;
  std::map<std::string, std::string, std::less<>> mDownLoadMd5Dic;  ///< The bundles that await verification.
  std::vector<Patch> mAlreadyDownAssetList;                         ///< In this pass.
  std::unique_ptr<DownLoadAssetBundle> mCurDownLoad;
  int mTryDownLoadCount = 0;
  float speed = 0;
  std::optional<double> timeVol;  ///< When this pass finished its previous bundle.

  OrderedMap<std::string, ABMD5Base> mPackedMd5;
  std::vector<std::string> mUnPackageList;
  bool unpacked_ = false;
};

}  // namespace qiluan
