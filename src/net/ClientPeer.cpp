#include "net/ClientPeer.h"

#include "FrameWork/ui/RemindMsgManager.h"
#include "net/EncodeTool.h"

namespace qiluan {
namespace {

constexpr std::chrono::seconds ConnectLimit{3};
constexpr std::chrono::seconds SendLimit{5};
constexpr float MaintenanceToastSeconds = 4;

}  // namespace

ClientPeer::ClientPeer() {
  Guarded("making a socket", [this] { clientSocket = std::make_unique<TcpSocket>(); });
}

void ClientPeer::Connect(const std::string& ip, int port) {
  const bool connected = Guarded("connecting", [&] {
    Socket().Connect(ip, port, ConnectLimit);
    Socket().StartReceive(receiveBuffer, std::bind_front(&ClientPeer::OnBytes, this),
                          std::bind_front(&ClientPeer::OnEnd, this));
  });
  if (const auto& messages = RemindMsgManager::Instance(); messages && !connected) {
    messages->DebugLog("系统提示:服务器处于停服维修状态,请稍后尝试...", MaintenanceToastSeconds);
  }
}

void ClientPeer::SendMsg(int opCode, int subCode, const Value& value) {
  msg.Change(opCode, subCode, value);
  SendMsg(msg);
}

void ClientPeer::SendMsg(const NetMsg& message) {
  Guarded(fmt::format("sending {}/{}", message.opCode, message.subCode), [&] {
    const std::string frame = EncodeTool::EncodeFrame(message);
    Socket().Send(frame, SendLimit);
    bytesSent_ += std::ssize(frame);
  });
}

void ClientPeer::Dispose() {
  clientSocket.reset();  // Joins the receiving thread.
  netMsgsQueue.clear();
}

std::optional<NetMsg> ClientPeer::Dequeue() {
  const std::lock_guard lock(mutex_);
  if (netMsgsQueue.empty()) return std::nullopt;
  NetMsg oldest = std::move(netMsgsQueue.front());
  netMsgsQueue.pop_front();
  return oldest;
}

bool ClientPeer::IsReceiving() {
  const std::lock_guard lock(mutex_);
  return LocalPort() != 0 && !stopped_;
}

bool ClientPeer::WaitForReceived(int64_t byteCount, std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return progress_.wait_for(lock, limit, [&] { return stopped_ || bytesReceived_ >= byteCount; });
}

TcpSocket& ClientPeer::Socket() {
  if (!clientSocket) throw Error("there is no socket");
  return *clientSocket;
}

bool ClientPeer::OnBytes(std::string_view bytes) {
  receiveCache.append(bytes);
  if (!isProcessReceiveMsg) {
    isProcessReceiveMsg = true;
    const bool whole = Guarded("reading from the server", [this] { QueueWholeFrames(); });
    isProcessReceiveMsg = false;
    if (!whole) {
      StopReceiving();
      return false;
    }
  }
  const std::lock_guard lock(mutex_);
  bytesReceived_ += std::ssize(bytes);
  progress_.notify_all();
  return true;
}

void ClientPeer::QueueWholeFrames() {
  while (const auto body = EncodeTool::DecodePacket(receiveCache)) {
    NetMsg message = EncodeTool::DecodeMsg(*body);
    const std::lock_guard lock(mutex_);
    netMsgsQueue.push_back(std::move(message));
  }
}

void ClientPeer::OnEnd(const std::string& reason) {
  LogWarning("the connection to the server has ended: {}", reason);
  StopReceiving();
}

void ClientPeer::StopReceiving() {
  receiveCache.clear();
  receiveCache.shrink_to_fit();
  const std::lock_guard lock(mutex_);
  stopped_ = true;
  progress_.notify_all();
}

}  // namespace qiluan
