#pragma once

#include <array>
#include <concepts>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "FrameWork/res/ResourceItem.h"
#include "FrameWork/tools/CMapList.h"
#include "base/Singleton.h"

namespace qiluan {

/// One request that waits for a queued load.
struct AsyncLoadCallBack {
  void Reset() { *this = {}; }

  OnAsyncLoadAssetCallBackHandler backHandler;
  OnAsyncLoadAssetGameObjectCallBackHandler objBackHandler;
  Ref<ResourceGameObject> mResObj;
  Value para1;
  Value para2;
  Value para3;
};

/// One queued load.
struct AsyncLoadResParam {
  void Reset() { *this = {}; }

  uint32_t crc = 0;
  std::string path;
  bool isSprite = false;
  LoadResPriority resPriority = LoadResPriority::resSlow;
  std::vector<Ref<AsyncLoadCallBack>> mCallBackList;
};

/// The cache of all assets, by path. Each load adds a reference, and whoever loads gives it back with a
/// `ReleaseResource`. Nothing here throws: a failure is logged and gives none or false.
class ResourceManager : public Singleton<ResourceManager> {
 public:
  /// The host runs the queued loads.
  void Init(Handle<Component> host);

  template <std::derived_from<Asset> T>
  Handle<T> LoadResource(std::string_view path) {
    return LoadAsset(path, &IsA<T>).template As<T>();
  }
  /// Loads a template for the object pool, into the record's `mResItem`.
  Ref<ResourceGameObject> LoadResGameObject(std::string_view path, Ref<ResourceGameObject> resObj);
  /// Caches the asset without holding a reference.
  void PreLoadRes(std::string_view path);

  /// The handler is called at once for a cached asset. The request holds a reference, with or without a handler.
  void LoadAssetByAsync(std::string_view path, OnAsyncLoadAssetCallBackHandler handler, LoadResPriority priority,
                        bool isSprite = false, Value param1 = {}, Value param2 = {}, Value param3 = {});
  /// As `LoadAssetByAsync`, for the template with the record's `mCrc`. Tells whether the request was accepted.
  bool LoadAssetByAsyncForObject(std::string_view path, Ref<ResourceGameObject> resObj,
                                 OnAsyncLoadAssetGameObjectCallBackHandler handler, LoadResPriority priority,
                                 Handle<Node> parentTF, Value param1 = {}, Value param2 = {}, Value param3 = {});
  /// Withdraws the record's request unless its load has started. True when the load itself is cancelled, too.
  bool CanCleLoad(const Ref<ResourceGameObject>& resObj);
  /// Whether a queued load still has the record's request.
  bool IsWaiting(const Ref<ResourceGameObject>& resObj) const;
  int64_t CreateGUID() { return ++mGuid; }

  // Each drops one reference. With the last the asset is destroyed, or without `destroyObj` parked for a later load.
  bool ReleaseResource(const Handle<Asset>& obj, bool destroyObj = true);
  bool ReleaseResource(std::string_view path, bool destroyObj = true);
  /// Also destroys the record's clone.
  bool ReleaseResource(const Ref<ResourceGameObject>& resObj, bool destroyObj = true);
  /// Destroys every unreferenced asset, or parks it when its `mClear` is off.
  void ClearCache();

  // These only count, and give the new count; 0 for an asset that isn't cached.
  int InCreateResourceRef(uint32_t crc, int count = 1);
  int InCreateResourceRef(const Ref<ResourceItem>& item, int count = 1);
  int DeCreateResourceRef(uint32_t crc, int count = 1);
  int DeCreateResourceRef(const Ref<ResourceItem>& item, int count = 1);

  Ref<ResourceItem> GetCacheResourceItem(uint32_t crc, int addRefCount = 1);
  /// Enters a loaded asset, under the item's own key.
  void CacheResouce(std::string_view path, const Ref<ResourceItem>& item, uint32_t crc, Handle<Asset> obj,
                    int addRefCount = 1);
  /// Leaves an item with references alone.
  void DestroyResourceItem(Ref<ResourceItem> item, bool isDestroyCache);
  /// Evicts parked assets, the least recent first, when there are too many.
  void WashOut();

  static constexpr bool mLoadFormAssetBundle = true;  ///< There is no other source.
  static constexpr int maxCacheCount = 1000;          ///< Of parked assets.
  static constexpr int64_t waitTime = 200'000;        ///< The queued loads' share of a frame, in ticks of 100 ns.

  std::unordered_map<uint32_t, Ref<ResourceItem>> mAssetDic;

 private:
  using AssetFilter = bool (*)(const Handle<Asset>&);
  using LoadQueue = std::deque<Ref<AsyncLoadResParam>>;

  static constexpr int PooledRecords = 50;

  template <class T>
  static bool IsA(const Handle<Asset>& asset) {
    return static_cast<bool>(asset.As<T>());
  }

  Handle<Asset> LoadAsset(std::string_view path, AssetFilter accepts);
  /// Reads an asset that isn't cached, and enters it with one reference.
  Ref<ResourceItem> LoadUncached(std::string_view path, uint32_t crc, AssetFilter accepts);
  void DropReference(Ref<ResourceItem> item, bool destroyObj);

  // In ResourceManagerQueue.cpp.
  /// A new request of the pending load with that key, which is queued if need be; none for a bad priority.
  Ref<AsyncLoadCallBack> AddRequest(std::string_view path, uint32_t crc, LoadResPriority priority, bool isSprite);
  Ref<AsyncLoadResParam> TakeNextLoad();
  Routine AsyncLoadAssets();
  void CompleteLoad(const Ref<AsyncLoadResParam>& load, const Ref<ResourceItem>& item, Handle<Asset> asset);
  void RecycleRequest(Ref<AsyncLoadCallBack> request);
  void RecycleLoad(Ref<AsyncLoadResParam> load);

  CMapList<ResourceItem> mNoRefResAssetMapList;
  Handle<Component> mMono;
  std::array<LoadQueue, static_cast<size_t>(LoadResPriority::resNull)> mLoadingAssetList;
  std::unordered_map<uint32_t, Ref<AsyncLoadResParam>> mLoadingAssetDic;
  ClassObjectPool<AsyncLoadResParam> mAsyncLoadResParamPool{PooledRecords};
  ClassObjectPool<AsyncLoadCallBack> mAsyncLoadCallBackPool{PooledRecords};
  int64_t mGuid = 0;
};

}  // namespace qiluan
