/*
 * Ties the fight's pools, camera and sound to the game's life. The pools are emptied at two
 * points, at the end of a fight and at the disposal of the game, so their `Dispose` must bear
 * being called again.
 */
#include "FrameWork/core/Feature.h"
#include "base/TypeOf.h"
#include "game/combat/QLFightCreateObjManager.h"
#include "game/combat/stage/FighterPools.h"
#include "game/combat/stage/QLCameraManager.h"
#include "game/combat/stage/QLEffectManager.h"
#include "game/combat/stage/QLFightAudioManager.h"

namespace qiluan {
namespace {

/// The pools of this folder, emptied when a fight ends.
void RegisterStagePools() {
  // The callbacks capture nothing and ask for each singleton when they run, so registering them
  // does not create the pools.
  auto& fight = QLFightCreateObjManager::Instance();
  fight.AddPoolDisposal(pool_rank::Effects, [] { QLEffectManager::Instance().Dispose(); });
  fight.AddPoolDisposal(pool_rank::Characters, [] { QLPlayerFightManager::Instance().Dispose(); });
  fight.AddPoolDisposal(pool_rank::Enemies, [] { QLEnemyFightManager::Instance().Dispose(); });
}

void RegisterStageTypes() {
  RegisterTypes<QLEffectDataConfig>();
  RegisterStagePools();
}

}  // namespace

void RegisterStage() {
  RegisterStageTypes();
  // The camera's start hook has to run before its fixed step has any effect, since `Init` sets the
  // node that the step moves. The sound takes the component it is handed as the host of its
  // endless routine, while the camera ignores its own.
  FeatureRegistry::Instance()
      .Add("fight stage")
      .AtGameStart(25, [](Handle<Component>) { QLCameraManager::Instance().Init(); })
      .AtGameStart(29, [](Handle<Component> owner) { QLFightAudioManager::Instance().Init(std::move(owner)); })
      .EachFixedStep(2, [] { QLCameraManager::Instance().FixUpdate(); })
      .AtGameDisposal(2, [] { QLEnemyFightManager::Instance().Dispose(); })
      .AtGameDisposal(5, [] { QLEffectManager::Instance().Dispose(); })
      .AtGameDisposal(8, [] { QLPlayerFightManager::Instance().Dispose(); })
      .AtGameDisposal(9, [] { QLEnemyFightManager::Instance().Dispose(); });
}

}  // namespace qiluan
