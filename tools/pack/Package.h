#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace qiluan {

/// An asset on its way into a bundle.
struct PackedAsset {
  std::string where;   ///< Its source.
  std::string bundle;  ///< Of no account for a packaged resource.
  std::string bytes;
  int border = 0;               ///< Of a nine-slice sprite.
  std::set<std::string> needs;  ///< The assets that it refers to.
};

/// All that the packer makes: first the assets, then the files that hold them.
class Package {
 public:
  static constexpr std::string_view BundleFolder = "GameData/";

  /// Throws when the path is taken. One that begins with `Resources::Folder` is a packaged resource.
  PackedAsset& Add(const std::string& path, PackedAsset asset);
  /// Lets content name the asset by its source's name below the content folder, less the extension.
  void AddShortName(std::filesystem::path sourceName, const std::string& path);
  /// The path of the asset that has this path or short name; throws when there is none.
  const std::string& Resolve(const std::string& name) const;
  const std::string& BytesOf(const std::string& path) const { return assets_.at(path).bytes; }

  /// Makes the files of the bundles and of their configuration; throws for a repeated CRC.
  void BuildBundles();
  /// Makes the file of the packaged resources, with all that they need.
  void BuildResources();
  /// Writes the files that aren't right already, and removes any other from their subfolders. Whatever else the folder
  /// holds is left alone.
  void WriteTo(const std::filesystem::path& folder) const;

  std::map<std::string, std::string> files;  ///< By their path in the package folder.

 private:
  using Entries = std::map<std::string, std::string>;

  /// The asset and all that it needs, directly or not.
  void CollectNeeds(const std::string& path, std::set<std::string>& found) const;
  void AddEntry(const std::string& path, Entries& entries) const;

  std::map<std::string, PackedAsset> assets_;
  std::multimap<std::string, std::string> pathsByShortName_;
};

}  // namespace qiluan
