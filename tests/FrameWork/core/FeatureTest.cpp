#include "FrameWork/core/Feature.h"

#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Two features registered out of their order, with a routine and a listener on each one's owner.
class FeatureOrder : public EngineTest {
 protected:
  FeatureOrder() {
    registry.Add("late")
        .AtGameStart(7, [this](Handle<Component> owner) { Start("late starts", owner, &lateTicks); })
        .AtGameDisposal(5, [this] { log.push_back("late gives back its pool"); })
        .AtGameDisposal(2, [this] { log.push_back("late stops"); });
    registry.Add("early").AtGameStart(3,
                                      [this](Handle<Component> owner) { Start("early starts", owner, &earlyTicks); });
  }

  void Start(const std::string& entry, const Handle<Component>& owner, int* ticks) {
    log.push_back(entry);
    owner->StartRoutine(Count(ticks));
    poked.Add(owner.Get(), [this, entry] { log.push_back(entry + ", and hears"); });
  }

  static Routine Count(int* ticks) {
    for (;;) {
      co_await Seconds(1);
      ++*ticks;
    }
  }

  FeatureRegistry& registry = FeatureRegistry::Instance();
  std::vector<std::string> log;
  int earlyTicks = 0;
  int lateTicks = 0;
  Event<> poked;
};

TEST_F(FeatureOrder, StepsRunByRankAndEachOwnerEndsAfterItsLastShutdownStep) {
  registry.gameStart.Run();
  EXPECT_THAT(log, ElementsAre("early starts", "late starts"));
  engine.Run(3.5);
  EXPECT_EQ(earlyTicks, 3);
  EXPECT_EQ(lateTicks, 3);

  log.clear();
  registry.gameDisposal.Run();
  engine.Step();
  poked.Raise();
  // Only the late one has shutdown steps; the early one goes on until the game layer ends the rest.
  EXPECT_THAT(log, ElementsAre("late stops", "late gives back its pool", "early starts, and hears"));
  engine.Run(2);
  EXPECT_EQ(earlyTicks, 5);
  EXPECT_EQ(lateTicks, 3);

  registry.EndUnfinished();
  engine.Step();
  log.clear();
  poked.Raise();
  engine.Run(2);
  EXPECT_THAT(log, testing::IsEmpty());
  EXPECT_EQ(earlyTicks, 5);
}

// A root step before the game layer's disposal, such as a last report while the link is open, ends nothing early.
TEST_F(FeatureOrder, ARootStepBeforeTheGameLayerEndsNothing) {
  registry.Find("late")->AtRootShutdown(3, [this] { log.push_back("late reports"); });
  registry.gameStart.Run();
  registry.rootShutdown.Run();
  engine.Run(1.5);
  EXPECT_EQ(lateTicks, 1);

  registry.gameDisposal.Run();
  engine.Step();
  engine.Run(2);
  EXPECT_EQ(lateTicks, 1);
  EXPECT_THAT(log,
              ElementsAre("early starts", "late starts", "late reports", "late stops", "late gives back its pool"));
}

TEST_F(FeatureOrder, ARankIsTakenOnce) {
  try {
    registry.Add("rival").AtGameStart(7, [](Handle<Component>) {});
    FAIL() << "a second step at rank 7 was taken";
  } catch (const Error& refusal) {
    EXPECT_THAT(refusal.what(), HasSubstr("rank 7 is taken by late, and rival asks for it"));
  }
}

}  // namespace
}  // namespace qiluan
