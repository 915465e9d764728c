#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "platform/Archive.h"

namespace qiluan {

class Bundle;

/// What an asset is follows from its path: ".prefab" is a template, ".png" a sprite, ".wav" and ".ogg" are audio
/// clips, and all else is a text asset.
enum class AssetKind { Text, Template, Sprite, AudioClip };
AssetKind KindOfAsset(std::string_view path);

/// The entry of a bundle that holds a nine-slice sprite's border, as a decimal number of pixels.
inline std::string BorderEntryOf(std::string_view spritePath) { return std::string(spritePath) + ".border"; }

/// A load that takes a frame: `co_await Until([&] { return request.IsDone(); })`.
class AssetRequest {
 public:
  AssetRequest(Handle<Bundle> bundle, std::string assetName);

  bool IsDone() const;
  /// None when the bundle has no such asset, cannot read it (which is logged) or has been unloaded meanwhile.
  Handle<Asset> GetAsset() const;

 private:
  Handle<Bundle> bundle_;
  std::string assetName_;
  int64_t startFrame_;
};

/// An open archive of assets, each named by its whole asset path. It stays open until it is unloaded or the engine
/// ends.
class Bundle : public Object {
 public:
  /// Both throw an error that names the bundle and what is wrong with it.
  static Handle<Bundle> LoadFromFile(const std::filesystem::path& file);
  static Handle<Bundle> LoadFromBytes(std::string bytes, std::string bundleName = "bundle");

  /// The asset from the youngest open bundle that has it, or none.
  static Handle<Asset> LoadFromAny(std::string_view assetName);
  static int OpenCount();
  /// Of all open bundles together.
  static int LoadedAssetCount();

  const std::string& Name() const { return name_; }
  const std::vector<std::string>& AssetNames() const { return archive_.Names(); }

  /// The same object for as long as the bundle is open. None when there is no such asset or it is no `T`; throws when
  /// it is damaged.
  Handle<Asset> Load(std::string_view assetName);
  template <class T>
  Handle<T> Load(std::string_view assetName) {
    return Load(assetName).As<T>();
  }
  AssetRequest LoadAsync(std::string assetName) { return {this, std::move(assetName)}; }

  /// Destroys the bundle and its assets, at once. Clones of its templates live on.
  void Unload();

 private:
  static Handle<Bundle> Open(std::string bundleName, const std::function<Archive()>& read);
  Bundle(std::string bundleName, Archive archive) : name_(std::move(bundleName)), archive_(std::move(archive)) {}

  std::unique_ptr<Asset> Read(std::string_view assetName);

  std::string name_;
  Archive archive_;
  std::map<std::string, std::unique_ptr<Asset>, std::less<>> loaded_;
};

}  // namespace qiluan
