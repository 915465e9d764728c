#include "game/progression/production/ProductionModule.h"

#include "engine/script/ScriptApi.h"
#include "game/progression/production/QLMoLingLvDaoJuDataManager.h"

namespace qiluan {

void RegisterProductionTypes() { RegisterTypes<QLMoLingJingJieDaoJuDataConfig>(); }

void BindProduction(ScriptApi& api) {
  SCRIPT_CLASS(api, QLMoLingLvDaoJuDataManager, GetConfig, GetData, GetMainLv, GetMianData);
}

}  // namespace qiluan
