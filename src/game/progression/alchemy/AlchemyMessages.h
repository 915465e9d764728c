#pragma once

#include "base/NamedConstants.h"

namespace qiluan {

/// The subcodes of `op::Alchemy`.
// clang-format off
NAMED_CONSTANTS(alchemy,
  (AskSlots, 0),
  (Slots, 1),                  // "furnace;count;pill,pill"
  (ReportFoundationPills, 2),  // "uid;slot,total"
  (FoundationPillCount, 3),
  (Assign, 4),                 // "uid;slot;pill"
  (Assigned, 5),
  (AskFurnaces, 6),
  (Furnaces, 7),
  (Light, 8),                  // "uid;furnace"
  (Lit, 9),
  (ReportNascentPills, 10),    // "uid;slot,total"
  (AskNascentPills, 12),
  (NascentPillCount, 13))
// clang-format on

}  // namespace qiluan
