#pragma once

#include <filesystem>

namespace qiluan {

/// Loads the settings file and reads all of it at once, so that a misspelt section or member is thrown now, rather
/// than ignored or met in mid-game.
void LoadSettingsFile(const std::filesystem::path& file);

}  // namespace qiluan
