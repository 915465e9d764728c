#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/Event.h"
#include "devserver/World.h"
#include "net/NetMsg.h"
#include "platform/Crypto.h"
#include "platform/Tcp.h"

namespace qiluan::devserver {

/// The folder of the asset bundles that were built with this program.
std::filesystem::path PackagedBundles();

struct DevServerOptions {
  /// Where updates are published.
  std::filesystem::path StorageFolder() const { return data / "storage"; }

  std::filesystem::path data;                         ///< Where the database is kept.
  std::filesystem::path bundles = PackagedBundles();  ///< They hold the tables.
  int port = 0;                                       ///< 0 takes a free one.
  uint64_t seed = 1;
  Clock clock = std::chrono::system_clock::now;
  SecretSource drawSecret = SecureRandom;
  bool asksRealName = false;
};

/// The game server of development and tests, on loopback. It has no thread: all happens within `Poll`.
class DevServer final : private TcpServer::Listener {
 public:
  struct Connection {
    std::optional<int> userId;
    std::string cache;  ///< Received and not yet cut into frames.
    int64_t bytesReceived = 0;
    int64_t bytesSent = 0;
    bool isCut = false;  ///< A send failed; the requests still queued are answered into nothing.
  };

  explicit DevServer(const DevServerOptions& options);

  int Port() const { return sockets_.Port(); }
  World& GetWorld() { return world_; }

  /// Waits up to `limit` for requests, answers all that have arrived, and writes what the clients take. Tells whether
  /// anything happened.
  bool Poll(std::chrono::milliseconds limit);

  /// The open connection from that port of a client, or null.
  const Connection* FindConnection(int clientPort) const;
  /// Writes any bytes to it, or queues them. A connection that leaves more than `MostUnsent` bytes unread is cut, and
  /// then this gives false.
  bool Send(int clientPort, std::string_view bytes);
  /// The bytes queued for that client and not yet written.
  int64_t Unsent(int clientPort) const { return sockets_.Unsent(clientPort); }

  /// Keeps sending that client the frames that `next` makes, as fast as its socket takes them, until `StopFlood` or
  /// the end of the connection. It stands for a hostile server, in tests of the client.
  void Flood(int clientPort, std::function<std::string()> next);
  void StopFlood() { flood_.reset(); }

  /// Many times the largest answer, so that only a client that has stopped reading is cut.
  static constexpr int64_t MostUnsent = 4 << 20;

  /// Raised with each frame that arrives and all bytes that leave, in their order.
  Event<std::string_view> traffic;

 private:
  void OnOpen(int clientPort) override;
  void OnBytes(int clientPort, std::string_view bytes) override;
  void OnClose(int clientPort) override;

  void Answer(int clientPort, NetMsg message);
  /// The port of the connection that has this user.
  std::optional<int> FindUser(int userId) const;
  bool IsReattachToTakenUser(int clientPort, const NetMsg& message) const;
  void Bind(int clientPort, int userId);

  void KeepFlooding();

  struct Flooding {
    int clientPort;
    std::function<std::string()> next;
  };

  World world_;
  std::map<int, Connection> connections_;
  std::optional<Flooding> flood_;
  TcpServer sockets_;
};

}  // namespace qiluan::devserver
