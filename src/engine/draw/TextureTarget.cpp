/*
 * Carries out drawing calls on an SDL renderer. `Upload` turns a bitmap into a texture, and `Copy`
 * draws from that texture from then on. Blend modes, colour and opacity are state that SDL keeps
 * between calls, so each method sets what it needs just before it draws.
 */
#include "engine/draw/TextureTarget.h"

#include <SDL.h>

#include "engine/draw/Bitmap.h"

namespace qiluan {
namespace {

SDL_Rect ToSdl(const PixelRect& area) { return {area.x, area.y, area.w, area.h}; }

struct Texture : DrawTarget::Picture {
  SdlPointer<SDL_Texture> texture;
};

}  // namespace

glm::ivec2 TextureTarget::Size() const {
  glm::ivec2 size;
  SDL_GetRendererOutputSize(&renderer_, &size.x, &size.y);
  return size;
}

void TextureTarget::Clip(const PixelRect& area) {
  const SDL_Rect pixels = ToSdl(area);
  SDL_RenderSetClipRect(&renderer_, &pixels);
}

void TextureTarget::Fill(const PixelRect& area, Pixel color) {
  const SDL_Rect pixels = ToSdl(area);
  SDL_SetRenderDrawBlendMode(&renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(&renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderFillRect(&renderer_, &pixels);
}

std::unique_ptr<DrawTarget::Picture> TextureTarget::Upload(Bitmap bitmap) {
  auto made = std::make_unique<Texture>();
  made->texture =
      Own(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height),
          "make a texture");
  // The pitch leaves no gap between rows. SDL copies the pixels, so the bitmap may go when this
  // returns.
  SDL_UpdateTexture(made->texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Pixel)));
  SDL_SetTextureScaleMode(made->texture.get(), SDL_ScaleModeLinear);
  return made;
}

void TextureTarget::Copy(const Picture& picture, const Copying& copying) {
  // The cast isn't checked: the picture must have come from this class's `Upload`.
  SDL_Texture* const texture = static_cast<const Texture&>(picture).texture.get();
  const SDL_Rect from = ToSdl(copying.from);
  const SDL_Rect to = ToSdl(copying.to);
  // Both settings stay on the texture, so each copy sets them anew. Without blending, the opacity
  // doesn't dim the colours.
  SDL_SetTextureBlendMode(texture, copying.blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetTextureAlphaMod(texture, copying.opacity);
  if (copying.degrees == 0 && !copying.mirrored) {
    SDL_RenderCopy(&renderer_, texture, &from, &to);
  } else {
    // SDL counts the pivot from the top left corner of `to`.
    const SDL_Point pivot{copying.pivot.x, copying.pivot.y};
    const SDL_RendererFlip flip = copying.mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    SDL_RenderCopyEx(&renderer_, texture, &from, &to, copying.degrees, &pivot, flip);
  }
}

}  // namespace qiluan
