#include "game/combat/enemies/EnemiesModule.h"

#include "base/TypeOf.h"
#include "game/combat/enemies/QLEnemyAtr.h"

namespace qiluan {

void RegisterEnemyTypes() { RegisterTypes<QLEnemyAtrConfig>(); }

}  // namespace qiluan
