#pragma once

#include "engine/scene/Node.h"

namespace qiluan {

class Fighter;

// After a cleared wave, each refills a survivor by quarters, its health (Xue) or its spirit (LingLi). They stop when
// the fighter or the battlefield leaves the screen.
Routine AddXue(Handle<Fighter> fighter);
Routine AddLingLi(Handle<Fighter> fighter);

}  // namespace qiluan
