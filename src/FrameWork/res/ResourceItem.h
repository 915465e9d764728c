#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Log.h"
#include "base/Value.h"
#include "engine/assets/Bundle.h"
#include "engine/scene/Node.h"

// The records that the bundle manager, the resource cache and the object pool share.

namespace qiluan {

class OfflineDataBase;
struct ResourceGameObject;

/// The queue of a load; `resNull` is only their number.
enum class LoadResPriority { resHight, resMiddle, resSlow, resNull };
DESCRIBE_ENUM(LoadResPriority, resHight, resMiddle, resSlow, resNull)

/// Is told the asset or the clone that was asked for, or none when loading failed, and the caller's own three values.
using OnAsyncLoadAssetCallBackHandler =
    std::function<void(const std::string& path, Handle<Object> obj, const Value&, const Value&, const Value&)>;

/// Is told the record whose `mResItem` has been filled.
using OnAsyncLoadAssetGameObjectCallBackHandler =
    std::function<void(const std::string& path, Ref<ResourceGameObject> resObj, Handle<Node> parentTF, const Value&,
                       const Value&, const Value&)>;

/// One asset of the bundle configuration, loaded or not.
struct ResourceItem {
  int RefCount() const { return mRefCount; }
  /// A negative count is kept, and logged as an error.
  void SetRefCount(int count) {
    mRefCount = count;
    if (count < 0) LogError("资源引用次数异常,资源名:{}", mAssetName);
  }

  uint32_t mCrc = 0;  ///< Of the asset's path.
  std::string mAssetName;
  std::string mABName;
  Handle<Bundle> ab;
  Handle<Asset> mObj;
  int mGUID = 0;  ///< The instance id of `mObj`.
  float mLastUsedTime = 0;
  int mRefCount = 0;
  bool mClear = true;  ///< Clearing the cache destroys it, rather than parking it.
  std::vector<std::string> mDependsABNameMap;
  /// For each load that is not yet released, the bundles it took a reference of: those that could be read.
  std::vector<std::vector<std::string>> takenBundles;
};

/// The record of one clone of a template.
struct ResourceGameObject {
  void Reset() { *this = {}; }

  uint32_t mCrc = 0;  ///< Of the template's path.
  Handle<Node> mCloneObj;
  bool mBClear = true;  ///< Clearing the pool destroys the clone when it is parked.
  int64_t mGuid = 0;    ///< Of a queued request.
  Ref<ResourceItem> mResItem;
  bool isAready = false;  ///< Parked.
  bool mSetSceneParent = false;
  OnAsyncLoadAssetCallBackHandler callBackHandler;
  Value para1;
  Value para2;
  Value para3;
  Handle<Node> parentTF;
  Handle<OfflineDataBase> offlineData;
  Handle<Asset> source;  ///< The template. The clone's pictures are unloaded with it.
  int references = 0;    ///< How many references of the template the clone holds.
};

}  // namespace qiluan
