#pragma once

#include "FrameWork/data/Table.h"
#include "game/combat/enemies/QLEnemyAtr.h"

namespace qiluan {

/// Makes each enemy a record of its own, grown to a realm `lv` and a sub-level `fuLv`. An unknown id gives none.
class QLEenemyAtrCongfigManager
    : public TableManager<QLEenemyAtrCongfigManager, &QLEnemyAtrConfig::DataMap, &QLEnemyAtr::Id> {
 public:
  /// None unless the running mode makes enemy records. The floor (CengShu) makes no difference.
  Ref<QLEnemyAtr> GetData(int id, int lv, int fuLv, int cengShu);
  Ref<QLEnemyAtr> GetMiJingData(int id, int lv, int fuLv);
  /// With one more point of life for every two floors.
  Ref<QLEnemyAtr> GetMoLingData(int id, int lv, int fuLv, int cengShu);

  /// Grows a row in place, and returns it.
  Ref<QLEnemyAtr> SetAtr(int lv, int fuLv, Ref<QLEnemyAtr> data) const;
  /// Adds only the sub-level's bonus.
  void ChangeFuLvAtr(int lv, int fuLv, const Ref<QLEnemyAtr>& data) const;
};

}  // namespace qiluan
