#pragma once

#include "pack/Pack.h"

namespace qiluan {

/// Compiles the templates and scenes.
void AddTemplates(PackJob& job);

}  // namespace qiluan
