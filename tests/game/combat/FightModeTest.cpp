/*
 * Checks that combat leaves its mode-dependent questions to the mode registered under the current
 * number. QLUserChanChuManager holds that number, and QLFightCreateObjManager passes deaths,
 * distances and positions on to the mode, or falls back to idle answers when none is registered.
 * The last test covers the other duty of the factory, emptying the object pools in the order of
 * their ranks. Registry and factory are singletons, so the tests remove what they add.
 */
#include <string>
#include <vector>

#include "game/combat/FightModes.h"
#include "game/combat/QLFightCreateObjManager.h"
#include "game/combat/QLUserChanChuManager.h"
#include "game/combat/enemies/QLEenemyAtrCongfigManager.h"
#include "game/combat/overlay/UIFightCom.h"
#include "game/combat/stage/FighterPools.h"
#include "game/combat/states/FSMBase.h"
#include "game/modes/dungeon/DungeonFightMode.h"
#include "support/ClientTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;

/// A number that no mode of the game has.
constexpr auto TestNumber = static_cast<QLChanChuState>(7);
constexpr int Partner = 1009;
constexpr int WeakestEnemy = 4001;

/// A mode that exists only here, which notes what combat tells it and answers what no built mode does.
struct TestMode : FightMode {
  void OnPlayerDead(Handle<Node> obj) override { deaths.push_back({"player", obj}); }
  void OnEnemyDead(Handle<Node> obj) override { deaths.push_back({"enemy", obj}); }
  // The id is part of the answer, which shows that the caller passed it on. The distances below
  // differ from the idle 5, 10 and 10 for the same reason: a fallback cannot be mistaken for this
  // mode.
  Vector3 GetIdlePos(int id) override { return {static_cast<float>(id), 2, 3}; }
  Handle<Node> GetTFTarget() const override { return target; }
  float GetDisSafe(int /*id*/) const override { return 1.5f; }
  float GetDisLostPos(int /*id*/) const override { return 2.5f; }
  float GetDisFightPos(int /*id*/) const override { return 3.5f; }
  bool MakesEnemyRecords() const override { return true; }
  void DropLoot(const FSMEnemyBase& enemy) override { looted.push_back(&enemy); }

  Handle<Node> target;
  std::vector<std::pair<std::string, Handle<Node>>> deaths;
  std::vector<const FSMEnemyBase*> looted;
};

class FightModeTest : public ClientTest {
 protected:
  static QLFightCreateObjManager& Factory() { return QLFightCreateObjManager::Instance(); }
  static void SetMode(QLChanChuState number) { QLUserChanChuManager::Instance().SetState(number); }
};

TEST_F(FightModeTest, CombatAsksTheRegisteredModeAndElseGetsTheIdleAnswers) {
  auto owned = std::make_unique<TestMode>();
  // The registry takes over the ownership, so this reference, taken before the move, is how the
  // test still reaches the mode. It is not used after Remove.
  TestMode& mode = *owned;
  mode.target = Root().ui1TF;
  FightModes::Instance().Register(TestNumber, std::move(owned));
  const Handle<Node> character = Root().gameObjRoot, enemy = Root().uiWindRoot;
  // The mode notes only the address of the machine, so one without a fighter will do.
  const FSMEnemyBase machine;
  auto& enemies = QLEenemyAtrCongfigManager::Instance();

  SetMode(TestNumber);
  Factory().OnPlayerDead(character);
  Factory().OnEnemyDead(enemy);
  QLUserChanChuManager::Instance().OnNeedCreateProp(machine);
  EXPECT_EQ(Factory().GetIdlePos(Partner), Vector3(Partner, 2, 3));
  EXPECT_EQ(Factory().GetTFTarget(), Root().ui1TF);
  EXPECT_EQ(Factory().GetDisSafe(Partner), 1.5f);
  EXPECT_EQ(Factory().GetDisLostPos(Partner), 2.5f);
  EXPECT_EQ(Factory().GetDisFightPos(Partner), 3.5f);
  EXPECT_TRUE(enemies.GetData(WeakestEnemy, 2, 3, 1));
  EXPECT_THAT(mode.deaths, ElementsAre(std::pair{std::string("player"), character}, std::pair{"enemy", enemy}));
  EXPECT_THAT(mode.looted, ElementsAre(&machine));

  // Idle and a number that nobody registered must behave alike: no position, no target, the
  // default distances and no enemy records.
  for (const auto number : {QLChanChuState::Idle, static_cast<QLChanChuState>(8)}) {
    SetMode(number);
    Factory().OnPlayerDead(character);
    Factory().OnEnemyDead(enemy);
    QLUserChanChuManager::Instance().OnNeedCreateProp(machine);
    EXPECT_EQ(Factory().GetIdlePos(Partner), Vector3(0));
    EXPECT_FALSE(Factory().GetTFTarget());
    EXPECT_EQ(Factory().GetDisSafe(Partner), 5);
    EXPECT_EQ(Factory().GetDisLostPos(Partner), 10);
    EXPECT_EQ(Factory().GetDisFightPos(Partner), 10);
    EXPECT_FALSE(enemies.GetData(WeakestEnemy, 2, 3, 1));
  }
  // The counts are those from before the loop, so nothing reached the test's mode while another
  // number was set.
  EXPECT_EQ(mode.deaths.size(), 2u);
  EXPECT_EQ(mode.looted.size(), 1u);

  // The number is set again first, so that the answer of 10 comes from the missing mode and not
  // from a different number.
  SetMode(TestNumber);
  FightModes::Instance().Remove(TestNumber);
  EXPECT_EQ(Factory().GetDisFightPos(Partner), 10) << "a removed mode is no longer asked";
}

TEST_F(FightModeTest, TheGameModesAnswerByTheirNumber) {
  // The three distances are asked for a partner. MoLing differs from the idle answers only in its
  // sight, while TaiGu shortens all three.
  const struct {
    QLChanChuState number;
    float safe, lost, sight;
    bool makesEnemies;
  } cases[] = {
      {QLChanChuState::Idle, 5, 10, 10, false},
      {QLChanChuState::MiJing, 5, 10, 10, true},
      {QLChanChuState::MoLing, 5, 10, 12, true},
      {QLChanChuState::TaiGu, 1, 6, 7, true},
  };
  for (const auto [number, safe, lost, sight, makesEnemies] : cases) {
    SetMode(number);
    EXPECT_EQ(Factory().GetDisSafe(Partner), safe) << static_cast<int>(number);
    EXPECT_EQ(Factory().GetDisLostPos(Partner), lost) << static_cast<int>(number);
    EXPECT_EQ(Factory().GetDisFightPos(Partner), sight) << static_cast<int>(number);
    EXPECT_EQ(QLEenemyAtrCongfigManager::Instance().GetData(WeakestEnemy, 2, 3, 1) != nullptr, makesEnemies)
        << static_cast<int>(number);
  }

  SetMode(QLChanChuState::TaiGu);
  EXPECT_FALSE(Factory().GetTFTarget()) << "no marker yet";
  // The cast to a reference throws if another kind of mode is registered under this number, so the
  // test fails instead of going on with a wrong object.
  auto& dungeon = dynamic_cast<DungeonFightMode&>(FightModes::Instance().Get(QLChanChuState::TaiGu));
  dungeon.objXiaBiao = Root().gameObjRoot;
  EXPECT_EQ(Factory().GetTFTarget(), Root().gameObjRoot);
}

TEST_F(FightModeTest, DisposeEmptiesThePoolsByRank) {
  auto& bars = QLFigthUiManager::Instance();
  auto& characters = QLPlayerFightManager::Instance();
  // One object is lent and returned in each pool, so that both have something idle for Dispose to
  // destroy.
  bars.RecycleObj(bars.GetObj(Root().ui1TF));
  characters.RecyclePlayer(characters.LoadPlayer(Root().gameObjRoot));
  ASSERT_EQ(bars.uiPools.IdleCount(), 1);
  ASSERT_EQ(characters.playerPoolMap.IdleCount(), 1);

  // What each rank of the test's own sees still idle in the bar pool and in the character pool.
  std::vector<std::tuple<int, int, int>> seen;
  // The ranks are added out of order on purpose; Dispose has to sort them.
  for (const int rank : {pool_rank::ItemIcons + 5, pool_rank::FloatingTexts - 5, pool_rank::Bars + 5}) {
    Factory().AddPoolDisposal(rank, [&seen, rank, &bars, &characters] {
      seen.emplace_back(rank, bars.uiPools.IdleCount(), characters.playerPoolMap.IdleCount());
    });
  }
  Factory().Dispose();
  // Lower ranks go first. Before the floating texts both pools are still full, just after the bars
  // only the character is left, and after the item icons both are empty.
  EXPECT_THAT(seen, ElementsAre(std::tuple{pool_rank::FloatingTexts - 5, 1, 1}, std::tuple{pool_rank::Bars + 5, 0, 1},
                                std::tuple{pool_rank::ItemIcons + 5, 0, 0}));

  seen.clear();
  // This replaces the disposal already held at the same rank. The other two are removed, so a
  // second Dispose must add exactly one entry, which also shows that disposals stay registered
  // after a run.
  Factory().AddPoolDisposal(pool_rank::Bars + 5, [&seen] { seen.emplace_back(0, 0, 0); });
  Factory().RemovePoolDisposal(pool_rank::FloatingTexts - 5);
  Factory().RemovePoolDisposal(pool_rank::ItemIcons + 5);
  Factory().Dispose();
  EXPECT_THAT(seen, ElementsAre(std::tuple{0, 0, 0})) << "a rank holds one disposal, the latest";
  // The disposal refers to the local list seen, which ends with this test, while the factory lives
  // on and would call it at its next Dispose.
  Factory().RemovePoolDisposal(pool_rank::Bars + 5);
}

}  // namespace
}  // namespace qiluan
