#include "game/combat/stage/StageModule.h"

#include "base/TypeOf.h"
#include "game/combat/stage/QLEffectManager.h"

namespace qiluan {

void RegisterStageTypes() { RegisterTypes<QLEffectDataConfig>(); }

}  // namespace qiluan
