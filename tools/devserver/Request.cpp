#include "devserver/Request.h"

namespace qiluan::devserver {

Request::Request(World& world, NetMsg message, std::optional<int> userId)
    : world(world), opCode(message.opCode), subCode(message.subCode), value(std::move(message.value)) {
  if (userId) player_.emplace(world, *userId, answers_);
}

Player& Request::User() {
  Player& player = LoggedInUser();
  const int named = value.AsInt() ? IntOf(value) : ParseInt(Split(TextOf(value), ';').front());
  if (named != player.id) throw Error("it names user {} on the connection of user {}", named, player.id);
  return player;
}

Player& Request::LoggedInUser() {
  if (!player_) throw Error("the connection has not logged in");
  return *player_;
}

std::vector<std::string_view> Request::Fields() {
  User();
  const auto fields = Split(TextOf(value), ';');
  return {fields.begin() + 1, fields.end()};
}

Player& Request::LogIn(int userId) {
  Save();
  return player_.emplace(world, userId, answers_);
}

void Request::Save() {
  if (player_) player_->Save();
}

}  // namespace qiluan::devserver
