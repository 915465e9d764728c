/*
 * Joins the items and equipment to the program: their table types, reply handlers, script bindings
 * and start-up steps. `RegisterItems` is the entry point; it registers types and handlers at once,
 * and leaves the bindings and the managers' `Init` calls to the feature registry.
 */
#include "FrameWork/core/Feature.h"
#include "engine/script/ScriptApi.h"
#include "game/items/ItemIds.h"
#include "game/items/ItemMessages.h"
#include "game/items/equipment/QLZhuangBeiData.h"
#include "game/items/equipment/QLZhuangBeiHandler.h"
#include "game/items/equipment/QLZhuangBeiManager.h"
#include "game/items/props/QLPropData.h"
#include "game/items/props/QLPropManager.h"
#include "game/items/props/UserPropHandler.h"
#include "net/ReplyHandlers.h"

namespace qiluan {
namespace {

void RegisterItemTypes() { RegisterTypes<QLPropConfigData, QLZhuangBeiDataConfig, QLZhuangBeiShuXingDataConfig>(); }

void BindItems(ScriptApi& api) {
  api.Names(items::Names, equipment::Names, item::Names);
  api.Types<NumberData, QLPropData>();
  // Scripts reach only the members listed. `ToolsGetNumberDataToStr` goes through a lambda that
  // settles its call on a single int.
  SCRIPT_CLASS(api, QLPropManager, GetData, GetCountStr, GetPropCount, SetAllPropMap, IsHaveEnoughPropCount,
               ToolsReduceData, allPropMap)
      .Method("ToolsGetNumberDataToStr",
              [](QLPropManager& props, int count) { return props.ToolsGetNumberDataToStr(count); });
  SCRIPT_CLASS(api, QLPropTwoManager, GetPropTwoData, IsHaveEnProp, allPropMap);
  SCRIPT_CLASS(api, QLPropDataManager, GetData, GetSaveData, SaveData, GetSavePropByID, SaveProp);
  SCRIPT_CLASS(api, QLPingZhiLvManager, GetPingZhiName);
  SCRIPT_CLASS(api, QLZhuangBeiManager, SetMainId, OnYiJianQingChuMainId, GetMainIdZBMap);
  SCRIPT_CLASS(api, QLZhuangBeiDataManager, GetData);
}

}  // namespace

void RegisterItems() {
  RegisterItemTypes();
  auto& replies = ReplyHandlers::Instance();
  // The expeditions' search of the same opcode lies outside these, with its own feature.
  replies.Add<UserPropHandler>(op::Items, {items::OwnedIds, items::SearchResult});
  // Unlike `op::Items`, this opcode is taken without bounds on its subcodes.
  replies.Add<QLZhuangBeiHandler>(op::Equipment);
  // Each `Instance()` call sits inside a lambda, so registering does not touch the managers; they
  // are reached when their step runs. The two steps numbered 2 belong to different phases, the
  // table's at config start and the item counts' at game start. Only `QLPropDataManager` makes use
  // of the owner component.
  FeatureRegistry::Instance()
      .Add("items")
      .Bind(BindItems)
      .AtConfigStart(2, [](Handle<Component> owner) { QLPropDataManager::Instance().Init(std::move(owner)); })
      .AtGameStart(2, [](Handle<Component>) { QLPropManager::Instance().Init(); })
      .AtGameStart(13, [](Handle<Component>) { QLZhuangBeiManager::Instance().Init(); })
      .AtGameStart(26, [](Handle<Component>) { QLPropTwoManager::Instance().Init(); });
}

}  // namespace qiluan
