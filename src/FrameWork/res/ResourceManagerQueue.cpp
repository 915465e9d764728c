// The queued loads of `ResourceManager`.

#include <algorithm>
#include <utility>

#include "FrameWork/res/AssetBundleManager.h"
#include "FrameWork/res/ResourceManager.h"
#include "FrameWork/tools/Crc32.h"
#include "base/Containers.h"
#include "base/Error.h"
#include "engine/Engine.h"

namespace qiluan {
namespace {

constexpr double SliceSeconds = ResourceManager::waitTime * 100e-9;

double Now() { return Engine::Current().RealTime(); }

void Answer(const std::string& path, const AsyncLoadCallBack& request, const Ref<ResourceItem>& item,
            const Handle<Asset>& asset) {
  if (const Ref<ResourceGameObject>& record = request.mResObj; record && request.objBackHandler) {
    record->mResItem = item;
    // Copies, since the handler may reset the record.
    request.objBackHandler(path, record, record->parentTF, Value(record->para1), Value(record->para2),
                           Value(record->para3));
  }
  if (request.backHandler) request.backHandler(path, asset, request.para1, request.para2, request.para3);
}

}  // namespace

void ResourceManager::LoadAssetByAsync(std::string_view path, OnAsyncLoadAssetCallBackHandler handler,
                                       LoadResPriority priority, bool isSprite, Value param1, Value param2,
                                       Value param3) {
  if (path.empty()) return LogError("无效的空路径");
  const uint32_t crc = Crc32::GetCrc32(path);
  if (const Ref<ResourceItem> item = GetCacheResourceItem(crc)) {
    if (handler) handler(std::string(path), item->mObj, param1, param2, param3);
  } else if (const auto request = AddRequest(path, crc, priority, isSprite)) {
    *request = {.backHandler = std::move(handler), .para1 = param1, .para2 = param2, .para3 = param3};
  }
}

bool ResourceManager::LoadAssetByAsyncForObject(std::string_view path, Ref<ResourceGameObject> resObj,
                                                OnAsyncLoadAssetGameObjectCallBackHandler handler,
                                                LoadResPriority priority, Handle<Node> parentTF, Value param1,
                                                Value param2, Value param3) {
  if (path.empty()) {
    LogError("无效的空路径");
    return false;
  }
  if (const Ref<ResourceItem> item = GetCacheResourceItem(resObj->mCrc)) {
    resObj->mResItem = item;
    if (handler) handler(std::string(path), resObj, parentTF, param1, param2, param3);
    return true;
  }
  const auto request = AddRequest(path, resObj->mCrc, priority, /*isSprite=*/false);
  if (!request) return false;
  *request = {
      .objBackHandler = std::move(handler), .mResObj = resObj, .para1 = param1, .para2 = param2, .para3 = param3};
  return true;
}

Ref<AsyncLoadCallBack> ResourceManager::AddRequest(std::string_view path, uint32_t crc, LoadResPriority priority,
                                                   bool isSprite) {
  const int queue = static_cast<int>(priority);
  if (!HasIndex(mLoadingAssetList, queue)) {
    LogError("无效的加载优先级:{},路径:{}", queue, path);
    return nullptr;
  }
  Ref<AsyncLoadResParam>& load = mLoadingAssetDic[crc];
  if (!load) {
    load = mAsyncLoadResParamPool.Spawn();
    *load = {.crc = crc, .path = std::string(path), .isSprite = isSprite, .resPriority = priority};
    mLoadingAssetList[queue].push_back(load);
  }
  return load->mCallBackList.emplace_back(mAsyncLoadCallBackPool.Spawn());
}

bool ResourceManager::CanCleLoad(const Ref<ResourceGameObject>& resObj) {
  const Ref<AsyncLoadResParam> load = resObj ? ValueOr(mLoadingAssetDic, resObj->mCrc) : nullptr;
  if (!load) return false;
  LoadQueue& queue = mLoadingAssetList[static_cast<int>(load->resPriority)];
  if (!Contains(queue, load)) return false;

  for (const Ref<AsyncLoadCallBack>& request : std::vector(load->mCallBackList)) {
    if (request->mResObj != resObj) continue;
    std::erase(load->mCallBackList, request);
    RecycleRequest(request);
  }
  if (!load->mCallBackList.empty()) return false;

  std::erase(queue, load);
  mLoadingAssetDic.erase(load->crc);
  RecycleLoad(load);
  return true;
}

bool ResourceManager::IsWaiting(const Ref<ResourceGameObject>& resObj) const {
  const Ref<AsyncLoadResParam> load = ValueOr(mLoadingAssetDic, resObj->mCrc);
  return load &&
         std::ranges::any_of(load->mCallBackList, [&](const auto& request) { return request->mResObj == resObj; });
}

Ref<AsyncLoadResParam> ResourceManager::TakeNextLoad() {
  for (LoadQueue& queue : mLoadingAssetList) {
    if (queue.empty()) continue;
    Ref<AsyncLoadResParam> load = std::move(queue.front());
    queue.pop_front();
    return load;
  }
  return nullptr;
}

Routine ResourceManager::AsyncLoadAssets() {
  double lastYield = Now();
  while (true) {
    bool hasYielded = false;
    while (const Ref<AsyncLoadResParam> load = TakeNextLoad()) {
      const bool endsPass = load->resPriority == LoadResPriority::resSlow;
      const Ref<ResourceItem> item = AssetBundleManager::Instance().LoadOrGetResourceItem(load->crc);
      Handle<Asset> asset;
      if (item && item->ab) {
        const AssetRequest request = item->ab->LoadAsync(item->mAssetName);
        co_await Until([&] { return request.IsDone(); });
        if (!load->isSprite || KindOfAsset(item->mAssetName) == AssetKind::Sprite) asset = request.GetAsset();
        lastYield = Now();
      }
      CompleteLoad(load, item, asset);

      // A failure may take no time, so a handler that asks again after each would never let a simulated frame end.
      if (!asset || Now() - lastYield > SliceSeconds) {
        co_await NextFrame();
        lastYield = Now();
        hasYielded = true;
      }
      if (endsPass) break;
    }
    if (!hasYielded || Now() - lastYield > SliceSeconds) {
      lastYield = Now();
      co_await NextFrame();
    }
  }
}

void ResourceManager::CompleteLoad(const Ref<AsyncLoadResParam>& load, const Ref<ResourceItem>& item,
                                   Handle<Asset> asset) {
  if (asset) CacheResouce(load->path, item, load->crc, asset, static_cast<int>(load->mCallBackList.size()));
  // A cached item holds its bundles once, and a direct load may have cached this one meanwhile.
  if (item && (!asset || item->takenBundles.size() > 1)) AssetBundleManager::Instance().ReleaseAssetBundle(item);

  // From here on a request for the same path is a new one, and leaves this list alone.
  mLoadingAssetDic.erase(load->crc);
  for (const Ref<AsyncLoadCallBack>& request : load->mCallBackList) {
    Guarded(load->path, [&] { Answer(load->path, *request, item, asset); });
    RecycleRequest(request);
  }
  RecycleLoad(load);
}

void ResourceManager::RecycleRequest(Ref<AsyncLoadCallBack> request) {
  request->Reset();
  mAsyncLoadCallBackPool.Recycle(std::move(request));
}

void ResourceManager::RecycleLoad(Ref<AsyncLoadResParam> load) {
  load->Reset();
  mAsyncLoadResParamPool.Recycle(std::move(load));
}

}  // namespace qiluan
