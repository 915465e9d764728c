#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Describe.h"

namespace qiluan::devserver {

class Player;
struct World;

/// How many of one item a player holds.
struct Holding {
  int id = 0;
  int64_t count = 0;
  DESCRIBE(Holding, (), id, count)
};

/// A player's items of both kinds.
struct Inventory {
  void StartNew(World& world);

  int64_t Count(int id) const;
  /// In the client's form, "A,B".
  std::string CountText(int id) const;
  /// Adds, or takes away down to zero. The client hears nothing of it.
  void Change(int id, int64_t amount);

  std::vector<Holding> holdings;
  DESCRIBE(Inventory, (), holdings)
};

/// Changes a count and tells the client the new one.
void GrantItem(Player& player, int id, int64_t amount);
/// Takes `amount` of an item, as `GrantItem` does, when the player holds that many; else changes nothing.
bool PayItem(Player& player, int id, int64_t amount);

/// What is held, as "id,count" entries joined by ';', or "0" when nothing is.
std::string HeldText(const std::vector<Holding>& holdings);

}  // namespace qiluan::devserver
