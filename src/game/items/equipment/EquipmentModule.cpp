/*
 * Hooks the equipment window into the game. RegisterEquipment makes its component types known,
 * declares the buttons that lead to the window, and adds the feature whose binding gives scripts
 * the window, its card list, its slots and the attribute lookups.
 */
#include "FrameWork/core/Feature.h"
#include "FrameWork/ui/WindowEntries.h"
#include "engine/script/ScriptApi.h"
#include "game/characters/partners/QLHuoBanSelectManager.h"
#include "game/characters/partners/QLHuoBanUiManager.h"
#include "game/items/equipment/QLZhuangBeiData.h"
#include "game/items/equipment/QLZhuangBeiShuXingManager.h"
#include "game/items/equipment/QLZhuangBeiUiManager.h"
#include "game/items/equipment/UIQLZhuangBeiPanel.h"

namespace qiluan {
namespace {

void BindEquipment(ScriptApi& api) {
  SCRIPT_CLASS(api, UIQLZhuangBeiPanel, SetPanel);
  SCRIPT_CLASS(api, QLZhuangBeiUiManager, Init, LoadAllZBItem, LoadOneZBItem, SetActiveSelect, Dispose, allItemPool,
               allRedayLoadItem, OnSelectData);
  // Worn and Empty go along with ShowImg, since they are the states a script has to pass to it.
  SCRIPT_CLASS(api, UIZBMapSelectItem, InitSelf, ShowImg, ClearImg, Worn, Empty);
  SCRIPT_CLASS(api, QLZhuangBeiShuXingManager, GetZBShuXinDic);
  SCRIPT_CLASS(api, QLZhuangBeiShuXingDataManager, GetData);
}

/// The attribute window shows one character, and the line-up the partner selected in its list.
void DeclareEquipmentEntries() {
  DeclareEntry("UIUserAttibutePanel", "btnFaQi", "UIQLZhuangBeiPanel");
  DeclareEntry("UILingShouPanel", "btnZhuangBei", "UIQLZhuangBeiPanel", [] {
    // With no partner selected, the main id stays as it was.
    if (const auto& partner = QLHuoBanUiManager::Instance().OnSelectData) {
      QLHuoBanSelectManager::Instance().SetMainId(partner->Id);
    }
  });
}

}  // namespace

void RegisterEquipment() {
  RegisterTypes<UIQLZhuangBeiPanel, UiZhuangBeiItem, UIZBMapSelectItem>();
  DeclareEquipmentEntries();
  FeatureRegistry::Instance().Add("equipment").Bind(BindEquipment);
}

}  // namespace qiluan
