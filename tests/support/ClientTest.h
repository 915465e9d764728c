#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string_view>

#include "FrameWork/core/GameStartManager.h"
#include "base/Log.h"
#include "net/NetMsgCenter.h"
#include "play/Session.h"

namespace qiluan {

/// A fixture with a real client, started from the packed content on an empty data folder, connected to a development
/// server and standing at its login window. An error line that the test doesn't take fails it, even at the shutdown.
class ClientTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Called before each client starts: the place to change its settings, its device or its files.
  virtual void Configure() {}

  /// Registers and logs in through the real controls, and waits for the game layer to start.
  void EnterGame();
  /// Hands a reply straight to its handler.
  static void Receive(int opCode, int subCode, Value value = {}) {
    NetMsgCenter::Instance().Dispatch({opCode, subCode, std::move(value)});
  }
  static void Step() { Engine::Current().Step(); }
  static void Run(double seconds) { Engine::Current().Run(seconds); }
  /// Throws when the window isn't shown within a simulated minute.
  void WaitFor(std::string_view window);
  static bool IsShown(std::string_view window);
  static GameStartManager& Root() { return *GameStartManager::Instance(); }
  /// What was sent since the last call, as "op/sub value", without the heartbeat, which goes on regardless.
  std::vector<std::string> TakeRequests();

  LogCapture errors{LogLevel::Error};
  LogCapture infos{LogLevel::Info};
  std::optional<play::Session> session;  ///< Has the server, what was sent, the toasts, and `Restart`.
};

/// A client at its login window whose link is cut, so that only the test answers it, with the reward popup ready as
/// the game layer would have it.
class OfflineClientTest : public ClientTest {
 protected:
  void SetUp() override;
};

}  // namespace qiluan
