#pragma once

#include <functional>
#include <map>

#include "base/Singleton.h"
#include "engine/scene/Node.h"

namespace qiluan {

// Where each fight pool is emptied by `QLFightCreateObjManager::Dispose`, first to last.
namespace pool_rank {
inline constexpr int FloatingTexts = 10;
inline constexpr int Effects = 20;
inline constexpr int SkillObjects = 30;
inline constexpr int Bars = 40;
inline constexpr int Characters = 50;
inline constexpr int Enemies = 60;
inline constexpr int ItemIcons = 70;
}  // namespace pool_rank

/// Makes every fighter, and passes fighters' questions and deaths on to the mode that is running (`FightModes`).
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

  /// Has `Dispose` run `dispose` at `rank` (one of `pool_rank`). Each pool registers its own; registering again at a
  /// rank takes the place of the one there, and none removes it.
  void AddPoolDisposal(int rank, std::function<void()> dispose);
  void RemovePoolDisposal(int rank) { poolDisposals_.erase(rank); }
  /// Empties all the pools that a fight uses, by rank. The modes call it once they have cleared their fighters.
  void Dispose() const;

 private:
  std::map<int, std::function<void()>> poolDisposals_;
};

}  // namespace qiluan
