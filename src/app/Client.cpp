#include "app/Client.h"

#include <utility>

#include "FrameWork/core/GameStartManager.h"
#include "FrameWork/tools/PathManager.h"
#include "Hot/script/ScriptRuntimeManager.h"
#include "app/Features.h"
#include "app/SettingsFile.h"
#include "engine/assets/SceneLoad.h"
#include "platform/Device.h"
#include "platform/Files.h"

namespace qiluan {
namespace {

constexpr std::string_view StartScene = "Start";

// A client killed in the middle of a save leaves the save's temporary behind; nothing writes there yet.
void SweepWrittenFolders() {
  for (const std::string& folder : {Device::Instance().DataFolder().string(), PathManager::mApplicationPerConfigPath(),
                                    PathManager::downLoadPatchPerPath(), PathManager::mInPackagePerPath()}) {
    if (const int swept = SweepTemporaries(folder)) LogInfo("Removed {} unfinished files in {}", swept, folder);
  }
}

}  // namespace

Client::Client(ClientOptions options) : engine_(std::move(options.engine)) {
  if (!options.dataFolder.empty()) Device::Instance().SetDataFolder(options.dataFolder);
  if (!options.packageFolder.empty()) Device::Instance().SetPackageFolder(options.packageFolder);
  // The features' registration gives the lower layers their hooks into the higher ones, and says which sections
  // the settings file may hold.
  RegisterFeatures();
  ScriptRuntimeManager::Instance().bindClient = BindFeatures;
  if (!options.settingsFile.empty()) LoadSettingsFile(options.settingsFile);
}

Client::~Client() { Shutdown(); }

void Client::Start() {
  SweepWrittenFolders();
  LoadScene(StartScene);
  CheckStart();
}

void Client::CheckStart() const {
  const std::string& failure = GameStartManager::Instance()->startFailure;
  if (failure.empty()) return;
  throw Error("the game cannot start: {}. If its files in {} are damaged, run make to pack them again", failure,
              Device::Instance().PackageFolder().string());
}

void Client::Shutdown() { engine_.GetScene().DestroyAll(); }

}  // namespace qiluan
