#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Client.h"
#include "devserver/InProcessServer.h"
#include "engine/draw/Display.h"
#include "platform/Files.h"

namespace qiluan::play {

struct SessionOptions {
  uint64_t seed = 1;
  std::filesystem::path data;       ///< Of client and server; empty for a new folder that is removed afterwards.
  std::filesystem::path capture;    ///< Gets every frame of both directions; may be empty.
  bool watch = false;               ///< In a real window, at the real speed.
  std::function<void()> configure;  ///< Called before each client starts, to change its settings or its device.
};

/// The real client and a development server on simulated time, and a record of what happens between them.
class Session {
 public:
  explicit Session(SessionOptions options);
  ~Session();

  /// Steps until `condition` holds; throws after a simulated minute, saying that it waited for `what`.
  void WaitUntil(std::string_view what, const std::function<bool()>& condition);
  /// Shuts the client down, and starts a new one on the same data and server.
  void Restart();

  /// Draws the screen into memory as a window of 1280 by 720 would, with the caches that a window keeps.
  void Draw();

  Client& GetClient() { return *client_; }
  devserver::InProcessServer& Server() { return server_; }
  std::vector<NetMsg> TakeSent() { return std::exchange(sent_, {}); }
  std::vector<std::string> TakeToasts() { return std::exchange(toasts_, {}); }

 private:
  struct UnseenWindow;

  void StartClient();
  void StopClient();
  void AfterFrame();
  void ListenForToasts();

  TemporaryFolder scratch_;
  SessionOptions options_;
  EngineOptions engineOptions_;
  std::ofstream capture_;
  std::vector<NetMsg> sent_;
  std::vector<std::string> toasts_;
  Handle<Object> toastSource_;
  devserver::InProcessServer server_;
  std::optional<Client> client_;
  std::optional<Display> display_;
  std::unique_ptr<UnseenWindow> unseen_;
};

}  // namespace qiluan::play
