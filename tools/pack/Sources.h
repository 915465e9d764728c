#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qiluan {

enum class SourceKind { Template, Widgets, Script, Table, Picture, Medallions, Sounds, DefaultRecord, Plain };

/// One file of the content.
struct Source {
  std::filesystem::path name;  ///< Below the content folder; its first part is the feature.
  std::string where;           ///< As error messages give it.
  SourceKind kind;
  std::string bytes;
};

/// The content folder: its files, and the rule by which they are named as assets.
class Sources {
 public:
  /// Throws for a file that is of no known kind.
  explicit Sources(const std::filesystem::path& folder);

  /// In the order of their names.
  std::vector<const Source*> OfKind(SourceKind kind) const;

  /// The asset path of what is made under this name below the content folder, such as "theme/paper.png".
  std::string AssetPathOf(const std::filesystem::path& name) const;

 private:
  std::vector<Source> files_;
  std::map<std::string, std::string> assetFolders_;  ///< By the name of a feature's subfolder.
};

/// The feature that a name below the content folder belongs to.
inline std::string FeatureOf(const std::filesystem::path& name) { return *name.begin(); }

}  // namespace qiluan
