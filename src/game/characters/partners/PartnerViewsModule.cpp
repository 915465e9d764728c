/*
 * Registers the component types of the line-up window and the partner picker, binds them and their
 * two managers for the script, and opens the line-up window from a button on `UIQLMLFightPanel`.
 * The types are registered directly, while the bindings and the clean-up are handed to the feature
 * registry as functions.
 */
#include "FrameWork/core/Feature.h"
#include "FrameWork/ui/WindowEntries.h"
#include "engine/script/ScriptApi.h"
#include "game/characters/partners/PartnerPanels.h"
#include "game/characters/partners/QLHuoBanSelectUIManager.h"
#include "game/characters/partners/QLHuoBanUiManager.h"

namespace qiluan {
namespace {

void RegisterPartnerViewTypes() {
  RegisterTypes<UILingShouPanel, QLUiLingShouItem, UILSSelectItem>();
  RegisterTypes<UIHuoBanSelectPanel, UiHuoBanObjSelectItem, UiHuoBanPointItem>();
}

void BindPartnerViews(ScriptApi& api) {
  SCRIPT_CLASS(api, PartnerListPanel, SetPanel);
  SCRIPT_CLASS(api, QLHuoBanUiManager, Init, LoadAllMap, LoadOneType, GetListFiveTop, IsChangeHBList, SendChange,
               ClearTempHuoBanMap, Dispose);
  SCRIPT_CLASS(api, QLHuoBanSelectUIManager, Init, LoadAllMap, LoadAllMapForYongYou, LoadOneType, SetActiveSelect,
               Dispose, allLoad);
  SCRIPT_CLASS(api, UiHuoBanObjSelectItem, huoBanData);
  SCRIPT_CLASS(api, UILSSelectItem, ShowImg, Show, banData);
  SCRIPT_CLASS(api, UiHuoBanPointItem, ShowImg, Show, banData);
}

}  // namespace

void RegisterPartnerViews() {
  RegisterPartnerViewTypes();
  DeclareEntry("UIQLMLFightPanel", "btnLingShow", "UILingShouPanel");
  FeatureRegistry::Instance().Add("partner views").Bind(BindPartnerViews).AtGameDisposal(12, [] {
    // The manager is looked up when the game is disposed of, not at registration, so registering
    // does not touch the instance.
    QLHuoBanUiManager::Instance().Dispose();
  });
}

}  // namespace qiluan
