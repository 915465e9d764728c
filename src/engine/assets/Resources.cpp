/*
 * Finds the program's own assets by names without folder prefix or extension, in a bundle that is
 * opened at the first request.
 */
#include "engine/assets/Resources.h"

#include "base/Containers.h"
#include "base/Error.h"
#include "platform/Device.h"

namespace qiluan {

void Resources::Use(Handle<Bundle> bundle) {
  bundle_ = std::move(bundle);
  pathsByName_.clear();
  for (const std::string& path : bundle_->AssetNames()) {
    if (!path.starts_with(Folder)) continue;
    // "Resources/Scenes/Empty.prefab" is found as "Scenes/Empty". Of two paths that differ only in
    // extension, the first listed wins.
    pathsByName_.emplace(std::filesystem::path(path.substr(Folder.size())).replace_extension(), path);
  }
}

Handle<Asset> Resources::Find(std::string_view name) {
  // Also true after the bundle was unloaded, which opens the package's again.
  if (!bundle_) {
    const std::filesystem::path file = Device::Instance().PackageFolder() / FileName;
    if (!std::filesystem::exists(file)) throw Error("{} is missing: run make to pack the content", file.string());
    Use(Bundle::LoadFromFile(file));
  }
  const std::string* path = FindValue(pathsByName_, name);
  return path ? bundle_->Load(*path) : nullptr;
}

}  // namespace qiluan
