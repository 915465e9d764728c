#include "app/Client.h"

#include <utility>

#include "FrameWork/core/GameStartManager.h"
#include "FrameWork/res/AssetBundleManager.h"
#include "FrameWork/ui/QLNeiRongManager.h"
#include "FrameWork/ui/UIManager.h"
#include "Hot/HotPatchManager.h"
#include "Hot/script/ScriptRuntimeManager.h"
#include "app/Features.h"
#include "app/SettingsFile.h"
#include "engine/assets/SceneLoad.h"
#include "game/characters/realms/Realms.h"
#include "platform/Device.h"

namespace qiluan {
namespace {

constexpr std::string_view StartScene = "Start";

/// Gives the lower layers their hooks into the higher ones.
void Wire() {
  QLNeiRongManager::Instance().allRealmNames = [] { return QLJingJieManager::Instance().GetAllJingJingName(); };
  AssetBundleManager::Instance().computePatchedPath = [](const std::string& bundleName) {
    return HotPatchManager::Instance().LocateBundle(bundleName);
  };
  ScriptRuntimeManager::Instance().bindClient = BindFeatures;
  UIManager::Instance().isHot = [] { return ScriptRuntimeManager::Instance().isHot; };
  UIManager::Instance().makeHotWindow = [](const std::string& className) {
    return ScriptRuntimeManager::Instance().CreateWindow(className);
  };
}

}  // namespace

Client::Client(ClientOptions options) : engine_(std::move(options.engine)) {
  if (!options.dataFolder.empty()) Device::Instance().SetDataFolder(options.dataFolder);
  if (!options.packageFolder.empty()) Device::Instance().SetPackageFolder(options.packageFolder);
  if (!options.settingsFile.empty()) LoadSettingsFile(options.settingsFile);
  RegisterFeatureTypes();
  Wire();
}

Client::~Client() { Shutdown(); }

void Client::Start() {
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
