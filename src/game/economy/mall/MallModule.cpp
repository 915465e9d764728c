/*
 * Connects the mall to the rest of the game: its constants and classes to scripts, its components
 * to the type registry, its button to the window entries, and its handler to the server's replies.
 * BindMall only describes what scripts may use; RegisterMall hands it over together with the
 * manager's start-up.
 */
#include "FrameWork/core/Feature.h"
#include "FrameWork/ui/WindowEntries.h"
#include "engine/script/ScriptApi.h"
#include "game/economy/mall/MallDialogs.h"
#include "game/economy/mall/MallMessages.h"
#include "game/economy/mall/MallPanels.h"
#include "game/economy/mall/QLShangChengHandler.h"
#include "game/economy/mall/QLShangChengManager.h"
#include "net/ReplyHandlers.h"

namespace qiluan {
namespace {

void BindMall(ScriptApi& api) {
  api.Names(mall::Names);
  api.Names(mall_result::Names);
  api.Names(spirits::Names);
  SCRIPT_CLASS(api, QLShangChengDataManager, GetData);
  SCRIPT_CLASS(api, QLShangChengManager, SetLv, GetMaxGouMaiNowCount, GetBiLi, GetAllMap, OnItemClick,
               GetShangChengPropCount, GetYongYouCount, GetShowGMCount, GetShowWuCount, SendGouMaiMsg,
               DuiHuanSuiJiHuoBanBaoXiang, DuiHuanZhiDingHuoBanBaoXiang, UpAllData);
  SCRIPT_CLASS(api, QLShangChengUiManager, Init, LoadSC, CleraAllLoad, Dispose);
  SCRIPT_CLASS(api, QLShangChengObj2, Init, Dispose);
  // The methods named for the dialogs fill and close them but do not buy. A script that buys goes
  // through the manager's SendGouMaiMsg.
  SCRIPT_CLASS(api, QLShowSCItemA, Init, OnWuSliderChange, OnReturnClick);
  SCRIPT_CLASS(api, QLShowSCItemB, Init, OnReturnClick);
  SCRIPT_CLASS(api, QLShowSCItemC, Init, OnCloseA);
  SCRIPT_CLASS(api, QLShowItem, Init, SetSelectObj);
  api.Types<QLShangChengData>();
}

}  // namespace

void RegisterMall() {
  RegisterTypes<QLShangChengDataConfig, QLShowItem, QLShangChengObjItem, QLShangChengObj2, QLShowSCItemA, QLShowSCItemB,
                QLShowSCItemC, UIQLShangChenPanel, UIQLShangChengItemPanel>();
  // The callback sets the page, so a mall entered by this button does not keep the openPage of an
  // earlier visit.
  DeclareEntry("UIQLFuLiPanel", "btnShangCheng", "UIQLShangChenPanel",
               [] { QLShangChengManager::Instance().openPage = mall::ChestPage; });
  // The spirits' answers come through the mall's handler too.
  ReplyHandlers::Instance().Add<QLShangChengHandler>(op::Mall);
  FeatureRegistry::Instance().Add("mall").Bind(BindMall).AtGameStart(
      21, [](Handle<Component>) { QLShangChengManager::Instance().Init(); });
}

}  // namespace qiluan
