#pragma once

#include "base/NamedConstants.h"

namespace qiluan {

/// The subcodes of `op::SpiritPool`.
// clang-format off
NAMED_CONSTANTS(spirit_pool,
  (AskRoster, 0),
  (Roster, 1),
  (ReportPartnerGain, 2),
  (PartnerCultivation, 3),
  (ChangeSeats, 4),
  (SeatsChanged, 5),
  (ReportPlayerGain, 6),
  (PlayerCultivation, 7),
  (BreakThrough, 8),
  (BrokeThrough, 9),
  (UseNascentPill, 10),
  (NascentPillRefused, 11),
  (UseClearPill, 12),
  (ClearPillRefused, 13),
  (AskCost, 14),
  (Cost, 15),
  (AskPlayerRealm, 16),
  (PlayerRealm, 17),

  // Why a pill was refused.
  (BadCharacter, 1),
  (TooFewPills, 2),

  (SeatCount, 6),         // How many partners sit in the pool beside the player.
  (PeriodsPerBatch, 10))  // A character's gain is reported once it is worth this many periods.
// clang-format on

}  // namespace qiluan
