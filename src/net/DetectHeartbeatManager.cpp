/*
 * Sends a probe at a fixed interval and rebuilds the link when too many in a row go unanswered.
 * Probe and BreakLine take turns in the one slot routine_: Probe hands over through
 * BreakLineReconnection, and BreakLine goes on as Probe once it has connected anew. An answer
 * arrives through DetectHeartbeatHandler and sets the count back to zero.
 */
#include "net/DetectHeartbeatManager.h"

#include "engine/Engine.h"
#include "services/account/AccountMessages.h"
#include "services/account/UserRequests.h"

namespace qiluan {
namespace {

constexpr int ProbesBeforeBreak = 4;
constexpr double BreakSeconds = 2;

}  // namespace

void DetectHeartbeatManager::Init(Handle<Component> host) {
  mono = std::move(host);
  if (isCanDetect) SendTryConnectServer();
}

void DetectHeartbeatManager::SendTryConnectServer() {
  if (mono && !Engine::Current().Routines().IsRunning(routine_)) routine_ = mono->StartRoutine(Probe());
}

void DetectHeartbeatManager::GetServerConnectDetect() {
  sendConnectLostCount = 0;
  LogInfo("收到了服务器的心跳检测");
}

void DetectHeartbeatManager::BreakLineReconnection() {
  if (!mono) return LogInfo("mono is null");
  mono->StopRoutine(routine_);
  routine_ = mono->StartRoutine(BreakLine());
}

void DetectHeartbeatManager::SetIsCanDetectHeartbeat(bool allowed) {
  isCanDetect = allowed;
  if (allowed) SendTryConnectServer();
}

Routine DetectHeartbeatManager::Probe() {
  while (true) {
    co_await Seconds(connectIntervalTime);
    NetMsgCenter::Instance().SendMsg(op::Heartbeat, heartbeat::Probe);
    LogInfo("Clinet send Connect try count:{}", sendConnectLostCount);
    // At 3 seconds apart, unanswered probes go out after 3, 6, 9 and 12 seconds, and the fourth
    // condemns the line as soon as it is sent, without waiting for its own answer.
    const bool isDead = ++sendConnectLostCount >= ProbesBeforeBreak;
    if (isDead) sendConnectLostCount = 0;
    // Tested before isDead, so that switching detection off also prevents a reconnection that is
    // due in this cycle.
    if (!isCanDetect) co_return LogInfo("可以检测心跳_关闭了");
    if (isDead) co_return BreakLineReconnection();
  }
}

Routine DetectHeartbeatManager::BreakLine() {
  NetMsgCenter& link = NetMsgCenter::Instance();
  // Replies stay queued during the pause and are discarded with the old peer; UpdateConnect
  // switches dispatch on again.
  link.SetUpdate(false);
  co_await Seconds(BreakSeconds);
  LogInfo("开始重置服务器连接");
  link.UpdateConnect();
  // Has to follow UpdateConnect, so that the message travels over the new connection.
  if (UserLoginManager::Instance().GetLogin()) SendUserId(op::Account, account::Reattach);
  co_await Probe();
}

void DetectHeartbeatHandler::OnReceive(int subCode, const Value&) {
  if (subCode == heartbeat::Answer) DetectHeartbeatManager::Instance().GetServerConnectDetect();
}

}  // namespace qiluan
