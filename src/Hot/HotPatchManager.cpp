#include "Hot/HotPatchManager.h"

#include "FrameWork/data/BinaryTools.h"
#include "FrameWork/data/ConfigTableManager.h"
#include "FrameWork/data/XMLTools.h"
#include "FrameWork/tools/AESTools.h"
#include "FrameWork/tools/FileTools.h"
#include "FrameWork/tools/PathManager.h"
#include "Hot/MD5Manager.h"
#include "Hot/PackageVersion.h"
#include "Hot/UpdateSettings.h"
#include "base/Error.h"
#include "base/Strings.h"
#include "base/TypeOf.h"
#include "engine/WebWait.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "platform/Files.h"
#include "services/storage/ServerConfig.h"

namespace qiluan {
namespace {

namespace fs = std::filesystem;

constexpr float KilobytesPerMegabyte = 1024;

float Fraction(float part, float whole) { return whole > 0 ? part / whole : 0; }

fs::path DownloadedFile(std::string_view name) { return fs::path(PathManager::downLoadPatchPerPath()) / name; }
fs::path PackagedFile(std::string_view name) { return fs::path(PathManager::abStreamingAssetPath()) / name; }
fs::path UnpackedFile(std::string_view name) { return fs::path(HotPatchManager::mInPackPath()) / name; }

bool IsDownloaded(const Patch& patch) {
  return IsPlainFileName(patch.Name) && MD5Manager::Instance().Matches(DownloadedFile(patch.Name), patch.Md5);
}

bool IsForThisDevice(const Patch& patch) {
  const auto names = [&](std::string_view word) { return patch.Platform.find(word) != std::string::npos; };
  switch (UpdateSettings::Current().platform) {
    case RuntimePlatform::Editor:
      return true;
    case RuntimePlatform::Windows:
      return names("StandaloneWindows64");
    case RuntimePlatform::Android:
      return names("Android");
    case RuntimePlatform::IPhone:
      return names("IOS");
  }
  return false;
}

Ref<ServerInfo> ReadManifest(const fs::path& path) {
  try {
    return XMLTools::XmlDeSer<ServerInfo>(path);
  } catch (const std::exception&) {
    return nullptr;  // The reader has logged why.
  }
}

Ref<ServerInfo> StoreManifest(const HttpReply& reply) {
  if (!reply.IsSuccess()) {
    LogWarning("The update manifest did not come: {}", reply.Failure());
    return nullptr;
  }
  const fs::path path = PathManager::mServerinfoPerXmlFilePath();
  if (!Guarded("Saving the update manifest", [&] { FileTools::CreateFile(path, reply.body); })) {
    LogError("写入版本Per路径配置失败");
    return nullptr;
  }
  return ReadManifest(path);
}

}  // namespace

std::string HotPatchManager::mInPackPath() { return PathManager::mInPackagePerPath(); }

void HotPatchManager::Init(Handle<Component> host) {
  mMono = std::move(host);
  if (AESTools::IsEncrypt()) ReadLocalMD5();
}

void HotPatchManager::CheckVersion(std::function<void(bool)> hotCallBack) {
  mTryDownLoadCount = 0;
  mHotfixDic.clear();
  CheckLocalVersion();
  mMono->StartRoutine(RequestManifest(std::move(hotCallBack)));
}

void HotPatchManager::CheckLocalVersion() {
  if (const auto installed = PackageVersion::ReadInstalled()) {
    mCurrentVersion = installed->version;
    mCurrentPackageName = installed->name;
  }
}

Routine HotPatchManager::RequestManifest(std::function<void(bool)> hotCallBack) {
  const std::string address = ServerConfig::AddressOf(ServerConfig::serverInfoXmlAndroidPath);
  LogInfo("下载地址:{}", address);
  const HttpTransfer request(ServerConfig::DownloadRequest(address, ServerConfig::MaxManifestBytes));
  co_await UntilDone(request);
  serverInfo = StoreManifest(request.Reply());
  OnManifest(hotCallBack);
}

void HotPatchManager::OnManifest(const std::function<void(bool)>& hotCallBack) {
  if (!serverInfo) return ServerInfoError.Raise();
  const auto& published = serverInfo->GameVersion;
  if (!published.empty() && GetOffcialVersion(mCurrentVersion) != GetOffcialVersion(published.back().Version)) {
    return BigVersionError.Raise();
  }
  const VersionInfo* own = FindOwnVersion(*serverInfo);
  mGameVersion = own ? std::optional(*own) : std::nullopt;

  GetHotAB();
  const bool changed = CheckLocalAndServerPatch();
  ComputeDownLoad();
  if (changed) {
    Guarded("Keeping the update manifest",
            [] { fs::rename(PathManager::mServerinfoPerXmlFilePath(), PathManager::mLocalInfoXmlPath()); });
  }

  if (!mHotfixDic.empty()) ConfigTableManager::Instance().NoteTablesChanged();

  LoadFileCount = static_cast<int>(mDownLoadList.size());
  for (const Patch& patch : mDownLoadList) LoadSumSize += patch.Size;
  if (hotCallBack) hotCallBack(LoadFileCount > 0);
}

const VersionInfo* HotPatchManager::FindOwnVersion(const ServerInfo& manifest) const {
  for (const VersionInfo& entry : manifest.GameVersion) {
    if (GetOffcialVersion(entry.Version) == GetOffcialVersion(mCurrentVersion)) return &entry;
  }
  return nullptr;
}

void HotPatchManager::GetHotAB() {
  if (!mGameVersion || mGameVersion->Patches.empty()) return LogInfo("mGameVersion is null");
  const auto& bundles = mGameVersion->Patches.back().AllPathces;
  if (bundles.empty()) LogInfo("lastPatchs is null");
  for (const Patch& patch : bundles) {
    if (!mHotfixDic.try_emplace(patch.Name, patch).second) LogError("热更了重复的资源,资源命:{}", patch.Name);
  }
}

bool HotPatchManager::CheckLocalAndServerPatch() {
  if (!fs::exists(PathManager::mLocalInfoXmlPath())) return true;
  localServerinfo = ReadManifest(PathManager::mLocalInfoXmlPath());
  const VersionInfo* seen = localServerinfo ? FindOwnVersion(*localServerinfo) : nullptr;
  if (!seen || seen->Patches.empty() || !mGameVersion || mGameVersion->Patches.empty()) return false;
  return seen->Patches.back().Version != mGameVersion->Patches.back().Version;
}

void HotPatchManager::ComputeDownLoad() {
  mDownLoadDic.clear();
  mDownLoadList.clear();
  mDownLoadMd5Dic.clear();
  if (!mGameVersion || mGameVersion->Patches.empty()) return;
  CurrentPatches = mGameVersion->Patches.back();
  if (CurrentPatches.AllPathces.empty()) return LogInfo("mCurrentPatches is null");

  std::set<std::string> taken;
  for (const Patch& patch : CurrentPatches.AllPathces) {
    if (IsForThisDevice(patch) && taken.insert(patch.Name).second) PlatformLoadAdd(patch);
  }
  // Another platform's bundle is looked for in the download folder too, where a leftover must not pass for it.
  for (const auto& [name, patch] : mHotfixDic) {
    if (!taken.contains(name) && IsPlainFileName(name) && !IsDownloaded(patch)) fs::remove_all(DownloadedFile(name));
  }
}

void HotPatchManager::PlatformLoadAdd(const Patch& patch) {
  if (IsDownloaded(patch)) return;
  mDownLoadList.push_back(patch);
  mDownLoadDic.try_emplace(patch.Name, patch);
  mDownLoadMd5Dic.try_emplace(patch.Name, patch.Md5);
}

Routine HotPatchManager::StartDownLoadAB(Callback callBack, std::optional<std::vector<Patch>> allPatches) {
  timeVol.reset();
  mAlreadyDownAssetList.clear();
  mStarDownLoad = true;
  const std::vector<Patch> patches = std::move(allPatches).value_or(mDownLoadList);

  for (const Patch& patch : patches) {
    mCurDownLoad = std::make_unique<DownLoadAssetBundle>(patch.Url, PathManager::downLoadPatchPerPath(), patch.Name);
    co_await mCurDownLoad->DownLoad(nullptr);
    mAlreadyDownAssetList.push_back(patch);
    mCurDownLoad.reset();
    ReportProgress(patch);
  }
  VerifyMD5(patches, callBack);
}

void HotPatchManager::ReportProgress(const Patch& finished) {
  const double now = Engine::Current().RealTime();
  speed = timeVol ? Fraction(finished.Size / KilobytesPerMegabyte, static_cast<float>(now - *timeVol)) : 0;
  timeVol = now;
  DowningOne.Raise(GetProgress(), speed);
}

float HotPatchManager::GetLoadSize() const {
  float size = 0;
  for (const Patch& patch : mAlreadyDownAssetList) size += patch.Size;
  if (const Patch* current = mCurDownLoad ? FindValue(mDownLoadDic, mCurDownLoad->FileName()) : nullptr) {
    size += mCurDownLoad->GetProgress() * current->Size;
  }
  return size;
}

float HotPatchManager::GetProgress() const { return Fraction(GetLoadSize(), LoadSumSize); }

void HotPatchManager::VerifyMD5(const std::vector<Patch>& downLoadAssets, const Callback& callBack) {
  std::vector<Patch> failed;
  std::string names;
  for (const Patch& patch : downLoadAssets) {
    if (IsDownloaded(patch)) {
      mDownLoadMd5Dic.erase(patch.Name);
    } else {
      LogInfo("下载的本地文件和服务器的MD5校验出错,文件命:{}", patch.Name);
      failed.push_back(patch);
      names += patch.Name + ';';
    }
  }

  if (failed.empty()) {
    ConfigTableManager::Instance().NoteTablesChanged();
    if (callBack) {
      mStarDownLoad = false;
      callBack();
    }
    LoadOver.Raise();
  } else if (mTryDownLoadCount < mMaxDownLoadCount) {
    ++mTryDownLoadCount;
    mMono->StartRoutine(StartDownLoadAB(callBack, std::move(failed)));
  } else {
    mStarDownLoad = false;
    LogError("重复下载的资源MD5校验失败,资源命名:{}", names);
    DownLoadError.Raise(names);
  }
}

std::string HotPatchManager::ComputeABPath(std::string_view name) const {
  if (!mHotfixDic.contains(name) || mDownLoadMd5Dic.contains(name) || !IsPlainFileName(name)) return "";
  return DownloadedFile(name);
}

std::string HotPatchManager::LocateBundle(std::string_view name) const {
  const std::string patched = ComputeABPath(name);
  return patched.empty() && AESTools::IsEncrypt() && !unpacked_ ? PackagedFile(name).string() : patched;
}

void HotPatchManager::ReadLocalMD5() {
  mPackedMd5.clear();
  const auto text = Resources::Load<TextAsset>(ABMD5::ResourceName);
  if (!text) return LogError("读取ABMD5失败,请检查源文件");
  const auto manifest = BinaryTools::BinaryDeSer<ABMD5>(text);
  if (!manifest) return LogError("abmd5 初始化失败");
  for (const ABMD5Base& bundle : manifest->ABMD5List) {
    if (!mPackedMd5.try_emplace(bundle.Name, bundle).second) LogError("重复的资源名:{}", bundle.Name);
  }
}

bool HotPatchManager::ComputeUnPackFile() {
  mUnPackageList.clear();
  for (const auto& [name, bundle] : mPackedMd5) {
    if (MD5Manager::Instance().Matches(UnpackedFile(name), bundle.Md5)) continue;
    if (fs::exists(UnpackedFile(name))) LogInfo("异常解压:{}", name);
    mUnPackageList.push_back(name);
    UnPackSumSize += bundle.Size;
    UnpackHandler.Raise(GetUnPackProgress());
  }
  unpacked_ = mUnPackageList.empty() && !mPackedMd5.empty();
  return !mUnPackageList.empty();
}

void HotPatchManager::StarUnpackFile(Callback callback) { mMono->StartRoutine(UnPackPerData(std::move(callback))); }

Routine HotPatchManager::UnPackPerData(Callback callback) {
  std::string failed;
  for (const std::string& name : std::vector(mUnPackageList)) {
    co_await NextFrame();
    if (!CopyOut(mPackedMd5[name])) failed += name + ';';
    AlreadyUnPackSize += mPackedMd5[name].Size;
    UnpackHandler.Raise(GetUnPackProgress());
  }
  unpacked_ = failed.empty();
  if (!unpacked_) {
    DownLoadError.Raise(failed);
  } else if (callback) {
    callback();
  }
  mStarDownLoad = false;
}

bool HotPatchManager::CopyOut(const ABMD5Base& bundle) const {
  try {
    FileTools::CreateFile(UnpackedFile(bundle.Name), ReadFile(PackagedFile(bundle.Name)));
    if (!MD5Manager::Instance().Matches(UnpackedFile(bundle.Name), bundle.Md5))
      throw Error(": {} is damaged", bundle.Name);
    return true;
  } catch (const std::exception& failure) {
    LogError("UnPack error{}", failure.what());
    return false;
  }
}

float HotPatchManager::GetUnPackProgress() const { return Fraction(AlreadyUnPackSize, UnPackSumSize); }

}  // namespace qiluan
