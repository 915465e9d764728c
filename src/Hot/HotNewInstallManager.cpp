#include "Hot/HotNewInstallManager.h"

#include "FrameWork/core/GameStartManager.h"
#include "FrameWork/data/XMLTools.h"
#include "FrameWork/tools/FileTools.h"
#include "FrameWork/tools/PathManager.h"
#include "Hot/PackageVersion.h"
#include "base/TypeOf.h"

namespace qiluan {
namespace {

namespace fs = std::filesystem;

constexpr const char* RecordName = "HotNewInstallSaveData.xml";
constexpr const char* UserSettingsName = "UserSettingData.xml";
constexpr double RecordingDelay = 1;

fs::path pathPerDir() { return PathManager::mApplicationPerConfigPath(); }
fs::path pathXML() { return pathPerDir() / RecordName; }

}  // namespace

void HotNewInstallManager::Init(Handle<Component> host, std::function<void()> action) {
  mMono = std::move(host);
  const int count = GameStartManager::Instance()->newInstallCount = CompareWithRecord();
  if (count == GameStartManager::InstallUnchanged) return action();

  mMono->StartRoutine(FileTools::ConfigJsonData(RecordName, RecordName, std::move(action)));
  if (!fs::exists(pathPerDir() / UserSettingsName)) {
    mMono->StartRoutine(FileTools::ConfigJsonData(UserSettingsName, UserSettingsName, nullptr));
  }
}

int HotNewInstallManager::CompareWithRecord() {
  if (!fs::exists(pathXML())) return GameStartManager::InstallFresh;
  CheckLocalVersion();
  const auto record = GetData();
  if (!record || !record->Data) return GameStartManager::InstallFresh;
  const bool same = record->Data->VersionInstall == mCurrentVersion && record->Data->PackName == mCurrentPackageName;
  return same ? GameStartManager::InstallUnchanged : GameStartManager::InstallChanged;
}

void HotNewInstallManager::ConfigNew() { mMono->StartRoutine(Configing()); }

Routine HotNewInstallManager::Configing() {
  co_await Seconds(RecordingDelay);
  CheckLocalVersion();
  const auto record = MakeRef<HotNewInstallSaveData>();
  record->Data = {mCurrentVersion.value_or(""), mCurrentPackageName.value_or(""), true};
  SaveData(record);
}

Ref<HotNewInstallSaveData> HotNewInstallManager::GetData() const {
  if (!fs::exists(pathXML())) return nullptr;
  try {
    return XMLTools::XmlDeSer<HotNewInstallSaveData>(pathXML());
  } catch (const std::exception&) {
    return nullptr;  // The reader has logged why.
  }
}

void HotNewInstallManager::SaveData(const Ref<HotNewInstallSaveData>& data) const {
  if (!fs::exists(pathXML())) return LogInfo("还未生成该配置文件下次重启后检查是否有该文件:{}", pathXML().string());
  XMLTools::XmlSer(data, pathXML());
}

void HotNewInstallManager::CheckLocalVersion() {
  if (const auto installed = PackageVersion::ReadInstalled()) {
    mCurrentVersion = installed->version;
    mCurrentPackageName = installed->name;
  }
}

void HotNewInstallManager::ClearDir() const { DeleteFell(pathPerDir()); }

void HotNewInstallManager::DeleteFell(const fs::path& path) { FileTools::DelectFileDir(path); }

}  // namespace qiluan
