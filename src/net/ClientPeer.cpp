/*
 * Moves framed messages over one TCP socket, with a queue between two threads. Sending encodes and
 * writes on the calling thread; received bytes enter through OnBytes, gather in receiveCache, are
 * cut into messages and wait in the queue for Dequeue. room_ wakes the receiving thread when there
 * is space again, and progress_ wakes whoever sits in WaitForReceived. Once stopped_ is set it
 * stays set, so a new connection needs a new peer.
 */
#include "net/ClientPeer.h"

#include <algorithm>

#include "FrameWork/ui/RemindMsgManager.h"
#include "net/EncodeTool.h"

namespace qiluan {
namespace {

constexpr std::chrono::seconds ConnectLimit{3};
constexpr std::chrono::seconds SendLimit{5};
constexpr float MaintenanceToastSeconds = 4;

}  // namespace

ClientPeer::ClientPeer() {
  // If this fails, clientSocket stays null, and Socket() turns each later use into an error that
  // the caller's own Guarded catches.
  Guarded("making a socket", [this] { clientSocket = std::make_unique<TcpSocket>(); });
}

void ClientPeer::Connect(const std::string& ip, int port) {
  const bool connected = Guarded("connecting", [&] {
    Socket().Connect(ip, port, ConnectLimit);
    // Both callbacks hold a bare pointer to this peer, so the receiving thread has to be joined
    // before the members are destroyed. The destructor sees to that through Dispose.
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
    // Reached only when Send has returned normally, so a failed frame is not counted.
    bytesSent_ += std::ssize(frame);
  });
}

void ClientPeer::Dispose() {
  {
    // A receiving thread that waits for room would never let the socket join it.
    const std::lock_guard lock(mutex_);
    disposing_ = true;
    room_.notify_all();
  }
  clientSocket.reset();  // Joins the receiving thread.
  // The lock is released for the join and taken anew here: the receiving thread needs the mutex
  // itself to see disposing_ and leave.
  const std::lock_guard lock(mutex_);
  netMsgsQueue.clear();
  queued_ = {};
}

std::optional<NetMsg> ClientPeer::Dequeue() {
  const std::lock_guard lock(mutex_);
  if (netMsgsQueue.empty()) return std::nullopt;
  Queued oldest = std::move(netMsgsQueue.front());
  netMsgsQueue.pop_front();
  queued_.messages -= 1;
  queued_.bytes -= oldest.bytes;
  if (holdingBack_ && IsDrained()) {
    holdingBack_ = false;
    room_.notify_all();
  }
  return std::move(oldest.message);
}

ClientPeer::QueueSize ClientPeer::PeakQueued() {
  const std::lock_guard lock(mutex_);
  return peak_;
}

bool ClientPeer::IsReceiving() {
  const std::lock_guard lock(mutex_);
  return LocalPort() != 0 && !stopped_;
}

bool ClientPeer::IsHoldingBack() {
  const std::lock_guard lock(mutex_);
  return holdingBack_;
}

bool ClientPeer::WaitForReceived(int64_t byteCount, std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return progress_.wait_for(lock, limit, [&] { return stopped_ || holdingBack_ || bytesReceived_ >= byteCount; });
}

TcpSocket& ClientPeer::Socket() {
  if (!clientSocket) throw Error("there is no socket");
  return *clientSocket;
}

bool ClientPeer::OnBytes(std::string_view bytes) {
  receiveCache.append(bytes);
  bool goOn = true;
  // Should this be entered while frames are being cut, the bytes are only appended, and the loop
  // already running picks them up.
  if (!isProcessReceiveMsg) {
    isProcessReceiveMsg = true;
    const bool whole = Guarded("reading from the server", [&] { goOn = QueueWholeFrames(); });
    isProcessReceiveMsg = false;
    // After a bad length or a body too short for its codes, the start of the next frame cannot be
    // relied on, so the cache is dropped and receiving ends.
    if (!whole) {
      StopReceiving();
      return false;
    }
  }
  const std::lock_guard lock(mutex_);
  // Counted only after the frames are queued, so that a waiter who sees the count reached can
  // dequeue their messages at once.
  bytesReceived_ += std::ssize(bytes);
  progress_.notify_all();
  return goOn;
}

bool ClientPeer::QueueWholeFrames() {
  while (const auto body = EncodeTool::DecodePacket(receiveCache)) {
    const int64_t size = std::ssize(*body);
    NetMsg message = EncodeTool::DecodeMsg(*body);
    std::unique_lock lock(mutex_);
    // The main thread clears `holdingBack_` as it makes room, so that whoever waits for this thread knows at once
    // that it is to read on.
    while (!disposing_ && !Fits(size)) {
      holdingBack_ = true;
      progress_.notify_all();
      // Being woken does not mean that the message fits, hence the loop. With three bodies of 2
      // MiB queued and one of 13 MiB waiting, the first Dequeue leaves 4 MiB, which is under half
      // and wakes the thread, but 4 + 13 exceeds 16; after the second, 2 + 13 fits.
      room_.wait(lock, [&] { return disposing_ || !holdingBack_; });
    }
    if (disposing_) return false;
    netMsgsQueue.push_back({std::move(message), size});
    queued_.messages += 1;
    queued_.bytes += size;
    peak_.messages = std::max(peak_.messages, queued_.messages);
    peak_.bytes = std::max(peak_.bytes, queued_.bytes);
  }
  return true;
}

bool ClientPeer::Fits(int64_t bytes) const {
  return queued_.messages < MaxQueuedMessages && queued_.bytes + bytes <= MaxQueuedBytes;
}

bool ClientPeer::IsDrained() const {
  // Both halves must hold: 512 messages of 9 MiB together keep the thread waiting, although their
  // number alone would let it go on.
  return queued_.messages <= MaxQueuedMessages / 2 && queued_.bytes <= MaxQueuedBytes / 2;
}

void ClientPeer::OnEnd(const std::string& reason) {
  LogWarning("the connection to the server has ended: {}", reason);
  StopReceiving();
}

void ClientPeer::StopReceiving() {
  // Needs no lock, since only the receiving thread touches the cache. Shrinking gives back the
  // memory that a large unfinished frame may have taken.
  receiveCache.clear();
  receiveCache.shrink_to_fit();
  const std::lock_guard lock(mutex_);
  stopped_ = true;
  progress_.notify_all();
}

}  // namespace qiluan
