#pragma once

#include <string>
#include <vector>

#include "base/Singleton.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace qiluan {

/// A sprite that nobody shows at the moment.
struct SpriteItem {
  std::string pathId;
  Handle<Sprite> sp;
};

/// Keeps the sprites that were last given back loaded, for lists that are filled again and again. Every `GetSprite`
/// is paired with one `RecycleSprite` of the same path; `HeldSprite` sees to that.
class SpriteManager : public Singleton<SpriteManager> {
 public:
  /// None when it doesn't load.
  Handle<Sprite> GetSprite(const std::string& path);
  void RecycleSprite(Handle<Sprite> sp, const std::string& path);
  /// Releases the kept sprites, and from now on each one that comes back.
  void Dispose();

  static constexpr int maxCount = 30;
  std::vector<SpriteItem> spritePools;  ///< The oldest first.
  DESCRIBE(SpriteManager, ())

 private:
  bool disposed_ = false;
};

/// A sprite of the `SpriteManager` on show in an image. It goes back when it is replaced or cleared, or its holder is
/// destroyed.
class HeldSprite {
 public:
  HeldSprite() = default;
  HeldSprite(const HeldSprite&) = delete;
  HeldSprite& operator=(const HeldSprite&) = delete;
  ~HeldSprite() { Clear(); }

  /// Tells whether the sprite loaded; the image is empty otherwise. The image may be none.
  bool Show(Handle<Image> image, std::string path);
  /// Takes over a sprite that the caller got from the manager.
  void Adopt(Handle<Image> image, Handle<Sprite> sprite, std::string path);
  void Clear();

  explicit operator bool() const { return static_cast<bool>(sprite_); }
  const std::string& Path() const { return path_; }

 private:
  Handle<Image> image_;
  Handle<Sprite> sprite_;
  std::string path_;
};

/// A `HeldSprite` for the image of its node, which spares a script the giving back.
class SpriteLoader : public Component {
 public:
  /// The empty path empties the image.
  bool Show(std::string path) { return sprite_.Show(GetNode().GetComponent<Image>(), std::move(path)); }

  DESCRIBE(SpriteLoader, (Component))

 private:
  HeldSprite sprite_;
};

}  // namespace qiluan
