/*
 * Talks to a development server over real connections and checks its answers, what it keeps and
 * how it treats a slow client. Requests and answers are written as opcode/subcode, followed by the
 * value. The later tests go below the network: they read the packed tables and run requests inside
 * store transactions directly. The last one polls the server by hand, so nothing there moves on
 * the server's side unless the test asks for it.
 */
#include "FrameWork/tools/AudioManager.h"
#include "devserver/Request.h"
#include "net/EncodeTool.h"
#include "support/ServerTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using DevServerTest = ServerTest;

TEST_F(DevServerTest, RegistersAndLogsIn) {
  const auto peer = Connect();
  // The order matters: the first login fails because the account does not exist yet, and the
  // second registration of the same name fails because by then it does.
  const struct {
    int subCode;
    const char *account, *password;
    std::vector<std::string> answers;
  } steps[] = {
      {0, "云游子", "secret-1", {"0/1 -1"}},  {9, "ab", "secret-1", {"0/10 -2"}},
      {9, "a;b'--", "secret-1", {"0/10 -2"}}, {9, "云游子", "short", {"0/10 -2"}},
      {9, "云游子", "secret-1", {"0/10 1"}},  {9, "云游子", "secret-2", {"0/10 -1"}},
      {0, "云游子", "secret-2", {"0/1 -1"}},  {0, "云游子", "secret-1", {"0/13 100001", "0/1 1"}},
  };
  for (const auto& [subCode, account, password, answers] : steps) {
    EXPECT_EQ(Summaries(Ask(*peer, {0, subCode, Credentials(account, password)})), answers) << account << password;
  }
  // The password must not be stored as plain text in any file at the top of the server's folder.
  for (const auto& file : std::filesystem::directory_iterator(folder / "server")) {
    if (file.is_regular_file()) EXPECT_EQ(ReadFile(file).find("secret-1"), std::string::npos) << file;
  }
}

TEST_F(DevServerTest, RefusesARequestForAnotherConnectionsUser) {
  const auto owner = Connect(), other = Connect(), stranger = Connect();
  const int userId = LogIn(*owner);
  LogIn(*other, "player02");
  // One peer is logged in as somebody else and one not at all; both get silence, and an error is
  // logged for each request.
  for (ClientPeer* peer : {other.get(), stranger.get()}) {
    EXPECT_THAT(Ask(*peer, {0, 4, userId}), IsEmpty());
    EXPECT_THAT(Ask(*peer, {0, 22, userId}), IsEmpty());
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("request 0/4"), HasSubstr("request 0/22")));
  }
  EXPECT_THAT(Summaries(Ask(*owner, {0, 22, userId})), ElementsAre("0/23 0"));
}

TEST_F(DevServerTest, ASecondLoginSendsTheFirstAway) {
  const auto first = Connect(), second = Connect();
  LogIn(*first);
  LogIn(*second);
  EXPECT_THAT(Summaries(Received(*first)), ElementsAre("0/2"));
}

TEST_F(DevServerTest, APlayerOutlivesTheServer) {
  auto peer = Connect();
  const int userId = LogIn(*peer);
  Ask(*peer, {0, 22, userId});
  server.Stop();
  server.Start();
  peer = Connect();
  // The new connection does not log in again: 0/4 with the user's id is enough here, though it was
  // refused above while the owner was still connected.
  Ask(*peer, {0, 4, userId});
  EXPECT_THAT(Summaries(Ask(*peer, {0, 22, userId})), ElementsAre("0/23 1"));
}

TEST_F(DevServerTest, ReadsThePackedTables) {
  devserver::Tables& tables = server.GetWorld().tables;
  EXPECT_EQ(tables.Row<AudioDataConfig>(&AudioData::Id, 16002).Id, 16002);
  EXPECT_THROW(tables.Row<AudioDataConfig>(&AudioData::Id, -1), Error);
  EXPECT_THROW(tables.Get<AudioDataConfig>("Missing"), Error);
}

struct Purse {
  // Gives the starting balance once, when a user has no purse yet.
  void StartNew(devserver::World&) { coins = 10; }

  int coins = 0;
  DESCRIBE(Purse, (), coins)
};

TEST_F(DevServerTest, ARecordStartsNewOnceAndAFailedRequestLeavesItAlone) {
  devserver::World& world = server.GetWorld();
  const auto spend = [&](const std::string& text) {
    int left = 0;
    world.store.Transact([&] {
      devserver::Request request(world, {6, 0, text}, 7);
      left = request.User().Record<Purse>().coins -= request.Ints<1>()[0];
      request.Save();
      // Thrown after Save on purpose: the transaction has to undo a change that was already saved.
      if (left < 0) throw Error("too dear");
    });
    return left;
  };
  EXPECT_EQ(spend("7;3"), 7);
  // In turn: 7 - 8 is below zero, user 8 is not the 7 the request came from, and there is one
  // number too many and one too few.
  for (const char* refused : {"7;8", "8;1", "7;1;1", "7"}) EXPECT_THROW(spend(refused), Error) << refused;
  // 7 - 2 = 5 shows that the refused 8 was not taken; a purse started anew would give 8.
  EXPECT_EQ(spend("7;2"), 5);
}

// A client that stops reading holds up only its own connection, and is cut once it leaves too much unread.
TEST(DevServerWritesTest, AClientThatStopsReadingDelaysNoOtherAndIsCut) {
  constexpr std::chrono::seconds Patience{20};
  const TemporaryFolder folder;
  Engine engine;
  LogCapture warnings{LogLevel::Warning};
  devserver::DevServer server({.data = folder / "server"});
  TcpSocket stalled;
  stalled.Connect("127.0.0.1", server.Port(), Patience);
  ClientPeer reader;
  reader.Connect("127.0.0.1", server.Port());
  // Both connections must be accepted before the server can be asked about their ports.
  while (!server.FindConnection(stalled.LocalPort()) || !server.FindConnection(reader.LocalPort())) {
    ASSERT_TRUE(server.Poll(Patience));
  }

  // Once the system's buffers are full, the server keeps the rest.
  const std::string frame = EncodeTool::EncodeFrame({6, 5, std::string(1 << 20, 'x')});
  // The stalled socket never reads, so frames of about 1 MiB soon fill the buffers; the bound
  // stops the test if they do not.
  for (int most = 100; server.Unsent(stalled.LocalPort()) == 0; --most) {
    ASSERT_GT(most, 0);
    ASSERT_TRUE(server.Send(stalled.LocalPort(), frame));
  }
  reader.SendMsg(op::Heartbeat, 0, {});
  while (server.FindConnection(reader.LocalPort())->bytesSent == 0) ASSERT_TRUE(server.Poll(Patience));
  ASSERT_EQ(server.Unsent(reader.LocalPort()), 0);
  // Waits for as many bytes as the server sent, so that Dequeue does not run ahead of the network.
  ASSERT_TRUE(reader.WaitForReceived(server.FindConnection(reader.LocalPort())->bytesSent, Patience));
  EXPECT_EQ(reader.Dequeue(), NetMsg(op::Heartbeat, 1));
  EXPECT_NE(server.FindConnection(stalled.LocalPort()), nullptr);
  EXPECT_THAT(warnings.Take(), IsEmpty());

  // Enough frames to pass the limit on unsent bytes, plus one. Send turning false is the sign that
  // the connection was cut, and reaching the bound first fails the test.
  for (int most = devserver::DevServer::MostUnsent / std::ssize(frame) + 1; server.Send(stalled.LocalPort(), frame);) {
    ASSERT_GT(most--, 0);
  }
  EXPECT_THAT(warnings.Take(), ElementsAre(HasSubstr("cut the connection")));
  while (server.FindConnection(stalled.LocalPort())) ASSERT_TRUE(server.Poll(Patience));
  EXPECT_TRUE(reader.IsReceiving());
}

}  // namespace
}  // namespace qiluan
