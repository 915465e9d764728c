#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "FrameWork/res/AssetBundleConfig.h"
#include "FrameWork/res/ResourceItem.h"
#include "FrameWork/tools/ClassObjectPool.h"
#include "base/Singleton.h"
#include "engine/assets/TextAsset.h"

namespace qiluan {

/// One open bundle, and how many users it has.
struct AssetBundleItem {
  void Recycle() { *this = {}; }

  Handle<Bundle> ab;
  int refCount = 0;
};

/// Knows which bundle holds each asset, opens bundles on demand and unloads each with its last user.
class AssetBundleManager : public Singleton<AssetBundleManager> {
 public:
  /// Throws only for a configuration that is there but malformed.
  void Init();
  void LoadAssetConfig();
  /// The configuration's bundle is opened once, stays open and is not counted.
  Handle<TextAsset> LoadAssetBundleConfigTextAsset();

  /// Adds a reference to the item's own bundle and to those it depends on. An item whose `ab` is empty has failed, but
  /// still holds the others. None for an unknown key.
  Ref<ResourceItem> LoadOrGetResourceItem(uint32_t crc);
  Ref<ResourceItem> FindResourceItem(uint32_t crc) const;
  /// Gives back the references that one `LoadOrGetResourceItem` took.
  void ReleaseAssetBundle(const Ref<ResourceItem>& item, bool isABDestroy = true);

  /// Adds a reference.
  Handle<Bundle> LoadAssetBundle(std::string_view name);
  /// The last reference goes only with `isABDestroy`, and takes the bundle and all its assets along.
  void ReleaseAssetBundle(std::string_view name, bool isABDestroy = true);

  /// The folder of the bundles that no patch replaces, with a "/" at its end.
  static std::string ABLoadPath();
  /// How many bundles are referenced.
  int BundleCount() const { return static_cast<int>(mAssetBundleItemDic.size()); }

  /// Set by the hot update's wiring: the file that replaces a bundle, or the empty text.
  std::function<std::string(const std::string& bundleName)> computePatchedPath;

 private:
  static constexpr int PooledRecords = 500;

  /// Logs why it gives none.
  Handle<Bundle> OpenBundleFile(std::string_view name) const;

  AssetBundleConfig config;
  Handle<Bundle> ab;
  std::unordered_map<uint32_t, Ref<ResourceItem>> mResItemDic;
  std::unordered_map<uint32_t, Ref<AssetBundleItem>> mAssetBundleItemDic;
  ClassObjectPool<AssetBundleItem> mAssetBundlItenPool{PooledRecords};
};

}  // namespace qiluan
