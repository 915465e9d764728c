#pragma once

#include "base/NamedConstants.h"

namespace qiluan {

// clang-format off
/// The subcodes of `op::Forging`, which also carries the partners' expeditions.
NAMED_CONSTANTS(forging,
  (Forge, 0),          // "uid;piece"
  (Result, 1),         // "code;value"
  (AskExpedition, 2),  // the user id as an integer
  (Expedition, 3),     // "state;region;secondsLeft;id,id,id,id,id"
  (Depart, 4),         // "uid;region;id,id,id,id,id"
  (Departed, 5),       // "code;value"
  (Claim, 6),          // the user id as an integer
  (Claimed, 7))        // "code;itemId,count/itemId,count"

/// The answers to `forging::Forge`.
NAMED_CONSTANTS(forging_result,
  (DataError, 2),
  (MissingMaterial, 3),  // The value is the first material missing.
  (BadRequest, 4),
  (Forged, 5),           // The value is the piece made.
  (Failed, 6))

/// The answers to `forging::Depart`.
NAMED_CONSTANTS(expedition_start,
  (BadData, 1),
  (BadState, 2),
  (BadRegion, 3),
  (BadParty, 4),
  (Started, 5))

/// The answers to `forging::Claim`.
NAMED_CONSTANTS(expedition_claim,
  (BadState, 1),
  (BadData, 2),
  (TooEarly, 3),
  (Granted, 4))
// clang-format on

}  // namespace qiluan
