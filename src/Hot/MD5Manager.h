#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/Singleton.h"

namespace qiluan {

/// Computes the digests of files, and keeps them in files of their own.
class MD5Manager : public Singleton<MD5Manager> {
 public:
  /// 32 lower-case hexadecimal digits; nothing, and a line in the log, for a file that can't be read.
  std::optional<std::string> BuildFileMd5(const std::filesystem::path& fliePath) const;
  static std::string FormatMD5(std::string_view digest);

  /// Whether the file is there and has exactly this digest.
  bool Matches(const std::filesystem::path& path, std::string_view md5) const;

  /// Writes the digest beside the file, whatever `md5SavePath` says.
  void SaveMd5(const std::filesystem::path& filePath, const std::filesystem::path& md5SavePath = {}) const;
  /// What `SaveMd5` wrote, or the empty text.
  std::string GetMd5(const std::filesystem::path& path) const;
};

}  // namespace qiluan
