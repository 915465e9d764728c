#pragma once

#include <filesystem>

#include "engine/draw/Bitmap.h"
#include "engine/draw/Sdl.h"

namespace qiluan {

/// An SDL renderer that draws into memory, and so needs no display.
class MemoryTarget {
 public:
  MemoryTarget(int width, int height);

  SDL_Renderer& Get() const { return *renderer_; }
  /// Carries out the drawing that SDL has only noted so far.
  void Flush() const;
  Bitmap Read() const;

 private:
  SdlPointer<SDL_Surface> surface_;
  SdlPointer<SDL_Renderer> renderer_;
};

/// The screen as a window of this size would show it now. Needs no display.
Bitmap CaptureScreen(int width = 1280, int height = 720);

/// Writes `CaptureScreen()` as a PNG, making missing folders.
void SaveScreenshot(const std::filesystem::path& path);

}  // namespace qiluan
