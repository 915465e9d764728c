#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "FrameWork/data/ExcelBase.h"
#include "base/Ref.h"
#include "base/Singleton.h"
#include "base/Type.h"
#include "engine/scene/Component.h"

namespace qiluan {

/// The package that was last seen installed.
struct HotNewInstallVersionData {
  std::string VersionInstall;
  std::string PackName;
  bool IsNewInstalled = false;

  DESCRIBE(HotNewInstallVersionData, (), VersionInstall, PackName, IsNewInstalled)
  static void Annotate(Type& type) { type.StoreAsXmlAttributes(); }
};

/// The file that records it.
struct HotNewInstallSaveData : ExcelBase {
  std::optional<HotNewInstallVersionData> Data;

  DESCRIBE(HotNewInstallSaveData, (), Data)
};

/// Finds out whether this is the first start of a newly installed package, and then brings in its default records.
class HotNewInstallManager : public Singleton<HotNewInstallManager> {
 public:
  /// Writes the answer into the root object's `newInstallCount`, and always ends in `action`.
  void Init(Handle<Component> host, std::function<void()> action);
  /// Records the installed package, a second from now.
  void ConfigNew();

  /// The record; none when its file is missing or unreadable.
  Ref<HotNewInstallSaveData> GetData() const;
  /// Writes the record, if its file exists.
  void SaveData(const Ref<HotNewInstallSaveData>& data) const;
  void CheckLocalVersion();
  /// Empties the settings folder.
  void ClearDir() const;

  std::optional<std::string> mCurrentVersion;
  std::optional<std::string> mCurrentPackageName;

 private:
  int CompareWithRecord();
  Routine Configing();
  static void DeleteFell(const std::filesystem::path& path);

  Handle<Component> mMono;
};

}  // namespace qiluan
