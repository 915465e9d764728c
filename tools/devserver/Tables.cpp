/*
 * Finds assets through the bundles' own index and keeps the tables decoded from them for as long
 * as the object lives.
 */
#include "devserver/Tables.h"

#include "FrameWork/data/ConfigTableManager.h"
#include "FrameWork/res/AssetBundleConfig.h"
#include "platform/Archive.h"
#include "platform/Nrbf.h"

namespace qiluan::devserver {

const void* Tables::Load(const Type& type, const std::string& name) {
  // The cache goes by name alone, so ask for a name with one type. If loading throws, the slot
  // stays null and the next call tries again.
  auto& table = loaded_[name];
  if (!table) {
    const Value value = ReadNrbfRecord(ReadAsset(TablePath(name)), type);
    if (value.IsNone()) throw Error("the table {} is empty", name);
    table = value.AsAnyRecord()->data;
  }
  return table.get();
}

std::string Tables::ReadAsset(const std::string& path) const {
  const auto read = [this](std::string_view bundle, std::string_view asset) {
    return Archive::FromFile(bundles_ / bundle).Read(asset);
  };
  // The index maps an asset's path to its bundle and its name there. It is read anew at each call.
  const auto config = ReadNrbf<AssetBundleConfig>(read(AssetBundleConfig::BundleName, AssetBundleConfig::AssetName));
  const auto entry = std::ranges::find(config->ABList, path, &ABBase::Path);
  if (entry == config->ABList.end()) throw Error("the bundles hold no {}", path);
  return read(entry->ABName, entry->AssetBame);
}

}  // namespace qiluan::devserver
