/*
 * Reads the whole content folder into memory, gives each file a kind, and works out asset paths
 * from names. The first part of a name is the feature, and a folder directly below it may select
 * both the kind and the asset folder. Unlike the later steps, reading stops at the first fault.
 */
#include "pack/Sources.h"

#include "FrameWork/ui/UIManager.h"
#include "base/Containers.h"
#include "engine/assets/Resources.h"
#include "pack/Problems.h"
#include "pack/tables/Sheet.h"
#include "platform/Files.h"

namespace qiluan {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FoldersFile = "folders.tsv";
constexpr std::string_view DefaultAssetRoot = "Assets/GameCS/QiluanXianlv/Res/";

/// The folder directly below the feature's; empty for a file that lies in none.
std::string SubfolderOf(const fs::path& name) {
  // "shop/icons/a.png" has three parts and gives "icons"; "shop/a.png" has two and gives an empty
  // name.
  return std::distance(name.begin(), name.end()) > 2 ? *std::next(name.begin()) : "";
}

SourceKind KindOf(const fs::path& name) {
  if (!name.has_parent_path()) throw Error("belongs in a feature's folder");
  // The folder decides before the name does, so a default record may have any extension.
  if (SubfolderOf(name) == "ConfigData") return SourceKind::DefaultRecord;

  const std::string file = name.filename();
  // These names must be tested before the extensions, or widgets would pass for templates and the
  // two special sheets for tables.
  if (file == "widgets.xml" || file.ends_with(".widgets.xml")) return SourceKind::Widgets;
  if (file == "medallions.tsv") return SourceKind::Medallions;
  if (file == "sounds.tsv") return SourceKind::Sounds;

  const std::string extension = name.extension();
  if (extension == ".xml") return SourceKind::Template;
  if (extension == ".lua") return SourceKind::Script;
  if (extension == ".tsv") return SourceKind::Table;
  if (extension == ".svg") return SourceKind::Picture;
  if (Contains(std::array{".txt", ".bytes", ".png", ".ogg", ".wav"}, extension)) return SourceKind::Plain;
  throw Error("is no kind of source that docs/content.md lists");
}

/// What an editor leaves behind.
bool IsLitter(const std::string& file) { return file.starts_with('.') || file.ends_with('~'); }

}  // namespace

Sources::Sources(const fs::path& folder) {
  if (!fs::is_directory(folder)) throw Error("{} is no folder", folder.string());
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || IsLitter(entry.path().filename())) continue;
    const fs::path name = entry.path().lexically_relative(folder);
    const std::string where = entry.path();
    // The whole name is compared, so only the file at the top counts; "shop/folders.tsv" is an
    // ordinary table.
    if (name == FoldersFile) {
      for (const SheetRow& row : Sheet(ReadFile(entry), where).Rows()) {
        At(row.where, [&] { assetFolders_[row.Cell("name")] = row.Cell("folder"); });
      }
    } else {
      files_.push_back({name, where, At(where, [&] { return KindOf(name); }), ReadFile(entry)});
    }
  }
  // Directory iteration has no fixed order. Sorting makes the order of packing, and of the
  // reported faults, the same in each run.
  std::ranges::sort(files_, {}, &Source::name);
}

std::vector<const Source*> Sources::OfKind(SourceKind kind) const {
  std::vector<const Source*> found;
  for (const Source& source : files_) {
    // The pointers lead into `files_`, which doesn't change after construction.
    if (source.kind == kind) found.push_back(&source);
  }
  return found;
}

std::string Sources::AssetPathOf(const fs::path& name) const {
  const std::string subfolder = SubfolderOf(name);
  const std::string rest = name.lexically_relative(fs::path(FeatureOf(name)) / subfolder);
  if (subfolder == "resources") return std::string(Resources::Folder) + rest;
  // If "icons" maps to "Assets/Icons", then "shop/icons/gold/a.png" becomes
  // "Assets/Icons/gold/a.png". The feature drops out, so equal names in two features collide in
  // Package::Add.
  if (const std::string* folder = FindValue(assetFolders_, subfolder)) return *folder + "/" + rest;

  const std::string window = name.stem();
  // Only a prefab named after a window that has a layer takes the window's path. A picture of that
  // name falls through to the default root, which keeps the feature in the path.
  if (const int layer = UIManager::GetUIHigh(window); layer != 0 && name.extension() == ".prefab") {
    return UIManager::GetPathByWindowName(window, layer);
  }
  return std::string(DefaultAssetRoot) + name.string();
}

}  // namespace qiluan
