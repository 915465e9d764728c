#pragma once

#include "pack/Pack.h"

namespace qiluan {

/// Renders the pictures and medallions, and synthesises the sounds.
void AddMedia(PackJob& job);

}  // namespace qiluan
