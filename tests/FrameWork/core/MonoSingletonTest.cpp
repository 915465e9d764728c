/*
 * Checks that a singleton component registers when its node wakes, that a second one is logged and
 * initialised without taking its place, and that destruction frees the place for the next.
 */
#include "FrameWork/core/MonoSingleton.h"

#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace qiluan {
namespace {

struct Only : MonoSingleton<Only> {
  void InitAwake() override { initialised = true; }

  bool initialised = false;
};

using MonoSingletons = EngineTest;

TEST_F(MonoSingletons, TheFirstToWakeIsTheInstanceUntilItIsDestroyed) {
  // An inactive node does not wake its component, so there is no instance yet.
  const auto late = Node::Create("late", nullptr, /*active=*/false)->AddComponent<Only>();
  EXPECT_FALSE(Only::Instance());
  const auto first = Node::Create("first")->AddComponent<Only>();
  late->GetNode().SetActive(true);
  EXPECT_THAT(errors.Take(), testing::ElementsAre("instance is not null"));
  EXPECT_TRUE(late->initialised);
  EXPECT_EQ(Only::Instance(), first);

  first->GetNode().Destroy();
  engine.Step();
  EXPECT_FALSE(Only::Instance());
  const auto next = Node::Create("next")->AddComponent<Only>();
  EXPECT_EQ(Only::Instance(), next);
}

}  // namespace
}  // namespace qiluan
