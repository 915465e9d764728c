#pragma once

namespace qiluan::devserver {

class Player;

/// The seal level that a partner bears, which picks an immortal partner's default skills: 1 until it is raised.
int SealLevelOf(Player& player, int partner);

}  // namespace qiluan::devserver
