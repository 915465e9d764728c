#pragma once

namespace qiluan {

/// The player, the realms and the partners.
void RegisterCharacters();

}  // namespace qiluan
