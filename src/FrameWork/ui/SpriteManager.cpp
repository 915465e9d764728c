/*
 * Lends out sprites by path and keeps up to 30 returned ones loaded for the next request.
 * `HeldSprite` pairs each loan with its return and empties the image when it lets go.
 */
#include "FrameWork/ui/SpriteManager.h"

#include "FrameWork/res/ResourceManager.h"

namespace qiluan {

Handle<Sprite> SpriteManager::GetSprite(const std::string& path) {
  // Searched from the back, so the copy returned last is found first. A path can be in the pool
  // more than once.
  const auto kept = std::ranges::find(spritePools.rbegin(), spritePools.rend(), path, &SpriteItem::pathId);
  if (kept != spritePools.rend()) {
    const Handle<Sprite> sprite = kept->sp;
    spritePools.erase(std::prev(kept.base()));
    if (sprite) return sprite;
  }
  return path.empty() ? nullptr : ResourceManager::Instance().LoadResource<Sprite>(path);
}

void SpriteManager::RecycleSprite(Handle<Sprite> sp, const std::string& path) {
  if (!sp) return;
  // With 30 kept, a further sprite is released and the pool stays as it is.
  if (disposed_ || path.empty() || std::ssize(spritePools) >= maxCount) {
    ResourceManager::Instance().ReleaseResource(sp, true);
  } else {
    spritePools.push_back({path, sp});
  }
}

void SpriteManager::Dispose() {
  disposed_ = true;
  // With `disposed_` already set, `RecycleSprite` releases each sprite instead of pooling it
  // again.
  for (const SpriteItem& item : std::exchange(spritePools, {})) RecycleSprite(item.sp, item.pathId);
}

bool HeldSprite::Show(Handle<Image> image, std::string path) {
  // Getting before giving back keeps a sprite that is shown again loaded.
  const Handle<Sprite> sprite = SpriteManager::Instance().GetSprite(path);
  Adopt(image, sprite, std::move(path));
  return static_cast<bool>(sprite);
}

void HeldSprite::Adopt(Handle<Image> image, Handle<Sprite> sprite, std::string path) {
  // Has to come before the new sprite is set: for the same image, a later `Clear` would blank it.
  Clear();
  if (image) {
    image->sprite = sprite;
    image->plainWhenEmpty = false;
  }
  image_ = image;
  sprite_ = sprite;
  path_ = std::move(path);
}

void HeldSprite::Clear() {
  if (const Handle<Image> image = std::exchange(image_, nullptr)) image->sprite = nullptr;
  if (sprite_) SpriteManager::Instance().RecycleSprite(std::exchange(sprite_, nullptr), path_);
  path_.clear();
}

}  // namespace qiluan
