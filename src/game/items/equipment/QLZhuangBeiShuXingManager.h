#pragma once

#include <vector>

#include "base/Containers.h"
#include "base/Ref.h"
#include "base/Singleton.h"
#include "game/characters/player/QLUserSelfAtr.h"

namespace qiluan {

/// Turns worn equipment into bonuses on a character's attributes (ShuXing).
class QLZhuangBeiShuXingManager : public Singleton<QLZhuangBeiShuXingManager> {
 public:
  /// Raises `atr` by all that the character wears, and returns it. Bonuses compound, in slot order.
  Ref<QLUserSelfAtr> AddPlayerAtrForZB(Ref<QLUserSelfAtr> atr, int idHB) const;
  /// Enemies wear nothing.
  template <class Enemy>
  Ref<Enemy> AddEnemyAtrForZB(Ref<Enemy> atr, int /*id*/) const {
    return atr;
  }

  /// The pieces that a character wears, each once.
  std::vector<int> GetHuoBanYongYouZBList(int hbId) const;
  /// A piece's bonuses, in percent by attribute id.
  OrderedMap<int, int> GetZBShuXinDic(int idZB) const;
  /// Raises one attribute by `count` percent, and returns `atr`.
  Ref<QLUserSelfAtr> SetAtr(Ref<QLUserSelfAtr> atr, int idSX, int count) const;
};

}  // namespace qiluan
