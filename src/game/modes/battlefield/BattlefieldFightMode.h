#pragma once

#include "game/combat/FightMode.h"

namespace qiluan {

/// The endless battlefield as combat sees it: its slots, its deaths, its wider sight and its kill drops.
class BattlefieldFightMode : public FightMode {
 public:
  void OnPlayerDead(Handle<Node> obj) override;
  void OnEnemyDead(Handle<Node> obj) override;
  Vector3 GetIdlePos(int id) override;
  /// The player's fighter, or else the first partner's.
  Handle<Node> GetTFTarget() const override;
  float GetDisFightPos(int /*id*/) const override { return 12; }
  bool MakesEnemyRecords() const override { return true; }
  /// Spirit stones and spirit cores, each shown, flown and granted only when its icon comes.
  void DropLoot(const FSMEnemyBase& enemy) override;
};

}  // namespace qiluan
