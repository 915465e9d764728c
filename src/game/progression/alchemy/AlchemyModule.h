#pragma once

namespace qiluan {

/// Alchemy: the furnaces and the pills they make.
void RegisterAlchemy();

}  // namespace qiluan
