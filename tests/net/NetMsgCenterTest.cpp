/*
 * Runs NetMsgCenter and its heartbeat against an in-process server, in engine time. Replies queue
 * up in the link until OnFixedUpdate dispatches them to handlers, within a budget of count and
 * time. The fixture notes what is sent, with its time, in `sent` and the login codes in `results`;
 * Run moves server, link and engine forward together. Clearing `delivering` leaves replies
 * undispatched, which the heartbeat takes for a silent server.
 */
#include "net/NetMsgCenter.h"

#include "app/Features.h"
#include "net/DetectHeartbeatManager.h"
#include "net/LinkSettings.h"
#include "platform/Device.h"
#include "services/account/AccountHandler.h"
#include "services/account/UserLoginManager.h"
#include "services/announcements/AnnoManager.h"
#include "support/ServerTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The link by itself, on a bare host.
class LinkTest : public ServerTest {
 protected:
  LinkTest() {
    RegisterFeatures();
    Device::Instance().SetDataFolder(folder.Path());
    // Set before Init, so that the link connects to this test's server.
    LinkSettings::Current().port = server.Port();
    link.Init(Node::Create("host")->AddComponent<Component>());
    link.sending.Add([this](const NetMsg& message) {
      sent.push_back(fmt::format("{:.0f}s {}", engine.Time(), Summaries({message})[0]));
    });
    AccountHandler::Instance().LoginCallBack.Add([this](int code) { results.push_back(code); });
  }

  void Run(double seconds) {
    // The end is fixed at the start, and the server settles before each dispatch, so replies to
    // the last step's messages can be handled in this one.
    for (const double end = engine.Time() + seconds; engine.Time() < end; engine.Step()) {
      server.Settle();
      if (delivering) link.OnFixedUpdate();
    }
  }

  NetMsgCenter& link = NetMsgCenter::Instance();
  DetectHeartbeatManager& heartbeat = DetectHeartbeatManager::Instance();
  bool delivering = true;
  std::vector<std::string> sent;
  std::vector<int> results;
};

// Of the nine replies, 23/1, -1/1 and 0/99 pass without an error. The login replies with a text or
// no value and the malformed "x;y" are logged under their codes, while "2;a;b" is itself the
// logged text. The final 8 shows that none of them stops the step.
TEST_F(LinkTest, OneStepDispatchesAllInOrderPastWhateverFails) {
  for (const NetMsg& reply : std::vector<NetMsg>{
           {0, 1, 7}, {23, 1}, {-1, 1}, {0, 99}, {0, 1, "text"}, {0, 1}, {0, 21, "x;y"}, {0, 21, "2;a;b"}, {0, 1, 8}}) {
    server.Reply(reply);
  }
  link.OnFixedUpdate();
  EXPECT_THAT(results, ElementsAre(7, 8));
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("0/1"), HasSubstr("0/1"), HasSubstr("0/21"), "2;a;b"));
}

TEST_F(LinkTest, AStepDispatchesItsBudgetAndLeavesTheRestInOrder) {
  constexpr int Budget = NetMsgCenter::MaxRepliesPerStep;
  std::vector<int> dispatched;
  link.dispatching.Add([&](const NetMsg& reply) { dispatched.push_back(IntOf(reply.value)); });
  for (int number = 0; number < 2 * Budget + 5; ++number) server.Reply({op::Count, 0, number});
  // The third step handles the 5 left over, and the fourth finds nothing and must not dispatch
  // again.
  for (const size_t total : {Budget, 2 * Budget, 2 * Budget + 5, 2 * Budget + 5}) {
    link.OnFixedUpdate();
    ASSERT_EQ(dispatched.size(), total);
  }
  for (int number = 0; number < std::ssize(dispatched); ++number) EXPECT_EQ(dispatched[number], number);
}

// The engine's real clock moves only as the replies are handled, so the step runs out of time after the second.
TEST(DispatchTimeTest, AStepStopsOnceItHasSpentItsTime) {
  double now = 0;
  // The test has no fixture because the engine needs this clock from its start. `now` is declared
  // first, as the clock refers to it.
  const Engine engine({.realClock = [&] { return now; }});
  const LogCapture infos{LogLevel::Info};
  const TemporaryFolder folder;
  devserver::InProcessServer server{{.data = folder / "server"}};
  RegisterFeatures();
  Device::Instance().SetDataFolder(folder.Path());
  LinkSettings::Current().port = server.Port();
  NetMsgCenter& link = NetMsgCenter::Instance();
  link.Init(Node::Create("host")->AddComponent<Component>());
  int dispatched = 0;
  link.dispatching.Add([&](const NetMsg&) {
    ++dispatched;
    // Two replies cost 1.2 times the allowed time, so the steps end at 2, 4 and 5 replies.
    now += 0.6 * NetMsgCenter::DispatchSecondsPerStep;
  });
  for (int number = 0; number < 5; ++number) server.Reply({op::Count, 0, number});
  for (const int total : {2, 4, 5}) {
    link.OnFixedUpdate();
    EXPECT_EQ(dispatched, total);
  }
}

TEST_F(LinkTest, RepliesWaitWhileDispatchIsOffAndDieWithTheirConnection) {
  link.SetUpdate(false);
  for (const int code : {1, 2, 3}) server.Reply({0, 1, code});
  link.OnFixedUpdate();
  EXPECT_THAT(results, IsEmpty());

  // Code 1 reconnects in the middle of the dispatch, so the waiting 2 and 3 are dropped with the
  // old connection. Code 4 then disposes the link, which drops 5, and the SendMsg after it must do
  // no harm.
  AccountHandler::Instance().LoginCallBack.Add([this](int code) { code == 1 ? link.UpdateConnect() : link.Dispose(); });
  link.SetUpdate(true);
  link.OnFixedUpdate();
  for (const int code : {4, 5}) server.Reply({0, 1, code});
  link.OnFixedUpdate();
  link.SendMsg(1, 0);
  EXPECT_THAT(results, ElementsAre(1, 4));
}

TEST_F(LinkTest, ASilentServerIsLeftAfterFourProbesAndTheUserReattached) {
  delivering = false;
  Run(15);
  const int userId = LogIn(*Connect());
  UserLoginManager::Instance().SetUserID(userId);
  UserLoginManager::Instance().SetIsLogin(true);
  Run(17);
  // Probes are 3 s apart, and the user is reattached 2 s after the fourth: 26 + 2 = 28, then 28 +
  // 3 = 31. The first round ends likewise, 12 + 2 + 3 = 17, but sends no 0/4, since nobody was
  // logged in yet.
  EXPECT_THAT(sent, ElementsAre("3s 1/0", "6s 1/0", "9s 1/0", "12s 1/0", "17s 1/0", "20s 1/0", "23s 1/0", "26s 1/0",
                                fmt::format("28s 0/4 {}", userId), "31s 1/0"));
}

TEST_F(LinkTest, OneLateAnswerKeepsTheConnection) {
  const int port = link.Peer()->LocalPort();
  for (int round = 0; round < 2; ++round) {
    delivering = false;
    // Both rounds stop just short of a fourth unanswered probe: the first before the one due at 12
    // s, the second at about 20.8 s, before the one due at 21 s. The single dispatch after each
    // has to clear the count.
    Run(round == 0 ? 11.9 : 8.9);
    link.OnFixedUpdate();
  }
  Run(5);
  // A new connection would get another local port, so an equal port stands for the same
  // connection.
  EXPECT_EQ(link.Peer()->LocalPort(), port);
}

TEST_F(LinkTest, ProbingRunsOnceHoweverItIsSwitched) {
  heartbeat.SetIsCanDetectHeartbeat(true);
  Run(4);
  heartbeat.SetIsCanDetectHeartbeat(false);
  Run(6);
  EXPECT_THAT(infos.Take(), testing::Contains("可以检测心跳_关闭了"));
  heartbeat.SetIsCanDetectHeartbeat(true);
  Run(4);
  heartbeat.BreakLineReconnection();
  heartbeat.SetIsCanDetectHeartbeat(true);
  Run(6);
  // Switching on at 10 s gives 13. The break at 14 s takes 2 s to reconnect and 3 s to the next
  // probe, so 19; a second round started by the switch would show up at 17.
  EXPECT_THAT(sent, ElementsAre("3s 1/0", "6s 1/0", "13s 1/0", "19s 1/0"));
}

TEST_F(LinkTest, AnnouncementsAreKeptOnlyForAListener) {
  // The null entry must be dropped on arrival, so that just the message with Id 5 is kept.
  const auto list = MakeRef<AnnoDataDto>(AnnoDataDto{.msgs = {nullptr, MakeRef<AnnoMsg>(AnnoMsg{.Id = 5})}});
  const auto held = [] { return AnnoManager::Instance().GetData()->msgs; };
  link.Dispatch({2, 1, list});
  EXPECT_THAT(held(), IsEmpty());

  int raised = 0;
  AnnouncementHandler::Instance().OnAnnoCallback.Add([&] { ++raised; });
  link.Dispatch({2, 1, list});
  // A reply without a value still raises the callback, but leaves the list as it was.
  link.Dispatch({2, 1});
  EXPECT_THAT(held(), ElementsAre(list->msgs[1]));
  EXPECT_EQ(raised, 2);
}

}  // namespace
}  // namespace qiluan
