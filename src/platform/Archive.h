#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qiluan {

/// An open zip archive. Every operation throws an error that says what is wrong with a damaged one, and one that
/// would unpack out of all proportion to its size is refused.
class Archive {
 public:
  static Archive FromFile(const std::filesystem::path& path);
  static Archive FromBytes(std::string bytes);
  Archive(Archive&&) noexcept;
  Archive& operator=(Archive&&) noexcept;
  ~Archive();

  /// The entries, in the archive's order.
  const std::vector<std::string>& Names() const;
  bool Contains(std::string_view name) const;
  /// One entry, unpacked and held against its checksum.
  std::string Read(std::string_view name) const;

 private:
  struct Content;

  explicit Archive(std::unique_ptr<Content> content);

  std::unique_ptr<Content> content_;
};

/// A zip archive of the entries, given as name and bytes. The same entries always give the same archive.
std::string WriteArchive(const std::map<std::string, std::string>& entries);

}  // namespace qiluan
