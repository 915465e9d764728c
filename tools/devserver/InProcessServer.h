#pragma once

#include <optional>
#include <string_view>

#include "base/Event.h"
#include "devserver/DevServer.h"
#include "devserver/UpdateServer.h"
#include "net/ClientPeer.h"

namespace qiluan::devserver {

/// A server for the client of this process, over a real socket but in step with it. Call `DirectClient` before the
/// client starts, and `Settle` after every frame: then each request is answered before simulated time moves on, and a
/// seeded run repeats. To see what the client sends, listen to `NetMsgCenter::sending`.
class InProcessServer {
 public:
  /// Starts it. Whatever the options say, its port is a free one, its clock is the running engine's, and its
  /// passwords follow from the seed.
  explicit InProcessServer(DevServerOptions options);

  int Port() const { return options_.port; }
  /// Points the settings of the client that is about to start at this server and at its updates.
  void DirectClient() const;
  /// Throws while it is stopped.
  World& GetWorld() { return server_.value().GetWorld(); }

  /// Returns when all that the client has sent is answered, and the answers wait in its queue for the next fixed
  /// step, or its queue is full and the socket holds the rest. With nothing sent it makes no system call.
  void Settle();
  /// The same for another connection of this process.
  void Settle(ClientPeer& peer);

  /// Sends the client a message, or any bytes, and settles. Throws when the client is not connected.
  void Reply(const NetMsg& message);
  void Feed(std::string_view bytes);

  /// Keeps sending the client the frames that `next` makes, as fast as it reads them, until `StopFlood`.
  void Flood(std::function<std::string()> next);
  void StopFlood();

  /// Drops the connections and stops listening.
  void Stop();
  /// Starts again, with the same port and data.
  void Start();

  /// Raised with each frame of both directions.
  Event<std::string_view> traffic;

 private:
  ReservedPort port_;  ///< So that no other process takes it while the server is stopped.
  DevServerOptions options_;
  std::optional<DevServer> server_;
  UpdateServer updates_{options_.StorageFolder(), 0};  ///< Stands for another machine, so `Stop` leaves it running.
};

}  // namespace qiluan::devserver
