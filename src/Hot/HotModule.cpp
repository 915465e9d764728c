#include "FrameWork/core/Feature.h"
#include "FrameWork/core/GameStartManager.h"
#include "FrameWork/res/AssetBundleManager.h"
#include "Hot/HotManager.h"
#include "Hot/HotNewInstallManager.h"
#include "Hot/HotPatchManager.h"
#include "Hot/UIHotfixPanel.h"
#include "Hot/UpdateSettings.h"
#include "base/TypeOf.h"

namespace qiluan {
namespace {

void RegisterHotTypes() { RegisterTypes<UIHotfixPanel>(); }

}  // namespace

void RegisterHot() {
  RegisterHotTypes();
  AssetBundleManager::Instance().computePatchedPath = [](const std::string& bundleName) {
    return HotPatchManager::Instance().LocateBundle(bundleName);
  };
  auto& registry = FeatureRegistry::Instance();
  registry.checkInstall = [](Handle<Component> host, std::function<void()> done) {
    HotNewInstallManager::Instance().Init(std::move(host), std::move(done));
  };
  registry.recordInstall = [] { HotNewInstallManager::Instance().ConfigNew(); };
  registry.Add("hot update")
      .Settings([] { UpdateSettings::Current(); })
      .AtRootStart(6, [](Handle<Component> owner) { HotPatchManager::Instance().Init(std::move(owner)); })
      .AtRootStart(9,
                   [](Handle<Component>) { HotManager::Instance().LoadHot(GameStartManager::Instance()->uiWindRoot); })
      .AtRootShutdown(1, [] { HotManager::Instance().Destroy(); });
}

}  // namespace qiluan
