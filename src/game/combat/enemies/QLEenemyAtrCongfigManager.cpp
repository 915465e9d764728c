/*
 * Makes enemy records from table rows and grows them by level. GetData first asks the running
 * mode, a check that GetMiJingData and GetMoLingData don't make.
 */
#include "game/combat/enemies/QLEenemyAtrCongfigManager.h"

#include "base/Numbers.h"
#include "game/characters/QLAtrTools.h"
#include "game/combat/FightModes.h"

namespace qiluan {

Ref<QLEnemyAtr> QLEenemyAtrCongfigManager::GetData(int id, int lv, int fuLv, int /*cengShu*/) {
  return FightModes::Instance().Current().MakesEnemyRecords() ? GetMiJingData(id, lv, fuLv) : nullptr;
}

Ref<QLEnemyAtr> QLEenemyAtrCongfigManager::GetMiJingData(int id, int lv, int fuLv) {
  const auto row = TableManager::GetData(id);
  return row ? SetAtr(lv, fuLv, row) : nullptr;
}

Ref<QLEnemyAtr> QLEenemyAtrCongfigManager::GetMoLingData(int id, int lv, int fuLv, int cengShu) {
  auto enemy = GetMiJingData(id, lv, fuLv);
  if (!enemy) return nullptr;
  // Half a point per floor, cut to a whole number: floor 7 gives 3.5, so 3. Life and its maximum
  // get the same bonus, so a full enemy stays full.
  const int bonus = TruncateToInt(static_cast<float>(cengShu) * 0.5f);
  enemy->ShengMingValue = SaturatingAdd(enemy->ShengMingValue, bonus);
  enemy->ShengMingMaxValue = SaturatingAdd(enemy->ShengMingMaxValue, bonus);
  return enemy;
}

Ref<QLEnemyAtr> QLEenemyAtrCongfigManager::SetAtr(int lv, int fuLv, Ref<QLEnemyAtr> data) const {
  // Grow serves realms above 1; at lv 1 and fuLv 3 only the sub-level bonus is added.
  if (lv > 1) {
    QLAtrTools::Instance().Grow(*data, lv, fuLv);
  } else {
    ChangeFuLvAtr(lv, fuLv, data);
  }
  return data;
}

void QLEenemyAtrCongfigManager::ChangeFuLvAtr(int lv, int fuLv, const Ref<QLEnemyAtr>& data) const {
  QLAtrTools::Instance().AddSubLevelBonus(*data, lv, fuLv);
}

}  // namespace qiluan
