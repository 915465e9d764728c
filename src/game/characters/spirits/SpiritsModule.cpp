#include "FrameWork/core/Feature.h"
#include "engine/script/ScriptApi.h"
#include "game/characters/spirits/QLYuanShengManager.h"

namespace qiluan {
namespace {

void BindSpirits(ScriptApi& api) {
  SCRIPT_CLASS(api, QLYuanShengCiTiaoDataManager, GetData);
  SCRIPT_CLASS(api, QLYuanShengManager, UpdateNew, GetCiTiaoByYunaShengStr, IsHaveYuanSheng, GetYuanShengByData,
               GetYongYouYuanShengKongXianData, GetYuanShengGoldByPingZhi, OnSelectYuanShengYes, SetNewAct,
               SetOpenState, SetCurData, GetYuanShengDataByStr);
  api.Types<QLYuanShengData>();
}

}  // namespace

void RegisterSpirits() {
  RegisterTypes<QLYuanShengCiTiaoDataConfig>();
  FeatureRegistry::Instance().Add("spirits").Bind(BindSpirits).AtGameStart(28, [](Handle<Component> owner) {
    QLYuanShengManager::Instance().Init(std::move(owner));
  });
}

}  // namespace qiluan
