#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Routine.h"

namespace qiluan {

/// Copies, makes and empties files and folders. The folder operations log a failure and throw it again.
class FileTools {
 public:
  /// Copies a default record from the package's "ConfigData" folder into the player's, a frame later. `OnFinish`, which
  /// may be empty, runs once the file is complete, and also after a failure has been logged.
  static Routine ConfigJsonData(std::string fileStremingName, std::string filePerName, std::function<void()> OnFinish);

  /// Replaces the file whole, or not at all.
  static void CreateFile(const std::filesystem::path& filePath, std::string_view bytes);

  /// Copies the folder `oldPath`, with all in it, to a folder of the same name inside `newPath`.
  static void CopyFileToNewPath(const std::filesystem::path& oldPath, const std::filesystem::path& newPath);
  /// Copies the files that lie directly in `oldPath` into `newPath`.
  static void CopyOnlyFileToNewPath(const std::filesystem::path& oldPath, const std::filesystem::path& newPath);

  /// Empties a folder.
  static void DelectFileDir(const std::filesystem::path& dirFilePath);

  /// Whether the file existed. With `isCreateFile` a missing one is made, and with `isDelect` too one is emptied.
  static bool ExistsOrCreate(const std::filesystem::path& filePath, bool isCreateFile, bool isDelect);
};

}  // namespace qiluan
