/*
 * Adds the battlefield's income to the player's items at once and collects the same amounts in a
 * pool for each currency, so that the server gets one message for many kills. Whatever is still
 * pooled goes out through ReportPending, and Pending tells how much that is.
 */
#include "game/modes/battlefield/QLUserPropData1Manager.h"

#include <utility>

#include "base/Numbers.h"
#include "game/items/ItemIds.h"
#include "game/items/ItemMessages.h"
#include "game/items/props/QLPropManager.h"
#include "game/progression/production/QLMoLingLvDaoJuDataManager.h"
#include "services/account/UserRequests.h"

namespace qiluan {
namespace {

constexpr int UnitsPerReport = 60;

// With a unit of 50 and a factor of 1, each call adds 50, and the 60th brings the pool to 3000 and
// sends it. Fractions are cut off: 5 times 0.5 grants 2. Without production data nothing is
// granted or pooled.
void Grant(int itemId, int QLMoLingJingJieDaoJuData::*column, float factor, int& pool, int report) {
  const auto production = QLMoLingLvDaoJuDataManager::Instance().GetMianData();
  if (!production) return;
  const int unit = *production.*column;
  const int amount = TruncateToInt(static_cast<float>(unit) * factor);
  QLPropManager::Instance().AddData(itemId, amount);
  pool = SaturatingAdd(pool, amount);
  if (pool >= SaturatingMultiply(unit, UnitsPerReport)) SendUserFields(op::Items, report, std::exchange(pool, 0));
}

}  // namespace

void QLUserPropData1Manager::AddLingShi(float beiLv) {
  Grant(item::SpiritStone, &QLMoLingJingJieDaoJuData::LingShiTimeCount, beiLv, LingShiPoolCount, items::ReportStones);
}

void QLUserPropData1Manager::AddLingHe(float beiLv) {
  Grant(item::SpiritCore, &QLMoLingJingJieDaoJuData::LingHeTimeCount, beiLv, LingHePoolCount, items::ReportCores);
}

void QLUserPropData1Manager::ReportPending() {
  // The pool is emptied as it is sent, so a second call in a row reports nothing twice.
  if (LingShiPoolCount > 0) SendUserFields(op::Items, items::ReportStones, std::exchange(LingShiPoolCount, 0));
  if (LingHePoolCount > 0) SendUserFields(op::Items, items::ReportCores, std::exchange(LingHePoolCount, 0));
}

int QLUserPropData1Manager::Pending(int id) const {
  if (id == item::SpiritStone) return LingShiPoolCount;
  return id == item::SpiritCore ? LingHePoolCount : 0;
}

}  // namespace qiluan
