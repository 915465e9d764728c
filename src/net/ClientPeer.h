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

#include "net/NetMsg.h"
#include "platform/Tcp.h"

namespace qiluan {

/// One connection to the game server. It connects and sends on the main thread; its receiving thread cuts the stream
/// into messages and queues them. Failures are logged, never thrown.
class ClientPeer {
 public:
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

  // A server in the same process keeps in step with the client through these.

  /// 0 while not connected.
  int LocalPort() const { return clientSocket ? clientSocket->LocalPort() : 0; }
  /// Connected, and neither the end of the stream nor a broken frame has been met.
  bool IsReceiving();
  int64_t BytesSent() const { return bytesSent_; }
  /// Blocks until the messages in the stream's first `byteCount` bytes are queued, or receiving has stopped. False
  /// when neither happened within `limit`.
  bool WaitForReceived(int64_t byteCount, std::chrono::milliseconds limit);

 private:
  TcpSocket& Socket();

  // On the receiving thread.
  bool OnBytes(std::string_view bytes);
  void QueueWholeFrames();
  void OnEnd(const std::string& reason);
  void StopReceiving();

  std::unique_ptr<TcpSocket> clientSocket;
  NetMsg msg;
  int64_t bytesSent_ = 0;
  // The receiving thread's alone.
  std::array<char, 1024> receiveBuffer{};  ///< Each read goes here; a longer frame gathers in `receiveCache`.
  std::string receiveCache;
  bool isProcessReceiveMsg = false;  ///< While frames are cut from `receiveCache`.

  std::mutex mutex_;  ///< Guards all below.
  std::condition_variable progress_;
  std::deque<NetMsg> netMsgsQueue;
  int64_t bytesReceived_ = 0;
  bool stopped_ = false;
};

}  // namespace qiluan
