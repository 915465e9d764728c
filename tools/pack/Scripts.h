#pragma once

#include "pack/Pack.h"

namespace qiluan {

/// Checks that every Lua file compiles, and packs them as the script.
void AddScripts(PackJob& job);

}  // namespace qiluan
