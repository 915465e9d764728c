#include "game/combat/stage/StageModule.h"

#include "base/TypeOf.h"
#include "game/combat/QLFightCreateObjManager.h"
#include "game/combat/stage/FighterPools.h"
#include "game/combat/stage/QLEffectManager.h"

namespace qiluan {
namespace {

/// The pools of this folder, emptied when a fight ends.
void RegisterStagePools() {
  auto& fight = QLFightCreateObjManager::Instance();
  fight.AddPoolDisposal(pool_rank::Effects, [] { QLEffectManager::Instance().Dispose(); });
  fight.AddPoolDisposal(pool_rank::Characters, [] { QLPlayerFightManager::Instance().Dispose(); });
  fight.AddPoolDisposal(pool_rank::Enemies, [] { QLEnemyFightManager::Instance().Dispose(); });
}

}  // namespace

void RegisterStageTypes() {
  RegisterTypes<QLEffectDataConfig>();
  RegisterStagePools();
}

}  // namespace qiluan
