#pragma once

#include "game/characters/player/QLUserSelfAtr.h"
#include "game/combat/fighters/Fighter.h"

namespace qiluan {

/// The player's own character or a partner, in a fight.
class PlayerFightObj : public Fighter {
 public:
  /// Readies an object fresh from the pool. The fight changes `selfAtr` itself.
  void Init(Ref<QLUserSelfAtr> selfAtr, Handle<Node> barParent, const std::vector<int>& skillMap,
            const std::string& imgPath, Vector3 scale, int mid, std::string nameStr, std::string jingJieStr);

  bool IsCharacter() const override { return true; }
  void DisposePrefab() override;
  /// Also undoes what the fight did to the character's record.
  void DisposeAllData() override;

  int id = 0;  ///< `PlayerId` or a partner's; 0 in the pool.

  DESCRIBE(PlayerFightObj, (Fighter), id)
};

}  // namespace qiluan
