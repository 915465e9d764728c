/*
 * Makes the detail window's tabs known to the engine and to the script. `RegisterDetailTabs`
 * registers the component types at once, but hands `BindDetailTabs` over uncalled, so the script
 * bindings come about when the feature registry passes it a `ScriptApi`.
 */
#include "FrameWork/core/Feature.h"
#include "engine/script/ScriptApi.h"
#include "game/characters/detail/DetailTabs.h"
#include "game/characters/detail/QLHuoBanXiangQingManager.h"
#include "game/characters/detail/SpiritTab.h"

namespace qiluan {
namespace {

void BindDetailTabs(ScriptApi& api) {
  SCRIPT_CLASS(api, QLHuoBanXiangQingManager, SetCurSelectId);
  SCRIPT_CLASS(api, QLHuoBanXQItemB, Init, Dispose, SetSelectMap);
  SCRIPT_CLASS(api, QLHuoBanXQItemC, Init, Dispose, SetPointItem, SetSelectShow);
  SCRIPT_CLASS(api, QLHuoBanXQItemD, Init, Dispose, SetImg, SetSelectShow, SetShangBiaoMap);
  SCRIPT_CLASS(api, QLHuoBanXQItemE, Init, Dispose);
  SCRIPT_CLASS(api, QLHuoBanXQItemF, Init, Dispose, SetPanelNow, OnSelectYuanShengAct);
}

}  // namespace

void RegisterDetailTabs() {
  // The last two types are registered as components but have no entry in `BindDetailTabs`.
  RegisterTypes<QLHuoBanXQItemB, QLHuoBanXQItemC, QLHuoBanXQItemD, QLHuoBanXQItemE, QLHuoBanXQItemF, QLHuoBanXQJNItem,
                QLHuoBanXQJNBItem>();
  FeatureRegistry::Instance().Add("detail tabs").Bind(BindDetailTabs);
}

}  // namespace qiluan
