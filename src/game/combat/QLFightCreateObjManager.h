#pragma once

#include "base/Singleton.h"
#include "engine/scene/Node.h"

namespace qiluan {

/// Makes every fighter, and passes fighters' questions and deaths on to the mode that is running.
class QLFightCreateObjManager : public Singleton<QLFightCreateObjManager> {
 public:
  // Each gives the fighter's node, or none. Characters appear some way below `pos` and walk up to their slot.
  // `scale` is that of the bar.
  Handle<Node> CreatePlayer(Handle<Node> objTF, Handle<Node> uiTF, Vector3 pos, Vector3 scale, int mid) const;
  Handle<Node> CreateHuoBan(Handle<Node> objTF, Handle<Node> uiTF, Vector3 pos, Vector3 scale, int id) const;
  Handle<Node> CreateEnemy(Handle<Node> objTF, Handle<Node> uiTF, Vector3 pos, Vector3 scale, int id, int mainLv,
                           int minLv, int cengShu) const;

  // A fighter has left the field, dead or cleared away.
  void OnPlayerDead(Handle<Node> obj) const;
  void OnEnemyDead(Handle<Node> obj) const;

  /// A character's home slot.
  Vector3 GetIdlePos(int id) const;
  /// Where drop icons fly, or none.
  Handle<Node> GetTFTarget() const;
  /// How near its slot a character counts as back home.
  float GetDisSafe(int id) const;
  /// How far from its slot a character may stray.
  float GetDisLostPos(int id) const;
  /// How far a character sees.
  float GetDisFightPos(int id) const;

  /// Empties all the pools that a fight uses.
  void Dispose() const;
};

}  // namespace qiluan
