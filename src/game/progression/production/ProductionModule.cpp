/*
 * Registers the production table's types and adds the "production" feature, whose binding gives
 * scripts the lookups of `QLMoLingLvDaoJuDataManager`.
 */
#include "FrameWork/core/Feature.h"
#include "engine/script/ScriptApi.h"
#include "game/progression/production/QLMoLingLvDaoJuDataManager.h"

namespace qiluan {
namespace {

void RegisterProductionTypes() { RegisterTypes<QLMoLingJingJieDaoJuDataConfig>(); }

void BindProduction(ScriptApi& api) {
  SCRIPT_CLASS(api, QLMoLingLvDaoJuDataManager, GetConfig, GetData, GetMainLv, GetMianData);
}

}  // namespace

void RegisterProduction() {
  RegisterProductionTypes();
  FeatureRegistry::Instance().Add("production").Bind(BindProduction);
}

}  // namespace qiluan
