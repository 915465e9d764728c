#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qiluan {

/// The whole file; throws an error that names it.
std::string ReadFile(const std::filesystem::path& path);

/// Replaces the file, or leaves it as it was and throws: the bytes go to a temporary file beside it, "NAME.qiluan-"
/// and six letters or digits, that is then renamed. Missing folders are made.
void WriteFile(const std::filesystem::path& path, std::string_view bytes,
               std::filesystem::perms mode = std::filesystem::perms{0644});

/// Removes the temporaries that a `WriteFile` cut short (by a kill, or a power cut) left directly in the folder, and
/// tells how many. No other file is touched. Call it only while nothing writes there, as at start.
int SweepTemporaries(const std::filesystem::path& folder);

/// A new empty folder that is removed, with all in it, along with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace qiluan
