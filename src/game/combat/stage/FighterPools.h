#pragma once

#include "FrameWork/res/NodePool.h"
#include "base/Singleton.h"

namespace qiluan {

/// The pool of character fighters. One that is used again keeps its parent, and waits parked until it is placed.
class QLPlayerFightManager : public Singleton<QLPlayerFightManager> {
 public:
  Handle<Node> CreatePlayer(Handle<Node> parent) { return playerPoolMap.Take(parent); }
  Handle<Node> LoadPlayer(Handle<Node> parent) { return playerPoolMap.Load(parent); }
  void RecyclePlayer(Handle<Node> obj) { playerPoolMap.Recycle(obj); }
  void Dispose() { playerPoolMap.Clear(); }

  static constexpr int maxPoolCount = 6;
  NodePool playerPoolMap{"Assets/GameCS/QiluanXianlv/Res/qlfight/Player.prefab", maxPoolCount, Vector3(0, -9.6f, 0)};
};

/// The pool of enemy fighters, likewise.
class QLEnemyFightManager : public Singleton<QLEnemyFightManager> {
 public:
  Handle<Node> CreateEenemy(Handle<Node> parent) { return enemyPoolMap.Take(parent); }
  Handle<Node> LoadEnemy(Handle<Node> parent) { return enemyPoolMap.Load(parent); }
  void DisposeEnemy(Handle<Node> obj) { enemyPoolMap.Recycle(obj); }
  void Dispose() { enemyPoolMap.Clear(); }

  static constexpr int maxPoolCount = 15;
  NodePool enemyPoolMap{"Assets/GameCS/QiluanXianlv/Res/qlfight/Enemy.prefab", maxPoolCount, Vector3(-20, 20, 0)};
};

}  // namespace qiluan
