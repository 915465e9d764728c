#include "net/DetectHeartbeatManager.h"
#include "net/EncodeTool.h"
#include "support/ClientTest.h"

namespace qiluan {
namespace {

using FloodTest = ClientTest;

constexpr double FloodSeconds = 7;
constexpr double ProbeSeconds = 3;
constexpr double Tolerance = 0.05;

// A server that sends valid replies as fast as the client reads them. The client holds a bounded queue, leaves the rest
// to the socket, and handles a step's budget at a time, so the game goes on; once the flood ends it has handled every
// reply, in order.
TEST_F(FloodTest, TheGameGoesOnAndHandlesEveryReplyInOrder) {
  NetMsgCenter& link = NetMsgCenter::Instance();
  Engine& engine = Engine::Current();
  std::vector<double> probes;
  link.sending.Add([&](const NetMsg& message) {
    if (message.opCode == op::Heartbeat) probes.push_back(engine.Time());
  });
  // The server's own answers to the probes carry no number.
  int handled = 0, misplaced = 0;
  link.dispatching.Add([&](const NetMsg& message) {
    const int* number = message.value.AsInt();
    if (number && *number != handled++) ++misplaced;
  });

  int sent = 0;
  session->Server().Flood([&] { return EncodeTool::EncodeFrame({op::Heartbeat, heartbeat::Answer, sent++}); });
  const int port = link.Peer()->LocalPort();
  const double start = engine.Time();
  const auto step = [&] {
    const int before = handled;
    Step();
    EXPECT_LE(handled - before, NetMsgCenter::MaxRepliesPerStep);
    infos.Take();
  };
  while (engine.Time() < start + FloodSeconds) {
    step();
    session->Draw();
  }
  session->Server().StopFlood();
  const double flooded = engine.Time();
  for (int most = sent / NetMsgCenter::MaxRepliesPerStep * 2 + 600; handled < sent && most > 0; --most) step();

  EXPECT_EQ(handled, sent);
  EXPECT_EQ(misplaced, 0);
  EXPECT_GT(sent, ClientPeer::MaxQueuedMessages * 4);
  const ClientPeer::QueueSize peak = link.Peer()->PeakQueued();
  EXPECT_EQ(peak.messages, ClientPeer::MaxQueuedMessages);
  EXPECT_LE(peak.bytes, ClientPeer::MaxQueuedBytes);
  EXPECT_EQ(link.Peer()->LocalPort(), port) << "the flood broke the connection";

  std::erase_if(probes, [&](double time) { return time < start - ProbeSeconds; });
  ASSERT_GE(probes.size(), 2);
  EXPECT_GE(std::ranges::count_if(probes, [&](double time) { return time < flooded; }), 2);
  for (size_t next = 1; next < probes.size(); ++next) {
    EXPECT_NEAR(probes[next] - probes[next - 1], ProbeSeconds, Tolerance) << probes[next];
  }
  EXPECT_GE(probes.back(), engine.Time() - ProbeSeconds - Tolerance);
}

}  // namespace
}  // namespace qiluan
