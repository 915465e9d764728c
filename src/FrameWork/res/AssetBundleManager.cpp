/*
 * Maps asset CRCs to bundles and counts how often each open bundle is in use. Init reads the
 * configuration into resource items, which must exist before an asset can be looked up. Loading an
 * item opens its dependencies, then its own bundle, and notes on the item which names were taken;
 * releasing the item walks that note and lowers the same counts. Bundles are keyed by the CRC of
 * their name, and files are opened through OpenBundleFile, which turns exceptions into an empty
 * handle.
 */
#include "FrameWork/res/AssetBundleManager.h"

#include <utility>

#include "FrameWork/data/BinaryTools.h"
#include "FrameWork/tools/AESTools.h"
#include "FrameWork/tools/Crc32.h"
#include "FrameWork/tools/PathManager.h"
#include "base/Containers.h"
#include "base/Error.h"

namespace qiluan {
namespace {

Handle<Bundle> ReadBundle(const std::string& path, std::string_view name) {
  if (!AESTools::IsEncrypt()) return Bundle::LoadFromFile(path);
  auto bytes = AESTools::AESFileByteDecrypt(path, CipherSettings::Current().bundlePassword);
  // OpenBundleFile catches this, logs it as a warning and returns an empty handle.
  if (!bytes) throw Error("{} is no enciphered bundle", path);
  return Bundle::LoadFromBytes(std::move(*bytes), std::string(name));
}

}  // namespace

void AssetBundleManager::Init() {
  // Emptied first because emplace refuses a key that is already there: otherwise a second Init
  // would stop at its first entry as a duplicate.
  mResItemDic.clear();
  mAssetBundleItemDic.clear();
  LoadAssetConfig();
}

void AssetBundleManager::LoadAssetConfig() {
  const Handle<TextAsset> table = LoadAssetBundleConfigTextAsset();
  if (!table) return LogError("asset加载失败");
  const auto read = BinaryTools::BinaryDeSer<AssetBundleConfig>(table);
  if (!read) return LogError("AssetbundleConfig加载失败");

  config = std::move(*read);
  for (const ABBase& entry : config.ABList) {
    const auto item = MakeRef<ResourceItem>(ResourceItem{.mCrc = entry.Crc,
                                                         .mAssetName = entry.AssetBame,
                                                         .mABName = entry.ABName,
                                                         .mDependsABNameMap = entry.ABDependsMap});
    // A repeated CRC ends the whole load. If entry 3 of 5 repeats entry 1, entry 1 keeps the key
    // and entries 4 and 5 are not registered.
    if (!mResItemDic.emplace(entry.Crc, item).second) {
      return LogError("配置表创建中间类出现重复CRC,资源名:{}", entry.AssetBame);
    }
  }
}

Handle<TextAsset> AssetBundleManager::LoadAssetBundleConfigTextAsset() {
  if (!ab) ab = OpenBundleFile(AssetBundleConfig::BundleName);
  return ab ? ab->Load<TextAsset>(AssetBundleConfig::AssetName) : nullptr;
}

Ref<ResourceItem> AssetBundleManager::LoadOrGetResourceItem(uint32_t crc) {
  const Ref<ResourceItem> item = FindResourceItem(crc);
  if (!item) {
    LogError("加载ResourcesItem失败,CRC:{}", crc);
    return nullptr;
  }

  // Each load adds its own list, so two loads need two releases. Only names that really opened go
  // in, which keeps a release from lowering a count that this load never raised.
  std::vector<std::string>& taken = item->takenBundles.emplace_back();
  for (const std::string& dependency : item->mDependsABNameMap) {
    if (LoadAssetBundle(dependency)) taken.push_back(dependency);
  }
  item->ab = LoadAssetBundle(item->mABName);
  if (item->ab) {
    taken.push_back(item->mABName);
  } else {
    LogError("AssetBundle加载失败,ab包名:{}", item->mABName);
  }
  return item;
}

Ref<ResourceItem> AssetBundleManager::FindResourceItem(uint32_t crc) const { return ValueOr(mResItemDic, crc); }

void AssetBundleManager::ReleaseAssetBundle(const Ref<ResourceItem>& item, bool isABDestroy) {
  if (!item) return LogError("需要是否的ResourcesItem为空");
  // Without an outstanding load there is nothing to give back, so an extra release of the item
  // changes no count.
  if (item->takenBundles.empty()) return;
  for (const std::string& name : item->takenBundles.back()) ReleaseAssetBundle(name, isABDestroy);
  item->takenBundles.pop_back();
}

Handle<Bundle> AssetBundleManager::LoadAssetBundle(std::string_view name) {
  const uint32_t key = Crc32::GetCrc32(name);
  if (const Ref<AssetBundleItem> record = ValueOr(mAssetBundleItemDic, key)) {
    if (record->ab) {
      ++record->refCount;
      return record->ab;
    }
    record->Recycle();
    mAssetBundleItemDic.erase(key);
    LogError("发现了空的AssetBundleItem,已经重新加载了新的,包名:{}", name);
  }

  const Handle<Bundle> bundle = OpenBundleFile(name);
  if (!bundle) {
    LogError("加载AssetBundle出错,ab包名:{}", name);
    return nullptr;
  }
  // The record is made only after the bundle has opened, so a failed open leaves no entry and a
  // later call tries the file again.
  const Ref<AssetBundleItem> record = mAssetBundlItenPool.Spawn();
  *record = {.ab = bundle, .refCount = 1};
  mAssetBundleItemDic.emplace(key, record);
  return bundle;
}

void AssetBundleManager::ReleaseAssetBundle(std::string_view name, bool isABDestroy) {
  if (name.empty()) return LogError("需要释放的AssetBundle名字为空");
  const uint32_t key = Crc32::GetCrc32(name);
  const Ref<AssetBundleItem> record = ValueOr(mAssetBundleItemDic, key);
  if (!record) return LogError("需要释放的AssetBundle无法找到对应的AssetbundleItem,abName:{}", name);

  // An empty bundle drops its record whatever the count. Otherwise, from a count of 2, the first
  // release lowers it to 1 and returns; the second unloads the bundle and forgets the record, but
  // only with isABDestroy.
  if (!record->ab) {
    LogError("需要释放的AssetBundle为空AB,对象池已经做了回收处理,abName:{}", name);
  } else if (record->refCount > 1) {
    --record->refCount;
    return;
  } else if (!isABDestroy) {
    return LogInfo("资源:{}--未被销毁,因为他没有被标记销毁,如果想彻底销毁请将isABDestroy设置为true", name);
  } else {
    record->ab->Unload();
  }
  record->Recycle();
  mAssetBundlItenPool.Recycle(record);
  mAssetBundleItemDic.erase(key);
}

std::string AssetBundleManager::ABLoadPath() {
  return (AESTools::IsEncrypt() ? PathManager::mInPackagePerPath() : PathManager::abStreamingAssetPath()) + "/";
}

Handle<Bundle> AssetBundleManager::OpenBundleFile(std::string_view name) const {
  try {
    // A patched file takes precedence; without one the path is the bundle folder followed by the
    // name.
    const std::string patched = computePatchedPath ? computePatchedPath(std::string(name)) : "";
    return ReadBundle(patched.empty() ? ABLoadPath().append(name) : patched, name);
  } catch (const std::exception& failure) {
    LogWarning("{}", failure.what());
    return nullptr;
  }
}

}  // namespace qiluan
