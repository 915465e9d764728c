/*
 * Joins the spirits to the rest of the game: RegisterSpirits registers the component types,
 * declares a button entry that leads to the mall's pool page, and adds the feature that binds the
 * script and starts the manager.
 */
#include "FrameWork/core/Feature.h"
#include "FrameWork/ui/WindowEntries.h"
#include "engine/script/ScriptApi.h"
#include "game/characters/spirits/QLYuanShengManager.h"
#include "game/characters/spirits/SpiritPanels.h"
#include "game/economy/mall/MallMessages.h"
#include "game/economy/mall/QLShangChengManager.h"

namespace qiluan {
namespace {

void BindSpirits(ScriptApi& api) {
  SCRIPT_CLASS(api, QLYuanShengCiTiaoDataManager, GetData);
  SCRIPT_CLASS(api, QLYuanShengManager, UpdateNew, GetCiTiaoByYunaShengStr, IsHaveYuanSheng, GetYuanShengByData,
               GetYongYouYuanShengKongXianData, GetYuanShengGoldByPingZhi, OnSelectYuanShengYes, SetNewAct,
               SetOpenState, SetCurData, GetYuanShengDataByStr, ShowOwned);
  SCRIPT_CLASS(api, QLYuanShengShowAll, Init, Dispose);
  // Bound methods such as GetYuanShengByData and ShowOwned return or take this type, so the script
  // needs it as well.
  api.Types<QLYuanShengData>();
}

}  // namespace

void RegisterSpirits() {
  RegisterTypes<QLYuanShengCiTiaoDataConfig, QLYuanShengItem, QLYuanShengCiTiaoItem, QLYuanShengShowAll,
                QLYuanShengUIManager, UIQLYuanShengSelectPanel>();
  // The pool page of the mall.
  DeclareEntry("UIQLWanFaPanel", "btnYuanShengGe", "UIQLShangChenPanel",
               [] { QLShangChengManager::Instance().openPage = mall::PoolPage; });
  FeatureRegistry::Instance().Add("spirits").Bind(BindSpirits).AtGameStart(28, [](Handle<Component> owner) {
    // The owner becomes the host on which the countdown routine runs.
    QLYuanShengManager::Instance().Init(std::move(owner));
  });
}

}  // namespace qiluan
