/*
 * Serves text assets from a map by path and asks the resource manager only for those it hasn't
 * kept; disposal gives them all back.
 */
#include "FrameWork/data/TxconfigManager.h"

#include "FrameWork/res/ResourceManager.h"
#include "base/Containers.h"
#include "engine/assets/TextAsset.h"

namespace qiluan {

Handle<TextAsset> TxconfigManager::FindAsset(const std::string& path) {
  if (const auto kept = ValueOr(txDic, path)) return kept;
  const auto asset = ResourceManager::Instance().LoadResource<TextAsset>(path);
  // A failed load isn't kept, so the next call tries again.
  if (asset) txDic[path] = asset;
  return asset;
}

void TxconfigManager::Dispose() {
  for (const auto& [path, asset] : txDic) ResourceManager::Instance().ReleaseResource(asset, true);
  txDic.clear();
}

}  // namespace qiluan
