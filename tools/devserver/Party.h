#pragma once

#include <string>
#include <vector>

#include "base/Describe.h"

namespace qiluan::devserver {

struct World;

/// The player's own character or a partner.
struct Character {
  int id = 0;
  int realm = 1;
  int subLevel = 1;
  int cultivation = 0;
  DESCRIBE(Character, (), id, realm, subLevel, cultivation)
};

/// A player's characters.
struct Party {
  void StartNew(World& world);

  /// Throws for one that the player doesn't own.
  Character& Owned(int id);
  /// Whether the player owns the character `id`, the player's own included.
  bool Owns(int id) const;

  std::string nickname;
  std::vector<Character> characters;  ///< The player's own comes first.
  std::vector<int> lineUp;
  DESCRIBE(Party, (), nickname, characters, lineUp)
};

}  // namespace qiluan::devserver
