#pragma once

#include <filesystem>

#include "engine/draw/MemoryTarget.h"

namespace qiluan {

/// The screen as a window of this size would show it now. Needs no display.
Bitmap CaptureScreen(int width = 1280, int height = 720);

/// Writes `CaptureScreen()` as a PNG, making missing folders.
void SaveScreenshot(const std::filesystem::path& path);

}  // namespace qiluan
