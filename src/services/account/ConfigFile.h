#pragma once

#include <filesystem>
#include <string>

#include "FrameWork/data/XMLTools.h"
#include "FrameWork/tools/FileTools.h"
#include "FrameWork/tools/PathManager.h"
#include "engine/scene/Component.h"

namespace qiluan {

/// The XML file in the player's config folder that holds one `Record` and is named after its class.
template <class Record>
class ConfigFile {
 public:
  static std::string Path() { return PathManager::mApplicationPerConfigPath() + "/" + Name(); }
  static bool Exists() { return std::filesystem::exists(Path()); }

  /// Starts copying the package's default, unless the file exists.
  static void CopyDefaultIfMissing(const Handle<Component>& host) {
    if (host && !Exists()) host->StartRoutine(FileTools::ConfigJsonData(Name(), Name(), {}));
  }

  /// None when the file is missing or corrupt.
  static Ref<Record> Read() {
    try {
      return Exists() ? XMLTools::XmlDeSer<Record>(Path()) : nullptr;
    } catch (const std::exception&) {
      return nullptr;  // The XML tools have logged why.
    }
  }

  static void Write(const Record& record) { XMLTools::XmlSer(MakeRef<Record>(record), Path()); }

 private:
  static std::string Name() { return TypeOf<Record>().name + ".xml"; }
};

}  // namespace qiluan
