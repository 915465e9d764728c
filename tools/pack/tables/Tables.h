#pragma once

#include "pack/Pack.h"

namespace qiluan {

/// Makes the binary tables from their sheets, and checks their rows.
void AddTables(PackJob& job);

}  // namespace qiluan
