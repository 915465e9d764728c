/*
 * Drives a ClientPeer over a loopback connection to a TcpServer and checks how it cuts, queues and
 * sends frames. The fixture is the server's listener: polling the server fills `received`, while
 * Feed and Write push raw bytes the other way and Queued drains what the peer made of them. Tests
 * whose bytes may not fit at once work the server from a std::async task, so the main thread is
 * free to send, drain or dispose.
 */
#include "net/ClientPeer.h"

#include <future>

#include "net/EncodeTool.h"
#include "net/LinkSettings.h"
#include "support/ServerTest.h"
#include "support/TestData.h"

namespace qiluan {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto Patience = 20s;

/// A peer connected to a server that only records what it gets and writes what it is told.
class ClientPeerTest : public EngineTest, TcpServer::Listener {
 protected:
  ClientPeerTest() {
    // The poll lets the server take the connection, so OnOpen has stored its number before a test
    // sends on it.
    peer.Connect("127.0.0.1", server->Port());
    server->Poll(Patience);
  }

  /// Returns once the peer has read the bytes, so that they are a read of their own.
  void Feed(std::string_view bytes) {
    server->Send(connection, bytes);
    // WaitForReceived takes a running total, not the size of this piece: after feeds of 10 and 5
    // bytes it waits for 15. A failed ASSERT leaves just this helper, not the calling test.
    ASSERT_TRUE(peer.WaitForReceived(fed += std::ssize(bytes), Patience));
  }

  /// Writes all of them, as fast as the peer reads, unless the connection ends first.
  void Write(std::string_view bytes) {
    server->Send(connection, bytes);
    while (server->Unsent(connection) > 0 && server->Poll(Patience)) continue;
  }

  std::vector<std::string> Queued() {
    std::vector<NetMsg> messages;
    while (auto message = peer.Dequeue()) messages.push_back(*message);
    return Summaries(messages);
  }

  void OnOpen(int opened) override { connection = opened; }
  void OnBytes(int, std::string_view bytes) override { received += bytes; }
  void OnClose(int) override {}

  // Declared before `peer`, so the peer is destroyed first. It is optional so that a test can end
  // the server early with reset().
  std::optional<TcpServer> server{std::in_place, BuiltInServers, 0, static_cast<Listener&>(*this)};
  ClientPeer peer;
  int connection = 0;
  int64_t fed = 0;
  std::string received;
  const std::string probe = ReadFile(TestData("probe.frame"));
};

TEST_F(ClientPeerTest, CutsFramesWhereverTheStreamIsSplit) {
  const std::string stream = ReadFile(TestData("int.frame")) + probe + EncodeTool::EncodeFrame({6, 5, "炼气"});
  // The whole stream is sent again for each split, so cuts fall inside lengths, codes and the
  // three-byte characters. Split 0 makes the first feed empty.
  for (size_t split = 0; split < stream.size(); ++split) {
    Feed(stream.substr(0, split));
    Feed(stream.substr(split));
    EXPECT_THAT(Queued(), ElementsAre("0/13 12345", "1/0", "6/5 炼气")) << split;
  }
}

TEST_F(ClientPeerTest, GathersAFrameLongerThanItsBuffer) {
  const std::string text(100'000, 'x');
  Feed(EncodeTool::EncodeFrame({6, 5, text}));
  EXPECT_EQ(peer.Dequeue(), NetMsg(6, 5, text));
}

TEST_F(ClientPeerTest, ReadsNothingBehindABrokenFrame) {
  // The s suffix matters: as a plain literal the text would end at its first zero and add nothing.
  // Four zeros announce an empty body, which cannot hold the codes.
  Feed(probe + "\0\0\0\0"s + probe);
  EXPECT_FALSE(peer.IsReceiving());
  EXPECT_THAT(Queued(), ElementsAre("1/0"));
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("too short")));
}

TEST_F(ClientPeerTest, CompletesAWriteThatTheSocketTakesInPieces) {
  const NetMsg huge(6, 4, std::string(12 << 20, 'x'));
  const std::string frame = EncodeTool::EncodeFrame(huge);
  // The server has to read while SendMsg writes, as 12 MiB need not fit into the socket's buffers.
  auto reading = std::async(std::launch::async, [&] {
    while (received.size() < frame.size() && server->Poll(Patience)) continue;
  });
  peer.SendMsg(huge);
  // Joins the task before `received` is compared, since OnBytes appends to it on that thread.
  reading.get();
  EXPECT_TRUE(received == frame);
}

TEST_F(ClientPeerTest, SendingOnAClosedConnectionIsOnlyLogged) {
  server.reset();
  // The server sent no byte, so the wait for one is expected to succeed because the connection
  // ended.
  ASSERT_TRUE(peer.WaitForReceived(1, Patience));
  EXPECT_FALSE(peer.IsReceiving());
  // The first write after the other side has closed can still be accepted by the socket, so one
  // attempt might log nothing.
  for (int attempt = 0; attempt < 3; ++attempt) peer.SendMsg(1, 0, {});
  EXPECT_THAT(errors.Take(), testing::Contains(HasSubstr("sending 1/0")));
}

TEST_F(ClientPeerTest, SendsNothingOfAValueThatCannotBeSerialised) {
  Object object;
  peer.SendMsg(1, 0, Handle<Object>(&object));
  // Zero bytes, not even a length: a partial frame would shift all that follows it in the stream.
  EXPECT_EQ(peer.BytesSent(), 0);
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("cannot be serialised")));
}

TEST_F(ClientPeerTest, CanBeDrainedAndDisposedWhileMessagesPourIn) {
  std::string flood;
  for (int number = 0; number < 5000; ++number) flood += EncodeTool::EncodeFrame({0, 13, number});
  auto writing = std::async(std::launch::async, [&] { Write(flood); });
  // Stops after 1000 of 5000 messages, so Dispose meets a queue and a stream still in use. The
  // destructor of `writing` then waits for Write to return, before `flood` goes.
  for (int expected = 0; expected < 1000 && peer.IsReceiving();) {
    if (const auto message = peer.Dequeue()) ASSERT_EQ(IntOf(message->value), expected++);
  }
  peer.Dispose();
  EXPECT_EQ(peer.Dequeue(), std::nullopt);
}

// A full queue makes the peer stop reading; the socket keeps the rest, and draining gets all of it, in order.
TEST_F(ClientPeerTest, StopsReadingAtEitherBoundAndLosesNothing) {
  // The first flood passes the bound on messages with empty texts, the second the bound on bytes
  // with 16 texts of 3 MiB, 48 MiB in all.
  const struct {
    int64_t count;
    size_t textSize;
  } floods[] = {{5 * ClientPeer::MaxQueuedMessages, 0}, {16, 3 << 20}};
  for (const auto [count, textSize] : floods) {
    std::string stream;
    for (int number = 0; number < count; ++number)
      stream += EncodeTool::EncodeFrame({6, number, std::string(textSize, 'x')});
    auto writing = std::async(std::launch::async, [&] { Write(stream); });
    // A full queue keeps the peer from reading the whole stream, so this wait also has to end when
    // the peer holds back.
    ASSERT_TRUE(peer.WaitForReceived(fed += std::ssize(stream), Patience));
    EXPECT_TRUE(peer.IsHoldingBack()) << textSize;

    for (int expected = 0; expected < count;) {
      if (const auto message = peer.Dequeue()) {
        // The subCode is the frame's number, so a lost, doubled or swapped message shows at once.
        ASSERT_EQ(message->subCode, expected++);
      } else {
        ASSERT_TRUE(peer.WaitForReceived(fed, Patience));
      }
    }
    writing.get();
    const ClientPeer::QueueSize peak = peer.PeakQueued();
    EXPECT_LE(peak.messages, ClientPeer::MaxQueuedMessages);
    EXPECT_LE(peak.bytes, ClientPeer::MaxQueuedBytes);
    EXPECT_TRUE(peer.IsReceiving());
  }
}

TEST_F(ClientPeerTest, CanBeDisposedWhileItHoldsBack) {
  std::string stream;
  for (int number = 0; number < 2 * ClientPeer::MaxQueuedMessages; ++number) stream += probe;
  auto writing = std::async(std::launch::async, [&] { Write(stream); });
  ASSERT_TRUE(peer.WaitForReceived(std::ssize(stream), Patience));
  ASSERT_TRUE(peer.IsHoldingBack());
  peer.Dispose();
  // Returns once the rest is sent or the connection has ended, and keeps `stream` alive until
  // then.
  writing.get();
  EXPECT_EQ(peer.Dequeue(), std::nullopt);
}

}  // namespace
}  // namespace qiluan
