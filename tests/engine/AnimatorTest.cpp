/*
 * Checks how the text of animation states is parsed, sampled and played on a node. Animate sets
 * the states before it activates the node, and the first state then plays without a call to Play.
 * Tracks reach the node itself or a child by its path, and `call` reaches the actions that Bell
 * publishes, whose count of rings shows which events came.
 */
#include "engine/animation/Animator.h"

#include "base/Error.h"
#include "base/TypeOf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Bell : Component {
  void Ring() { ++rings; }
  void Hide() { GetNode().SetActive(false); }

  // `call` finds actions by these names, so a renamed one must change in the state texts too.
  static void Annotate(Type& type) {
    type.AddAction("Ring", &Bell::Ring);
    type.AddAction("Hide", &Bell::Hide);
  }

  int rings = 0;
  DESCRIBE(Bell, (Component))
};

struct AnimatorTest : EngineTest {
  Handle<Animator> Animate(std::string states) {
    RegisterTypes<Bell>();
    const auto animator = node->AddComponent<Animator>();
    animator->states = std::move(states);
    node->SetActive(true);
    return animator;
  }

  // Must stay the first member: the initialisers of bell and image use it.
  Handle<Node> node = Node::Create("node", nullptr, false);
  Handle<Bell> bell = node->AddComponent<Bell>();
  Handle<Image> image = Node::Create("child", node)->AddComponent<Image>();
};

TEST_F(AnimatorTest, KeysAreSpreadTimedAndEased) {
  const struct {
    const char* track;
    float time, value;
  } cases[] = {
      {"x 0 10", 0.5f, 2.5f},  {"x 0 10 0", 1.5f, 5}, {"x 0 10@0.5 20 50", 1.625f, 35},
      {"x 4@1 8", 0.5f, 4},    {"x 0 8@1", 1.5f, 8},  {"x 7", 1, 7},
      {"x 0 8 in", 1, 2},      {"x 0 8 out", 1, 6},   {"x 0 32 smooth", 0.5f, 5},
      {"x 0 0@1 9@1 9", 1, 9},
  };
  for (const auto& [track, time, value] : cases) {
    EXPECT_FLOAT_EQ(ParseAnimation(fmt::format("a 2 {{ {} }}", track))[0].tracks[0].ValueAt(time).x, value) << track;
  }
}

TEST_F(AnimatorTest, WrongTextIsRefused) {
  for (const char* text : {"a { x 1 }", "a 1 { x 1", "a 1 { width 1 }", "a 1 { x }", "a 1 { x out }", "a 1 { x 1@2 }",
                           "a 1 { x 1@0.6 2@0.5 }", "a 0 loop { }", "a 1 { color 3 }", "a 1 { call }", "}"}) {
    EXPECT_THROW(ParseAnimation(text), Error) << text;
  }
}

TEST_F(AnimatorTest, AStateHoldsItsEndAndIsUndoneByTheNext) {
  node->localScale = {2, 3, 1};
  const auto animator = Animate("idle 1 { y 0 60 } hit 0.5 { scale 1 4; opacity 1 0; child/color #000000 #FF0000 }");
  engine.Run(0.5);
  EXPECT_NEAR(node->anchoredPosition.y, 30, 0.01);

  animator->Play("hit");
  engine.Run(1);
  EXPECT_EQ(animator->CurrentState(), "");
  // "hit" has no track for y, so the value that "idle" gave it is taken back.
  EXPECT_EQ(node->anchoredPosition.y, 0);
  EXPECT_EQ(node->localScale, Vector3(4, 4, 1));
  EXPECT_EQ(node->GetComponent<Group>()->opacity, 0);
  EXPECT_EQ(image->color, (Color{1, 0, 0}));

  animator->Clear();
  EXPECT_EQ(node->localScale, Vector3(2, 3, 1));
  EXPECT_EQ(image->color, Color{});
  EXPECT_THROW(animator->Play("missing"), Error);
}

TEST_F(AnimatorTest, EventsComeOnceALapEvenInALongFrame) {
  Animate("idle 1 loop { call Ring@0.25; call Ring }");
  engine.Run(2.1);
  // A call without a time comes at the end of the lap: rings at 0.25, 1, 1.25 and 2.
  EXPECT_EQ(bell->rings, 4);
  engine.Step(5);
  // The step passes five laps, yet each of the two calls comes once, not five times.
  EXPECT_EQ(bell->rings, 6);
}

TEST_F(AnimatorTest, AnEffectEndsItselfAndRestartsWhenActivated) {
  Animate("burst 0.5 { child/fill 0 1; call Missing@0; call Hide; call Ring }");
  for (int use = 0; use < 2; ++use) {
    node->SetActive(true);
    EXPECT_EQ(image->fillAmount, 0);
    engine.Run(0.45);
    EXPECT_TRUE(node->IsActiveSelf());
    engine.Run(0.05);
    EXPECT_FALSE(node->IsActiveSelf());
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Missing")));
  }
  // Ring is due at the same moment as Hide but stands after it, and does not come once the node is
  // hidden.
  EXPECT_EQ(bell->rings, 0);
}

}  // namespace
}  // namespace qiluan
