/*
 * Connects the backpack to the rest of the game: it registers the window's component types, ties
 * the entry button to the window, and lists what scripts may use. `RegisterInventory` does all of
 * it and hands `BindInventory` to the feature registry.
 */
#include "FrameWork/core/Feature.h"
#include "FrameWork/ui/WindowEntries.h"
#include "engine/script/ScriptApi.h"
#include "game/economy/mall/QLShangChengManager.h"
#include "game/items/inventory/QLBeiBaoManager.h"
#include "game/items/inventory/QLBeiBaoUIManager.h"
#include "game/items/inventory/UIQLBeiBaoPanel.h"

namespace qiluan {
namespace {

void BindInventory(ScriptApi& api) {
  api.Types<QLBeiBaoData>();
  // Scripts use these exact names, so a renamed member must be changed here and in the scripts.
  SCRIPT_CLASS(api, QLBeiBaoManager, GetDaoJuMap, GetFaBaoMap, GetCaiLiaoMap, GetXiaoHaoPingMap, GetQiTaMap,
               GetAllBeiBaoMap, GetDataByProp, GetZhuangBeiByProp, SetNeedUpPanelList, OnNeedUpList, Thing, Spirit,
               Plain, Chest, AllTab, ItemsTab, TreasuresTab, MaterialsTab, ConsumablesTab, OtherTab);
  SCRIPT_CLASS(api, QLBeiBaoUIManager, Init, LoadMap, SetActiveSelect, ClearAllCatch, LoadObj, RecycleObj,
               ClrearAllPool, DisposeItem, Dispose, objItemPool, allItemLoad, nowSelectData, OnObjSelect, maxItem);
  SCRIPT_CLASS(api, QLBeiBaoItem, Init, OnSelectClick, SetSelectObj, Dispose);
  SCRIPT_CLASS(api, UIQLBeiBaoPanel, SetPanel);
  SCRIPT_CLASS(api, BeiBaoXiangQingItemA, Init, Dispose);
  SCRIPT_CLASS(api, BeiBaoXiangQingItemB, Init, Dispose, OnOpenClick, OnMainIdChange);
}

}  // namespace

void RegisterInventory() {
  RegisterTypes<UIQLBeiBaoPanel, QLBeiBaoItem, BeiBaoXiangQingItemA, BeiBaoXiangQingItemB>();
  DeclareEntry("UIQLMLFightPanel", "btnBeiBao", "UIQLBeiBaoPanel");
  // The mall calls this hook, which raises `OnNeedUpList` so that an open backpack can rebuild its
  // list. The lambda captures nothing and looks up the manager when it runs.
  QLShangChengManager::Instance().chestOpened = [] { QLBeiBaoManager::Instance().SetNeedUpPanelList(); };
  FeatureRegistry::Instance().Add("inventory").Bind(BindInventory);
}

}  // namespace qiluan
