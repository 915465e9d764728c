#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pack/Package.h"

namespace qiluan {

/// Opens all the package's bundles and its resources in the running engine, straight from memory.
void OpenPackage(const Package& package);

/// Draws a template of an open package over the theme's backdrop. It shows as it was written: of its components only
/// the engine's layouts, pictures and controls are there. The nodes named in `shown` are switched on.
void SavePreview(const Package& package, const std::string& assetPath, const std::vector<std::string>& shown,
                 const std::filesystem::path& png);

}  // namespace qiluan
