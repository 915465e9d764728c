#pragma once

#include <vector>

#include "FrameWork/data/Table.h"

namespace qiluan {

/// What idle production yields, and what a breakthrough costs, at one realm.
struct QLMoLingJingJieDaoJuData : TableRow {
  int Lv = 0;
  int TimeCount = 0;         ///< A breakthrough costs this, times the realm.
  int LingHeCount = 0;       ///< For the script.
  int LingShiCount = 0;      ///< For the script.
  int LingHeTimeCount = 0;   ///< Spirit cores, pills or cultivation points for each step of production.
  int LingShiTimeCount = 0;  ///< Spirit stones for each step.
  DESCRIBE(QLMoLingJingJieDaoJuData, (), Lv, TimeCount, LingHeCount, LingShiCount, LingHeTimeCount, LingShiTimeCount)
};

/// The production table.
struct QLMoLingJingJieDaoJuDataConfig : ExcelBase {
  std::vector<QLMoLingJingJieDaoJuData> DataMap;
  DESCRIBE(QLMoLingJingJieDaoJuDataConfig, (), DataMap)
};

/// Looks up what a realm produces.
class QLMoLingLvDaoJuDataManager
    : public TableManager<QLMoLingLvDaoJuDataManager, &QLMoLingJingJieDaoJuDataConfig::DataMap,
                          &QLMoLingJingJieDaoJuData::Lv> {
 public:
  /// A copy of the row of the realm `lvMain`, or none.
  Ref<QLMoLingJingJieDaoJuData> GetData(int lvMain) { return TableManager::GetData(lvMain); }
  /// The realm of a battlefield floor; 0 for one that the floor table lacks.
  int GetMainLv(int lv) const;
  /// The row of the floor that the player is on, or none.
  Ref<QLMoLingJingJieDaoJuData> GetMianData();
};

}  // namespace qiluan
