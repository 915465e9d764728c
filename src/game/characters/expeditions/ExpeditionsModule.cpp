/*
 * Hooks the expedition window into the game: its component types, its script bindings, and the
 * button on `UIQLWanFaPanel` that leads to it. At game start the manager receives the component
 * that hosts its tick.
 */
#include "FrameWork/core/Feature.h"
#include "FrameWork/ui/WindowEntries.h"
#include "engine/script/ScriptApi.h"
#include "game/characters/expeditions/ExpeditionPanels.h"
#include "game/characters/expeditions/QLXianLvLieDuiObj.h"
#include "game/characters/expeditions/QLXianLvManager.h"
#include "game/characters/expeditions/QLXianLvSelectItem.h"

namespace qiluan {
namespace {

void BindExpeditions(ScriptApi& api) {
  SCRIPT_CLASS(api, QLXianLvManager, Init, GetAllManMap, IsAllPlayerNull);
  SCRIPT_CLASS(api, QLXianLvLieDuiObj, Init, Dispose, SetBtn, RegionPicture, Description);
  SCRIPT_CLASS(api, QLXianLvSelectItem, SetSelectObj);
}

}  // namespace

void RegisterExpeditions() {
  RegisterTypes<UIQLXianLvPanel, QLXianLvLieDuiObj, QLXianLvSelectItem>();
  DeclareEntry("UIQLWanFaPanel", "btnXianLv", "UIQLXianLvPanel");
  // `InitMono` must run before the automatic search can work, as it starts the routine that raises
  // `OnZiDongIng`.
  FeatureRegistry::Instance().Add("expeditions").Bind(BindExpeditions).AtGameStart(30, [](Handle<Component> owner) {
    QLXianLvManager::Instance().InitMono(std::move(owner));
  });
}

}  // namespace qiluan
