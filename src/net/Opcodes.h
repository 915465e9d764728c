#pragma once

#include "base/NamedConstants.h"

namespace qiluan {

/// The opcodes of the game's protocol. Each has one reply handler in the client and one service in the server.
// clang-format off
NAMED_CONSTANTS(op,
  (Account, 0),
  (Heartbeat, 1),
  (Announcements, 2),
  (Cultivation, 3),
  (Attributes, 4),
  (Partners, 5),
  (Items, 6),
  (Battlefield, 7),
  (SpiritPool, 8),
  (Alchemy, 9),
  (FishShooting, 10),
  (DivinePowers, 11),
  (Equipment, 12),
  (SecretRealm, 13),
  (Forging, 14),
  (Welfare, 15),
  (Mall, 16),
  (GiftCodes, 17),
  (Chat, 18),
  (Auction, 19),
  (Bounties, 20),
  (Dungeon, 21),
  (Honours, 22),
  (Count, 23))
// clang-format on

}  // namespace qiluan
