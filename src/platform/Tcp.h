#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace qiluan {

/// One outgoing TCP connection over IPv4. It sends on its owner's thread and receives on a thread of its own.
class TcpSocket {
 public:
  /// Gets each piece of the stream, and tells whether to go on.
  using OnBytes = std::function<bool(std::string_view bytes)>;
  /// Gets the reason when the stream ends, unless the socket's owner ended it.
  using OnEnd = std::function<void(const std::string& reason)>;

  TcpSocket();
  /// Closes the connection and joins the receiving thread.
  ~TcpSocket();

  /// `ip` is in dotted form. Throws on failure.
  void Connect(const std::string& ip, int port, std::chrono::milliseconds limit);
  /// Returns when all is written. A failure throws, and ends the connection, which may hold half of the bytes.
  void Send(std::string_view bytes, std::chrono::milliseconds limit);
  /// Starts the receiving thread, which makes both calls, and reads into `buffer` until the socket is destroyed.
  void StartReceive(std::span<char> buffer, OnBytes onBytes, OnEnd onEnd);

  /// 0 unless `Connect` succeeded.
  int LocalPort() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

/// A port that is free on every address, and that the system gives to nobody else while this lives. It does not listen,
/// and a `TcpServer` still can.
class ReservedPort {
 public:
  ReservedPort();
  ~ReservedPort();

  int Number() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

/// Listens on one port of some loopback addresses, and serves its connections on the thread that polls it. A connection
/// goes by the port at its far end. Writes never wait: what a connection's socket doesn't take at once is queued and
/// written as it takes more, so that a client that stops reading holds up only its own connection.
class TcpServer {
 public:
  class Listener {
   public:
    virtual void OnOpen(int connection) = 0;
    virtual void OnBytes(int connection, std::string_view bytes) = 0;
    /// Also follows `Close` and a failed `Send`, at a later poll.
    virtual void OnClose(int connection) = 0;

   protected:
    ~Listener() = default;
  };

  /// Port 0 takes a free one. A connection whose queue of unwritten bytes would pass `mostUnsent` is closed. Throws
  /// when it can't listen.
  TcpServer(std::span<const std::string_view> ips, int port, Listener& listener,
            int64_t mostUnsent = std::numeric_limits<int64_t>::max());
  ~TcpServer();

  int Port() const;

  /// Waits up to `limit` for something to happen, and tells the listener all that has. False when nothing did.
  bool Poll(std::chrono::milliseconds limit);
  /// Writes what the socket takes now and queues the rest. False when that would pass the bound, or the connection
  /// failed: then it is closed. Nothing is sent to a connection that is not open.
  bool Send(int connection, std::string_view bytes);
  /// The bytes queued for the connection and not yet written; 0 for one that is not open.
  int64_t Unsent(int connection) const;
  void Close(int connection);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qiluan
