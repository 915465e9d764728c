#pragma once

#include <string>
#include <vector>

#include "game/characters/Attributes.h"

namespace qiluan {

/// One kind of enemy and, once grown to a level, the live record of one enemy.
struct QLEnemyAtr : CombatValues {
  int Id = 0;
  int Lv = 0;    ///< Not read: whoever spawns the enemy names its level.
  int FuLv = 0;  ///< Nor is this sub-level.
  int PingZhiLv = 0;
  std::string Name;
  std::string SkillMap;  ///< "id;id", in cast order.
  std::string ImgPath;
  DESCRIBE(QLEnemyAtr, (CombatValues), Id, Lv, FuLv, PingZhiLv, Name, SkillMap, ImgPath)
};

/// The enemy table.
struct QLEnemyAtrConfig : ExcelBase {
  std::vector<QLEnemyAtr> DataMap;
  DESCRIBE(QLEnemyAtrConfig, (), DataMap)
};

}  // namespace qiluan
