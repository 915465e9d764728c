/*
 * Tracks each clone with a pooled record that moves between a few maps. A request first tries an
 * idle record of the path's CRC, and otherwise loads the template, clones it and registers the
 * record under the clone's instance id. ReleaseObject either parks the record on the idle list,
 * giving its template references back, or discards it. Asynchronous requests wait under their GUID
 * until OnLoadFinish makes the clone. Discarding may run code that changes these maps, so loops
 * over them work on copies or search anew.
 */
#include "FrameWork/res/ObjectManager.h"

#include <functional>
#include <utility>

#include "FrameWork/res/OfflineData.h"
#include "FrameWork/res/ResourceManager.h"
#include "FrameWork/tools/Crc32.h"
#include "base/Containers.h"
#include "base/Error.h"
#include "engine/assets/Template.h"

namespace qiluan {
namespace {

constexpr int NoLimit = -1;

ResourceManager& Cache() { return ResourceManager::Instance(); }

// A node already marked for destruction counts as gone, even while its handle still tests as set.
bool IsGone(const Handle<Node>& node) { return !node || node->IsDoomed(); }

void Activate(const Handle<Node>& clone, const Handle<Node>& parent) {
  // The parent is set first, so the clone is activated in its new place.
  clone->SetParent(parent);
  clone->SetActive(true);
}

}  // namespace

void ObjectManager::Init(Handle<Node> /*root*/, Handle<Node> recycleRoot) {
  recyclePoolTrs = std::move(recycleRoot);
  mResGameClassPool();
}

Handle<Node> ObjectManager::LoadInstaObj(std::string_view path, Handle<Node> parent, bool isBClear) {
  const uint32_t crc = Crc32::GetCrc32(path);
  if (const Record idle = TakeUsableIdle(crc)) {
    // The clone may have been parked with another setting, such as the false that
    // PreLoadGameObject passes by default; from here on this caller's choice applies.
    idle->mBClear = isBClear;
    const Handle<Node> clone = idle->mCloneObj;
    Activate(clone, parent);
    return clone;
  }

  const Record record = NewRecord(crc, isBClear);
  if (!Cache().LoadResGameObject(path, record)) {
    RecycleRecord(record);
    return nullptr;
  }
  // Set only after the load succeeded and before cloning, so that a failure in Clone gives this
  // reference back through Discard.
  record->references = 1;
  return Clone(path, record, parent);
}

void ObjectManager::ReleaseObject(Handle<Node> obj, int maxCacheCount, bool destryCache, bool recycleParent) {
  // Tests the id and not the handle, because a clone that was destroyed leaves an empty handle
  // with its id, and its record must still be released.
  if (obj.InstanceId() == 0) return LogError("释放了一个空物体");
  if (!IsCreateByObjManager(obj)) return LogInfo("此对象不是ObjectManager创建的对象");
  const Record record = mResObjectDic[obj.InstanceId()];
  if (!record) return LogError("没有找到需要释放的资源");
  // Refuses a second release of a parked clone. If the parked clone has died meanwhile, the handle
  // is empty and the call goes on to discard the record.
  if (record->isAready && obj) return LogError("该资源已经被释放过了,多次释放错误");

  // A record from InstaObjByMyMap can be on the idle list while in use; taking it off first
  // prevents a double entry and a wrong count below.
  LeaveIdleList(record);
  if (maxCacheCount != 0 && !IsGone(obj)) {
    if (recycleParent) {
      obj->SetParent(recyclePoolTrs);
    } else {
      obj->SetActive(false);
    }
    if (!IsCreateByObjManager(obj)) return;  // It released itself as it was switched off.

    std::vector<Record>& idle = mResObjCachePoolDic[record->mCrc];
    // With a limit of 2, a clone is parked beside one idle clone, but discarded when two are
    // already there.
    if (maxCacheCount < 0 || std::ssize(idle) < maxCacheCount) {
      idle.push_back(record);
      record->isAready = true;
      // The count is set to 0 as the references go back, so a later Discard destroys the clone
      // directly and doesn't return them twice.
      Cache().DeCreateResourceRef(record->mResItem, std::exchange(record->references, 0));
      return;
    }
  }
  Discard(record, destryCache);
}

void ObjectManager::PreLoadGameObject(std::string_view path, Handle<Node> parent, int count, bool bClear) {
  std::vector<Handle<Node>> clones;
  for (int i = 0; i < count; ++i) clones.push_back(LoadInstaObj(path, parent, bClear));
  // Parked only after all are made. Releasing inside the first loop would let the next request
  // take the same clone again, and a count of 3 would leave one clone.
  for (const Handle<Node>& clone : clones) ReleaseObject(clone, NoLimit, /*destryCache=*/false, /*recycleParent=*/true);
}

Handle<Node> ObjectManager::InstaObjByMyMap(std::string_view path, Handle<Node> parent, bool isBClear) {
  const uint32_t crc = Crc32::GetCrc32(path);
  // Unlike TakeUsableIdle, this doesn't drop dead clones first, so an empty clone can turn up here
  // and is discarded without a new load.
  if (const Record idle = GetResObjFromPool(crc)) {
    const Handle<Node> clone = idle->mCloneObj;
    if (clone) {
      Activate(clone, parent);
    } else {
      LogError("缓存的对象为空,请求加载的资源路径:{}", path);
      Discard(idle);
    }
    return clone;
  }

  if (!Cache().LoadResource<Template>(path)) {
    LogError("加载obj内存对象失败,资源路径:{}", path);
    return nullptr;
  }
  const Ref<ResourceItem> item = Cache().GetCacheResourceItem(crc);
  if (!item) {
    LogError("加载ResourceItem失败,资源路径:{}", path);
    return nullptr;
  }

  const Record record = NewRecord(crc, isBClear);
  record->mResItem = item;
  record->references = 2;
  const Handle<Node> clone = Clone(path, record, parent);
  // Clone has already discarded the record, so nothing is left to undo.
  if (!clone) return nullptr;
  std::vector<Record>& idle = mResObjCachePoolDic[crc];
  if (Contains(idle, record)) {
    LogError("储存出现重复,路径:{}", path);
  } else {
    // Listed as idle while its clone is live: this is how the next request gets the same clone.
    // That request takes the record off the list.
    idle.push_back(record);
  }
  return clone;
}

int64_t ObjectManager::InstaObjByAsync(std::string_view path, OnAsyncLoadAssetCallBackHandler handler,
                                       LoadResPriority priority, Handle<Node> parent, bool bClear, Value para1,
                                       Value para2, Value para3) {
  if (path.empty()) {
    LogError("加载路径为空");
    return 0;
  }
  const uint32_t crc = Crc32::GetCrc32(path);
  if (const Record idle = TakeUsableIdle(crc)) {
    const Handle<Node> clone = idle->mCloneObj;
    Activate(clone, parent);
    // The handler runs before this method returns, and no request is registered.
    if (handler) handler(std::string(path), clone, para1, para2, para3);
    return 0;
  }

  const int64_t guid = Cache().CreateGUID();
  const Record record = NewRecord(crc, bClear);
  record->mGuid = guid;
  record->callBackHandler = std::move(handler);
  record->parentTF = parent;
  record->para1 = para1;
  record->para2 = para2;
  record->para3 = para3;
  // Registered before the load is requested, so the entry exists whenever OnLoadFinish looks for
  // it. A refused request removes it again through RecycleRecord.
  mResGUIDObjectDic.emplace(guid, record);
  const auto onLoaded = std::bind_front(&ObjectManager::OnLoadFinish, this);
  if (Cache().LoadAssetByAsyncForObject(path, record, onLoaded, priority, parent, para1, para2, para3)) return guid;
  RecycleRecord(record);
  return 0;
}

void ObjectManager::OnLoadFinish(const std::string& path, Record record, Handle<Node> parent, const Value& para1,
                                 const Value& para2, const Value& para3) {
  if (!record) return;
  if (!record->mResItem || !record->mResItem->mObj) {
    LogError("异步加载资源为空,路径:{}", path);
    // The request ends without a call to its handler.
    return RecycleRecord(record);
  }
  record->references = 1;
  // An empty handle with an id other than 0 had a node that is now destroyed. A request made
  // without a parent has id 0 and goes on.
  const bool parentHasDied = !parent && parent.InstanceId() != 0;
  if (parentHasDied) return Discard(record);

  mResGUIDObjectDic.erase(record->mGuid);
  // Taken out before cloning, because a failed Clone resets the record.
  const auto handler = std::exchange(record->callBackHandler, nullptr);
  const Handle<Node> clone = Clone(path, record, parent);
  if (clone && handler) handler(path, clone, para1, para2, para3);
}

void ObjectManager::CanCleAsyncLoad(int64_t guid) {
  const Record record = ValueOr(mResGUIDObjectDic, guid);
  if (!record || !Cache().IsWaiting(record)) return;
  Cache().CanCleLoad(record);
  // Recycled only if the cancellation took effect; a record still waiting remains in use by the
  // load.
  if (!Cache().IsWaiting(record)) RecycleRecord(record);
}

void ObjectManager::ClearCache() {
  for (const auto& [crc, idle] : std::unordered_map(mResObjCachePoolDic)) ClearPoolObject(crc);
  for (const auto& [id, record] : std::unordered_map(mResObjectDic)) {
    // An earlier Discard in this loop may have removed and reset this record, so its id is looked
    // up again before use.
    if (mResObjectDic.contains(id) && IsGone(record->mCloneObj)) Discard(record);
  }
  std::erase_if(mResObjCachePoolDic, [](const auto& entry) { return entry.second.empty(); });
}

void ObjectManager::ClearPoolObject(uint32_t crc) {
  DiscardIdle(crc, [](const ResourceGameObject& record) { return record.mBClear; });
}

Handle<OfflineDataBase> ObjectManager::FindOffLineData(const Handle<Node>& obj) const {
  const Record record = ValueOr(mResObjectDic, obj.InstanceId());
  return record ? record->offlineData : nullptr;
}

Ref<ResourceGameObject> ObjectManager::GetResObjFromPool(uint32_t crc) {
  const auto* idle = FindValue(mResObjCachePoolDic, crc);
  if (!idle || idle->empty()) return nullptr;
  const Record record = idle->front();
  // A parked record goes from 0 references to 1. If the cache grants none it stays at 0, and
  // Discard would then destroy the clone itself.
  if (Cache().InCreateResourceRef(crc) > 0) ++record->references;
  LeaveIdleList(record);
  if (record->mCloneObj) {
    record->isAready = false;
    if (record->offlineData) record->offlineData->ResetProp();
  }
  return record;
}

ObjectManager::Record ObjectManager::TakeUsableIdle(uint32_t crc) {
  // Clone stores the template in source, so an empty source here means that the template is gone
  // and the clone can't be reused.
  DiscardIdle(crc, [](const ResourceGameObject& record) { return IsGone(record.mCloneObj) || !record.source; });
  return GetResObjFromPool(crc);
}

ObjectManager::Record ObjectManager::NewRecord(uint32_t crc, bool bClear) {
  Record record = mResGameClassPool().Spawn();
  record->mCrc = crc;
  record->mBClear = bClear;
  return record;
}

void ObjectManager::RecycleRecord(Record record) {
  // Must come before Reset, since the GUID is read from the record.
  mResGUIDObjectDic.erase(record->mGuid);
  record->Reset();
  mResGameClassPool().Recycle(std::move(record));
}

Handle<Node> ObjectManager::Clone(std::string_view path, Record record, Handle<Node> parent) {
  record->source = record->mResItem->mObj;
  if (const auto source = record->source.As<Template>()) {
    Guarded(path, [&] { record->mCloneObj = source->Instantiate(parent); });
  }
  const Handle<Node> clone = record->mCloneObj;
  if (!clone) {
    LogError("实例化资源失败,路径:{}", path);
    Discard(record);
    return nullptr;
  }
  record->offlineData = clone->GetComponent<OfflineDataBase>();
  // Runs once for each new clone; GetResObjFromPool calls ResetProp on the same component at each
  // reuse.
  if (record->offlineData) record->offlineData->BindData();
  mResObjectDic.emplace(clone.InstanceId(), record);
  return clone;
}

void ObjectManager::LeaveIdleList(const Record& record) {
  if (auto* idle = FindValue(mResObjCachePoolDic, record->mCrc)) std::erase(*idle, record);
}

void ObjectManager::DiscardIdle(uint32_t crc, bool (*unwanted)(const ResourceGameObject&)) {
  // Sought anew each time, since discarding one may destroy the template and with it the others.
  while (const auto* idle = FindValue(mResObjCachePoolDic, crc)) {
    const auto record = std::find_if(idle->rbegin(), idle->rend(), [&](const Record& each) { return unwanted(*each); });
    if (record == idle->rend()) return;
    // Passed by value, so the record survives when Discard erases the list element that the
    // iterator points to.
    Discard(*record);
  }
}

void ObjectManager::Discard(Record record, bool destroyCache) {
  LeaveIdleList(record);
  // Unregistered before it is destroyed, so a ReleaseObject call for the same clone during
  // destruction finds nothing to release.
  mResObjectDic.erase(record->mCloneObj.InstanceId());
  if (record->references > 0) {
    // ReleaseResource handles the last reference. With 2 held, 1 is returned here; with 1 held, 0.
    // A parked record holds none, so its clone is destroyed directly.
    Cache().DeCreateResourceRef(record->mCrc, record->references - 1);
    Cache().ReleaseResource(record, destroyCache);
  } else if (record->mCloneObj) {
    record->mCloneObj->Destroy();
  }
  RecycleRecord(std::move(record));
}

}  // namespace qiluan
