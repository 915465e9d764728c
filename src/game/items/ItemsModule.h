#pragma once

namespace qiluan {

/// Items, their counts and the equipment.
void RegisterItems();

}  // namespace qiluan
