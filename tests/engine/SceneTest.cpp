/*
 * Pins down the life of nodes, components and routines: the order of callbacks, deferred
 * destruction, timing, transforms and what a failure leaves running. `Probe` writes its callbacks
 * into the fixture's `calls`, and can act from inside one through `on`. The tests change the
 * scene, move time on with `Step`, `Run` or `Leap`, and compare the record or the counters that
 * routines raise. Activation calls back at once, while destruction waits for the step.
 */
#include "base/Error.h"
#include "support/EngineTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Calls = std::vector<std::string>;

/// Notes each callback as "name.callback", and then does what the test has set for it.
class Probe : public Component {
 public:
  explicit Probe(Calls& calls) : calls_(calls) {}

  std::map<std::string, std::function<void()>> on;

 private:
  // Records before acting, so a callback that throws is still on the list. Without the `contains`
  // check, `on[callback]` would insert an empty function, and calling that throws.
  void Note(const std::string& callback) {
    calls_.push_back(GetNode().name + "." + callback);
    if (on.contains(callback)) on[callback]();
  }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void FixedUpdate() override { Note("fixed"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  Calls& calls_;
};

class SceneTest : public EngineTest {
 protected:
  // Probes refer to `calls` and note their own destruction in it, so they must go while it exists.
  // This body runs before the members are destroyed.
  ~SceneTest() override { engine.GetScene().DestroyAll(); }

  Handle<Probe> AddProbe(std::string name, Handle<Node> parent = nullptr, bool active = true) {
    return Node::Create(std::move(name), parent, active)->AddComponent<Probe>(calls);
  }
  Calls TakeCalls() { return std::exchange(calls, {}); }

  Calls calls;
};

TEST_F(SceneTest, ChildrenWakeFirstAndAreDestroyedLastAtTheEndOfTheFrame) {
  const Handle<Node> parent = &AddProbe("p", nullptr, false)->GetNode();
  // The child is active itself, but under an inactive parent it gets no callback yet.
  const auto child = AddProbe("c", parent);
  EXPECT_THAT(TakeCalls(), IsEmpty());

  parent->SetActive(true);
  EXPECT_THAT(TakeCalls(), ElementsAre("c.awake", "c.enable", "p.awake", "p.enable"));

  parent->Destroy();
  // `Destroy` only marks the node: the handle stays valid, and both nodes still start and update
  // in the coming frame.
  EXPECT_TRUE(child);
  engine.Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("c.start", "p.start", "c.update", "p.update", "p.disable", "p.destroy",
                                       "c.disable", "c.destroy"));
  EXPECT_FALSE(child);
  EXPECT_EQ(engine.GetScene().NodeCount(), 0);
}

TEST_F(SceneTest, ASecondHasSixtyFramesAndFiftyFixedSteps) {
  AddProbe("a");
  engine.Run(1);
  EXPECT_EQ(std::ranges::count(calls, "a.update"), 60);
  EXPECT_EQ(std::ranges::count(calls, "a.fixed"), 50);
}

TEST_F(SceneTest, CallbacksMayFailAndChangeTheScene) {
  const auto a = AddProbe("a");
  const auto b = AddProbe("b");
  const auto c = AddProbe("c");
  Handle<Probe> late;
  // Runs before b's update in the same frame, so b must miss an update it was active for when the
  // frame began. The throw comes last, when both changes are made.
  a->on["update"] = [&] {
    b->GetNode().SetActive(false);
    a->GetNode().Destroy();
    throw Error("broken");
  };
  // Adds a child to a node that is already being destroyed, and destroys another node. Both must
  // still go within this step.
  a->on["destroy"] = [&] {
    late = AddProbe("late", &a->GetNode());
    b->GetNode().Destroy();
  };

  engine.Step();
  EXPECT_THAT(errors.Take(), ElementsAre("Probe::Update on \"a\" failed: broken"));
  EXPECT_THAT(calls, testing::IsSupersetOf({"c.update", "b.destroy", "late.destroy"}));
  EXPECT_THAT(calls, testing::Not(testing::Contains("b.update")));
  EXPECT_TRUE(c && !b && !late);
}

TEST_F(SceneTest, TagsAreSearchedInCreationOrderAmongActiveNodes) {
  const std::vector nodes{Node::Create("a"), Node::Create("b"), Node::Create("c"), Node::Create("d")};
  // Tagged from d to a, and d is later moved to the front, so both the order of tagging and that
  // of siblings would put d before a.
  for (int i = 3; i >= 0; --i) nodes[i]->SetTag("enemy");
  nodes[1]->SetActive(false);
  nodes[2]->Destroy();
  nodes[3]->SetAsFirstSibling();
  engine.Step();
  EXPECT_THAT(engine.GetScene().FindWithTag("enemy"), ElementsAre(nodes[0], nodes[3]));
}

TEST_F(SceneTest, AnchorsAndScalePlaceAChildInTheWorld) {
  const auto parent = Node::Create("parent");
  parent->sizeDelta = {400, 200};
  parent->localScale = Vector3(0.5f);
  parent->SetLocalPosition({10, 0, 0});
  const auto bar = Node::Create("bar", parent);
  bar->anchorMin = {0, 1};
  bar->anchorMax = {1, 1};
  bar->pivot = {0, 1};
  bar->sizeDelta = {-20, 30};

  // The anchors span the parent's width, so `sizeDelta` is added to it: 400 - 20 = 380. They meet
  // in height, which leaves 0 + 30.
  EXPECT_EQ(bar->Size(), Vector2(380, 30));
  EXPECT_EQ(bar->LocalPosition(), Vector3(-200, 100, 0));
  // The parent's scale halves the local position before its own is added: 10 - 200 * 0.5 = -90 and
  // 100 * 0.5 = 50.
  EXPECT_EQ(bar->Position(), Vector3(-90, 50, 0));
  bar->SetPosition({10, 0, 0});
  // World 10, 0 is the parent's own origin, which lies 200 right of and 100 below the anchored
  // corner.
  EXPECT_EQ(bar->anchoredPosition, Vector3(200, -100, 0));
  // The bar is the parent's child, so this would close a loop.
  EXPECT_THROW(parent->SetParent(bar), Error);
}

TEST_F(SceneTest, APointReachesAnAncestorAsThroughTheWorld) {
  const auto root = Node::Create("root");
  root->localScale = Vector3(2);
  const auto plane = Node::Create("plane", root);
  plane->SetLocalPosition({5, -3, 0});
  plane->localRotation = glm::angleAxis(0.5f, Vector3(0, 0, 1));
  const auto part = Node::Create("part", Node::Create("figure", plane));
  part->SetLocalPosition({1, 2, 0});
  part->localScale = Vector3(0.5f, 1.5f, 1);
  const auto elsewhere = Node::Create("elsewhere", root);
  elsewhere->SetLocalPosition({-7, 4, 0});

  const Vector3 point(3, -1, 0);
  // The rotation and the uneven scale make the order of the transforms matter. The two routes
  // round differently, hence the tolerance.
  EXPECT_LT(glm::distance(part->ToAncestor(*plane, point), plane->ToLocal(part->ToWorld(point))), 1e-4f);
  // A node that is no ancestor is reached through the world.
  EXPECT_EQ(part->ToAncestor(*elsewhere, point), elsewhere->ToLocal(part->ToWorld(point)));
  // A node counts as its own ancestor, and the point comes back exactly, with no trip through the
  // world and back.
  EXPECT_EQ(part->ToAncestor(*part, point), point);
}

// Counts before it waits, so a tick shows when a wait began. The counter is held by reference and
// must outlive the routine.
Routine Tick(int& ticks, double seconds) {
  ++ticks;
  co_await Seconds(seconds);
}

// `held` lives in the coroutine's frame as long as the routine does, so its use count tells
// whether the frame was freed.
Routine TickForever(int& ticks, [[maybe_unused]] std::shared_ptr<int> held = {}) {
  while (true) co_await Tick(ticks, 0.1f);
}

TEST_F(SceneTest, ARoutineRunsAtOnceAndThenOnTime) {
  int ticks = 0;
  AddProbe("a")->StartRoutine(TickForever(ticks));
  EXPECT_EQ(ticks, 1);
  engine.Run(10);
  // One tick at the start and 10 / 0.1 = 100 after it. Waits that each ran over into a later frame
  // would add up to fewer.
  EXPECT_EQ(ticks, 101);
}

TEST_F(SceneTest, ARoutineEndsWhenItsOwnerIsDeactivatedOrDestroyed) {
  int ticks = 0;
  const auto held = std::make_shared<int>();
  const auto hidden = AddProbe("hidden");
  const auto destroyed = AddProbe("destroyed");
  hidden->StartRoutine(TickForever(ticks, held));
  destroyed->StartRoutine(TickForever(ticks, held));

  hidden->GetNode().SetActive(false);
  hidden->GetNode().SetActive(true);
  destroyed->GetNode().Destroy();
  engine.Run(1);
  // One tick from each start. Activating the node again does not bring its routine back.
  EXPECT_EQ(ticks, 2);
  // Only the test's own pointer is left, so both routines' frames are gone, nested wait included.
  EXPECT_EQ(held.use_count(), 1);
}

Routine Every(double seconds, int& ticks) {
  while (true) {
    ++ticks;
    co_await Seconds(seconds);
  }
}

TEST_F(SceneTest, ALeapIsOneFrameAfterWhichEachTimerResumesOnce) {
  using namespace std::chrono_literals;
  int seconds = 0;
  int days = 0;
  const auto probe = AddProbe("a");
  probe->StartRoutine(Every(1, seconds));
  probe->StartRoutine(Every(24 * 3600, days));
  // Gets the first frame's start out of the way, so that the list after the leap holds that
  // frame's calls alone.
  engine.Step();
  const auto start = engine.Date();
  TakeCalls();

  engine.Leap(24 * 3600);
  EXPECT_EQ(engine.Date() - start, 24h);
  EXPECT_EQ(engine.FrameCount(), 2);
  // Some 86,400 periods have passed, but the timer resumes once: 1 from the start and 1 from the
  // leap.
  EXPECT_EQ(seconds, 2);
  EXPECT_EQ(days, 2);
  EXPECT_THAT(TakeCalls(), ElementsAre("a.fixed", "a.update"));
  EXPECT_FLOAT_EQ(engine.DeltaTime(), Engine::FrameTime);

  // Nothing is owed afterwards.
  engine.Run(1);
  // The next second is counted from the landing, not from the missed periods.
  EXPECT_EQ(seconds, 3);
  EXPECT_EQ(std::ranges::count(calls, "a.update"), 60);
  EXPECT_EQ(std::ranges::count(calls, "a.fixed"), 50);
}

Routine FailWhen(const bool& now) {
  co_await Until([&] { return now; });
  throw Error("broken");
}

// Passes the exception on by not catching it. The line after the wait is reached only if the
// failure got lost on the way.
Routine AwaitFailure(const bool& now) {
  co_await FailWhen(now);
  ADD_FAILURE();
}

TEST_F(SceneTest, AFailureEndsTheRoutineThatAwaitedIt) {
  bool now = false;
  AddProbe("a")->StartRoutine(AwaitFailure(now));
  engine.Run(1);
  // Two coroutines are suspended here, but the awaited one belongs to its caller and is not
  // counted apart.
  EXPECT_EQ(engine.Routines().Count(), 1);

  now = true;
  engine.Step();
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("broken")));
  EXPECT_EQ(engine.Routines().Count(), 0);
}

}  // namespace
}  // namespace qiluan
