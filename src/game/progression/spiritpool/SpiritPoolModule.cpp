/*
 * Plugs the spirit pool into the rest of the game by registering its component types, script
 * bindings, window entries, reply handler and lifecycle hooks. No game logic of the pool runs
 * while it registers: the hooks reach the managers through their singletons only when the registry
 * calls them. Type names are registered before the entries that name one of those panels.
 */
#include "FrameWork/core/Feature.h"
#include "FrameWork/ui/WindowEntries.h"
#include "engine/script/ScriptApi.h"
#include "game/progression/spiritpool/QLLingChiManager.h"
#include "game/progression/spiritpool/QLLingChiPlayerXLManager.h"
#include "game/progression/spiritpool/QLLingChiUiManager.h"
#include "game/progression/spiritpool/QLLingChiXiuLianHandler.h"
#include "game/progression/spiritpool/QLLingTiDataManager.h"
#include "game/progression/spiritpool/SpiritPoolCells.h"
#include "game/progression/spiritpool/SpiritPoolMessages.h"
#include "game/progression/spiritpool/SpiritPoolPanels.h"
#include "net/ReplyHandlers.h"

namespace qiluan {
namespace {

void RegisterSpiritPoolTypes() {
  RegisterTypes<QLLingTiDataConfig, UIQLLingChiXiuLianPanel, UIQLLingChiSelectPanel, UIQLHuoBanShengJiPanel>();
  RegisterTypes<QLLCXiuLianItem, UILingChiTouXiangItem, UiLingChiShowItem, UiLCSelectItem>();
}

void BindSpiritPool(ScriptApi& api) {
  api.Names(spirit_pool::Names);
  SCRIPT_CLASS(api, QLLingChiManager, GetMaxXiuWei, GetXiuWeiById, GetAllSZHuoBanData, IsXiuWeiUp, ReportPendingGain);
  SCRIPT_CLASS(api, QLLingChiPlayerXLManager, LoadPlyerXiuLian, Dispose);
  SCRIPT_CLASS(api, QLLingChiUiManager, Init, LoadAllHuoBan, ShowAddXiuWeiTx, DisposeAllObj, InitTouXiang,
               LoadAllTouXiangItem, OnTouXiangSelectClick, Init2, LoadAllMap, LoadOneType, ClearTempHuoBanMap,
               GetListFiveTop, IsChangeHBList, SendChange, DisposeUi, Dispose);
  SCRIPT_CLASS(api, QLLCXiuLianItem, PlayerFigure);
  SCRIPT_CLASS(api, UILingChiTouXiangItem, SetTouXiangUp);
  SCRIPT_CLASS(api, UiLCSelectItem, ShowImg, Show, banData);
}

}  // namespace

void RegisterSpiritPool() {
  RegisterSpiritPoolTypes();
  // Three windows carry a button of the same name, and each leads to the same panel. The names are
  // plain strings, so the compiler does not notice when one of them goes stale.
  for (const char* host : {"UIQLMLFightPanel", "UIQLUserPlayPanel", "UIQLHomePanel"}) {
    DeclareEntry(host, "btnXiuLian", "UIQLLingChiXiuLianPanel");
  }
  // Must run before NetMsgCenter::InitHandler, which reads the registered handlers once; without a
  // route the pool's replies are dropped.
  ReplyHandlers::Instance().Add<QLLingChiXiuLianHandler>(op::SpiritPool);
  // Pending gains are reported from BeforeLinkCloses because NetModule runs those callbacks one
  // shutdown step before it disposes of the link. Any later, the message would find no peer to
  // take it.
  FeatureRegistry::Instance()
      .Add("spirit pool")
      .Bind(BindSpiritPool)
      .AtGameStart(8, [](Handle<Component> owner) { QLLingChiManager::Instance().Init(std::move(owner)); })
      .AtGameStart(9, [](Handle<Component> owner) { QLLingChiPlayerXLManager::Instance().Init(std::move(owner)); })
      .AtGameDisposal(13, [] { QLLingChiUiManager::Instance().Dispose(); })
      .BeforeLinkCloses([] { QLLingChiManager::Instance().ReportAllPendingGains(); });
}

}  // namespace qiluan
