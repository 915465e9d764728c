#pragma once

#include "engine/scene/Node.h"

namespace qiluan {

class FSMEnemyBase;

/// What combat asks of the game mode whose fighters are alive. Each answer given here is that of no mode running, so
/// a mode overrides only where it differs.
class FightMode {
 public:
  virtual ~FightMode() = default;

  // A fighter has left the field, dead or cleared away by the mode itself; the mode tells which by its own lists.
  virtual void OnPlayerDead(Handle<Node> /*obj*/) {}
  virtual void OnEnemyDead(Handle<Node> /*obj*/) {}

  /// A character's home slot, within the fighters' parent.
  virtual Vector3 GetIdlePos(int /*id*/) { return Vector3(0); }
  /// Where drop icons fly, or none.
  virtual Handle<Node> GetTFTarget() const { return nullptr; }

  // The radii, in world units. The character id is there for a mode that wants it; none reads it yet.
  /// How near its slot a character counts as back home.
  virtual float GetDisSafe(int /*id*/) const { return 5; }
  /// How far from its slot a character may stray.
  virtual float GetDisLostPos(int /*id*/) const { return 10; }
  /// How far a character sees.
  virtual float GetDisFightPos(int /*id*/) const { return 10; }

  /// Whether enemies can be given their records, and so be made at all.
  virtual bool MakesEnemyRecords() const { return false; }
  /// What a kill yields, shown and granted where the enemy fell, before the enemy is taken down.
  virtual void DropLoot(const FSMEnemyBase& /*enemy*/) {}
};

}  // namespace qiluan
