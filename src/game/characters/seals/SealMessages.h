#pragma once

#include "base/NamedConstants.h"

namespace qiluan {

// clang-format off
/// The soul-seal subcodes of `op::Partners` beyond the state (`partners::AskSeals`, `partners::Seals`), their result
/// codes, and the numbers of the seals.
NAMED_CONSTANTS(seals,
  (Cultivate, 11),  // "uid;partnerId;mode"
  (CultivateAnswer, 12),
  (Shorten, 13),
  (ShortenAnswer, 14),
  (Claim, 15),
  (Claimed, 16),
  (CombineAnswer, 17),
  (Combine, 18),  // "uid;level": two seals of that level and some ancient scrolls make one of the next
  (Raise, 19),    // "uid;partnerId": a seal of the partner's level raises it by one
  (RaiseAnswer, 20),

  // Answers to a cultivation.
  (NotIdle, 1),
  (NotImmortal, 2),
  (NotOwned, 3),
  (Started, 4),
  (LacksItems, 5),
  (StartNeedsAdvert, 6),
  // Answers to a shortening.
  (WrongState, 1),
  (NotCultivating, 2),
  (ShortenNeedsAdvert, 3),
  (Shortened, 4),
  // Answers to a combining.
  (LacksScrolls, 1),
  (LacksSeals, 2),
  (Combined, 3),
  (CombineFailed, 4),
  // Answers to a raise.
  (RaiseNotImmortal, 1),
  (RaiseNotOwned, 2),
  (AtTopLevel, 3),
  (LacksSeal, 4),
  (Raised, 5),

  // The modes of a cultivation.
  (Normal, 0),
  (Purgatory, 1),
  (ImmortalSpirit, 2),

  (FirstSeal, 2016),  // The item of the level-1 seal; the higher levels follow it.
  (Levels, 5),
  (CombinedLevels, 3),  // Seals of levels 1 to this one may be combined.
  (CultivationSeconds, 86400),
  (PurgatoryScrolls, 20),  // Ancient scrolls that a purgatory cultivation costs.
  (CombineScrolls, 10))
// clang-format on

/// The seals that a cultivation of `mode` yields.
constexpr int SealsOfMode(int mode) { return mode == seals::ImmortalSpirit ? 4 : mode == seals::Purgatory ? 2 : 1; }

}  // namespace qiluan
