/*
 * Checks that a request names its connection's user, then cuts up the rest of its value. Answers
 * and the player's pushed messages gather in one list, in the order they are made.
 */
#include "devserver/Request.h"

namespace qiluan::devserver {
namespace {

/// The user id and what follows its separator, which is not the same in every request.
std::pair<std::string_view, std::string_view> SplitOffUserId(std::string_view text) {
  // "100001;5,6" splits at the first separator into "100001" and "5,6".
  const size_t separator = text.find_first_of(";,/");
  if (separator == std::string_view::npos) return {text, {}};
  return {text.substr(0, separator), text.substr(separator + 1)};
}

}  // namespace

Request::Request(World& world, NetMsg message, std::optional<int> userId)
    : world(world), opCode(message.opCode), subCode(message.subCode), value(std::move(message.value)) {
  // The player keeps a reference to `answers_`, which is declared before it and so outlives it.
  if (userId) player_.emplace(world, *userId, answers_);
}

Player& Request::User() {
  Player& player = LoggedInUser();
  const int named = value.AsInt() ? IntOf(value) : ParseInt(SplitOffUserId(TextOf(value)).first);
  if (named != player.id) throw Error("it names user {} on the connection of user {}", named, player.id);
  return player;
}

Player& Request::LoggedInUser() {
  if (!player_) throw Error("the connection has not logged in");
  return *player_;
}

std::string_view Request::AfterUserId() {
  User();
  return SplitOffUserId(TextOf(value)).second;
}

std::vector<std::string_view> Request::Fields() {
  User();
  const auto fields = Split(TextOf(value), ';');
  return {fields.begin() + 1, fields.end()};
}

Player& Request::LogIn(int userId) {
  // `emplace` destroys the former player with its open records, so their changes are written
  // first.
  Save();
  return player_.emplace(world, userId, answers_);
}

void Request::Save() {
  if (player_) player_->Save();
}

}  // namespace qiluan::devserver
