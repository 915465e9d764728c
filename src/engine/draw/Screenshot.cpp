/*
 * Paints the stage into a memory target of the given size through a fresh renderer, then returns
 * or saves the pixels.
 */
#include "engine/draw/Screenshot.h"

#include "engine/draw/Renderer.h"
#include "engine/ui/Stage.h"
#include "platform/Files.h"

namespace qiluan {

Bitmap CaptureScreen(int width, int height) {
  MemoryTarget target(width, height);
  Renderer renderer(target);
  renderer.Draw(Stage().Paint());
  return target.Pixels();
}

void SaveScreenshot(const std::filesystem::path& path) { WriteFile(path, CaptureScreen().ToPng()); }

}  // namespace qiluan
