#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/Singleton.h"
#include "engine/assets/Bundle.h"

namespace qiluan {

/// The assets that come with the program and that no patch replaces: the scenes, the update screen, the version.
/// They need no bundle manager, since their archive also holds every sprite they show.
class Resources : public Singleton<Resources> {
 public:
  /// The archive's file in the package folder.
  static constexpr std::string_view FileName = "resources";
  /// What the asset path of every resource begins with.
  static constexpr std::string_view Folder = "Resources/";

  /// The resource of that name, which has no extension: `Load<Template>("UIHotfix/UIHotfixPanel")`. None when there is
  /// no such `T`. Throws, saying what to do, when the package is missing.
  template <class T>
  static Handle<T> Load(std::string_view name) {
    return Instance().Find(name).As<T>();
  }

  /// Takes the resources from this bundle instead of the package's.
  void Use(Handle<Bundle> bundle);

 private:
  Handle<Asset> Find(std::string_view name);

  Handle<Bundle> bundle_;
  std::map<std::string, std::string, std::less<>> pathsByName_;
};

}  // namespace qiluan
