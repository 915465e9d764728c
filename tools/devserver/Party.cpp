/*
 * Sets up a new player's characters and finds them by id, with a linear search of a short list.
 */
#include "devserver/Party.h"

#include <array>

#include "devserver/World.h"
#include "game/characters/Attributes.h"

namespace qiluan::devserver {
namespace {

// The order counts: the first, 1009, also becomes the starting line-up.
constexpr std::array FirstPartners{1009, 1005, 1006, 1001, 1002, 1013, 1017};

std::string RandomNickname(Random& random) {
  constexpr std::array Places{"云游", "青崖", "听雨", "望舒", "松风", "寒江", "流霞", "归藏", "栖梧", "扶摇"};
  constexpr std::array Titles{"子", "客", "道人", "散人", "居士", "真人"};
  const auto pick = [&](const auto& words) { return std::string(words[random.Range(0, int(words.size()))]); };
  // Drawn in a statement of its own, since the operands of `+` have no fixed order and a seeded
  // run must draw alike.
  const std::string place = pick(Places);
  return place + pick(Titles);
}

}  // namespace

void Party::StartNew(World& world) {
  nickname = RandomNickname(world.random);
  characters = {{.id = PlayerId}};
  for (const int id : FirstPartners) characters.push_back({.id = id});
  lineUp = {FirstPartners.front()};
}

// The reference holds until `characters` grows.
Character& Party::Owned(int id) {
  const auto character = std::ranges::find(characters, id, &Character::id);
  if (character == characters.end()) throw Error("the character {} is not owned", id);
  return *character;
}

bool Party::Owns(int id) const { return std::ranges::find(characters, id, &Character::id) != characters.end(); }

}  // namespace qiluan::devserver
