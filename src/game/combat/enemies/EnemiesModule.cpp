/*
 * Registers the enemy table's config type, through the module's one entry point, RegisterEnemies.
 */
#include "base/TypeOf.h"
#include "game/combat/enemies/QLEnemyAtr.h"

namespace qiluan {
namespace {

void RegisterEnemyTypes() { RegisterTypes<QLEnemyAtrConfig>(); }

}  // namespace

void RegisterEnemies() { RegisterEnemyTypes(); }

}  // namespace qiluan
