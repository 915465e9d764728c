/*
 * Collects made-up assets in memory, then writes them out as a package folder and starts the
 * resource managers on it. AddAsset fills two structures side by side, the bytes per bundle and
 * the config's list, and AddTemplate goes through it. Install turns both into files, so assets
 * have to be added before it runs.
 */
#include "support/PackageTest.h"

#include "FrameWork/res/AssetBundleManager.h"
#include "FrameWork/res/ObjectManager.h"
#include "FrameWork/res/ResourceManager.h"
#include "FrameWork/tools/Crc32.h"
#include "app/Features.h"
#include "engine/assets/TemplateData.h"
#include "platform/Archive.h"
#include "platform/Device.h"
#include "platform/Nrbf.h"

namespace qiluan {

void PackageTest::AddAsset(const std::string& bundle, const std::string& path, std::string bytes,
                           std::vector<std::string> dependencies) {
  bundles_[bundle][path] = std::move(bytes);
  // The CRC of the path is the key by which References finds the asset again, so both must hash
  // the same string.
  config.ABList.push_back({path, Crc32::GetCrc32(path), bundle, path, std::move(dependencies)});
}

void PackageTest::AddTemplate(const std::string& bundle, const std::string& path, const std::string& component) {
  // The child names its parent by index, 0 being the root.
  TemplateData data{.nodes = {{.name = "root"}, {.parent = 0, .name = "child"}}};
  if (!component.empty()) data.nodes[0].components.push_back({.type = component});
  AddAsset(bundle, path, data.ToBytes());
}

void PackageTest::Install() {
  // The config travels as an asset in a bundle of its own, serialised here once the list is
  // complete.
  bundles_[std::string(AssetBundleConfig::BundleName)] = {
      {std::string(AssetBundleConfig::AssetName), WriteNrbf(View::Of(config))}};
  for (const auto& [name, entries] : bundles_) WriteFile(package / "GameData" / name, WriteArchive(entries));
  Device::Instance().SetPackageFolder(package.Path());

  RegisterFeatures();
  AssetBundleManager::Instance().Init();
  ResourceManager::Instance().Init(host->AddComponent<Component>());
  ObjectManager::Instance().Init(host, recycleRoot);
}

int PackageTest::References(std::string_view path) {
  const Ref<ResourceItem> item = ResourceManager::Instance().GetCacheResourceItem(Crc32::GetCrc32(path), 0);
  return item ? item->RefCount() : -1;
}

}  // namespace qiluan
