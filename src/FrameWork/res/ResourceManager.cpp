#include "FrameWork/res/ResourceManager.h"

#include <utility>

#include "FrameWork/res/AssetBundleManager.h"
#include "FrameWork/res/ObjectManager.h"
#include "FrameWork/tools/Crc32.h"
#include "base/Containers.h"
#include "base/Error.h"
#include "engine/Engine.h"

namespace qiluan {
namespace {

constexpr int MaxWashOutBatches = 300;

void NoteUse(ResourceItem& item, int addRefCount) {
  item.SetRefCount(item.RefCount() + addRefCount);
  item.mLastUsedTime = static_cast<float>(Engine::Current().RealTime());
}

}  // namespace

void ResourceManager::Init(Handle<Component> host) {
  mMono = std::move(host);
  if (mMono) mMono->StartRoutine(AsyncLoadAssets());
}

Handle<Asset> ResourceManager::LoadAsset(std::string_view path, AssetFilter accepts) {
  if (path.empty()) return nullptr;
  const uint32_t crc = Crc32::GetCrc32(path);
  Ref<ResourceItem> item = GetCacheResourceItem(crc);
  if (!item) item = LoadUncached(path, crc, accepts);
  return item ? item->mObj : nullptr;
}

Ref<ResourceGameObject> ResourceManager::LoadResGameObject(std::string_view path, Ref<ResourceGameObject> resObj) {
  if (!resObj) return nullptr;
  uint32_t crc = resObj->mCrc;
  if (crc == 0) {
    crc = Crc32::GetCrc32(path);
    LogInfo("重新计算了CRC");
  }

  Ref<ResourceItem> item = GetCacheResourceItem(crc);
  if (!item) {
    item = LoadUncached(path, crc, &IsA<Asset>);
    if (!item) return nullptr;
    item->mClear = resObj->mBClear;
  }
  resObj->mResItem = item;
  return resObj;
}

void ResourceManager::PreLoadRes(std::string_view path) {
  if (path.empty()) return;
  const uint32_t crc = Crc32::GetCrc32(path);
  if (GetCacheResourceItem(crc, 0)) return;
  if (const Ref<ResourceItem> item = LoadUncached(path, crc, &IsA<Asset>)) {
    item->mClear = false;
    DropReference(item, /*destroyObj=*/false);
  }
}

Ref<ResourceItem> ResourceManager::LoadUncached(std::string_view path, uint32_t crc, AssetFilter accepts) {
  auto& bundles = AssetBundleManager::Instance();
  const Ref<ResourceItem> item = bundles.LoadOrGetResourceItem(crc);
  if (item && item->ab) {
    Handle<Asset> asset = item->mObj;
    if (!asset) Guarded(path, [&] { asset = item->ab->Load(item->mAssetName); });
    if (!accepts(asset)) asset = nullptr;
    CacheResouce(path, item, crc, asset);
    if (asset) return item;
  } else {
    LogInfo("加载失败了,因为ResouceItem为空,路径:{}", path);
  }
  if (item) bundles.ReleaseAssetBundle(item);
  return nullptr;
}

bool ResourceManager::ReleaseResource(const Handle<Asset>& obj, bool destroyObj) {
  if (!obj) {
    LogInfo("卸载传入了一个空对象");
    return false;
  }
  for (const auto& [crc, item] : mAssetDic) {
    if (item->mGUID != obj.InstanceId()) continue;
    DropReference(item, destroyObj);
    return true;
  }
  LogError("Res缓存池下的资源ResourcesItem不存在,卸载失败,文件名:{}", obj->name);
  return false;
}

bool ResourceManager::ReleaseResource(std::string_view path, bool destroyObj) {
  if (path.empty()) return false;
  const Ref<ResourceItem> item = ValueOr(mAssetDic, Crc32::GetCrc32(path));
  if (!item) {
    LogError("释放失败无法找到该资源的缓存,资源路径:{}", path);
    return false;
  }
  DropReference(item, destroyObj);
  return true;
}

bool ResourceManager::ReleaseResource(const Ref<ResourceGameObject>& resObj, bool destroyObj) {
  if (!resObj) {
    LogError("是否的资源的ResourceGameObject为空,释放失败");
    return false;
  }
  const Ref<ResourceItem> item = ValueOr(mAssetDic, resObj->mCrc);
  if (!item) {
    LogError("释放失败无法找到该资源的缓存,资源命名:{}", resObj->mCloneObj ? resObj->mCloneObj->name : "");
    return false;
  }
  if (resObj->mCloneObj) resObj->mCloneObj->Destroy();
  DropReference(item, destroyObj);
  return true;
}

void ResourceManager::DropReference(Ref<ResourceItem> item, bool destroyObj) {
  item->SetRefCount(item->RefCount() - 1);
  DestroyResourceItem(std::move(item), destroyObj);
}

void ResourceManager::ClearCache() {
  for (const auto& [crc, item] : std::unordered_map(mAssetDic)) DestroyResourceItem(item, item->mClear);
}

int ResourceManager::InCreateResourceRef(uint32_t crc, int count) {
  const Ref<ResourceItem> item = GetCacheResourceItem(crc, count);
  return item ? item->RefCount() : 0;
}

int ResourceManager::InCreateResourceRef(const Ref<ResourceItem>& item, int count) {
  return item ? InCreateResourceRef(item->mCrc, count) : 0;
}

int ResourceManager::DeCreateResourceRef(uint32_t crc, int count) {
  const Ref<ResourceItem> item = ValueOr(mAssetDic, crc);
  if (!item) return 0;
  item->SetRefCount(item->RefCount() - count);
  return item->RefCount();
}

int ResourceManager::DeCreateResourceRef(const Ref<ResourceItem>& item, int count) {
  return item ? DeCreateResourceRef(item->mCrc, count) : 0;
}

Ref<ResourceItem> ResourceManager::GetCacheResourceItem(uint32_t crc, int addRefCount) {
  Ref<ResourceItem> item = ValueOr(mAssetDic, crc);
  if (item) NoteUse(*item, addRefCount);
  return item;
}

void ResourceManager::CacheResouce(std::string_view path, const Ref<ResourceItem>& item, uint32_t /*crc*/,
                                   Handle<Asset> obj, int addRefCount) {
  WashOut();
  if (!item) return LogError("ResoucesIetm 为空,加载路径:{}", path);
  if (!obj) return LogError("加载的资源内存obj为空,加载路径:{}", path);
  item->mObj = obj;
  item->mGUID = obj.InstanceId();
  NoteUse(*item, addRefCount);
  mAssetDic[item->mCrc] = item;
}

void ResourceManager::DestroyResourceItem(Ref<ResourceItem> item, bool isDestroyCache) {
  if (!item || item->RefCount() > 0) return;
  if (!isDestroyCache) return mNoRefResAssetMapList.InsertToHead(item);
  if (!mAssetDic.erase(item->mCrc)) return;

  mNoRefResAssetMapList.Remove(item);
  AssetBundleManager::Instance().ReleaseAssetBundle(item);
  ObjectManager::Instance().ClearPoolObject(item->mCrc);
  item->mObj = nullptr;
}

void ResourceManager::WashOut() {
  for (int batch = 0; batch < MaxWashOutBatches && mNoRefResAssetMapList.Size() >= maxCacheCount; ++batch) {
    for (int step = 0; step < maxCacheCount / 2; ++step) {
      // Destroying takes an entry off the list already, so the pop takes a second one, which stays cached.
      DestroyResourceItem(mNoRefResAssetMapList.GetBack(), /*isDestroyCache=*/true);
      mNoRefResAssetMapList.Pop();
    }
  }
}

}  // namespace qiluan
