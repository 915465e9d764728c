#pragma once

#include "engine/draw/DrawTarget.h"
#include "engine/draw/Sdl.h"

namespace qiluan {

/// Draws through an SDL renderer, which keeps the pictures as its textures: on the graphics card where there is one.
/// The renderer must outlive it.
class TextureTarget : public DrawTarget {
 public:
  explicit TextureTarget(SDL_Renderer& renderer) : renderer_(renderer) {}

  glm::ivec2 Size() const override;
  /// A window's renderer may hand back any buffer after it presents one.
  bool KeepsPicture() const override { return false; }
  void Clip(const PixelRect& area) override;
  void Fill(const PixelRect& area, Pixel color) override;
  std::unique_ptr<Picture> Upload(Bitmap bitmap) override;
  void Copy(const Picture& picture, const Copying& copying) override;

 private:
  SDL_Renderer& renderer_;
};

}  // namespace qiluan
