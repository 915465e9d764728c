/*
 * Registers a small feature, the probe, through the same registries that the game's features use,
 * and checks that each hook reaches it. RegisterProbe adds a reply handler, a fight mode, a window
 * entry and a step at game start; the callbacks record what they meet in the Probe singleton,
 * which the test then reads. Registration happens in Configure, before the game is entered,
 * because the start step has to be in place by then. Ending the feature must silence both its
 * routine and its listener.
 */
#include "FrameWork/core/Feature.h"
#include "FrameWork/ui/TabPanels.h"
#include "FrameWork/ui/UIManager.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "FrameWork/ui/WindowEntries.h"
#include "game/combat/FightModes.h"
#include "game/combat/QLFightCreateObjManager.h"
#include "game/items/ItemMessages.h"
#include "net/ReplyHandlers.h"
#include "support/ClientTest.h"
#include "support/ServerTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The feature that exists only here shares the items' opcode, as features still to come will.
constexpr int ProbeAsk = 50;
constexpr int ProbeAnswer = 51;
constexpr auto ProbeMode = static_cast<QLChanChuState>(9);
constexpr float ProbeSight = 42;

/// What the probe met.
struct Probe : Singleton<Probe> {
  std::vector<std::string> replies;
  int ticks = 0;
  int pokes = 0;
  // Raised by the test itself, to see whether the feature's listener is still attached.
  Event<> poked;
};

class ProbeHandler : public BaseHandler {
 public:
  void OnReceive(int subCode, const Value& value) override {
    Probe::Instance().replies.push_back(fmt::format("{} {}", subCode, TextOf(value)));
  }
};

class ProbeMode : public FightMode {
 public:
  float GetDisFightPos(int /*id*/) const override { return ProbeSight; }
};

Routine Tick() {
  for (;;) {
    // Waits before counting, so a run of three seconds adds three ticks.
    co_await Seconds(1);
    ++Probe::Instance().ticks;
  }
}

/// All of the probe, as a feature of the game registers itself.
void RegisterProbe() {
  ReplyHandlers::Instance().Add<ProbeHandler>(op::Items, {ProbeAsk, ProbeAnswer});
  // The constant ProbeMode hides the class of the same name, so the type has to be written with
  // the word class.
  FightModes::Instance().Register(ProbeMode, std::make_unique<class ProbeMode>());
  DeclareEntry("UIQLWanFaPanel", "btnPaiMai", "UIQLSetPanel", [] { Probe::Instance().replies.push_back("entry"); });
  FeatureRegistry::Instance().Add("probe").AtGameStart(3, [](Handle<Component> owner) {
    NetMsgCenter::Instance().SendMsg(op::Items, ProbeAsk);
    owner->StartRoutine(Tick());
    // The listener is tied to the owner, as the routine above is, so both go when the feature
    // ends.
    Probe::Instance().poked.Add(owner.Get(), [] { ++Probe::Instance().pokes; });
  });
}

class PluggedFeature : public ClientTest {
 protected:
  void Configure() override { RegisterProbe(); }
};

TEST_F(PluggedFeature, IsReachedInItsPlaceAndEndsWhenDisposed) {
  EnterGame();
  // Its start-up step ran at rank 3: after the items asked for their ids, before alchemy and the partners asked.
  const auto sent = TakeRequests();
  // Gives the position of the first request that begins so; one that was not sent gets the
  // position past the end, hence the check on 6/50 first.
  const auto at = [&sent](std::string_view request) {
    return std::ranges::find_if(sent, [request](std::string_view summary) { return summary.starts_with(request); }) -
           sent.begin();
  };
  ASSERT_LT(at("6/50"), std::ssize(sent));
  // The space after 6/4 keeps a longer code such as 6/40 from matching.
  EXPECT_LT(at("6/4 "), at("6/50"));
  EXPECT_LT(at("6/50"), at("9/0 "));

  Receive(op::Items, ProbeAnswer, "mine");
  // Shares the opcode but not a subcode the probe registered, so it must not show up in the
  // replies.
  Receive(op::Items, items::CountChanged, "2001,5");
  EXPECT_THAT(Probe::Instance().replies, ElementsAre("51 mine"));

  UIManagerTools::Open("UIQLWanFaPanel");
  WaitFor("UIQLWanFaPanel");
  const auto modes =
      UIManager::Instance().FindWindowByName("UIQLWanFaPanel")->MyGameObj->GetComponent<UIQLWanFaPanel>();
  modes->btnPaiMai->onClick.Raise();
  WaitFor("UIQLSetPanel");
  EXPECT_THAT(Probe::Instance().replies, ElementsAre("51 mine", "entry"));

  QLUserChanChuManager::Instance().SetState(ProbeMode);
  EXPECT_EQ(QLFightCreateObjManager::Instance().GetDisFightPos(0), ProbeSight);
  QLUserChanChuManager::Instance().SetState(QLChanChuState::MoLing);

  auto& probe = Probe::Instance();
  const int ticks = probe.ticks;
  Run(3);
  probe.poked.Raise();
  EXPECT_EQ(probe.ticks, ticks + 3);
  EXPECT_EQ(probe.pokes, 1);

  FeatureRegistry::Instance().Find("probe")->End();
  Run(3);
  // The same totals as before are expected: neither the three seconds nor this raise may reach the
  // ended feature.
  probe.poked.Raise();
  EXPECT_EQ(probe.ticks, ticks + 3);
  EXPECT_EQ(probe.pokes, 1);
}

}  // namespace
}  // namespace qiluan
