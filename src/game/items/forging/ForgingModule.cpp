/*
 * Hooks forging into the game. RegisterForging makes the component types known, declares the two
 * buttons that open the window, routes replies to their handler and adds the feature with its
 * script binding and its step at game start, where QLDuanZaoManager receives its owner.
 */
#include "FrameWork/core/Feature.h"
#include "FrameWork/ui/WindowEntries.h"
#include "engine/script/ScriptApi.h"
#include "game/items/forging/ForgingMessages.h"
#include "game/items/forging/QLDuanZaoHandler.h"
#include "game/items/forging/QLDuanZaoManager.h"
#include "game/items/forging/QLDuanZaoUiManager.h"
#include "game/items/forging/UIQLDuanZaoPanel.h"
#include "net/ReplyHandlers.h"

namespace qiluan {
namespace {

void BindForging(ScriptApi& api) {
  // Scripts get the expedition codes here as well, because expeditions share the opcode of
  // forging.
  api.Names(forging::Names, forging_result::Names, expedition_start::Names, expedition_claim::Names);
  SCRIPT_CLASS(api, UIQLDuanZaoPanel, SetPanel);
  SCRIPT_CLASS(api, QLDuanZaoManager, GetAllZhuangBei, GetZhuangBeiHeChengDic, IsHaveNeedProp, SetMainZBId,
               ShowJiangLi);
  SCRIPT_CLASS(api, QLDuanZaoUiManager, Init, LoadAllZBItem, LoadOneZBItem, OnOneMoNiClick, SetActiveSelect, Dispose,
               allItemPool, allRedayLoadItem, allCaiLiaoItemPool, allCaiLiaoRedayLoadItem);
}

}  // namespace

void RegisterForging() {
  RegisterTypes<UIQLDuanZaoPanel, UiDuanZaoItem, UiDuanZaoCaiLiaoItem>();
  DeclareEntry("UIQLUserPlayPanel", "btnLianQi", "UIQLDuanZaoPanel");
  DeclareEntry("UIQLZhuangBeiPanel", "btnDuanZao", "UIQLDuanZaoPanel");
  // One handler serves the whole opcode, so expedition replies arrive in QLDuanZaoHandler too.
  ReplyHandlers::Instance().Add<QLDuanZaoHandler>(op::Forging);
  FeatureRegistry::Instance().Add("forging").Bind(BindForging).AtGameStart(15, [](Handle<Component> owner) {
    QLDuanZaoManager::Instance().Init(std::move(owner));
  });
}

}  // namespace qiluan
