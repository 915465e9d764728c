/*
 * Enters the core layer in the engine's type registry and in the feature registry. `RegisterCore`
 * registers the component types at once, but only hands over `BindCore` and the settings step, for
 * the registry to run later.
 */
#include "FrameWork/core/Feature.h"
#include "FrameWork/core/GameSceneManager.h"
#include "FrameWork/core/GameStartManager.h"
#include "FrameWork/core/SceneManagers.h"
#include "FrameWork/res/EffectPanel.h"
#include "FrameWork/res/ObjectManager.h"
#include "FrameWork/res/OfflineData.h"
#include "FrameWork/res/ResourceManager.h"
#include "FrameWork/tools/AESTools.h"
#include "FrameWork/ui/UILoadingPanel.h"
#include "FrameWork/ui/UITxClose.h"
#include "engine/assets/Sprite.h"
#include "engine/input/EventSystem.h"
#include "engine/script/ScriptApi.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

namespace qiluan {
namespace {

void RegisterCoreTypes() {
  RegisterTypes<GameStartManager, UILoadingPanel, UITxClose>();
  RegisterTypes<OfflineDataBase, UIOfflineData, EffectOfflineData, EffectPanel>();
}

void BindCore(ScriptApi& api) {
  // Scripts reach these methods by the names listed here, so renaming one also breaks the scripts
  // that call it.
  SCRIPT_CLASS(api, GameStartManager, StarApplication, DebugLogStar);
  SCRIPT_CLASS(api, GameSceneManager, LoadScene);
  SCRIPT_CLASS(api, QLSceneUIManager, SetCurrentPanelType, OpenPanelByUpOpenPanel);
  SCRIPT_CLASS(api, QLSceneOpenManager, SetOpenId);
  SCRIPT_CLASS(api, QLMapManager, LoadMap, Dispose);
  SCRIPT_CLASS(api, ObjectManager, LoadInstaObj, ReleaseObject);
  // `LoadResource` is a template, and scripts get only its `Sprite` form. `ReleaseResource` is
  // bound twice under one name, by path and by asset, with lambdas to pick the overload, since a
  // bare member pointer would be ambiguous.
  SCRIPT_CLASS(api, ResourceManager, LoadAssetByAsync)
      .Method("LoadResource", &ResourceManager::LoadResource<Sprite>)
      .Method("ReleaseResource",
              [](ResourceManager& cache, std::string_view path) { return cache.ReleaseResource(path); })
      .Method("ReleaseResource",
              [](ResourceManager& cache, Handle<Asset> asset) { return cache.ReleaseResource(asset); });
  api.Types<LoadResPriority, ScenePanelType>();
}

}  // namespace

void RegisterCore() {
  RegisterCoreTypes();
  FeatureRegistry::Instance().Add("core").Bind(BindCore).Settings([] { CipherSettings::Current(); });
}

}  // namespace qiluan
