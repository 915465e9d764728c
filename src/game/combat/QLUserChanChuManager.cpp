/*
 * Passes a kill's loot to the current mode; the idle mode drops nothing.
 */
#include "game/combat/QLUserChanChuManager.h"

#include "game/combat/FightModes.h"

namespace qiluan {

void QLUserChanChuManager::OnNeedCreateProp(const FSMEnemyBase& enemy) const {
  FightModes::Instance().Current().DropLoot(enemy);
}

}  // namespace qiluan
