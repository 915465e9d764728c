#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devserver/InProcessServer.h"
#include "net/Opcodes.h"
#include "net/ServerProtocol.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

namespace qiluan {

/// Each message as a text to compare: "1/0", "0/13 100001", "6/5 a;b", and a record as its JSON.
std::vector<std::string> Summaries(const std::vector<NetMsg>& messages);

/// A fixture for the development server without a client: a test speaks to it through bare connections.
class ServerTest : public EngineTest {
 protected:
  std::unique_ptr<ClientPeer> Connect();
  /// Registers the account if it is new, and logs the connection in. Gives the user id.
  int LogIn(ClientPeer& peer, const std::string& account = "player01");

  /// Sends the request, and gives all that the connection has received since the last call.
  std::vector<NetMsg> Ask(ClientPeer& peer, const NetMsg& request);
  std::vector<NetMsg> Received(ClientPeer& peer);

  static Value Credentials(const std::string& account, const std::string& password);

  TemporaryFolder folder;
  devserver::InProcessServer server{{.data = folder / "server"}};
};

/// A user logged in to the server, asking requests of one opcode with the user's own id in front.
class UserServerTest : public ServerTest {
 protected:
  explicit UserServerTest(int opCode) : opCode_(opCode) {}
  void SetUp() override;

  /// Sends `subCode` with the user id alone, or followed by ";" and `fields`, and gives what came back.
  std::vector<std::string> Ask(int subCode, const std::string& fields = "");
  /// Changes what the user holds of an item, as the server keeps it.
  void Give(int id, int count);
  /// What the user holds of an item, as the server keeps it.
  int64_t Held(int id);

  std::unique_ptr<ClientPeer> peer;
  std::string uid;

 private:
  int opCode_;
};

}  // namespace qiluan
