/*
 * Starts and ends the client's session around each test and supplies the waiting and the reading
 * of requests that tests build on. The offline setup runs the normal one first, as it needs a
 * client that has reached its login window, and cuts the link after that.
 */
#include "support/ClientTest.h"

#include "FrameWork/ui/UIManager.h"
#include "game/items/rewards/QLJiangLiManager.h"
#include "game/items/rewards/QLJiangLiUIManager.h"
#include "net/DetectHeartbeatManager.h"
#include "net/Opcodes.h"
#include "play/EnterGame.h"
#include "support/ServerTest.h"

namespace qiluan {

void ClientTest::SetUp() {
  session.emplace(play::SessionOptions{.configure = [this] { Configure(); }});
  WaitFor("UILoginPanel");
}

std::vector<std::string> ClientTest::TakeRequests() {
  auto sent = session->TakeSent();
  std::erase_if(sent, [](const NetMsg& message) { return message.opCode == op::Heartbeat; });
  return Summaries(sent);
}

void ClientTest::TearDown() {
  // The session ends first, so that errors logged while it shuts down are still caught below.
  session.reset();
  EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

void ClientTest::EnterGame() { play::EnterGame(*session); }

void ClientTest::WaitFor(std::string_view window) {
  session->WaitUntil(window, [window] { return IsShown(window); });
}

bool ClientTest::IsShown(std::string_view window) {
  const Handle<Window> open = UIManager::Instance().FindWindowByName(window);
  // A window can be open and yet hidden, so being found is not enough.
  return open && open->MyGameObj->IsActiveInHierarchy();
}

void OfflineClientTest::SetUp() {
  ClientTest::SetUp();
  DetectHeartbeatManager::Instance().SetIsCanDetectHeartbeat(false);
  NetMsgCenter::Instance().Dispose();
  QLJiangLiManager::Instance().Init(&Root());
  QLJiangLiUIManager::Instance().InitMono(&Root());
  // Drops what the setup itself caused, so that a test sees its own requests and toasts alone.
  TakeRequests();
  session->TakeToasts();
}

}  // namespace qiluan
