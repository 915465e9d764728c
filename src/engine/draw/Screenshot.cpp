#include "engine/draw/Screenshot.h"

#include <SDL.h>

#include "engine/draw/Renderer.h"
#include "engine/ui/Stage.h"
#include "platform/Files.h"

namespace qiluan {

MemoryTarget::MemoryTarget(int width, int height)
    : surface_(Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888), "make a picture")),
      renderer_(Own(SDL_CreateSoftwareRenderer(surface_.get()), "draw into memory")) {}

void MemoryTarget::Flush() const { SDL_RenderFlush(renderer_.get()); }

Bitmap MemoryTarget::Read() const {
  Flush();
  return ToBitmap(*surface_);
}

Bitmap CaptureScreen(int width, int height) {
  const MemoryTarget target(width, height);
  Renderer renderer(target.Get());
  renderer.Draw(Stage().Paint());
  return target.Read();
}

void SaveScreenshot(const std::filesystem::path& path) { WriteFile(path, CaptureScreen().ToPng()); }

}  // namespace qiluan
