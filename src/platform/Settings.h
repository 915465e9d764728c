#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "base/Singleton.h"
#include "base/Value.h"

namespace qiluan {

/// The one JSON settings file: an object with a section for each feature. A feature describes its section as a struct
/// whose initial values are the defaults, so the file holds only what differs, and there need be no file at all.
/// The program reads every section as it starts, and then calls `RefuseUnreadSections`.
class Settings : public Singleton<Settings> {
 public:
  /// Lays the file over the settings so far. Throws an error that names it when it is missing or no JSON object.
  void Load(const std::filesystem::path& file);

  /// The section of that name, the same object at every call; a test or the wiring may assign to it. Throws an error
  /// that names the file and the member when the file gives one that `T` lacks, or a value that doesn't fit.
  template <class T>
  T& Section(const std::string& name) {
    return *static_cast<T*>(Section(name, TypeOf<T>()));
  }

  /// Throws an error that names the file and the section, when a file gives one that has not been asked for.
  void RefuseUnreadSections() const;

 private:
  struct Source {
    std::filesystem::path file;
    std::string json;
  };

  void* Section(const std::string& name, const Type& type);
  static void Apply(const std::string& name, const Source& source, const Value::Record& section);

  std::multimap<std::string, Source> sources_;
  std::map<std::string, Value::Record> sections_;
};

}  // namespace qiluan
