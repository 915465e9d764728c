#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "net/EncodeTool.h"
#include "net/NetMsg.h"
#include "platform/Tcp.h"

namespace qiluan {

/// One connection to the game server. It connects and sends on the main thread; its receiving thread cuts the stream
/// into messages and queues them. Failures are logged, never thrown.
///
/// The queue is bounded, so that a server that sends faster than the game handles its replies cannot fill the memory.
/// While it is full the receiving thread stops reading: the system holds the rest of the stream and TCP slows the
/// server down. It reads on once the main thread has taken the queue down to half of its bounds. Nothing is dropped.
class ClientPeer {
 public:
  /// Far above the most replies that the server sends at once in play (about a dozen, as the game is entered), and
  /// ten fixed steps of `NetMsgCenter`'s budget.
  static constexpr int64_t MaxQueuedMessages = 1024;
  /// In bodies' bytes. The largest frame that the codec takes fits into an empty queue, so every valid reply gets in.
  static constexpr int64_t MaxQueuedBytes = EncodeTool::MaxBodySize;

  struct QueueSize {
    int64_t messages = 0;
    int64_t bytes = 0;
  };

  ClientPeer();
  ~ClientPeer() { Dispose(); }

  /// Blocks until it has connected or failed. A failure also tells the player that the server is down.
  void Connect(const std::string& ip, int port);
  void SendMsg(int opCode, int subCode, const Value& value);
  /// Blocks until the whole frame is written.
  void SendMsg(const NetMsg& message);
  /// Closes the socket and discards the queue.
  void Dispose();

  /// Takes the oldest message off the queue.
  std::optional<NetMsg> Dequeue();
  /// The most that the queue has held at once, of each kind.
  QueueSize PeakQueued();

  // A server in the same process keeps in step with the client through these.

  /// 0 while not connected.
  int LocalPort() const { return clientSocket ? clientSocket->LocalPort() : 0; }
  /// Connected, and neither the end of the stream nor a broken frame has been met.
  bool IsReceiving();
  int64_t BytesSent() const { return bytesSent_; }
  /// The queue is full, and the receiving thread waits for room.
  bool IsHoldingBack();
  /// Blocks until the messages in the stream's first `byteCount` bytes are queued, the queue is full, or receiving
  /// has stopped. False when none of these happened within `limit`.
  bool WaitForReceived(int64_t byteCount, std::chrono::milliseconds limit);

 private:
  TcpSocket& Socket();

  // On the receiving thread.
  bool OnBytes(std::string_view bytes);
  /// False once the peer is disposed of while it waited for room.
  bool QueueWholeFrames();
  bool Fits(int64_t bytes) const;
  bool IsDrained() const;
  void OnEnd(const std::string& reason);
  void StopReceiving();

  std::unique_ptr<TcpSocket> clientSocket;
  NetMsg msg;
  int64_t bytesSent_ = 0;
  // The receiving thread's alone.
  std::array<char, 1024> receiveBuffer{};  ///< Each read goes here; a longer frame gathers in `receiveCache`.
  std::string receiveCache;
  bool isProcessReceiveMsg = false;  ///< While frames are cut from `receiveCache`.

  struct Queued {
    NetMsg message;
    int64_t bytes;  ///< Of its body.
  };

  std::mutex mutex_;  ///< Guards all below.
  std::condition_variable progress_;
  std::condition_variable room_;  ///< The receiving thread waits on it while the queue is full.
  std::deque<Queued> netMsgsQueue;
  QueueSize queued_;
  QueueSize peak_;
  int64_t bytesReceived_ = 0;
  bool stopped_ = false;
  bool holdingBack_ = false;
  bool disposing_ = false;
};

}  // namespace qiluan
