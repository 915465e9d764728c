/*
 * Registers the fighters, their state machine bases and their triggers as types, and gives the
 * script the call by which it switches the fight mode. RegisterCombat does both.
 */
#include "FrameWork/core/Feature.h"
#include "engine/script/ScriptApi.h"
#include "game/combat/QLUserChanChuManager.h"
#include "game/combat/fighters/EnemyFightObj.h"
#include "game/combat/fighters/PlayerFightObj.h"
#include "game/combat/states/FSMBase.h"
#include "game/combat/states/Triggers.h"

namespace qiluan {
namespace {

void RegisterCombatTypes() {
  // The two PlayerTriggerLostLocalPos types have no enemy counterpart in the list below.
  RegisterTypes<PlayerFightObj, FSMPlayerBase, PlayerTriggerNoHealth, PlayerTriggerSeeTarget, PlayerTriggerLostTarget,
                PlayerTriggerGointoFightDistance, PlayerTriggerGoOutFightDistance, PlayerTriggerTargetDead,
                PlayerTriggerLostLocalPosToLong, PlayerTriggerLostLocalPosSafe>();
  RegisterTypes<EnemyFightObj, FSMEnemyBase, EnemyTriggerNoHealth, EnemyTriggerSeeTarget, EnemyTriggerLostTarget,
                EnemyTriggerGointoFightDistance, EnemyTriggerGoOutFightDistance, EnemyTriggerTargetDead>();
}

void BindCombat(ScriptApi& api) {
  // SetState takes this enum, so the script needs it too.
  api.Types<QLChanChuState>();
  SCRIPT_CLASS(api, QLUserChanChuManager, SetState);
}

}  // namespace

void RegisterCombat() {
  RegisterCombatTypes();
  FeatureRegistry::Instance().Add("combat").Bind(BindCombat);
}

}  // namespace qiluan
