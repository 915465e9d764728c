/*
 * Finds the production row for a battlefield floor in two steps: the floor's row names a realm,
 * and the realm is the key here.
 */
#include "game/progression/production/QLMoLingLvDaoJuDataManager.h"

#include "game/modes/battlefield/QLMoLingZhanChangManager.h"

namespace qiluan {

int QLMoLingLvDaoJuDataManager::GetMainLv(int lv) const {
  const QLMoLingGKAtr* floor = QLMoLingGKDataManager::Instance().GetData(lv);
  return floor ? floor->MainLv : 0;
}

Ref<QLMoLingJingJieDaoJuData> QLMoLingLvDaoJuDataManager::GetMianData() {
  return GetData(GetMainLv(QLMoLingZhanChangManager::Instance().currentCengShu));
}

}  // namespace qiluan
