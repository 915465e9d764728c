#pragma once

#include "game/combat/FightMode.h"

namespace qiluan {

/// The wave-survival dungeon (TaiGu HuanJing) as combat sees it. Its fighters stay close to their slots and see
/// less far than on the battlefield, and its drops fly to the marker that the player steers.
class DungeonFightMode : public FightMode {
 public:
  /// The marker (XiaBiao), while there is one.
  Handle<Node> GetTFTarget() const override { return objXiaBiao; }
  float GetDisSafe(int /*id*/) const override { return 1; }
  float GetDisLostPos(int /*id*/) const override { return 6; }
  float GetDisFightPos(int /*id*/) const override { return 7; }
  bool MakesEnemyRecords() const override { return true; }

  Handle<Node> objXiaBiao;  ///< The marker in the world; none until the dungeon places it.
};

}  // namespace qiluan
