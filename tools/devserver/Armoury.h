#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/Strings.h"
#include "devserver/Inventory.h"
#include "game/characters/Attributes.h"
#include "game/items/ItemIds.h"
#include "game/items/equipment/QLZhuangBeiData.h"

namespace qiluan::devserver {

/// What one character wears.
struct Outfit {
  std::string Text() const { return fmt::format("{},{}", character, Join(slots, "/")); }

  int character = 0;
  std::vector<int> slots = std::vector<int>(EquipmentSlotCount);
  DESCRIBE(Outfit, (), character, slots)
};

/// A player's equipment. A new player wears the plainest weapon, and has a better one to spare for a partner and
/// the player each, and a few pieces of the other kinds.
struct Armoury {
  void StartNew(World&) {
    OutfitOf(PlayerId).slots.front() = item::FirstEquipment;
    for (const int piece : {13007, 13007, 13002, 13009, 13006}) spare.Change(piece, 1);
  }

  Outfit& OutfitOf(int character) {
    const auto outfit = std::ranges::find(outfits, character, &Outfit::character);
    return outfit != outfits.end() ? *outfit : outfits.emplace_back(character);
  }

  Inventory spare;  ///< The pieces that nobody wears.
  std::vector<Outfit> outfits;
  DESCRIBE(Armoury, (), spare, outfits)
};

}  // namespace qiluan::devserver
