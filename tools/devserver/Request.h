#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "devserver/Player.h"
#include "net/NetMsg.h"
#include "net/Opcodes.h"
#include "net/ServerProtocol.h"

namespace qiluan::devserver {

/// One message of a client, as the service of its opcode sees it. A request is one transaction: its answers go out
/// after its changes are committed, and a service that throws refuses it, so that nothing is changed or sent.
class Request {
 public:
  /// `userId` is that of the connection, if it has logged in.
  Request(World& world, NetMsg message, std::optional<int> userId);

  /// The user whom the value names, as an integer or as a text's first field. Throws unless that is the connection's.
  Player& User();
  /// The connection's user, for a request that names none. Throws before a login.
  Player& LoggedInUser();

  /// The rest of a text value, after the user id and the ";", "," or "/" behind it. Throws as `User` does.
  std::string_view AfterUserId();
  /// The ";"-separated fields that follow the user id.
  std::vector<std::string_view> Fields();
  /// The same, but throws unless there are exactly `N`.
  template <size_t N>
  std::array<std::string_view, N> Fields() {
    const auto fields = Fields();
    if (fields.size() != N) throw Error("{} fields follow the user id, not {}", fields.size(), N);
    std::array<std::string_view, N> result;
    std::ranges::copy(fields, result.begin());
    return result;
  }
  /// `const auto [itemId, count] = request.Ints<2>();`
  template <size_t N>
  std::array<int, N> Ints() {
    return ParseInts(Fields<N>());
  }

  /// Answers with the next subcode, as most requests are answered.
  void Reply(Value answer = {}) { Reply(subCode + 1, std::move(answer)); }
  void Reply(int replySubCode, Value answer) { answers_.emplace_back(opCode, replySubCode, std::move(answer)); }

  /// Makes the connection that user's. Another connection that has the user is told to quit.
  Player& LogIn(int userId);

  // For the server.
  void Save();
  std::optional<int> UserId() const { return player_ ? std::optional(player_->id) : std::nullopt; }
  const std::vector<NetMsg>& Answers() const { return answers_; }

  World& world;
  const int opCode;
  const int subCode;
  const Value value;

 private:
  std::vector<NetMsg> answers_;
  std::optional<Player> player_;
};

}  // namespace qiluan::devserver
