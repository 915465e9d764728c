#pragma once

namespace qiluan {

/// The spirit pool, where the player and seated partners cultivate.
void RegisterSpiritPool();

}  // namespace qiluan
