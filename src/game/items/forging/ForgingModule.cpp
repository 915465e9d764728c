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
  api.Names(forging::Names);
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
  // The expeditions' replies of the same opcode lie outside this, with their own feature.
  ReplyHandlers::Instance().Add<QLDuanZaoHandler>(op::Forging, {forging::Result, forging::Result});
  FeatureRegistry::Instance().Add("forging").Bind(BindForging).AtGameStart(15, [](Handle<Component> owner) {
    QLDuanZaoManager::Instance().Init(std::move(owner));
  });
}

}  // namespace qiluan
