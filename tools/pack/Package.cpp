/*
 * Keeps assets by path, resolves the names that content uses for them, and turns them into
 * archives in `files`. Bundles and resources are built separately from the same assets, both
 * following `needs` through CollectNeeds and writing through AddEntry. WriteTo then brings a
 * folder on disk into line with `files`.
 */
#include "pack/Package.h"

#include "FrameWork/res/AssetBundleConfig.h"
#include "FrameWork/tools/Crc32.h"
#include "base/TypeOf.h"
#include "engine/assets/Resources.h"
#include "pack/Problems.h"
#include "platform/Archive.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/Nrbf.h"

namespace qiluan {
namespace {

namespace fs = std::filesystem;

bool IsResource(std::string_view path) { return path.starts_with(Resources::Folder); }

std::string BundleFile(std::string_view bundle) { return fmt::format("{}{}", Package::BundleFolder, bundle); }

}  // namespace

PackedAsset& Package::Add(const std::string& path, PackedAsset asset) {
  if (assets_.contains(path)) throw Error("{} is also made from {}", path, assets_.at(path).where);
  return assets_[path] = std::move(asset);
}

void Package::AddShortName(fs::path sourceName, const std::string& path) {
  // "theme/paper.png" is kept as "theme/paper". Repeats are allowed here and fail only when
  // Resolve is asked for that name.
  pathsByShortName_.emplace(sourceName.replace_extension(), path);
}

const std::string& Package::Resolve(const std::string& name) const {
  // A full path wins over a short name. Both returns refer to strings inside the maps, so they
  // last as long as the package.
  if (const auto asset = assets_.find(name); asset != assets_.end()) return asset->first;
  const size_t count = pathsByShortName_.count(name);
  if (count == 0) throw Error("there is no asset \"{}\"", name);
  if (count > 1) throw Error("several assets are called \"{}\": give its asset path", name);
  return pathsByShortName_.find(name)->second;
}

void Package::BuildBundles() {
  AssetBundleConfig config;
  std::map<std::string, Entries> bundles;
  std::map<uint32_t, std::string> pathsByCrc;
  for (const auto& [path, asset] : assets_) {
    if (IsResource(path)) continue;
    const uint32_t crc = Crc32::GetCrc32(path);
    // For a repeated CRC, emplace keeps the first path, which the message then names.
    if (const auto [other, isNew] = pathsByCrc.emplace(crc, path); !isNew) {
      throw ContentError(asset.where, fmt::format("{} has the CRC of {}: rename one", path, other->second));
    }

    std::set<std::string> needs, dependencies;
    CollectNeeds(path, needs);
    for (const std::string& need : needs) {
      // The need must be an asset already, or `at` throws. Packaged resources lie in no bundle and
      // so add no dependency.
      if (!IsResource(need)) dependencies.insert(assets_.at(need).bundle);
    }
    // CollectNeeds includes the asset itself, so its own bundle is in the set. A "shop" template
    // that needs a "theme" picture ends up with "theme" alone.
    dependencies.erase(asset.bundle);
    config.ABList.push_back({path, crc, asset.bundle, path, {dependencies.begin(), dependencies.end()}});
    AddEntry(path, bundles[asset.bundle]);
  }
  bundles[std::string(AssetBundleConfig::BundleName)].emplace(AssetBundleConfig::AssetName,
                                                              WriteNrbf(View::Of(config)));
  for (const auto& [name, entries] : bundles) files[BundleFile(name)] = WriteArchive(entries);
}

void Package::BuildResources() {
  std::set<std::string> paths;
  for (const auto& [path, asset] : assets_) {
    // One set serves all resources, so a shared need is packed once. A need that also lies in a
    // bundle is packed in both places.
    if (IsResource(path)) CollectNeeds(path, paths);
  }
  Entries entries;
  for (const std::string& path : paths) AddEntry(path, entries);
  files[std::string(Resources::FileName)] = WriteArchive(entries);
}

void Package::WriteTo(const fs::path& folder) const {
  std::set<fs::path> subfolders;
  for (const auto& [name, bytes] : files) {
    if (!fs::exists(folder / name) || ReadFile(folder / name) != bytes) WriteFile(folder / name, bytes);
    // A file at the top has no parent path, so the package folder itself is never searched for
    // stale files.
    if (fs::path(name).has_parent_path()) subfolders.insert(fs::path(name).parent_path());
  }
  std::vector<fs::path> stale;
  for (const fs::path& subfolder : subfolders) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / subfolder)) {
      if (entry.is_regular_file() && !files.contains(subfolder / entry.path().filename())) stale.push_back(entry);
    }
  }
  // Removal waits until the listing is done, since changing a folder during iteration may or may
  // not show in the iterator.
  for (const fs::path& file : stale) fs::remove(file);
}

void Package::CollectNeeds(const std::string& path, std::set<std::string>& found) const {
  // Stopping at a path already found also ends the recursion when assets need each other in a
  // circle.
  if (!found.insert(path).second) return;
  for (const std::string& need : assets_.at(path).needs) CollectNeeds(need, found);
}

void Package::AddEntry(const std::string& path, Entries& entries) const {
  const PackedAsset& asset = assets_.at(path);
  entries.emplace(path, asset.bytes);
  // A plain picture gets no border entry, so a missing entry stands for 0.
  if (asset.border != 0) entries.emplace(BorderEntryOf(path), fmt::to_string(asset.border));
}

}  // namespace qiluan
