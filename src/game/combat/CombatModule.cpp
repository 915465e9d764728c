#include "game/combat/CombatModule.h"

#include "engine/script/ScriptApi.h"
#include "game/combat/QLUserChanChuManager.h"
#include "game/combat/fighters/EnemyFightObj.h"
#include "game/combat/fighters/PlayerFightObj.h"
#include "game/combat/states/FSMBase.h"
#include "game/combat/states/Triggers.h"

namespace qiluan {

void RegisterCombatTypes() {
  RegisterTypes<PlayerFightObj, FSMPlayerBase, PlayerTriggerNoHealth, PlayerTriggerSeeTarget, PlayerTriggerLostTarget,
                PlayerTriggerGointoFightDistance, PlayerTriggerGoOutFightDistance, PlayerTriggerTargetDead,
                PlayerTriggerLostLocalPosToLong, PlayerTriggerLostLocalPosSafe>();
  RegisterTypes<EnemyFightObj, FSMEnemyBase, EnemyTriggerNoHealth, EnemyTriggerSeeTarget, EnemyTriggerLostTarget,
                EnemyTriggerGointoFightDistance, EnemyTriggerGoOutFightDistance, EnemyTriggerTargetDead>();
}

void BindCombat(ScriptApi& api) {
  api.Types<QLChanChuState>();
  SCRIPT_CLASS(api, QLUserChanChuManager, SetState);
}

}  // namespace qiluan
