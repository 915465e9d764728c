/*
 * Opens archives as bundles and makes their assets when they are first asked for. One shared list
 * owns the open bundles, each bundle owns the assets it has loaded, and callers hold only handles.
 * Load looks among the loaded assets, then in the archive, where Read picks the class by the
 * path's ending. Unloading takes a bundle off the list, which destroys it with its assets.
 */
#include "engine/assets/Bundle.h"

#include "base/Containers.h"
#include "base/Error.h"
#include "base/Numbers.h"
#include "base/Singleton.h"
#include "engine/Engine.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateData.h"
#include "engine/assets/TextAsset.h"

namespace qiluan {
namespace {

/// Owns the open bundles, the oldest first.
struct OpenBundles : Singleton<OpenBundles> {
  // The order matters: LoadFromAny searches from the back, so a later bundle hides the same path
  // in earlier ones.
  std::vector<std::unique_ptr<Bundle>> bundles;
};

std::vector<std::unique_ptr<Bundle>>& Bundles() { return OpenBundles::Instance().bundles; }

}  // namespace

// The case of the letters counts, and only the end of the path: "a.png.border" is text.
AssetKind KindOfAsset(std::string_view path) {
  if (path.ends_with(".prefab")) return AssetKind::Template;
  if (path.ends_with(".png")) return AssetKind::Sprite;
  if (path.ends_with(".wav") || path.ends_with(".ogg")) return AssetKind::AudioClip;
  return AssetKind::Text;
}

AssetRequest::AssetRequest(Handle<Bundle> bundle, std::string assetName)
    : bundle_(std::move(bundle)), assetName_(std::move(assetName)), startFrame_(Engine::Current().FrameCount()) {}

// Nothing loads in the meantime. A request made in frame 10 is done from frame 11 on, and GetAsset
// does the loading when it is called.
bool AssetRequest::IsDone() const { return Engine::Current().FrameCount() > startFrame_; }

Handle<Asset> AssetRequest::GetAsset() const {
  Handle<Asset> asset;
  if (bundle_) Guarded("Loading an asset", [&] { asset = bundle_->Load(assetName_); });
  return asset;
}

Handle<Bundle> Bundle::LoadFromFile(const std::filesystem::path& file) {
  return Open(file.filename(), [&] { return Archive::FromFile(file); });
}

Handle<Bundle> Bundle::LoadFromBytes(std::string bytes, std::string bundleName) {
  // Open calls the function once and before it returns, so the bytes may be captured by reference
  // and moved out.
  return Open(std::move(bundleName), [&] { return Archive::FromBytes(std::move(bytes)); });
}

Handle<Bundle> Bundle::Open(std::string bundleName, const std::function<Archive()>& read) {
  try {
    // The archive is read before the list grows, so a failure adds no bundle. The name is copied,
    // as the error below still needs it.
    return Bundles().emplace_back(new Bundle(bundleName, read())).get();
  } catch (const std::exception& failure) {
    throw Error("the bundle {} cannot be opened: {}", bundleName, failure.what());
  }
}

Handle<Asset> Bundle::LoadFromAny(std::string_view assetName) {
  const auto& bundles = Bundles();
  for (auto bundle = bundles.rbegin(); bundle != bundles.rend(); ++bundle) {
    // A damaged asset throws here, rather than giving way to an older bundle's.
    if (const Handle<Asset> asset = (*bundle)->Load(assetName)) return asset;
  }
  return nullptr;
}

int Bundle::OpenCount() { return static_cast<int>(Bundles().size()); }

int Bundle::LoadedAssetCount() {
  size_t count = 0;
  for (const auto& bundle : Bundles()) count += bundle->loaded_.size();
  return static_cast<int>(count);
}

Handle<Asset> Bundle::Load(std::string_view assetName) {
  if (const auto* asset = FindValue(loaded_, assetName)) return asset->get();
  if (!archive_.Contains(assetName)) return nullptr;
  try {
    // Stored only once it has been read, so a damaged asset is tried again, and throws again, at
    // each call.
    return loaded_.emplace(assetName, Read(assetName)).first->second.get();
  } catch (const std::exception& failure) {
    throw Error("{} in the bundle {} is damaged: {}", assetName, name_, failure.what());
  }
}

void Bundle::Unload() {
  // Destroys this object, so no member may be touched afterwards.
  std::erase_if(Bundles(), [self = this](const auto& bundle) { return bundle.get() == self; });
}

std::unique_ptr<Asset> Bundle::Read(std::string_view assetName) {
  std::string bytes = archive_.Read(assetName);
  // "UI/Icons/gold.png" gives "gold".
  std::string stem = std::filesystem::path(assetName).stem();
  switch (KindOfAsset(assetName)) {
    case AssetKind::Template:
      return std::make_unique<Template>(std::move(stem), TemplateData::FromBytes(bytes), this);
    case AssetKind::Sprite: {
      const std::string entry = BorderEntryOf(assetName);
      // One number serves all four sides; without the entry the border is 0.
      const float border = archive_.Contains(entry) ? ParseFloat(archive_.Read(entry)) : 0;
      return std::make_unique<Sprite>(std::move(stem), std::move(bytes), Insets{border, border, border, border});
    }
    case AssetKind::AudioClip:
      return std::make_unique<AudioClip>(std::move(stem), std::move(bytes));
    case AssetKind::Text:
      break;
  }
  return std::make_unique<TextAsset>(std::move(stem), std::move(bytes));
}

}  // namespace qiluan
