#pragma once

#include "engine/scene/Node.h"

namespace qiluan {

/// One fighter in a game mode's list.
struct MoLingObj {
  static constexpr int Player = 0;
  static constexpr int Other = 1;  ///< A partner or an enemy.

  int type = Player;
  int id = 0;
  Handle<Node> obj;
};

}  // namespace qiluan
