#pragma once

#include "game/combat/fighters/Fighter.h"

namespace qiluan {

struct QLEnemyAtr;

/// An enemy in a fight.
class EnemyFightObj : public Fighter {
 public:
  /// Readies an object fresh from the pool. The fight changes `data` itself.
  void Init(Ref<QLEnemyAtr> data, Handle<Node> barParent, const std::vector<int>& skillMap, Vector3 scale,
            std::string nameStr, std::string jingJieStr);

  bool IsCharacter() const override { return false; }
  void DisposePrefab() override;

  DESCRIBE(EnemyFightObj, (Fighter))

 private:
  void OnDestroy() override;
};

}  // namespace qiluan
