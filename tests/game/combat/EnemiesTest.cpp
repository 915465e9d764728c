/*
 * Checks how an enemy's record is made from its table row, level and sub-level: first the growth
 * of the values by SetAtr, then the records that GetData and GetMoLingData hand out, which depend
 * on the current mode.
 */
#include <climits>

#include "game/combat/QLUserChanChuManager.h"
#include "game/combat/enemies/QLEenemyAtrCongfigManager.h"
#include "support/ClientTest.h"

namespace qiluan {
namespace {

using Enemies = ClientTest;

TEST_F(Enemies, SixValuesGrowWithTheLevel) {
  // The base is multiplied by the level, but counts once at level 0. Up to level 5 here, each
  // level adds 10 more and fuLv adds itself: 100 * 5 + 50 = 550, and 0 + 20 + 4 = 24. Higher up
  // the addition grows more slowly, to 149 at level 50. The last case would overflow and stops at
  // INT_MAX.
  const struct {
    int base, lv, fuLv, grown;
  } cases[] = {{100, 0, 3, 103},
               {100, 1, 3, 113},
               {100, 5, 0, 550},
               {100, 50, 0, 5149},
               {100, 100, 0, 10199},
               {0, 2, 4, 24},
               {INT_MAX / 2, 81, 1, INT_MAX}};
  for (const auto [base, lv, fuLv, grown] : cases) {
    const auto enemy = MakeRef<QLEnemyAtr>();
    for (const auto value : GrowingValues) *enemy.*value = base;
    enemy->LingLiValue = 7;
    QLEenemyAtrCongfigManager::Instance().SetAtr(lv, fuLv, enemy);
    for (const auto value : GrowingValues) EXPECT_EQ(*enemy.*value, grown) << lv;
    EXPECT_EQ(enemy->LingLiValue, 7);
  }
}

TEST_F(Enemies, EachGetsARecordOfItsOwnButOnlyInAFightMode) {
  auto& enemies = QLEenemyAtrCongfigManager::Instance();
  const int life = enemies.FindRow(4001)->ShengMingValue * 2 + 23;
  EXPECT_FALSE(enemies.GetData(4001, 2, 3, 101));
  QLUserChanChuManager::Instance().SetState(QLChanChuState::MoLing);
  // This record is brought to 0 to show that the next call hands out a fresh one.
  enemies.GetData(4001, 2, 3, 101)->ShengMingValue = 0;
  EXPECT_EQ(enemies.GetData(4001, 2, 3, 101)->ShengMingValue, life);
  EXPECT_EQ(enemies.GetMoLingData(4001, 2, 3, 101)->ShengMingMaxValue, life + 50);
  // 1001 is a partner's id, not an enemy's.
  EXPECT_FALSE(enemies.GetData(1001, 2, 3, 101));
  EXPECT_FALSE(enemies.GetMoLingData(1001, 2, 3, 101));
}

}  // namespace
}  // namespace qiluan
