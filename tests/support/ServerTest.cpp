/*
 * Talks to an in-process server over bare connections and turns the answers into comparable texts.
 * A request is sent, the server is settled, and the peer's queue is then drained. The fixture with
 * a logged-in user puts that user's id in front of each request, while Give and Held skip the
 * network and work on the server's world directly.
 */
#include "support/ServerTest.h"

#include "devserver/Inventory.h"
#include "devserver/Player.h"

#include "platform/Json.h"
#include "services/account/AccountMessages.h"

namespace qiluan {

std::vector<std::string> Summaries(const std::vector<NetMsg>& messages) {
  std::vector<std::string> summaries;
  for (const auto& [opCode, subCode, value] : messages) {
    std::string& summary = summaries.emplace_back(fmt::format("{}/{}", opCode, subCode));
    if (const int* number = value.AsInt()) summary += fmt::format(" {}", *number);
    if (const std::string* text = value.AsText()) summary += " " + *text;
    if (const auto* record = value.AsAnyRecord()) summary += " " + WriteJson({record->type, record->data.get()});
  }
  return summaries;
}

std::unique_ptr<ClientPeer> ServerTest::Connect() {
  auto peer = std::make_unique<ClientPeer>();
  peer->Connect("127.0.0.1", server.Port());
  return peer;
}

int ServerTest::LogIn(ClientPeer& peer, const std::string& account) {
  const Value credentials = Credentials(account, "password");
  // The answer to the registration is dropped, so an account that exists already does no harm.
  // Draining it here also leaves the login's answer at index 0 below; `at` throws if none came.
  Ask(peer, {op::Account, account::Register, credentials});
  return IntOf(Ask(peer, {op::Account, account::Login, credentials}).at(0).value);
}

std::vector<NetMsg> ServerTest::Ask(ClientPeer& peer, const NetMsg& request) {
  peer.SendMsg(request);
  return Received(peer);
}

std::vector<NetMsg> ServerTest::Received(ClientPeer& peer) {
  // The server works only while it is polled, which Settle does until the answers have arrived.
  // Without it the queue could still be empty here.
  server.Settle(peer);
  std::vector<NetMsg> messages;
  while (auto message = peer.Dequeue()) messages.push_back(std::move(*message));
  return messages;
}

Value ServerTest::Credentials(const std::string& account, const std::string& password) {
  return MakeRef<LoginDataDto>(LoginDataDto{.accountStr = account, .passwrodStr = password});
}

void UserServerTest::SetUp() {
  peer = Connect();
  uid = std::to_string(LogIn(*peer));
}

std::vector<std::string> UserServerTest::Ask(int subCode, const std::string& fields) {
  // For user 7, no fields gives the number 7, and the fields "a;b" give the text "7;a;b". The
  // base's Ask needs its qualified name because the overload here hides it.
  return Summaries(
      ServerTest::Ask(*peer, {opCode_, subCode, fields.empty() ? Value(std::stoi(uid)) : Value(uid + ";" + fields)}));
}

void UserServerTest::Give(int id, int count) {
  // This outbox is local and dropped, so nothing put into it reaches the peer.
  std::vector<NetMsg> outbox;
  devserver::Player player(server.GetWorld(), std::stoi(uid), outbox);
  player.Record<devserver::Inventory>().Change(id, count);
  // The player object ends with this call, so the change is saved first.
  player.Save();
}

int64_t UserServerTest::Held(int id) {
  std::vector<NetMsg> outbox;
  devserver::Player player(server.GetWorld(), std::stoi(uid), outbox);
  return player.Record<devserver::Inventory>().Count(id);
}

}  // namespace qiluan
