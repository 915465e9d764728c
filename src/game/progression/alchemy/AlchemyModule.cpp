/*
 * Connects alchemy to the rest of the game. RegisterAlchemy is the way in: it registers the types,
 * the entry buttons and the reply handler at once, and leaves the script binding and the session
 * hooks with the feature registry as callbacks. At game start these hooks request the slots and
 * the owned furnaces, and before the link closes they report what is still unsent.
 */
#include "FrameWork/core/Feature.h"
#include "FrameWork/ui/WindowEntries.h"
#include "engine/script/ScriptApi.h"
#include "game/items/props/QLPropManager.h"
#include "game/progression/alchemy/AlchemyMessages.h"
#include "game/progression/alchemy/AlchemyPanels.h"
#include "game/progression/alchemy/QLLianDanHandler.h"
#include "game/progression/alchemy/QLLianDanLuManager.h"
#include "game/progression/alchemy/QLLianDanLuUIManager.h"
#include "game/progression/alchemy/QLLianDanManager.h"
#include "net/ReplyHandlers.h"

namespace qiluan {
namespace {

// The rows of the two tables are not named here, only the tables that hold them.
void RegisterAlchemyTypes() {
  RegisterTypes<QLDanYaoDataConfig, QLLianDanLuDataConfig>();
  RegisterTypes<UIQLLianDanMainPanel, LianDanUiItem, UIQLLianDanPanel>();
  RegisterTypes<UIQLDanYaoSelectPanel, UiDanYaoItem, UIDYSelectItem, UiDanYaoCaiLiaoItem>();
  RegisterTypes<UIQLLianDanLuSelectPanel, UiLianDanLuObjSelectItem, UiLianDanPointItem>();
}

// Members are listed by name, so renaming one in its class means changing it here and in the
// scripts that use it.
void BindAlchemy(ScriptApi& api) {
  api.Names(alchemy::Names);
  SCRIPT_CLASS(api, QLDanYaoDataManager, GetData, GetListData, GetDanYaoCaiLiaoDic);
  SCRIPT_CLASS(api, QLLianDanLuDataManager, GetConfig, GetData);
  SCRIPT_CLASS(api, QLLianDanManager, Init, LianDan, CreateDanYao, SetZhuJiDan, SetYuanYingDan, ServerSetLoadData,
               GetDanLuMap, GetAllDanYaoData);
  SCRIPT_CLASS(api, QLLianDanLuManager, Init, ServerSetYongYouDanLuMap, ServerQieHuanLianDanLu, SetMainId, SetSelectId,
               SendDanLuChange, UpdateMainPanel, GetLianDanLuYongYouMap, GetAllLianDanLu, IsHaveThisLianDanLu);
  SCRIPT_CLASS(api, QLLianDanUIManager, Init, ClearTempHuoBanMap, SetActiveSelect, LoadAllCaiLiaoItem, IsChangeHBList,
               SendChange, GetListFiveTop, GetObj, RecycleObj, LoadAllMap, LoadOneType, FirstClickOnUpdate,
               InitCaiLaoIten, ClearAllLoad, GetCaiLiaoObj, RecycleCaiLiaoItem, DisposeCaiLiaoItem, Dispose, allLoad,
               poolMap, allLoadCaiLiaoItem, caiLiaoPool);
  SCRIPT_CLASS(api, QLLianDanLuUIManager, Init, ClearTempHuoBanMap, SetActiveSelect, GetListFiveTop, GetObj, RecycleObj,
               LoadAllMap, LoadOneType, ClearAllCache, FirstClickOnUpdate, Dispose, allLoad, poolMap);
  SCRIPT_CLASS(api, LianDanUiItem, SetIndex, ShouImg, Dispose, EmptyLook, LockedLook, PillLook);
  SCRIPT_CLASS(api, UiDanYaoItem, danYaoData);
  SCRIPT_CLASS(api, UiLianDanLuObjSelectItem, lianDanData);
  SCRIPT_CLASS(api, UIDYSelectItem, ShowImg, Show, banData);
  SCRIPT_CLASS(api, UiLianDanPointItem, ShowImg, Show, banData);
}

}  // namespace

void RegisterAlchemy() {
  RegisterAlchemyTypes();
  // Both host panels lead to the same window through a button of the same name. These names are
  // plain strings, so the compiler does not notice when a control or window is renamed.
  for (const char* host : {"UIQLUserPlayPanel", "UIQLHomePanel"}) {
    DeclareEntry(host, "btnLianDan", "UIQLLianDanMainPanel");
  }
  ReplyHandlers::Instance().Add<QLLianDanHandler>(op::Alchemy);
  // This appends without looking for an earlier entry, so a second call of RegisterAlchemy would
  // leave two callbacks for alchemy.
  QLPropManager::Instance().unreportedBy.emplace_back(
      [](int id) { return QLLianDanManager::Instance().Unreported(id); });
  // The pill manager needs the owner because its production routine runs on it; the furnace
  // manager only sends a request. ReportUnfinished sends messages too, so it has to run while the
  // link is still open.
  FeatureRegistry::Instance()
      .Add("alchemy")
      .Bind(BindAlchemy)
      .AtGameStart(4, [](Handle<Component> owner) { QLLianDanManager::Instance().Init(std::move(owner)); })
      .AtGameStart(16, [](Handle<Component>) { QLLianDanLuManager::Instance().Init(); })
      .BeforeLinkCloses([] { QLLianDanManager::Instance().ReportUnfinished(); });  // the pills made since a batch
}

}  // namespace qiluan
