#pragma once

#include "engine/scene/Component.h"

namespace qiluan {

class ScrollView;

/// What a holder's `SetPanel` does once its list is filled: pulls the content back inside the scroll view, and lets
/// it move freely again a moment later. `void SetPanel() { ResetScroll(*this, sr); }`
void ResetScroll(Component& holder, Handle<ScrollView> view);

}  // namespace qiluan
