#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "FrameWork/res/ResourceItem.h"
#include "FrameWork/tools/ClassObjectPool.h"
#include "base/Singleton.h"

namespace qiluan {

/// Makes clones of templates by path and takes them back, to destroy them or to park them for the next request. A
/// live clone holds a reference of its template, a parked one doesn't. A failure is logged and gives none.
class ObjectManager : public Singleton<ObjectManager> {
 public:
  /// Parked clones may be hung under `recycleRoot`.
  void Init(Handle<Node> root, Handle<Node> recycleRoot);

  /// A parked clone, restored and activated, or a new one. `isBClear` lets `ClearCache` destroy it once it is parked.
  Handle<Node> LoadInstaObj(std::string_view path, Handle<Node> parent, bool isBClear = true);
  /// Destroys the clone, or parks it while its template has fewer than `maxCacheCount` parked (negative: no limit).
  /// A clone that has died with its parent is released like any other.
  void ReleaseObject(Handle<Node> obj, int maxCacheCount = 0, bool destryCache = true, bool recycleParent = false);
  /// Parks `count` clones.
  void PreLoadGameObject(std::string_view path, Handle<Node> parent, int count = 1, bool bClear = false);
  /// A clone that the next request for the same path gets as well.
  Handle<Node> InstaObjByMyMap(std::string_view path, Handle<Node> parent, bool isBClear = true);

  /// The id of the request; 0 when it was refused, or a parked clone has served it at once.
  int64_t InstaObjByAsync(std::string_view path, OnAsyncLoadAssetCallBackHandler handler, LoadResPriority priority,
                          Handle<Node> parent, bool bClear = true, Value para1 = {}, Value para2 = {},
                          Value para3 = {});
  /// Too late once the load has started.
  void CanCleAsyncLoad(int64_t guid);
  bool IsingAsyncLoad(int64_t guid) const { return mResGUIDObjectDic.contains(guid); }

  /// Destroys the parked clones that may be cleared, and releases those that are destroyed but were never given back.
  void ClearCache();
  /// Destroys one template's parked clones that may be cleared.
  void ClearPoolObject(uint32_t crc);

  bool IsCreateByObjManager(const Handle<Node>& obj) const { return mResObjectDic.contains(obj.InstanceId()); }
  Handle<OfflineDataBase> FindOffLineData(const Handle<Node>& obj) const;
  /// Takes the template's first idle record and restores its clone.
  Ref<ResourceGameObject> GetResObjFromPool(uint32_t crc);
  /// Live and parked.
  int CloneCount() const { return static_cast<int>(mResObjectDic.size()); }

  /// The one pool of that class; `maxCount` counts only when it is made.
  template <class T>
  ClassObjectPool<T>& GetOrCreateClassPool(int maxCount) {
    std::shared_ptr<void>& pool = mClassPoolDic[typeid(T)];
    if (!pool) pool = std::make_shared<ClassObjectPool<T>>(maxCount);
    return *static_cast<ClassObjectPool<T>*>(pool.get());
  }

  Handle<Node> recyclePoolTrs;
  Handle<Node> gameobjTF;

 private:
  using Record = Ref<ResourceGameObject>;

  static constexpr int PooledRecords = 100;

  ClassObjectPool<ResourceGameObject>& mResGameClassPool() {
    return GetOrCreateClassPool<ResourceGameObject>(PooledRecords);
  }
  Record NewRecord(uint32_t crc, bool bClear);
  void RecycleRecord(Record record);
  /// As `GetResObjFromPool`, but first discards the clones that have died or have lost their template.
  Record TakeUsableIdle(uint32_t crc);
  /// Clones the record's template and registers the clone; a failure discards the record.
  Handle<Node> Clone(std::string_view path, Record record, Handle<Node> parent);
  void LeaveIdleList(const Record& record);
  /// Destroys the clone, gives back what it holds and forgets it.
  void Discard(Record record, bool destroyCache = true);
  void DiscardIdle(uint32_t crc, bool (*unwanted)(const ResourceGameObject&));
  void OnLoadFinish(const std::string& path, Record record, Handle<Node> parent, const Value& para1, const Value& para2,
                    const Value& para3);

  std::unordered_map<uint32_t, std::vector<Record>> mResObjCachePoolDic;  ///< Idle, by template.
  std::unordered_map<int, Record> mResObjectDic;                          ///< By the clone's instance id.
  std::unordered_map<int64_t, Record> mResGUIDObjectDic;                  ///< Queued, by request.
  std::unordered_map<std::type_index, std::shared_ptr<void>> mClassPoolDic;
};

}  // namespace qiluan
