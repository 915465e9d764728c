/*
 * Owns the connection and the routes that lead from an opcode and subcode to a handler. Replies
 * wait in the peer's queue until OnFixedUpdate takes them out and passes them to Dispatch.
 * isUpdate gates that path: Connect sets it, Dispose clears it, and the heartbeat clears it while
 * it breaks the line.
 */
#include "net/NetMsgCenter.h"

#include "base/Containers.h"
#include "engine/Engine.h"
#include "net/DetectHeartbeatManager.h"
#include "net/LinkSettings.h"
#include "services/account/UserLoginManager.h"

namespace qiluan {

void NetMsgCenter::Init(Handle<Component> host) {
  mono = std::move(host);
  UserLoginManager::Instance().Init(mono);
  const LinkSettings& settings = LinkSettings::Current();
  SetIPAndPort(settings.address, settings.port);
  // Needs the address set above. Replies that arrive before the handlers exist are not lost, as
  // they stay queued until a fixed step dispatches them.
  Connect();
  InitHandler();
  DetectHeartbeatManager::Instance().Init(mono);
}

void NetMsgCenter::Dispose() {
  clientPeer.reset();
  isUpdate = false;
}

void NetMsgCenter::SendMsg(int opCode, int subCode, const Value& value) { SendMsg(NetMsg(opCode, subCode, value)); }

void NetMsgCenter::SendMsg(const NetMsg& msg) {
  sending.Raise(msg);
  if (clientPeer) clientPeer->SendMsg(msg);
}

void NetMsgCenter::SetIPAndPort(std::string ip, int port) {
  strIP = std::move(ip);
  strPort = port;
}

void NetMsgCenter::UpdateConnect() {
  // Connect makes a peer only when there is none, so the old one has to go first.
  Dispose();
  Connect();
}

void NetMsgCenter::OnFixedUpdate() {
  if (!isUpdate) return;
  const Engine& engine = Engine::Current();
  const double start = engine.RealTime();
  // A handler may replace the peer or drop it.
  for (int handled = 0; clientPeer && handled < MaxRepliesPerStep; ++handled) {
    // The first reply skips the clock, so each step makes progress however slow the handlers are.
    // At 1 ms a reply, the step ends after four.
    if (handled > 0 && engine.RealTime() - start >= DispatchSecondsPerStep) return;
    const auto msg = clientPeer->Dequeue();
    if (!msg) return;
    Dispatch(*msg);
  }
}

void NetMsgCenter::InitHandler() {
  if (hasHandlers_) return;
  hasHandlers_ = true;
  // Several handlers may share an opcode. Dispatch stops at the first whose subcodes match, so the
  // earlier entry wins where two overlap.
  for (const auto& entry : ReplyHandlers::Instance().All())
    handlers_[entry.opCode].push_back({entry.subCodes, entry.make()});
}

void NetMsgCenter::Dispatch(const NetMsg& msg) {
  dispatching.Raise(msg);
  // The opcode comes from the server and may lie outside the array.
  if (!HasIndex(handlers_, msg.opCode)) return;
  for (const Route& route : handlers_[msg.opCode]) {
    if (!route.subCodes.Contains(msg.subCode)) continue;
    Guarded(fmt::format("reply {}/{}", msg.opCode, msg.subCode),
            [&] { route.handler->OnReceive(msg.subCode, msg.value); });
    return;
  }
}

void NetMsgCenter::Connect() {
  if (!clientPeer) clientPeer = std::make_unique<ClientPeer>();
  clientPeer->Connect(strIP, strPort);
  // Set even when connecting has failed, because the peer logs that instead of throwing. Probes
  // then go unanswered, and the heartbeat brings the next attempt.
  isUpdate = true;
  LogInfo("NetMsgCenter初始化成功,客户端建立了连接...");
}

}  // namespace qiluan
